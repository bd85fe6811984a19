package morvo.tilvaneck.adaptors;

import jvmtest.Calls;

/** The host's AppliPromotion wall and its trigger buttons. */
public final class AdAppliPromotionWallAdaptor {
  private AdAppliPromotionWallAdaptor() {}

  public static void prepare(String wallId) {
    Calls.record(AdAppliPromotionWallAdaptor.class, "prepare", wallId);
  }

  public static void disp(String wallId, int wall, int delegate) {
    Calls.record(AdAppliPromotionWallAdaptor.class, "disp", wallId, wall, delegate);
  }

  public static void dispTrigger(
      String wallId, String triggerId, int x, int y, int width, int height) {
    Calls.record(
        AdAppliPromotionWallAdaptor.class, "dispTrigger", wallId, triggerId, x, y, width, height);
  }

  public static void showTrigger(String wallId, String triggerId) {
    Calls.record(AdAppliPromotionWallAdaptor.class, "showTrigger", wallId, triggerId);
  }

  public static void hideTrigger(String wallId, String triggerId) {
    Calls.record(AdAppliPromotionWallAdaptor.class, "hideTrigger", wallId, triggerId);
  }
}
