/*
 * Drives GameApplication's launch, background and foreground handlers and checks what they leave
 * in the engine, the settings store, the audio player and the game manager. The first group runs
 * without a game scene and sets the mark that one has run by calling OnIsGameMain itself; the
 * second builds the real scene through StartGameScene. Time away is made by advancing the engine's
 * clock between the background and the foreground call, so that order matters. Saves are judged by
 * flush counts and by the keys written after a remembered point.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/game_fixture.h"
#include "support/host_recorder.h"

#include "core/CGameMain.h"
#include "core/GameApplication.h"
#include "engine/engine.h"

namespace {

using ApplicationTest = GameTest;

engine::Director* Director() {
  return engine::Director::getInstance();
}

// `first` is the size of writes() taken before the action under test. Keys come back in write
// order with repeats kept, so comparing with a one-key list also fails when that key is written
// twice.
std::vector<std::string> KeysWrittenSince(const engine::MemorySettings& settings,
                                          std::size_t first) {
  std::vector<std::string> keys;
  for (std::size_t i = first; i < settings.writes().size(); ++i) {
    keys.push_back(settings.writes()[i].first);
  }
  return keys;
}

TEST_F(ApplicationTest, LaunchWiresTheEngineAndRunsTheTitle) {
  // The view is cleared and the interval set to 1/30 so that the view and the 1/60 found later can
  // only come from the launch.
  Director()->setOpenGLView(nullptr);
  Director()->setAnimationInterval(1.0 / 30.0);
  HostRecorder host;
  // What the engine holds as each command reaches the host: the frame interval is set before
  // the bridge starts, the search paths after it and before the title runs.
  std::vector<std::pair<double, std::size_t>> atCommand;
  host.onCommand = [&atCommand](const std::string&) {
    atCommand.emplace_back(Director()->getAnimationInterval(),
                           engine::FileUtils::getInstance()->getSearchPaths().size());
  };
  GameApplication app;
  EXPECT_EQ(GameApplication::getInstance(), &app);
  EXPECT_TRUE(app.applicationDidFinishLaunching());
  // The first pair belongs to "start", when no search path is set, and the second to "ShowSplash",
  // when all four are. A further command would add a pair and fail the comparison.
  EXPECT_EQ(atCommand,
            (std::vector<std::pair<double, std::size_t>>{{1.0 / 60.0, 0u}, {1.0 / 60.0, 4u}}));
  ASSERT_NE(Director()->getOpenGLView(), nullptr);
  EXPECT_EQ(Director()->getOpenGLView()->getViewName(), "My Game");
  EXPECT_DOUBLE_EQ(Director()->getAnimationInterval(), 1.0 / 60.0);
  const std::vector<std::string> paths = {"sound/", "UI/", "zukan/", "fonts/"};
  EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), paths);
  EXPECT_NE(Director()->getRunningScene(), nullptr);
  // The host bridge starts before the title asks the host for its splash.
  EXPECT_EQ(host.commands, (std::vector<std::string>{"start", "ShowSplash"}));
}

TEST_F(ApplicationTest, LaunchKeepsAViewTheHostAlreadyMade) {
  // A launch without a view names its own "My Game", so the name surviving shows that this one was
  // not replaced.
  Director()->setOpenGLView(engine::GLView::create("host view"));
  GameApplication app;
  app.applicationDidFinishLaunching();
  EXPECT_EQ(Director()->getOpenGLView()->getViewName(), "host view");
}

TEST_F(ApplicationTest, TitleScreenStaySavesNothingAndCatchesUpNothing) {
  engine::AudioPlayer* audio = engine::AudioPlayer::getInstance();
  // Music has to be playing first, or the silence checked after entering the background would
  // prove nothing.
  audio->playBackgroundMusic("BGM1_22k.wav");
  GameApplication app;
  app.applicationDidEnterBackground();
  EXPECT_FALSE(Director()->isAnimating());
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  app.applicationWillEnterForeground();
  EXPECT_TRUE(Director()->isAnimating());
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  EXPECT_EQ(engine().settings().flushCount(), 0);
  EXPECT_TRUE(engine().settings().writes().empty());
}

TEST_F(ApplicationTest, SceneGoneFirstBackgroundSavesAndSecondOnlyStoresTheMoment) {
  // The scene pointer is null while the game counts as having run, so the save here cannot depend
  // on a live scene.
  ASSERT_EQ(gameMainPtr, nullptr);
  game().OnIsGameMain();
  GameApplication app;
  app.applicationDidEnterBackground();
  // BackGroundSave's stamp and DataSave in one commit, the stamp written first.
  EXPECT_EQ(engine().settings().flushCount(), 1);
  ASSERT_FALSE(engine().settings().writes().empty());
  EXPECT_EQ(engine().settings().writes().front().first, "inBackGroundTime");
  EXPECT_EQ(engine().settings().data().at("save"), 1);

  // No foreground call comes between the two background calls, so both belong to one stay. The
  // clock moves on so that the second moment differs from the first and shows up as a write.
  engine().clock().advanceSeconds(5);
  const std::size_t before = engine().settings().writes().size();
  app.applicationDidEnterBackground();
  EXPECT_EQ(engine().settings().flushCount(), 2);
  // "isSiire" is rewritten too, but an unchanged value reaches no store.
  EXPECT_EQ(KeysWrittenSince(engine().settings(), before),
            std::vector<std::string>{"inBackGroundTime"});
}

TEST_F(ApplicationTest, DestroyingAfterABackgroundCallOnlyStoresTheMoment) {
  game().OnIsGameMain();
  auto app = std::make_unique<GameApplication>();
  app->applicationDidEnterBackground();
  engine().clock().advanceSeconds(5);
  const std::size_t before = engine().settings().writes().size();
  const int flushes = engine().settings().flushCount();
  app.reset();
  EXPECT_EQ(engine().settings().flushCount(), flushes + 1);
  EXPECT_EQ(KeysWrittenSince(engine().settings(), before),
            std::vector<std::string>{"inBackGroundTime"});
}

class ForegroundTest : public GameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ForegroundTest, ReturnCatchesUpOnlyOnceTheGameSceneHasRun) {
  const bool gameMainRan = GetParam();
  if (gameMainRan) game().OnIsGameMain();
  // The purchase period and the stored keys are the same in both cases, which leaves the game
  // scene having run as the one difference between 300 and 0.
  game().OnSiireFlag();
  game().ResetSireTime();
  engine::UserDefault::getInstance()->setBoolForKey("isSiire", true);
  engine::UserDefault::getInstance()->setIntegerForKey("inBackGroundTime", 1800000000);
  GameApplication app;
  app.applicationDidEnterBackground();
  engine().clock().advanceSeconds(300);
  app.applicationWillEnterForeground();
  EXPECT_EQ(game().GetEndCreateSecond(), gameMainRan ? 300 : 0);
}

INSTANTIATE_TEST_SUITE_P(BeforeAndAfterTheFirstFrame, ForegroundTest, ::testing::Bool(),
                         [](const auto& info) {
                           return info.param ? "GameSceneRan" : "TitleOnly";
                         });

}  // namespace

namespace {

// The real game scene, built as the title's touch builds it, and run to its first frame.
class GameSceneReturnTest : public GameTest {
 protected:
  // The period is set up only after the scene has run its first frames. A test that needs another
  // length calls SetSiireType again afterwards.
  void StartGameScene() {
    Director()->runWithScene(CGameMain::createScene());
    engine().runFrames(2);
    ASSERT_NE(gameMainPtr, nullptr);
    ASSERT_TRUE(game().GetIsGameMain());
    game().SetSiireType(GameManager::SIIRE_30MIN);
    game().OnSiireFlag();
    game().ResetSireTime();
  }
};

TEST_F(GameSceneReturnTest, ReturnCatchesUpTrashKidsAndRestockOverTheTimeAway) {
  StartGameScene();
  GameApplication app;
  app.applicationDidEnterBackground();
  // Both counts are taken after the background call, so the differences below come from the return
  // alone. The 600 s hold ten whole minutes and one whole 420 s draw, with 180 s left over.
  const int trashSteps = game().GetTrashCreateCount();
  const int siireCount = game().GetSiireCount();
  engine().clock().advanceSeconds(600);
  engine::LogCapture log;
  app.applicationWillEnterForeground();
  EXPECT_EQ(game().GetEndCreateSecond(), 600);
  EXPECT_EQ(game().GetTrashCreateCount(), trashSteps + 10);  // one step per minute away
  EXPECT_EQ(game().GetGakiCreateCount(), 41);         // 600 s at 15 s a step, plus the first step
  EXPECT_EQ(game().GetSiireCount(), siireCount + 1);  // one draw per 420 s
  EXPECT_FALSE(log.contains("no catch-up"));
}

TEST_F(GameSceneReturnTest, KidsOfAPeriodThatRanOutWhileAwayComeBackHavingWaitedSinceItsEnd) {
  engine::UserDefault::getInstance()->setIntegerForKey("helpEnd", 1);  // the game runs
  StartGameScene();
  game().SetSiireType(GameManager::SIIRE_15MIN);
  GameApplication app;
  app.applicationDidEnterBackground();
  engine().clock().advanceSeconds(29700);  // the 900 s period ended 28800 s ago: 8 hours
  app.applicationWillEnterForeground();
  ASSERT_EQ(game().GetBadTime(), 28800);
  // Sums over the twelve kinds: first the kids present, second the bad ones among them.
  const auto presentAndBad = [this] {
    std::pair<int, int> counts;
    for (int k = 0; k < 12; ++k) {
      counts.first += game().GetGakiTypeNumNow(k);
      counts.second += game().GetGakiNowBad(k);
    }
    return counts;
  };
  // The kids of sweets level 1 wait 8 hours: exactly that is not yet past it, a frame more is.
  engine().runFrames(1);
  const auto [present, bad] = presentAndBad();
  EXPECT_GT(present, 0);
  EXPECT_EQ(bad, 0);
  engine().runFrames(1);
  // Comparing with the count of the frame before shows that all kids turned bad and that their
  // number stayed the same.
  EXPECT_EQ(presentAndBad(), std::pair(present, present));
}

TEST_F(GameSceneReturnTest, EveryStayInTheBackgroundSavesTheSceneAndTheGame) {
  StartGameScene();
  GameApplication app;
  app.applicationDidEnterBackground();
  // A reference, so the second stay's writes can be read through it too.
  const auto& stored = engine().settings().data();
  ASSERT_TRUE(stored.count("onBGM"));  // the options' save, through the scene's
  EXPECT_EQ(stored.at("onBGM"), 1);
  EXPECT_EQ(stored.at("save"), 1);
  app.applicationWillEnterForeground();
  // Changes a saved value between the stays, so that a full second save has something new to
  // store.
  game().AddNoGakiCreateCount();
  app.applicationDidEnterBackground();  // a new stay saves in full again
  ASSERT_TRUE(stored.count("noGakiCreateCount"));
  EXPECT_EQ(stored.at("noGakiCreateCount"), 1);
}

TEST_F(GameSceneReturnTest, ReturnAfterTheSceneIsGoneRunsNoCatchUp) {
  StartGameScene();
  GameApplication app;
  app.applicationDidEnterBackground();
  // Entering the background stopped the animation. It runs again just long enough for the scene to
  // be replaced, then stops, so the return starts from the background state.
  Director()->startAnimation();
  Director()->replaceScene(engine::Scene::create());
  engine().runFrames(2);
  ASSERT_EQ(gameMainPtr, nullptr);
  Director()->stopAnimation();
  engine().clock().advanceSeconds(600);
  engine::LogCapture log;
  app.applicationWillEnterForeground();  // the managers are freed: they must not be reached
  EXPECT_TRUE(log.contains("no catch-up"));
  // The time away is still worked out; just the catch-up that needs the scene is left out.
  EXPECT_EQ(game().GetEndCreateSecond(), 600);
}

}  // namespace
