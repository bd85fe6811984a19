package morvo.tilvaneck.adaptors;

import jvmtest.Calls;

/** The host's AdMob banners and interstitial; a closed interstitial is reported natively. */
public final class AdAdMobAdaptor {
  private AdAdMobAdaptor() {}

  public static void prepareAdMobBannerTop(String unitId) {
    Calls.record(AdAdMobAdaptor.class, "prepareAdMobBannerTop", unitId);
  }

  public static void prepareAdMobBannerBottom(String unitId) {
    Calls.record(AdAdMobAdaptor.class, "prepareAdMobBannerBottom", unitId);
  }

  public static void prepareInterstitial(String unitId) {
    Calls.record(AdAdMobAdaptor.class, "prepareInterstitial", unitId);
  }

  public static void showTop() {
    Calls.record(AdAdMobAdaptor.class, "showTop");
  }

  public static void showBottom() {
    Calls.record(AdAdMobAdaptor.class, "showBottom");
  }

  public static void hideTop() {
    Calls.record(AdAdMobAdaptor.class, "hideTop");
  }

  public static void hideBottom() {
    Calls.record(AdAdMobAdaptor.class, "hideBottom");
  }

  public static void showInterstitial(int adaptor, int listener) {
    Calls.record(AdAdMobAdaptor.class, "showInterstitial", adaptor, listener);
  }

  public static native void onClosedInterstitial(int adaptor, int listener);
}
