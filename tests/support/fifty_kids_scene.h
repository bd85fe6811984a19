// The desktop benchmarks' scene: the game scene of a saved game with 50 children on the
// floor, half of each kind in the shop, the opening pages already seen, after two seconds
// of frames to let the opening settle and the children spread out. It runs on a test engine
// (virtual clock, in-memory settings) with the game's random source seeded, on the
// generated assets.
#pragma once

#include <string>

#include "core/CGameMain.h"
#include "core/GameManager.h"
#include "engine/engine.h"
#include "engine/testing.h"

class FiftyKidsScene final {
 public:
  static constexpr int kKids = 50;
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  explicit FiftyKidsScene(const std::string& assetDir) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetRoot(assetDir);
    files->setSearchPaths({"sound", "UI", "zukan", "fonts"});
    for (int i = 1; i <= 3; ++i) {
      engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
          "texture" + std::to_string(i) + ".plist");
    }
    GameManager::ResetInstance();
    GameManager::GetInstance()->GetRandomSource().Seed(1);
    storeSavedGame();
    engine::Director::getInstance()->runWithScene(CGameMain::createScene());
    engine_.runFrames(kWarmUpFrames, kFrameSeconds);
  }
  ~FiftyKidsScene() { GameManager::ResetInstance(); }
  FiftyKidsScene(const FiftyKidsScene&) = delete;
  FiftyKidsScene& operator=(const FiftyKidsScene&) = delete;

  void frame() { engine_.runFrames(1, kFrameSeconds); }  // one frame, the clock moved on
  // The clock moved on a frame, for a host that runs the engine's frame itself.
  void advanceClock() { engine_.clock().advanceSeconds(kFrameSeconds); }
  const engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }
  int kids() const { return GameManager::GetInstance()->GetGakiNumNow(); }

 private:
  static constexpr int kKinds = 12;
  static constexpr int kWarmUpFrames = 120;

  static void storeSavedGame() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey("save", 1);
    settings->setIntegerForKey("helpEnd", 1);
    for (const char* level : {"okashiLV", "omotyaLV", "souziLV"})
      settings->setIntegerForKey(level, 1);
    settings->setIntegerForKey("siireType", 2);
    // A save as the game writes one: stamped now, its step counts started.
    settings->setIntegerForKey("saveTime", static_cast<int>(engine::clock::nowSeconds()));
    settings->setIntegerForKey("gakiCreateCount", 1);
    settings->setIntegerForKey("siireCount", 1);
    settings->setIntegerForKey("gakiNumNow", kKids);
    for (int k = 0; k < kKinds; ++k) {
      const int count = kKids / kKinds + (k < kKids % kKinds ? 1 : 0);
      settings->setIntegerForKey(("gakiTypeNumNow" + std::to_string(k + 1)).c_str(), count);
      settings->setIntegerForKey(("gakiShopNumNow" + std::to_string(k + 1)).c_str(), count / 2);
    }
    settings->flush();
  }

  engine::testing::TestEngine engine_;  // made first: it resets the engine's singletons
};
