package morvo.tilvaneck.adaptors;

import jvmtest.Calls;

/** The host's i-mobile banners, icons and interstitial. */
public final class AdIMobileAdaptor {
  private AdIMobileAdaptor() {}

  public static void pause() {
    Calls.record(AdIMobileAdaptor.class, "pause");
  }

  public static void resume() {
    Calls.record(AdIMobileAdaptor.class, "resume");
  }

  public static void prepareAdIMobileBannerTop(int id1, int id2, int id3) {
    Calls.record(AdIMobileAdaptor.class, "prepareAdIMobileBannerTop", id1, id2, id3);
  }

  public static void showAdIMobileBannerTop(int id1, int id2, int id3) {
    Calls.record(AdIMobileAdaptor.class, "showAdIMobileBannerTop", id1, id2, id3);
  }

  public static void hideAdIMobileBannerTop(int id1, int id2, int id3) {
    Calls.record(AdIMobileAdaptor.class, "hideAdIMobileBannerTop", id1, id2, id3);
  }

  public static void prepareAdIMobileBannerBottom(int id1, int id2, int id3) {
    Calls.record(AdIMobileAdaptor.class, "prepareAdIMobileBannerBottom", id1, id2, id3);
  }

  public static void showAdIMobileBannerBottom(int id1, int id2, int id3) {
    Calls.record(AdIMobileAdaptor.class, "showAdIMobileBannerBottom", id1, id2, id3);
  }

  public static void hideAdIMobileBannerBottom(int id1, int id2, int id3) {
    Calls.record(AdIMobileAdaptor.class, "hideAdIMobileBannerBottom", id1, id2, id3);
  }

  public static void showAdIMobileIconMulti(int id1, int id2, int id3) {
    Calls.record(AdIMobileAdaptor.class, "showAdIMobileIconMulti", id1, id2, id3);
  }

  public static void hideAdIMobileIconMulti(int id1, int id2, int id3) {
    Calls.record(AdIMobileAdaptor.class, "hideAdIMobileIconMulti", id1, id2, id3);
  }

  public static void prepareAdIMobileInterstitial(int id1, int id2, int id3) {
    Calls.record(AdIMobileAdaptor.class, "prepareAdIMobileInterstitial", id1, id2, id3);
  }

  public static void prepareAdIMobileIconMulti(int id1, int id2, int id3, int y, int count) {
    Calls.record(AdIMobileAdaptor.class, "prepareAdIMobileIconMulti", id1, id2, id3, y, count);
  }

  public static void showAdIMobileInterstitial(int id3, int adaptor, int listener) {
    Calls.record(AdIMobileAdaptor.class, "showAdIMobileInterstitial", id3, adaptor, listener);
  }
}
