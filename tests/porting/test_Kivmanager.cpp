/*
 * Covers the manager between the game and its Java host: commands go out through a static method,
 * numbered codes come back to set flags or end the game, and a stored time carries the video
 * cooldown from one game-scene start to the next. The first tests swap or edit the fixture's host
 * to see what is sent and logged. The cooldown tests add a node, hand it to the manager and only
 * then call LoadDBAndSetCD, because without a node nothing is resumed.
 */
#include "porting/Kivmanager.h"

#include <gtest/gtest.h>

#include <thread>

#include "kiv_fixture.h"
#include "porting/KivADVideoBTN.h"
#include "porting/KivUpdateNode.h"
#include "support/ref_order_backend.h"

namespace {

using KivmanagerTest = KivTest;

TEST_F(KivmanagerTest, CommandReachesTheHostAndFreesItsReferences) {
  std::vector<std::string> events;
  auto owned = std::make_unique<RefOrderBackend>(&events);
  RefOrderBackend* backend = owned.get();
  // The new backend has its own host, so the method registered by the fixture has to be registered
  // again.
  backend->host.registerStaticMethod(kHostClass, "KivCallJava", kHostSignature,
                                     [this](const std::vector<engine::JavaValue>& args) {
                                       commands.push_back(std::get<std::string>(args.at(0)));
                                       return engine::JavaValue{};
                                     });
  // The bridge owned the fixture's registry, so host is not to be used past this line; backend was
  // taken before the move and points at the new one.
  engine::java::setBackend(std::move(owned));
  engine::LogCapture log;
  KivCallJava("ShowVideo");
  EXPECT_EQ(commands, std::vector<std::string>{"ShowVideo"});
  // The command's string goes before the class reference.
  EXPECT_EQ(events, (std::vector<std::string>{"make ShowVideo", "call", "delete ShowVideo",
                                              "delete class"}));
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Kiv ------ C++ call java ShowVideo"});
  // Every reference made for the call has been given back.
  EXPECT_EQ(backend->host.liveRefCount(), 0u);
}

TEST_F(KivmanagerTest, MissingHostMethodIsLoggedAndDropped) {
  host->unregisterStaticMethod(kHostClass, "KivCallJava", kHostSignature);
  engine::LogCapture log;
  kiv()->KivManagerCallJni("Quit");
  EXPECT_TRUE(commands.empty());
  // The log line is compared letter for letter, its spelling included.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Kiv ------ C++ call java Quit faild!"});
  // A failed lookup must not leave a reference behind either.
  EXPECT_EQ(host->liveRefCount(), 0u);
}

TEST_F(KivmanagerTest, NullCommandSendsAnEmptyString) {
  KivCallJava(nullptr);
  EXPECT_EQ(commands, std::vector<std::string>{""});
}

TEST_F(KivmanagerTest, InitJniRegistersThenAnnouncesTheStart) {
  // A host that answers "start" with a code at once is already heard.
  host->unregisterStaticMethod(kHostClass, "KivCallJava", kHostSignature);
  host->registerStaticMethod(kHostClass, "KivCallJava", kHostSignature,
                             [this](const std::vector<engine::JavaValue>& args) {
                               commands.push_back(std::get<std::string>(args.at(0)));
                               // The answer comes back while the "start" command is still running,
                               // so it is heard only if the manager was registered before the
                               // command was sent.
                               Java_morvo_zorbet_VeltaMainActivity_KivCallC(nullptr, nullptr, 98);
                               return engine::JavaValue{};
                             });
  engine::LogCapture log;
  // Host codes reach the manager through this pointer, which stays null until initJni sets it.
  EXPECT_EQ(mKivmanager, nullptr);
  kiv()->initJni();
  EXPECT_EQ(mKivmanager, kiv());
  EXPECT_EQ(commands, std::vector<std::string>{"start"});
  EXPECT_TRUE(kiv()->isShowNorvixButton);
  // The answer's line stands between the command's and the closing one, which shows that the whole
  // exchange takes place inside initJni.
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"Kiv ------ C++ call java start", "Kiv ------ C call C++ 98",
                                      "Kiv ------ Kivmanager::initJni"}));
}

TEST_F(KivmanagerTest, CodeBeforeRegistrationIsLoggedAndDropped) {
  engine::LogCapture log;
  Java_morvo_zorbet_VeltaMainActivity_KivCallC(nullptr, nullptr, 1);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Kiv ------ Java call C 1 faild!"});
  // Code 1 sets this flag once the manager is registered; here it was dropped.
  EXPECT_FALSE(kiv()->isVideoBonus);
}

struct CodeCase {
  int code;
  // The flags expected after the code. All start false except escLayer, which starts true and is
  // cleared by code 99.
  bool videoBonus, norvix, escLayer, flag100;
};

class HostCodeTest : public KivTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(HostCodeTest, SetsOnlyItsOwnFlag) {
  const CodeCase c = GetParam();
  // Without this the code would be dropped. The log capture starts afterwards, so it holds nothing
  // of the start itself.
  kiv()->initJni();
  engine::LogCapture log;
  Java_morvo_zorbet_VeltaMainActivity_KivCallC(nullptr, nullptr, c.code);
  EXPECT_TRUE(log.contains("Kiv ------ C call C++ " + std::to_string(c.code)));
  EXPECT_EQ(kiv()->isVideoBonus, c.videoBonus);
  EXPECT_EQ(kiv()->isShowNorvixButton, c.norvix);
  EXPECT_EQ(kiv()->useEscLayer, c.escLayer);
  EXPECT_EQ(kiv()->javaFlag100, c.flag100);
  // None of these codes leaves work queued for the main thread, unlike code 50, which has its own
  // test below.
  EXPECT_EQ(engine::Director::getInstance()->getScheduler()->pendingTaskCount(), 0u);
}

// Codes 1, 98, 99 and 100 each change one flag. The others, among them the neighbours 51, 97 and
// 101, must leave the starting values alone.
INSTANTIATE_TEST_SUITE_P(Codes, HostCodeTest,
                         ::testing::Values(CodeCase{1, true, false, true, false},
                                           CodeCase{98, false, true, true, false},
                                           CodeCase{99, false, false, false, false},
                                           CodeCase{100, false, false, true, true},
                                           CodeCase{0, false, false, true, false},
                                           CodeCase{2, false, false, true, false},
                                           CodeCase{7, false, false, true, false},
                                           CodeCase{51, false, false, true, false},
                                           CodeCase{97, false, false, true, false},
                                           CodeCase{101, false, false, true, false}),
                         [](const ::testing::TestParamInfo<CodeCase>& info) {
                           return "Code" + std::to_string(info.param.code);
                         });

TEST_F(KivmanagerTest, QuitCodeFromAHostThreadSavesOnTheMainThreadThenEnds) {
  RecordingApplication app;
  kiv()->initJni();
  engine::Director* director = engine::Director::getInstance();
  director->stopAnimation();  // the host went away: frames are stopped

  std::thread hostThread(
      [] { Java_morvo_zorbet_VeltaMainActivity_KivCallC(nullptr, nullptr, 50); });
  // Joined first, so the host's call has fully returned before the check that nothing has run yet.
  hostThread.join();
  EXPECT_EQ(app.backgroundCalls, 0);  // nothing runs on the host's thread

  director->mainLoop(1.0f / 60.0f);  // the host drains the tasks while frames are stopped
  EXPECT_EQ(app.backgroundCalls, 1);
  EXPECT_FALSE(app.endedAtBackground);
  // The value is in the settings backend itself because the handler flushed it before the director
  // ended.
  EXPECT_EQ(engine().settings().data().at("saved"), 1);
  EXPECT_TRUE(director->isEnded());
}

TEST_F(KivmanagerTest, GameTimeCountsStartsWithoutFlushing) {
  // Returns the count of earlier starts and stores one more: 0 and then 1 returned, 2 stored.
  EXPECT_EQ(kiv()->getGameTime(), 0);
  EXPECT_EQ(kiv()->getGameTime(), 1);
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("GameTime"), 2);
  EXPECT_EQ(engine().settings().flushCount(), 0);
}

TEST_F(KivmanagerTest, AStoredStartCountOutOfRangeIsCutBackWithOneLogLine) {
  // The stored count is cut to 0 to 1000000 before it is returned, then one is added up to the
  // same limit: -1 reads as 0 and is written as 1, while 1000001 reads and is written as 1000000.
  // Cutting first also keeps the largest int from overflowing. The lowest int is spelled as a
  // subtraction because 2147483648 does not fit in an int.
  const struct {
    int stored;
    int read;
    int written;
    bool logged;
  } cases[] = {
      {41, 41, 42, false},
      {999999, 999999, 1000000, false},
      {1000000, 1000000, 1000000, false},  // the count stops at a million starts
      {1000001, 1000000, 1000000, true},
      {2147483647, 1000000, 1000000, true},
      {-1, 0, 1, true},
      {-2147483647 - 1, 0, 1, true},
  };
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    settings->setIntegerForKey("GameTime", c.stored);
    engine::LogCapture log;
    EXPECT_EQ(kiv()->getGameTime(), c.read);
    EXPECT_EQ(settings->getIntegerForKey("GameTime"), c.written);
    // Asserted so that the index below is valid.
    ASSERT_EQ(log.lines().size(), c.logged ? 1u : 0u);
    if (c.logged) {
      EXPECT_NE(log.lines()[0].find("\"GameTime\""), std::string::npos);
    }
  }
}

// A game-scene start: the cooldown node in the game layer, then the resume.
class CooldownTest : public KivTest {
 protected:
  // The node must be handed over before the resume. Each call adds another node and makes it the
  // manager's current one; the earlier node stays in the layer unless the test removes it.
  KivUpdateNode* StartGameScene() {
    KivUpdateNode* node = KivUpdateNode::create();
    gameLayer->addChild(node);
    kiv()->updateNode = node;
    kiv()->LoadDBAndSetCD();
    return node;
  }
  static float Remaining(const KivUpdateNode* node) {
    return node->GetCDLength() - node->GetCDElapsed();
  }
};

TEST_F(CooldownTest, AFreshNodeCountsAFullCooldownFromZero) {
  // Neither handed to the manager nor resumed, so this shows the node's own starting values.
  KivUpdateNode* node = KivUpdateNode::create();
  gameLayer->addChild(node);
  engine().runFrames(1, 0.25f);
  EXPECT_EQ(node->GetCDLength(), 150.0f);
  EXPECT_EQ(node->GetCDElapsed(), 0.25f);
  EXPECT_FALSE(kiv()->isBtnShown);
}

TEST_F(CooldownTest, FirstStartStampsNowMinus120InWholeSecondsAndWaits30) {
  KivUpdateNode* node = StartGameScene();
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  EXPECT_EQ(settings->getIntegerForKey("GameTime"), 1);
  // The first start stores a time 120 s in the past, as if the cooldown had begun then, which
  // leaves 150 - 120 = 30 s.
  EXPECT_EQ(settings->getIntegerForKey("VeltaCDtime"), kStart - 120);
  EXPECT_EQ(kiv()->cdSaveTime, kStart - 120);
  EXPECT_FLOAT_EQ(Remaining(node), 30.0f);
  EXPECT_EQ(engine().settings().flushCount(), 0);

  // The count reaches its length on the 120th frame, and the button is made on the one after.
  engine().runFrames(120, 0.25f);  // 30 s of quarter-second frames
  EXPECT_TRUE(LayerChildren<KivADVideoBTN>().empty());
  engine().runFrames(1, 0.25f);
  EXPECT_EQ(LayerChildren<KivADVideoBTN>().size(), 1u);
  EXPECT_TRUE(kiv()->isBtnShown);
}

TEST_F(CooldownTest, SecondStartResumesTheFirstCountdown) {
  StartGameScene();
  // The second start keeps the stored time: 120 + 10 = 130 s have passed, so 20 s are left.
  engine().clock().advanceSeconds(10);
  KivUpdateNode* again = StartGameScene();
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("GameTime"), 2);
  EXPECT_FLOAT_EQ(Remaining(again), 20.0f);
}

TEST_F(CooldownTest, ResumeFromTheStoredRestart) {
  struct Case {
    const char* name;
    bool stored;
    std::int64_t offset;  // stored stamp minus now, seconds
    // The wait is 150 s less the time since the stamp, and never below zero: 40 s ago leaves 110,
    // 200 s ago leaves 0. A stamp in the future also leaves 0, so a clock set back cannot lengthen
    // the wait.
    float remaining;
    std::int64_t now = kStart;  // the clock, seconds
  };
  const Case cases[] = {
      {"40 s ago", true, -40, 110.0f},
      {"149 s ago", true, -149, 1.0f},
      {"150 s ago", true, -150, 0.0f},
      {"151 s ago", true, -151, 0.0f},
      {"200 s ago", true, -200, 0.0f},
      {"now", true, 0, 150.0f},
      {"1 s ahead", true, 1, 0.0f},
      {"a day ahead", true, 86400, 0.0f},
      {"missing", false, 0, 0.0f},
      // read as 0: 100 s on the clock are 100 s since
      {"missing, 100 s after the epoch", false, 0, 50.0f, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine().clock().setSeconds(c.now);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Any count above zero marks a later start; a first start would write its own stamp over the
    // one under test.
    settings->setIntegerForKey("GameTime", 3);
    if (c.stored) {
      // The largest value, a day past kStart, is 1800086400 and still fits in an int.
      settings->setIntegerForKey("VeltaCDtime", static_cast<int>(kStart + c.offset));
    }
    kiv()->isBtnShown = true;  // the last scene left with a button out
    KivUpdateNode* node = StartGameScene();
    EXPECT_FLOAT_EQ(Remaining(node), c.remaining);
    // The new scene has no button yet, so the flag left by the last one must be cleared.
    EXPECT_FALSE(kiv()->isBtnShown);
    node->removeFromParent();
    // Gives the next case an empty store; otherwise the rows without a stamp would find the one
    // from an earlier row.
    engine::UserDefault::reset();
    engine::UserDefault::getInstance()->setBackend(std::make_unique<engine::MemorySettings>());
  }
}

TEST_F(CooldownTest, RestartStoresNowWithoutFlushing) {
  StartGameScene();
  // Longer than the whole cooldown, so the full 150 s below can only come from the restart.
  engine().clock().advanceSeconds(500);
  kiv()->reStartCD();
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("VeltaCDtime"), kStart + 500);
  EXPECT_FLOAT_EQ(Remaining(kiv()->updateNode), 150.0f);
  EXPECT_EQ(engine().settings().flushCount(), 0);
}

TEST_F(CooldownTest, WithoutANodeNothingIsResumed) {
  engine::LogCapture log;
  kiv()->LoadDBAndSetCD();
  kiv()->reStartCD();
  // The resume gives up before it counts the start, so the key is not even created.
  EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("GameTime"));
  EXPECT_TRUE(log.contains("Kiv ------ no cooldown node"));
}

}  // namespace
