/*
 * Checks that HTTP answers arrive on the main thread while a frame runs, and how refused URLs,
 * oversized or stalled transfers and teardown end. Some tests install a responder that supplies
 * the result without a network; the others fetch from LoopbackServer, which serves one connection
 * on its own thread. Either way get() sends a request whose callback appends to answers, and
 * running frames on the engine delivers it. A responder has to be set before the get() it should
 * answer.
 */
#include "engine/http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/testing.h"

namespace {

using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;
using engine::network::HttpResult;

// A copy of what the callback saw, so nothing depends on the response object afterwards. get()
// fills it by position, so the order of the fields matters.
struct Answer {
  long status = -1;
  std::string body;
  std::string error;
  HttpClient* client = nullptr;
  std::thread::id thread;
};

class HttpTest : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so the client goes while engine and answers still exist
  // and no callback can reach a dead vector.
  ~HttpTest() override { HttpClient::destroyInstance(); }

  // Sends a GET and hands back the request's reference, as a caller does.
  void get(const std::string& url) {
    auto* request = new HttpRequest();
    request->setUrl(url);
    request->setResponseCallback([this](HttpClient* client, HttpResponse* response) {
      answers.push_back({response->getResponseCode(), response->getResponseData(),
                         response->getErrorBuffer(), client, std::this_thread::get_id()});
    });
    HttpClient::getInstance()->send(request);
    // Gives up the caller's reference right after sending, so the client has to hold its own until
    // the answer is delivered.
    request->release();
  }
  // Runs frames until count answers arrived; bounded.
  void waitForAnswers(std::size_t count) {
    // At most 1000 rounds with 10 ms of sleep, roughly ten seconds. If an answer stays away, the
    // caller's size check fails instead of the test hanging.
    for (int i = 0; i < 1000 && answers.size() < count; ++i) {
      engine.runFrames(1);
      if (answers.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  engine::testing::TestEngine engine;
  std::vector<Answer> answers;
};

TEST_F(HttpTest, TheSeamAnswersOnTheMainThreadInALaterFrame) {
  std::vector<std::string> asked;
  HttpClient::getInstance()->setResponder([&](const std::string& url) {
    asked.push_back(url);
    return HttpResult{200, "{\"num\":0}", ""};
  });
  get("http://seam.invalid/a");
  get("https://seam.invalid/b");
  EXPECT_TRUE(answers.empty());  // never inside send
  // A single frame delivers both answers.
  engine.runFrames(1);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(asked, (std::vector<std::string>{"http://seam.invalid/a", "https://seam.invalid/b"}));
  EXPECT_EQ(answers[0].status, 200);
  EXPECT_EQ(answers[0].body, "{\"num\":0}");
  EXPECT_EQ(answers[0].client, HttpClient::getInstance());
  EXPECT_EQ(answers[0].thread, std::this_thread::get_id());
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreFetched) {
  int asked = 0;
  HttpClient::getInstance()->setResponder([&](const std::string&) {
    ++asked;
    return HttpResult{200, "x", ""};
  });
  // A name before :: is looked up among namespaces and types only, so this finds the namespace
  // despite the fixture's member called engine.
  engine::LogCapture log;
  // A refused URL still gets its callback, with status 0 and no body, so a caller that waits for
  // an answer is not left waiting. "HTTP:/x" has just one slash and is refused as well.
  for (const char* url : {"file:///etc/passwd", "ftp://host.invalid/x", "", "HTTP:/x",
                          "gopher://h.invalid", "javascript:alert(1)"})
    get(url);
  engine.runFrames(1);
  EXPECT_EQ(asked, 0);
  ASSERT_EQ(answers.size(), 6u);
  for (const Answer& answer : answers) {
    EXPECT_EQ(answer.status, 0);
    EXPECT_TRUE(answer.body.empty());
  }
  EXPECT_TRUE(log.contains("http: refused"));
  EXPECT_FALSE(log.contains("passwd"));  // URLs are not logged
}

// get() has already released its reference, so dropping the delivery must also release the
// request. The check below sees just the absent callback; a leak would need a leak checker to
// show.
TEST_F(HttpTest, AnAnswerDroppedByAnEngineResetReleasesItsRequest) {
  HttpClient::getInstance()->setResponder([](const std::string&) {
    return HttpResult{200, "x", ""};
  });
  get("http://seam.invalid/");
  engine::Director::reset();  // the pending delivery goes with the scheduler; no leak, no call
  EXPECT_TRUE(answers.empty());
}

// A one-connection server on the loopback address that answers with a fixed reply: at
// once, once released, or a byte at a time until the client hangs up.
class LoopbackServer {
 public:
  enum class Pace { kAtOnce, kWhenReleased, kDrip };

  explicit LoopbackServer(std::string reply, Pace pace = Pace::kAtOnce)
      : reply_(std::move(reply)), pace_(pace) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, which getsockname reads back below.
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // Listening starts before the constructor returns, so a client that connects before the thread
    // reaches accept() waits in the queue instead of being turned away.
    listen(listener_, 1);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, because serveOnce() uses the listening socket, the reply and the pace and must
    // find them set.
    thread_ = std::thread([this] { serveOnce(); });
  }
  // release() wakes a held or dripping reply, and on Linux shutdown() makes an accept() return
  // that no client ever reached. The socket is closed after the join, so the thread cannot use a
  // closed descriptor.
  ~LoopbackServer() {
    release();
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Read it only once the request is complete, because the server thread appends to it without
  // taking the lock.
  const std::string& request() const { return request_; }

  // True once the whole request has arrived; bounded.
  bool waitForRequest() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate also covers a request that arrived before this call, whose notification would
    // otherwise be missed.
    return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return requested_; });
  }
  // Lets a held reply go, and ends a drip.
  void release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Stays true once set, so a test may call release() and the destructor may call it again.
      released_ = true;
    }
    changed_.notify_all();
  }

 private:
  void serveOnce() {
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    char buffer[4096];
    // A blank line ends the headers, and a GET has no body after them. The text may come in
    // several pieces, so the search runs over all that has been received so far.
    while (request_.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request_.append(buffer, static_cast<std::size_t>(got));
    }
    // Held until the function ends, except while the waits below give it up; that is when
    // release() can get in.
    std::unique_lock<std::mutex> lock(mutex_);
    requested_ = true;
    changed_.notify_all();
    if (pace_ == Pace::kWhenReleased) changed_.wait(lock, [this] { return released_; });
    const std::size_t chunk = pace_ == Pace::kDrip ? 1 : reply_.size();
    for (std::size_t sent = 0; sent < reply_.size();) {
      // send() may take fewer bytes than offered, so the loop goes on from sent. MSG_NOSIGNAL
      // turns a client that hung up into an error result; the default signal would end the test
      // process.
      const ssize_t put = send(connection, reply_.data() + sent,
                               std::min(chunk, reply_.size() - sent), MSG_NOSIGNAL);
      if (put <= 0) break;
      sent += static_cast<std::size_t>(put);
      // Pauses 20 ms between bytes. The wait returns true only when release() was called, and that
      // abandons the rest of the reply.
      if (pace_ == Pace::kDrip &&
          changed_.wait_for(lock, std::chrono::milliseconds(20), [this] { return released_; }))
        break;
    }
    close(connection);
  }

  std::string reply_;
  Pace pace_;
  std::string request_;
  int listener_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool requested_ = false;
  bool released_ = false;
  std::thread thread_;
};

// The length is computed from the body, so the client can tell a complete answer from a cut one.
std::string replyWithBody(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

TEST_F(HttpTest, ARealGetOverTheLoopback) {
  const struct {
    std::string reply;
    long status;
    std::string body;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\n{\"num\":0}\r\n", 200,
       "{\"num\":0}\r\n"},
      {"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\ngone", 404, "gone"},
      // A body past the bound aborts the transfer: no HTTP answer.
      {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(1536 * 1024, 'x'), 0, ""},
  };
  // The order of the cases matters: the check after the loop reads the answer left by the last
  // one, the oversized body. That reply carries no length, so its 1572864 bytes are found too many
  // only while they arrive.
  for (const auto& c : cases) {
    answers.clear();
    LoopbackServer server(c.reply);
    get(server.url("/notice.json"));
    waitForAnswers(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, c.status);
    EXPECT_EQ(answers[0].body, c.body);
    EXPECT_EQ(answers[0].thread, std::this_thread::get_id());
    // rfind with position 0 tests just the start of the string, so the request line must come
    // first.
    EXPECT_EQ(server.request().rfind("GET /notice.json HTTP/1.1\r\n", 0), 0u);
  }
  EXPECT_EQ(answers[0].error, "response too large");
}

TEST_F(HttpTest, ATransferThatHangsHoldsUpNoOther) {
  LoopbackServer hanging(replyWithBody("slow"), LoopbackServer::Pace::kWhenReleased);
  LoopbackServer quick(replyWithBody("quick"));
  get(hanging.url("/slow"));
  // Makes sure the slow transfer is under way before the quick one is sent; otherwise the test
  // could pass without the two overlapping.
  ASSERT_TRUE(hanging.waitForRequest());
  get(quick.url("/quick"));
  waitForAnswers(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].body, "quick");

  hanging.release();
  waitForAnswers(2);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].body, "slow");
}

// Bytes keep coming, so a limit on silence would not trip. At 20 ms a byte the reply would take
// over half an hour, while 300 ms lets through about 15 bytes, less than its headers.
TEST_F(HttpTest, ADrippingTransferEndsAtItsOwnTimeBound) {
  HttpClient::getInstance()->setTimeouts(std::chrono::seconds(5), std::chrono::milliseconds(300));
  LoopbackServer dripping(replyWithBody(std::string(100000, 'x')), LoopbackServer::Pace::kDrip);
  get(dripping.url("/drip"));
  waitForAnswers(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].status, 0);
  EXPECT_TRUE(answers[0].body.empty());
  EXPECT_NE(answers[0].error.find("timed out"), std::string::npos) << answers[0].error;
}

TEST_F(HttpTest, AfterDestroyInstanceAnAbortedTransferIsNotAnswered) {
  LoopbackServer hanging(replyWithBody("late"), LoopbackServer::Pace::kWhenReleased);
  get(hanging.url("/slow"));
  ASSERT_TRUE(hanging.waitForRequest());
  // Cuts off a transfer that is known to be in flight. The fixture's destructor calls this again,
  // so it must cope with there being no instance.
  HttpClient::destroyInstance();
  // Several frames, so that a delivery arriving late would still be noticed.
  engine.runFrames(3);
  EXPECT_TRUE(answers.empty());
}

TEST_F(HttpTest, AfterDestroyInstanceAnAnswerDueNextFrameIsDropped) {
  HttpClient::getInstance()->setResponder([](const std::string&) {
    return HttpResult{200, "x", ""};
  });
  get("http://seam.invalid/");
  // Here the answer is already due and the scheduler lives on, unlike in the engine reset test, so
  // the client itself must see to it that the callback does not run.
  HttpClient::destroyInstance();
  engine.runFrames(1);
  EXPECT_TRUE(answers.empty());
}

}  // namespace
