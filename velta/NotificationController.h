// Notice fetch: a GET to the configured endpoint, answered by a JSON object with "num"
// and numbered "url", "caption" and "appid" members, handed to a delegate as a list.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/http.h"

namespace velta {

struct NotificationEntity {
  std::string caption;
  std::string url;
  std::string appid;
};

class NotificationControllerDelegate {
 public:
  virtual ~NotificationControllerDelegate() = default;
  // notices: null when ok is false; otherwise a list that lives only during the call.
  virtual void onNotificationFetched(bool ok, std::vector<NotificationEntity>* notices) = 0;
};

class NotificationController : public engine::Node {
 public:
  static NotificationController* create();
  bool init() override;

  // The endpoint is a deployment setting, set before fetching; "" fails every fetch.
  static void setNoticeUrl(const std::string& url);
  static const std::string& getNoticeUrl();

  void setDelegate(NotificationControllerDelegate* delegate) { this->delegate = delegate; }
  // Returns at once; the controller is kept alive until the answer has been handled.
  // No answer, a status other than 200 or a body that is not JSON: ok false, no list.
  void fetchNotification();
  void receivedNotificationResponce(engine::network::HttpClient* client,
                                    engine::network::HttpResponse* response);

 private:
  void fail();
  NotificationControllerDelegate* delegate = nullptr;
};

}  // namespace velta
