/*
 * Fetches the notice list over HTTP and reports to the delegate, with success and a list or with
 * failure and null. fetchNotification checks the network and sends the request, and
 * receivedNotificationResponce checks the status, parses the body and builds the list. The URL is
 * shared by all controllers, while the delegate belongs to one.
 */
#include "velta/NotificationController.h"

#include <memory>

#include "engine/json.h"
#include "velta/Util.h"

namespace velta {

namespace {

constexpr long kStatusOk = 200;

// A function-local static is built on first use, so the URL can be set even while other statics
// are being initialised.
std::string& noticeUrl() {
  static std::string url;
  return url;
}

}  // namespace

NotificationController* NotificationController::create() {
  return engine::createRef<NotificationController>();
}

bool NotificationController::init() {
  return engine::Node::init();
}

void NotificationController::setNoticeUrl(const std::string& url) {
  noticeUrl() = url;
}

const std::string& NotificationController::getNoticeUrl() {
  return noticeUrl();
}

void NotificationController::fail() {
  // The delegate is a plain pointer read when the answer arrives, so it must still exist then or
  // have been reset to null.
  if (delegate) delegate->onNotificationFetched(false, nullptr);
}

void NotificationController::fetchNotification() {
  if (!Util::isEnableUseNetwork()) {
    // Without a network the delegate is called before fetchNotification returns.
    fail();
    return;
  }
  auto* request = new engine::network::HttpRequest();
  request->setUrl(noticeUrl());
  request->setRequestType(engine::network::HttpRequest::Type::GET);
  // The request's callback holds the controller until the answer has been handled, so a
  // controller nobody else keeps is not freed under a request in flight.
  retain();
  // Copies of the callback share this one retain, and the release runs when the last copy is
  // destroyed.
  std::shared_ptr<NotificationController> self(
      this, [](NotificationController* controller) { controller->release(); });
  request->setResponseCallback(
      [self](engine::network::HttpClient* client, engine::network::HttpResponse* response) {
        self->receivedNotificationResponce(client, response);
      });
  engine::network::HttpClient::getInstance()->send(request);
  request->release();
}

void NotificationController::receivedNotificationResponce(engine::network::HttpClient*,
                                                          engine::network::HttpResponse* response) {
  if (!response || response->getResponseCode() != kStatusOk) {
    fail();
    return;
  }
  engine::JsonDocument document;
  if (!document.parse(response->getResponseData())) {
    // A caller waiting for the answer must hear of an unusable body as of any failure.
    fail();
    return;
  }
  const int num = document.getInt("num", 0);
  std::vector<NotificationEntity> notices;
  // Numbering starts at 1 and stops at the first incomplete entry: with num 3 and no url2, just
  // notice 1 is delivered. A missing num gives an empty list, still reported as success.
  for (int n = 1; n <= num; ++n) {
    const std::string suffix = std::to_string(n);
    NotificationEntity notice{document.getString("caption" + suffix),
                              document.getString("url" + suffix),
                              document.getString("appid" + suffix)};
    if (notice.url.empty() || notice.caption.empty() || notice.appid.empty()) break;
    notices.push_back(std::move(notice));
  }
  if (delegate) delegate->onNotificationFetched(true, &notices);
}

}  // namespace velta
