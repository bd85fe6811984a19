/*
 * Checks the fetching of a notice list, from the host's network check through the HTTP answer to
 * the list handed to the delegate. The fixture sets the list's URL, lets the host report a usable
 * network and scripts the HTTP client's answers; a request is answered when a frame is run.
 * Success passes true and a list, which may be empty, while failure passes false and a null list.
 * Most answers are table rows run through one parameterised test.
 */
#include "velta/NotificationController.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/http.h"
#include "host_fixture.h"

namespace {

using engine::network::HttpClient;
using engine::network::HttpResult;
using velta::NotificationEntity;

constexpr const char* kUtil = "morvo/tilvaneck/UtilImpl";
constexpr const char* kUrl = "http://notices.invalid/list.json";

// results and gotList grow together, one entry per callback, but lists grows only when a list was
// passed. After a failure their indexes no longer match.
struct FetchRecorder final : velta::NotificationControllerDelegate {
  void onNotificationFetched(bool ok, std::vector<NotificationEntity>* notices) override {
    results.push_back(ok);
    gotList.push_back(notices != nullptr);
    // Copied so that the notices can be examined after the callback has returned.
    if (notices) lists.push_back(*notices);
  }
  std::vector<bool> results;
  std::vector<bool> gotList;
  std::vector<std::vector<NotificationEntity>> lists;
};

class NotificationTest : public HostTest {
 protected:
  NotificationTest() {
    velta::NotificationController::setNoticeUrl(kUrl);
    host(kUtil, "isEnableUseNetwork", "()Z", true);
  }
  // The URL and the HTTP client are static and outlive the fixture. The client must go because its
  // responder holds a pointer to this object.
  ~NotificationTest() override {
    HttpClient::destroyInstance();
    velta::NotificationController::setNoticeUrl("");
  }

  void answer(long status, std::string body) {
    // Status and body are captured by value, since the responder runs in a later frame, after this
    // method has returned.
    HttpClient::getInstance()->setResponder([this, status, body](const std::string& url) {
      requestedUrls.push_back(url);
      return HttpResult{status, body, ""};
    });
  }
  // A controller that nobody else keeps: only the request in flight holds it.
  void fetch(velta::NotificationControllerDelegate* delegate) {
    velta::NotificationController* controller = velta::NotificationController::create();
    controller->setDelegate(delegate);
    controller->fetchNotification();
    // Drops the reference that create left to the pool. If the request did not keep the controller
    // alive, it would be gone before the answer arrives in the frame below.
    engine::AutoreleasePool::instance().clear();
    testEngine.runFrames(1);
  }

  std::vector<std::string> requestedUrls;
};

std::vector<std::string> captions(const std::vector<NotificationEntity>& list) {
  std::vector<std::string> out;
  for (const NotificationEntity& notice : list) out.push_back(notice.caption);
  return out;
}

// Status 0 stands for no answer at all. The captions are compared only when ok is true.
struct FetchCase {
  std::string name;
  long status;
  std::string body;
  bool ok;
  std::vector<std::string> captions;
};

// GoogleTest finds this overload and prints the case's name instead of its raw bytes.
void PrintTo(const FetchCase& c, std::ostream* os) {
  *os << c.name;
}

// Notice 2 with one member empty: the list ends at notice 1, though notice 3 is complete.
FetchCase emptyMemberCase(const std::string& name, const std::string& member) {
  // The text is left open after notice 1. For member "url" the loop adds an empty url2 and an "x"
  // for caption2 and appid2, and the last piece adds notice 3 and closes the object.
  std::string body = R"({"num":3,"url1":"u1","caption1":"A","appid1":"a1",)";
  for (const char* each : {"url", "caption", "appid"})
    body += "\"" + std::string(each) + "2\":\"" + (member == each ? "" : "x") + "\",";
  body += R"("url3":"u3","caption3":"C","appid3":"a3"})";
  return FetchCase{"AnEmpty" + name + "EndsTheList", 200, body, true, {"A"}};
}

class NotificationFetchTest : public NotificationTest,
                              public ::testing::WithParamInterface<FetchCase> {};

TEST_P(NotificationFetchTest, AnswersReachTheDelegate) {
  const FetchCase& c = GetParam();
  answer(c.status, c.body);
  FetchRecorder delegate;
  fetch(&delegate);
  EXPECT_EQ(requestedUrls, std::vector<std::string>{kUrl});
  // An assertion that stops the test, because lists[0] below exists only if a callback delivered a
  // list.
  ASSERT_EQ(delegate.results, std::vector<bool>{c.ok});
  EXPECT_EQ(delegate.gotList, std::vector<bool>{c.ok});
  if (c.ok) {
    EXPECT_EQ(captions(delegate.lists[0]), c.captions);
  }
}

// JSON that parses but has the wrong content succeeds with the notices read so far, often none;
// text that does not parse, or no answer, fails. The body with a NUL is joined as std::string,
// because a plain C string would end at that byte. Its first part alone would be valid, so the
// case shows that the whole body is parsed. Case names become test names, so they must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Answers, NotificationFetchTest,
    ::testing::Values(
        FetchCase{"TwoNotices",
                  200,
                  R"({"num":2,"url1":"https://a.invalid","caption1":"A","appid1":"app.a",
                      "url2":"https://b.invalid","caption2":"B","appid2":"app.b"})",
                  true,
                  {"A", "B"}},
        emptyMemberCase("Url", "url"), emptyMemberCase("Caption", "caption"),
        emptyMemberCase("Appid", "appid"),
        FetchCase{
            "AMissingMemberEndsTheList",
            200,
            R"({"num":2,"url1":"u1","caption1":"A","appid1":"a1","url2":"u2","caption2":"B"})",
            true,
            {"A"}},
        FetchCase{"NumZero", 200, R"({"num":0,"url1":"u","caption1":"c","appid1":"a"})", true, {}},
        FetchCase{
            "NumNegative", 200, R"({"num":-1,"url1":"u","caption1":"c","appid1":"a"})", true, {}},
        FetchCase{"NoNum", 200, R"({"url1":"u","caption1":"c","appid1":"a"})", true, {}},
        FetchCase{"NumNotAnInteger",
                  200,
                  R"({"num":"1","url1":"u","caption1":"c","appid1":"a"})",
                  true,
                  {}},
        FetchCase{"MembersOfAnotherType",
                  200,
                  R"({"num":1,"url1":7,"caption1":"c","appid1":"a"})",
                  true,
                  {}},
        FetchCase{"RootNotAnObject", 200, R"([{"num":1}])", true, {}},
        // A body that is not JSON fails like a transport error, so a caller does not wait.
        FetchCase{"NotJson", 200, "<html>Service unavailable</html>", false, {}},
        FetchCase{"EmptyBody", 200, "", false, {}},
        FetchCase{"JsonThenANulByte",
                  200,
                  std::string(R"({"num":0})") + '\0' +
                      R"({"num":1,"url1":"u","caption1":"c","appid1":"a"})",
                  false,
                  {}},
        FetchCase{"NoAnswer", 0, "", false, {}}),
    [](const ::testing::TestParamInfo<FetchCase>& info) { return info.param.name; });

// Only 200 carries notices: any other status fails, even with a well-formed list as its body.
FetchCase statusCase(long status) {
  // The body is the same for every status, so the outcome can depend only on the code: 200 yields
  // the caption "c", the others no list.
  const bool ok = status == 200;
  return FetchCase{"Status" + std::to_string(status), status,
                   R"({"num":1,"url1":"u","caption1":"c","appid1":"a"})", ok,
                   ok ? std::vector<std::string>{"c"} : std::vector<std::string>{}};
}

// 199 and 201 lie right beside 200, and 201 and 204 also rule out accepting the whole 2xx range.
INSTANTIATE_TEST_SUITE_P(Statuses, NotificationFetchTest,
                         ::testing::Values(statusCase(199), statusCase(200), statusCase(201),
                                           statusCase(204), statusCase(301), statusCase(302),
                                           statusCase(304), statusCase(404), statusCase(500)),
                         [](const ::testing::TestParamInfo<FetchCase>& info) {
                           return info.param.name;
                         });

TEST_F(NotificationTest, NoticeFieldsAreReadByNumber) {
  answer(200, R"({"num":1,"url1":"https://a.invalid/p","caption1":"Sale","appid1":"app.a"})");
  FetchRecorder delegate;
  fetch(&delegate);
  // Both size checks stop the test before the indexing below could go out of bounds.
  ASSERT_EQ(delegate.lists.size(), 1u);
  ASSERT_EQ(delegate.lists[0].size(), 1u);
  const NotificationEntity& notice = delegate.lists[0][0];
  EXPECT_EQ(notice.url, "https://a.invalid/p");
  EXPECT_EQ(notice.caption, "Sale");
  EXPECT_EQ(notice.appid, "app.a");
}

TEST_F(NotificationTest, AnUnusableNetworkFailsAtOnceWithoutARequest) {
  // An answer that would succeed is ready, so a request sent by mistake would show up as true or
  // as a recorded URL.
  answer(200, R"({"num":0})");
  // A missing host method must count as no network, just like the host answering false further
  // down.
  registry->unregisterStaticMethod(kUtil, "isEnableUseNetwork", "()Z");
  FetchRecorder delegate;
  auto* controller = velta::NotificationController::create();
  controller->setDelegate(&delegate);
  controller->fetchNotification();
  // No frame has run yet, so the failure was delivered from inside fetchNotification.
  EXPECT_EQ(delegate.results, std::vector<bool>{false});
  EXPECT_EQ(delegate.gotList, std::vector<bool>{false});

  host(kUtil, "isEnableUseNetwork", "()Z", false);
  controller->fetchNotification();
  EXPECT_EQ(delegate.results, (std::vector<bool>{false, false}));
  // Gives a wrongly queued request the chance to reach the responder before the list of URLs is
  // checked.
  testEngine.runFrames(1);
  EXPECT_TRUE(requestedUrls.empty());
}

TEST_F(NotificationTest, WithoutADelegateEveryPathRunsAndCallsNothing) {
  // Covers success, a bad status and no answer; the body that does not parse follows below.
  for (long status : {200L, 404L, 0L}) {
    answer(status, R"({"num":1,"url1":"u","caption1":"c","appid1":"a"})");
    fetch(nullptr);
  }
  answer(200, "not json");
  fetch(nullptr);
  // Four requests prove that each path got past the network check.
  EXPECT_EQ(requestedUrls.size(), 4u);
}

TEST_F(NotificationTest, TheAnswerArrivesInALaterFrameToTheLatestDelegate) {
  answer(200, R"({"num":0})");
  FetchRecorder first, latest;
  auto* controller = velta::NotificationController::create();
  // Keeps the controller usable across the frame, whatever happens to the pool's reference;
  // release at the end balances it.
  controller->retain();
  controller->setDelegate(&first);
  controller->fetchNotification();
  // Swapped while the request is in flight: the delegate is looked up when the answer arrives, not
  // when the fetch starts.
  controller->setDelegate(&latest);
  EXPECT_TRUE(latest.results.empty());
  testEngine.runFrames(1);
  EXPECT_TRUE(first.results.empty());
  EXPECT_EQ(latest.results, std::vector<bool>{true});
  controller->release();
}

}  // namespace
