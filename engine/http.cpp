#include "engine/http.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/scheduler.h"

namespace engine::network {

namespace {

constexpr std::size_t kMaxBodyBytes = 1 << 20;
constexpr std::chrono::milliseconds kConnectTimeout{10000};
constexpr std::chrono::milliseconds kTransferTimeout{30000};
constexpr int kIdleWaitMs = 1000;  // the worker also wakes for new requests and for stopping

HttpClient* gClient = nullptr;

bool isHttpUrl(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// Holds the client's reference to a request; released on the main thread wherever the
// last copy goes (delivery, a dropped answer, or a dropped task when the engine is reset).
using RequestHold = std::shared_ptr<HttpRequest>;

RequestHold hold(HttpRequest* request) {
  request->retain();
  return RequestHold(request, [](HttpRequest* held) { held->release(); });
}

// False once the client that sent the request is gone: its answers are dropped.
using ClientAlive = std::shared_ptr<const std::atomic<bool>>;

void deliver(RequestHold request, HttpResult result, ClientAlive alive) {
  Director::getInstance()->getScheduler()->performInMainThread(
      [request = std::move(request), result = std::move(result),
       alive = std::move(alive)]() mutable {
        if (!alive->load()) return;
        auto* response = new HttpResponse(request.get(), result.status, std::move(result.body),
                                          std::move(result.error));
        if (const HttpResponseCallback& callback = request->getResponseCallback())
          callback(HttpClient::getInstance(), response);
        response->release();
      });
}

// One transfer on the worker's multi handle.
struct Transfer {
  RequestHold request;
  std::string url;
  std::chrono::milliseconds connectTimeout;
  std::chrono::milliseconds transferTimeout;
  CURL* easy = nullptr;
  std::string body;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer->body.size() + bytes > kMaxBodyBytes) {
    transfer->tooLarge = true;
    return 0;  // aborts the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

// Sets up the transfer's own handle, with its own time bounds; false when curl cannot.
bool prepare(Transfer& transfer) {
  transfer.easy = curl_easy_init();
  if (!transfer.easy) return false;
  CURL* curl = transfer.easy;
  curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(transfer.connectTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.transferTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, transfer.error);
  curl_easy_setopt(curl, CURLOPT_PRIVATE, &transfer);
  return true;
}

HttpResult resultOf(Transfer& transfer, CURLcode code) {
  HttpResult result;
  if (code == CURLE_OK) {
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &result.status);
    result.body = std::move(transfer.body);
  } else if (transfer.tooLarge) {
    result.error = "response too large";
  } else {
    result.error = transfer.error[0] ? transfer.error : curl_easy_strerror(code);
  }
  return result;
}

}  // namespace

// --- response -----------------------------------------------------------------

HttpResponse::HttpResponse(HttpRequest* request, long status, std::string body, std::string error)
    : request_(request), status_(status), body_(std::move(body)), error_(std::move(error)) {
  if (request_) request_->retain();
}

HttpResponse::~HttpResponse() {
  if (request_) request_->release();
}

// --- client -------------------------------------------------------------------

// One worker thread drives every transfer side by side on a curl multi handle.
struct HttpClient::Impl {
  ~Impl() {
    alive->store(false);  // answers already on their way to the main thread are dropped
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
    }
    if (multi) curl_multi_wakeup(multi);
    if (worker.joinable()) worker.join();
    // Unfinished transfers end unanswered; their requests are released here, on the caller's
    // thread, as are the ones still waiting.
    for (const auto& transfer : transfers) {
      curl_multi_remove_handle(multi, transfer->easy);
      curl_easy_cleanup(transfer->easy);
    }
    transfers.clear();
    waiting.clear();
    if (multi) curl_multi_cleanup(multi);
    if (curlReady) curl_global_cleanup();
  }

  void queue(std::unique_ptr<Transfer> transfer) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (!curlReady) curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
      if (curlReady && !multi) multi = curl_multi_init();
      if (!multi) {
        deliver(std::move(transfer->request), HttpResult{0, "", "cannot start a transfer"}, alive);
        return;
      }
      waiting.push_back(std::move(transfer));
      if (!worker.joinable()) worker = std::thread([this] { run(); });
    }
    curl_multi_wakeup(multi);
  }

  // Moves the waiting requests onto the multi handle; false once the client stops.
  bool takeWaiting() {
    std::deque<std::unique_ptr<Transfer>> taken;
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (stopping) return false;
      taken.swap(waiting);
    }
    for (auto& transfer : taken) {
      if (!prepare(*transfer)) {
        deliver(std::move(transfer->request), HttpResult{0, "", "cannot start a transfer"}, alive);
        continue;
      }
      curl_multi_add_handle(multi, transfer->easy);
      transfers.push_back(std::move(transfer));
    }
    return true;
  }

  void answerFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* done = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
      const auto it = std::find_if(transfers.begin(), transfers.end(),
                                   [done](const auto& transfer) { return transfer.get() == done; });
      if (it == transfers.end()) continue;
      HttpResult result = resultOf(*done, message->data.result);
      curl_multi_remove_handle(multi, done->easy);
      curl_easy_cleanup(done->easy);
      deliver(std::move(done->request), std::move(result), alive);
      transfers.erase(it);
    }
  }

  void run() {
    while (takeWaiting()) {
      int running = 0;
      curl_multi_perform(multi, &running);
      answerFinished();
      curl_multi_poll(multi, nullptr, 0, kIdleWaitMs, nullptr);
    }
  }

  std::mutex mutex;
  std::deque<std::unique_ptr<Transfer>> waiting;  // guarded by mutex
  bool stopping = false;                          // guarded by mutex
  bool curlReady = false;
  CURLM* multi = nullptr;  // made on the first request; the worker alone drives it
  std::vector<std::unique_ptr<Transfer>> transfers;  // the worker's, until it is joined
  std::thread worker;
  std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
  std::chrono::milliseconds connectTimeout = kConnectTimeout;
  std::chrono::milliseconds transferTimeout = kTransferTimeout;
  HttpResponder responder;
};

HttpClient* HttpClient::getInstance() {
  if (!gClient) gClient = new HttpClient();
  return gClient;
}

void HttpClient::destroyInstance() {
  delete gClient;
  gClient = nullptr;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::setResponder(HttpResponder responder) {
  impl_->responder = std::move(responder);
}

void HttpClient::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
  impl_->connectTimeout = connect;
  impl_->transferTimeout = total;
}

void HttpClient::send(HttpRequest* request) {
  if (!request) {
    log("http: send ignored a null request");
    return;
  }
  Director::getInstance();  // the worker delivers through it
  RequestHold held = hold(request);
  if (!isHttpUrl(request->getUrl())) {
    // The URL is not logged: it may carry keys.
    log("http: refused a request that is not http or https");
    deliver(std::move(held), HttpResult{0, "", "unsupported URL"}, impl_->alive);
    return;
  }
  if (impl_->responder) {
    deliver(std::move(held), impl_->responder(request->getUrl()), impl_->alive);
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(held);
  transfer->url = request->getUrl();
  transfer->connectTimeout = impl_->connectTimeout;
  transfer->transferTimeout = impl_->transferTimeout;
  impl_->queue(std::move(transfer));
}

}  // namespace engine::network
