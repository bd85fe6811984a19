// HTTP client: GET requests answered through a response callback on the main thread.
// Transfers run side by side on one worker thread (libcurl's multi interface), http and
// https only, each with its own bounds on body size and time. A test seam answers
// requests without the network.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/ref.h"

namespace engine::network {

class HttpClient;
class HttpResponse;

using HttpResponseCallback = std::function<void(HttpClient* client, HttpResponse* response)>;

class HttpRequest : public Ref {
 public:
  enum class Type { GET };

  HttpRequest() = default;  // one reference, owned by the maker; the client retains its own
  void setUrl(const std::string& url) { url_ = url; }
  const std::string& getUrl() const { return url_; }
  void setRequestType(Type type) { type_ = type; }
  Type getRequestType() const { return type_; }
  // The callback is kept, with what it captures, until the request is released.
  void setResponseCallback(HttpResponseCallback callback) { callback_ = std::move(callback); }
  const HttpResponseCallback& getResponseCallback() const { return callback_; }

 private:
  std::string url_;
  Type type_ = Type::GET;
  HttpResponseCallback callback_;
};

// Status 0 means no HTTP answer: refused URL, network failure, timeout or oversized body.
class HttpResponse : public Ref {
 public:
  HttpResponse(HttpRequest* request, long status, std::string body, std::string error);
  ~HttpResponse() override;
  HttpRequest* getHttpRequest() const { return request_; }
  long getResponseCode() const { return status_; }
  const std::string& getResponseData() const { return body_; }
  const std::string& getErrorBuffer() const { return error_; }

 private:
  HttpRequest* request_;  // retained
  long status_;
  std::string body_;
  std::string error_;
};

// What the network (or the test seam) answered for one URL.
struct HttpResult {
  long status = 0;
  std::string body;
  std::string error;
};
using HttpResponder = std::function<HttpResult(const std::string& url)>;

class HttpClient {
 public:
  static HttpClient* getInstance();
  // Stops and joins the worker; unfinished transfers end and every undelivered answer,
  // finished or not, is dropped (its request released on the caller's thread or the main one).
  static void destroyInstance();

  // Retains the request until its callback has run on the main thread, in a later frame.
  void send(HttpRequest* request);

  // Test seam: when set, every request is answered by the responder at send time, without
  // the network; the answer is still delivered on the main thread.
  void setResponder(HttpResponder responder);
  // Time bounds of the transfers sent from now on: 10 s to connect and 30 s in all by
  // default, each counted from the transfer's own start. Tests shorten them.
  void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);

  ~HttpClient();

 private:
  HttpClient();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::network
