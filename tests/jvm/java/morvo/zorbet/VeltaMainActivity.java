package morvo.zorbet;

import jvmtest.Calls;

/** The host's activity: takes the game's commands and sends it codes. */
public class VeltaMainActivity {
  public static void KivCallJava(String command) {
    Calls.record(VeltaMainActivity.class, "KivCallJava", command);
  }

  public native void KivCallC(int code);
}
