/*
 * Starts the engine on the title scene at 60 frames a second, then saves and catches up the game
 * around each stay in the background. Both background handlers leave game state alone until
 * GameManager's game-main flag is on. A member flag, set on entry and cleared on return, limits
 * the full save to once per stay.
 */
#include "core/GameApplication.h"

#include "core/CGameMain.h"
#include "core/CTitle.h"
#include "core/GameManager.h"
#include "engine/engine.h"
#include "porting/Kivmanager.h"

namespace {

constexpr double kFrameIntervalSeconds = 1.0 / 60.0;

}  // namespace

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() {
  applicationDidEnterBackground();
}

GameApplication* GameApplication::getInstance() {
  return dynamic_cast<GameApplication*>(engine::Application::getInstance());
}

bool GameApplication::applicationDidFinishLaunching() {
  engine::Director* director = engine::Director::getInstance();
  if (!director->getOpenGLView()) director->setOpenGLView(engine::GLView::create("My Game"));
  director->setAnimationInterval(kFrameIntervalSeconds);
  Kivmanager::getInstance()->initJni();
  engine::FileUtils::getInstance()->setSearchPaths({"sound", "UI", "zukan", "fonts"});
  director->runWithScene(CTitle::createScene());
  return true;
}

void GameApplication::applicationDidEnterBackground() {
  engine::Director::getInstance()->stopAnimation();
  GameManager* game = GameManager::GetInstance();
  const bool firstCallOfStay = !inBackground;
  inBackground = true;
  if (game->GetIsGameMain() && firstCallOfStay) {
    // The background stamp and the whole save in one commit: a kill between two commits
    // would leave "isSiire" beside a stale plan and period start.
    engine::SettingsBatch save;
    game->BackGroundSave();
    if (gameMainPtr) gameMainPtr->Save();
    // Runs after the scene's Save so that anything handed to the manager there still gets into
    // this write.
    game->DataSave();
  } else if (game->GetIsGameMain()) {
    // A repeat call, such as the destructor's after a background entry, rewrites only the time
    // stamp and the purchase flag.
    game->BackGroundSave();
  }
  engine::AudioPlayer::getInstance()->pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground() {
  engine::Director::getInstance()->startAnimation();
  inBackground = false;
  GameManager* game = GameManager::GetInstance();
  // With a purchase running, 300 seconds away gives 300 to catch up, or the plan's full length
  // once the period has run out.
  if (game->GetIsGameMain()) game->BackGroundLoad();
  engine::AudioPlayer::getInstance()->resumeBackgroundMusic();
}

GameApplication* CreateGameApplication() {
  if (GameApplication* existing = GameApplication::getInstance()) {
    engine::log("GameApplication: the entry hook ran again; keeping the first object");
    return existing;
  }
  return new GameApplication();  // lives until the process ends
}
