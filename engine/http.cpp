#include "engine/http.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <curl/curl.h>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/scheduler.h"

namespace engine::network {

namespace {

constexpr std::size_t kMaxBodyBytes = 1 << 20;
constexpr long kConnectTimeoutSeconds = 10;
constexpr long kTransferTimeoutSeconds = 30;

HttpClient* gClient = nullptr;

bool isHttpUrl(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// Holds the client's reference to a request; released on the main thread wherever the
// last copy goes (delivery, or a dropped task when the engine is reset).
using RequestHold = std::shared_ptr<HttpRequest>;

RequestHold hold(HttpRequest* request) {
  request->retain();
  return RequestHold(request, [](HttpRequest* held) { held->release(); });
}

void deliver(RequestHold request, HttpResult result) {
  Director::getInstance()->getScheduler()->performInMainThread(
      [request = std::move(request), result = std::move(result)]() mutable {
        auto* response = new HttpResponse(request.get(), result.status, std::move(result.body),
                                          std::move(result.error));
        if (const HttpResponseCallback& callback = request->getResponseCallback())
          callback(HttpClient::getInstance(), response);
        response->release();
      });
}

struct Transfer {
  std::string body;
  bool tooLarge = false;
  const std::atomic<bool>* stopping = nullptr;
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

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

HttpResult fetch(const std::string& url, const std::atomic<bool>& stopping) {
  HttpResult result;
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = "cannot start a transfer";
    return result;
  }
  Transfer transfer;
  transfer.stopping = &stopping;
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  const CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    result.body = std::move(transfer.body);
  } else {
    result.error =
        transfer.tooLarge ? "response too large" : (error[0] ? error : curl_easy_strerror(code));
  }
  curl_easy_cleanup(curl);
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

struct HttpClient::Impl {
  struct Job {
    RequestHold request;
    std::string url;
  };

  ~Impl() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
    if (curlReady) curl_global_cleanup();
  }

  void queue(Job job) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (!curlReady) curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
      jobs.push_back(std::move(job));
      if (!worker.joinable()) worker = std::thread([this] { run(); });
    }
    wake.notify_one();
  }

  void run() {
    for (;;) {
      Job job;
      {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (stopping) return;  // queued jobs die with the client, on the caller's thread
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      HttpResult result = fetch(job.url, stopping);
      deliver(std::move(job.request), std::move(result));
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> jobs;
  std::thread worker;
  std::atomic<bool> stopping{false};
  bool curlReady = false;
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
    deliver(std::move(held), HttpResult{0, "", "unsupported URL"});
    return;
  }
  if (impl_->responder) {
    deliver(std::move(held), impl_->responder(request->getUrl()));
    return;
  }
  impl_->queue({std::move(held), request->getUrl()});
}

}  // namespace engine::network
