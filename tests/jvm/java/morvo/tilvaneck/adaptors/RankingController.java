package morvo.tilvaneck.adaptors;

import jvmtest.Calls;

/** The host's ranking service; its answers come back through the veltabase class. */
public final class RankingController {
  private RankingController() {}

  public static void prepare(String id) {
    Calls.record(RankingController.class, "prepare", id);
  }

  public static void showRanking(String id, int delegate) {
    Calls.record(RankingController.class, "showRanking", id, delegate);
  }

  public static void postScore(String id, int score) {
    Calls.record(RankingController.class, "postScore", id, score);
  }

  public static void fetchHighScore(String id, int delegate) {
    Calls.record(RankingController.class, "fetchHighScore", id, delegate);
  }
}
