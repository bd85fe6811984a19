// The host side of velta::Util: one function per static method of the host class
// "morvo/tilvaneck/UtilImpl". A missing host method does nothing and answers false, 0 or "".
#pragma once

#include <string>

namespace velta {

class SNSListener;

// Static functions only. Because a missing host method is silent, a name or signature that differs
// from the host's shows up only as a call without effect.
class UtilImpl final {
 public:
  UtilImpl() = delete;

  static bool isEnableUseNetwork();
  // False can also mean that the host has no such method.
  static bool isInstalled(const std::string& appId);
  static void execByUrl(const std::string& url);
  // The listener may be null. It is used only during the call and is not kept.
  static void execTweet(const std::string& text, const std::string& url, SNSListener* listener);
  static void execTweetWithImage(const std::string& text, const std::string& url,
                                 const std::string& imagePath, SNSListener* listener);
  static void execFacebook(const std::string& text, const std::string& url, SNSListener* listener);
  static void execFacebookWithImage(const std::string& text, const std::string& url,
                                    const std::string& imagePath, SNSListener* listener);
  static void execLine(const std::string& text, const std::string& url, SNSListener* listener);
  static void execLineWithImage(const std::string& text, const std::string& url,
                                const std::string& imagePath, SNSListener* listener);
  // The listener is ignored, here and in the three shares below, so null does just as well.
  static void execWeChat(const std::string& text, const std::string& url, SNSListener* listener);
  static void execWeChatWithImage(const std::string& text, const std::string& url,
                                  const std::string& imagePath, SNSListener* listener);
  static void execWeibo(const std::string& text, const std::string& url, SNSListener* listener);
  static void execWeiboWithImage(const std::string& text, const std::string& url,
                                 const std::string& imagePath, SNSListener* listener);
  // 0 stands for a missing host method as well as for a height of 0.
  static int getAdBannerHeight();  // pixels
  static int getAdIconHeight();    // pixels
  static void getAppName(std::string& out);
  // Gives no result, so a caller cannot learn from it whether the file is gone.
  static void removeFile(const std::string& path);
};

}  // namespace velta
