// The in-house library's static utilities: host-backed services (network and install
// checks, URL opening, shares, app name, file removal, ad heights) and view, settings and
// capture helpers that work on the engine alone.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/widgets.h"

namespace velta {

class SNSListener;

class Util final {
 public:
  Util() = delete;
  using CaptureCallback = std::function<void(bool succeeded, const std::string& outputPath)>;

  static bool isEnableUseNetwork();
  static bool isInstalled(const std::string& appId);
  static void execByUrl(const std::string& url);
  // Twitter, Facebook and LINE shares tell a given listener true after the host call,
  // also when the host has no such method: true means asked for, not shared.
  static void execTweet(const std::string& text, const std::string& url, SNSListener* listener);
  static void execTweetWithImage(const std::string& text, const std::string& url,
                                 const std::string& imagePath, SNSListener* listener);
  static void execFacebook(const std::string& text, const std::string& url, SNSListener* listener);
  static void execFacebookWithImage(const std::string& text, const std::string& url,
                                    const std::string& imagePath, SNSListener* listener);
  static void execLine(const std::string& text, const std::string& url, SNSListener* listener);
  static void execLineWithImage(const std::string& text, const std::string& url,
                                const std::string& imagePath, SNSListener* listener);
  // WeChat and Weibo shares never call their listener.
  static void execWeChat(const std::string& text, const std::string& url, SNSListener* listener);
  static void execWeChatWithImage(const std::string& text, const std::string& url,
                                  const std::string& imagePath, SNSListener* listener);
  static void execWeibo(const std::string& text, const std::string& url, SNSListener* listener);
  static void execWeiboWithImage(const std::string& text, const std::string& url,
                                 const std::string& imagePath, SNSListener* listener);
  static void getAppName(std::string& out);  // "" when the host cannot say
  // The path goes to the host as given; an empty one is refused with a log line.
  static void removeFile(const std::string& path);
  static float getAdBannerHeight();  // design units, never negative
  static float getAdIconHeight();    // the host's pixels as a float

  static engine::Size getBlankSize();  // letterbox margins in device pixels
  static float getSizeRateWidth(float width);
  static float getSizeRateHeight(float height);
  static int getCurrentResolution();  // 0: frame at least 540 x 960, 1: smaller
  static int getiOSTerminal();        // always 0 here
  static void setDesignResolutionSize();
  static void setResourcePaths();
  static void saveHighScore(int score);
  static int loadHighScore();

  // Autoreleased, not added to any parent.
  static engine::ControlButton* createButtonWithString(const char* text, int fontSize, int width,
                                                       int height);
  static engine::ControlButton* createButton(const char* file);  // null when the image is missing

  // Queues a capture of the next rendered frame into fileName: an absolute path as given,
  // a relative name under the writable path (one that leads out of it, symlinks followed,
  // is refused with a log line and callback(false, "")). A newer request replaces one that
  // has not run yet; one made from a completion runs at the next frame.
  static void captureScreen(const CaptureCallback& callback, const std::string& fileName);
  static void onCaptureScreen(const CaptureCallback& callback, const std::string& fileName);
};

}  // namespace velta
