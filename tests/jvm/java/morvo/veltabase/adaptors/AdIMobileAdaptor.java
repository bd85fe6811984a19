package morvo.veltabase.adaptors;

/** Where the host reports a closed i-mobile interstitial. */
public final class AdIMobileAdaptor {
  private AdIMobileAdaptor() {}

  public static native void onClosedInterstitial(int adaptor, int listener);
}
