package jvmtest;

import morvo.veltabase.Dialog;
import morvo.zorbet.VeltaMainActivity;

/** What the host's own code does in the test: loads the library and calls its natives. */
public final class Harness {
  private Harness() {}

  public static void load(String path) {
    System.load(path);
  }

  public static void kivCode(int code) {
    new VeltaMainActivity().KivCallC(code);
  }

  /** The code from a thread of the host's own, as the host may send it. */
  public static void kivCodeOnHostThread(int code) throws InterruptedException {
    Thread host = new Thread(() -> new VeltaMainActivity().KivCallC(code));
    host.start();
    host.join();
  }

  public static void adMobInterstitialClosed(int adaptor, int listener) {
    morvo.tilvaneck.adaptors.AdAdMobAdaptor.onClosedInterstitial(adaptor, listener);
  }

  public static void iMobileInterstitialClosed(int adaptor, int listener) {
    morvo.veltabase.adaptors.AdIMobileAdaptor.onClosedInterstitial(adaptor, listener);
  }

  public static void wallClosed(int wall, int delegate) {
    morvo.veltabase.adaptors.AdAppliPromotionWallAdaptor.onClosedAdAppliPromotionWall(
        wall, delegate);
  }

  public static void confirmClicked(int result, int dialog, int delegate) {
    Dialog.onConfirmClickListener(result, dialog, delegate);
  }

  public static void rankingClosed(int delegate) {
    morvo.veltabase.adaptors.RankingController.onClosedRanking(delegate);
  }

  public static void rankingPrepared(boolean prepared) {
    morvo.veltabase.adaptors.RankingController.rankingPrepared(prepared);
  }

  public static void highScoreFetched(int delegate, int score) {
    morvo.veltabase.adaptors.RankingController.rankingFetchHighScore(delegate, score);
  }
}
