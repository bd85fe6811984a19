package morvo.tilvaneck;

import jvmtest.Calls;

/** The host's utilities, answering fixed values. */
public final class UtilImpl {
  public static final String APP_NAME = "駄菓子屋さん";
  public static final String INSTALLED_APP = "morvo.installed";
  public static final int BANNER_HEIGHT = 150;
  public static final int ICON_HEIGHT = 72;

  private UtilImpl() {}

  public static boolean isEnableUseNetwork() {
    Calls.record(UtilImpl.class, "isEnableUseNetwork");
    return true;
  }

  public static boolean isInstalled(String appId) {
    Calls.record(UtilImpl.class, "isInstalled", appId);
    return INSTALLED_APP.equals(appId);
  }

  public static void execByURL(String url) {
    Calls.record(UtilImpl.class, "execByURL", url);
  }

  public static void execTweet(String text, String url) {
    Calls.record(UtilImpl.class, "execTweet", text, url);
  }

  public static void execTweetWithImage(String text, String url, String imagePath) {
    Calls.record(UtilImpl.class, "execTweetWithImage", text, url, imagePath);
  }

  public static void execFacebook(String text, String url) {
    Calls.record(UtilImpl.class, "execFacebook", text, url);
  }

  public static void execFacebookWithImage(String text, String url, String imagePath) {
    Calls.record(UtilImpl.class, "execFacebookWithImage", text, url, imagePath);
  }

  public static void execLine(String text, String url) {
    Calls.record(UtilImpl.class, "execLine", text, url);
  }

  public static void execLineWithImage(String text, String url, String imagePath) {
    Calls.record(UtilImpl.class, "execLineWithImage", text, url, imagePath);
  }

  public static void execWechat(String text, String url) {
    Calls.record(UtilImpl.class, "execWechat", text, url);
  }

  public static void execWechatWithImage(String text, String url, String imagePath) {
    Calls.record(UtilImpl.class, "execWechatWithImage", text, url, imagePath);
  }

  public static void execWeibo(String text, String url) {
    Calls.record(UtilImpl.class, "execWeibo", text, url);
  }

  public static void execWeiboWithImage(String text, String url, String imagePath) {
    Calls.record(UtilImpl.class, "execWeiboWithImage", text, url, imagePath);
  }

  public static int getAdBannerHeight() {
    Calls.record(UtilImpl.class, "getAdBannerHeight");
    return BANNER_HEIGHT;
  }

  public static int getAdIconHeight() {
    Calls.record(UtilImpl.class, "getAdIconHeight");
    return ICON_HEIGHT;
  }

  public static String getAppName() {
    Calls.record(UtilImpl.class, "getAppName");
    return APP_NAME;
  }

  public static void removeFile(String path) {
    Calls.record(UtilImpl.class, "removeFile", path);
  }
}
