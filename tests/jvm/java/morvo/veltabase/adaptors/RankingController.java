package morvo.veltabase.adaptors;

/** Where the host reports the ranking service's answers. */
public final class RankingController {
  private RankingController() {}

  public static native void onClosedRanking(int delegate);

  public static native void rankingPrepared(boolean prepared);

  public static native void rankingFetchHighScore(int delegate, int score);
}
