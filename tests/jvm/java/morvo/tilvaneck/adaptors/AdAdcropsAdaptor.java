package morvo.tilvaneck.adaptors;

import jvmtest.Calls;

/** The host's Adcrops wall and background task. */
public final class AdAdcropsAdaptor {
  private AdAdcropsAdaptor() {}

  public static void show() {
    Calls.record(AdAdcropsAdaptor.class, "show");
  }

  public static void startTask() {
    Calls.record(AdAdcropsAdaptor.class, "startTask");
  }

  public static void stopTask() {
    Calls.record(AdAdcropsAdaptor.class, "stopTask");
  }
}
