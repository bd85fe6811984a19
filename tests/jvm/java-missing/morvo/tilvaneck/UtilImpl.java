package morvo.tilvaneck;

import jvmtest.Calls;

/** The utilities with only the shares to Twitter and WeChat: every other method is missing. */
public final class UtilImpl {
  private UtilImpl() {}

  public static void execTweet(String text, String url) {
    Calls.record(UtilImpl.class, "execTweet", text, url);
  }

  public static void execWechat(String text, String url) {
    Calls.record(UtilImpl.class, "execWechat", text, url);
  }
}
