package morvo.tilvaneck;

import jvmtest.Calls;

/** The host's local notifications. */
public class VeltaMainActivity {
  public static void showLocalNotification(String text, int a, int b) {
    Calls.record(VeltaMainActivity.class, "showLocalNotification", text, a, b);
  }

  public static void cancelLocalNotification(int a) {
    Calls.record(VeltaMainActivity.class, "cancelLocalNotification", a);
  }
}
