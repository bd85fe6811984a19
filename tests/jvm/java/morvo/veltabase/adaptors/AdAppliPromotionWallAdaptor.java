package morvo.veltabase.adaptors;

/** Where the host reports a closed AppliPromotion wall. */
public final class AdAppliPromotionWallAdaptor {
  private AdAppliPromotionWallAdaptor() {}

  public static native void onClosedAdAppliPromotionWall(int wall, int delegate);
}
