/*
 * Passes each call on to one static method of a host class through HostCall, which takes a
 * HostMethod made of class, name and JNI signature, plus the string arguments. utilMethod fills in
 * the class, so a function here states only the name and the signature. Results come straight back
 * from HostCall. The Twitter, Facebook and LINE shares end in reportShared, while the WeChat and
 * Weibo ones stop after the host call.
 */
#include "velta/UtilImpl.h"

#include "velta/HostCall.h"
#include "velta/SNSListener.h"

namespace velta {

namespace {

constexpr const char* kUtilClass = "morvo/tilvaneck/UtilImpl";
// The signature must agree with the argument list at each call: two strings here, text then url.
constexpr const char* kTextUrl = "(Ljava/lang/String;Ljava/lang/String;)V";
// The third string is the image path, and it goes last.
constexpr const char* kTextUrlImage = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

HostMethod utilMethod(const char* name, const char* signature) {
  return {kUtilClass, name, signature};
}

// Twitter, Facebook and LINE report true after the call, found host method or not.
void reportShared(SNSListener* listener) {
  // A null listener is allowed and means that nobody wants to be told.
  if (listener) listener->OnSnsFinished(true);
}

}  // namespace

bool UtilImpl::isEnableUseNetwork() {
  // "()Z" is a method without arguments that returns a boolean, which is why callBoolean is used.
  return HostCall::callBoolean(utilMethod("isEnableUseNetwork", "()Z"));
}

bool UtilImpl::isInstalled(const std::string& appId) {
  return HostCall::callBoolean(utilMethod("isInstalled", "(Ljava/lang/String;)Z"), {appId});
}

void UtilImpl::execByUrl(const std::string& url) {
  // The host spells this name with a capital URL, unlike the function here. JNI looks names up by
  // exact case, so the two spellings must not be evened out.
  HostCall::callVoid(utilMethod("execByURL", "(Ljava/lang/String;)V"), {url});
}

void UtilImpl::execTweet(const std::string& text, const std::string& url, SNSListener* listener) {
  HostCall::callVoid(utilMethod("execTweet", kTextUrl), {text, url});
  // Runs before execTweet returns, so the listener hears the answer inside the caller's own call
  // and must be ready for it by then.
  reportShared(listener);
}

void UtilImpl::execTweetWithImage(const std::string& text, const std::string& url,
                                  const std::string& imagePath, SNSListener* listener) {
  HostCall::callVoid(utilMethod("execTweetWithImage", kTextUrlImage), {text, url, imagePath});
  reportShared(listener);
}

void UtilImpl::execFacebook(const std::string& text, const std::string& url,
                            SNSListener* listener) {
  HostCall::callVoid(utilMethod("execFacebook", kTextUrl), {text, url});
  reportShared(listener);
}

void UtilImpl::execFacebookWithImage(const std::string& text, const std::string& url,
                                     const std::string& imagePath, SNSListener* listener) {
  HostCall::callVoid(utilMethod("execFacebookWithImage", kTextUrlImage), {text, url, imagePath});
  reportShared(listener);
}

void UtilImpl::execLine(const std::string& text, const std::string& url, SNSListener* listener) {
  HostCall::callVoid(utilMethod("execLine", kTextUrl), {text, url});
  reportShared(listener);
}

void UtilImpl::execLineWithImage(const std::string& text, const std::string& url,
                                 const std::string& imagePath, SNSListener* listener) {
  HostCall::callVoid(utilMethod("execLineWithImage", kTextUrlImage), {text, url, imagePath});
  reportShared(listener);
}

void UtilImpl::execWeChat(const std::string& text, const std::string& url, SNSListener*) {
  // The host name has a small c in "Wechat", here and in the image variant.
  HostCall::callVoid(utilMethod("execWechat", kTextUrl), {text, url});
}

void UtilImpl::execWeChatWithImage(const std::string& text, const std::string& url,
                                   const std::string& imagePath, SNSListener*) {
  HostCall::callVoid(utilMethod("execWechatWithImage", kTextUrlImage), {text, url, imagePath});
}

void UtilImpl::execWeibo(const std::string& text, const std::string& url, SNSListener*) {
  HostCall::callVoid(utilMethod("execWeibo", kTextUrl), {text, url});
}

void UtilImpl::execWeiboWithImage(const std::string& text, const std::string& url,
                                  const std::string& imagePath, SNSListener*) {
  HostCall::callVoid(utilMethod("execWeiboWithImage", kTextUrlImage), {text, url, imagePath});
}

int UtilImpl::getAdBannerHeight() {
  return HostCall::callInt(utilMethod("getAdBannerHeight", "()I"));
}

int UtilImpl::getAdIconHeight() {
  return HostCall::callInt(utilMethod("getAdIconHeight", "()I"));
}

void UtilImpl::getAppName(std::string& out) {
  // Replaces whatever out held before, also when the answer is empty.
  out = HostCall::callString(utilMethod("getAppName", "()Ljava/lang/String;"));
}

void UtilImpl::removeFile(const std::string& path) {
  HostCall::callVoid(utilMethod("removeFile", "(Ljava/lang/String;)V"), {path});
}

}  // namespace velta
