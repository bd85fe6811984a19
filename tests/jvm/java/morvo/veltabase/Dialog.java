package morvo.veltabase;

import jvmtest.Calls;

/** The host's confirm dialog; the player's choice goes back through the native callback. */
public final class Dialog {
  private Dialog() {}

  public static void showConfirm(String text1, String text2, int dialog, int delegate) {
    Calls.record(Dialog.class, "showConfirm", text1, text2, dialog, delegate);
  }

  public static native void onConfirmClickListener(int result, int dialog, int delegate);
}
