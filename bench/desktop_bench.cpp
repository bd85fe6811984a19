// The desktop host's frame costs: the game scene's own update with 50 children present,
// without drawing, and the software renderer drawing that scene at 640 x 1136.
#include <benchmark/benchmark.h>

#include <string>

#include "core/CGameMain.h"
#include "core/Common.h"
#include "core/GameManager.h"
#include "engine/engine.h"
#include "engine/sdl/software_renderer.h"
#include "engine/testing.h"

namespace {

constexpr int kKinds = 12;
constexpr int kKids = 50;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;  // the opening settles, the children spread out

// A saved game with 50 children on the floor, half of each kind in the shop; the opening
// pages already seen.
void storeFiftyKids() {
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  settings->setIntegerForKey("save", 1);
  settings->setIntegerForKey("helpEnd", 1);
  for (const char* level : {"okashiLV", "omotyaLV", "souziLV"})
    settings->setIntegerForKey(level, 1);
  settings->setIntegerForKey("siireType", 2);
  settings->setIntegerForKey("gakiNumNow", kKids);
  for (int k = 0; k < kKinds; ++k) {
    const int count = kKids / kKinds + (k < kKids % kKinds ? 1 : 0);
    settings->setIntegerForKey(("gakiTypeNumNow" + std::to_string(k + 1)).c_str(), count);
    settings->setIntegerForKey(("gakiShopNumNow" + std::to_string(k + 1)).c_str(), count / 2);
  }
  settings->flush();
}

class GameScene {
 public:
  GameScene() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetRoot(CANDYSHOP_ASSET_DIR);
    files->setSearchPaths({"sound", "UI", "zukan", "fonts"});
    for (int i = 1; i <= 3; ++i) {
      engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
          "texture" + std::to_string(i) + ".plist");
    }
    GameManager::ResetInstance();
    GameManager::GetInstance()->GetRandomSource().Seed(1);
    storeFiftyKids();
    engine::Director::getInstance()->runWithScene(CGameMain::createScene());
    engine_.runFrames(kWarmUpFrames);
  }
  ~GameScene() { GameManager::ResetInstance(); }

  void frame() { engine_.runFrames(1, kFrameSeconds); }
  int kids() const { return GameManager::GetInstance()->GetGakiNumNow(); }

 private:
  engine::testing::TestEngine engine_;
};

void BM_GameSceneFrameWithoutDrawing(benchmark::State& state) {
  GameScene scene;
  for (auto _ : state) scene.frame();
  state.counters["kids"] = scene.kids();
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameSceneFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

void BM_SoftwareRendererFrame640x1136(benchmark::State& state) {
  GameScene scene;
  engine::sdl::SoftwareRenderer renderer(static_cast<int>(designWidth),
                                         static_cast<int>(designHeight));
  const engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  renderer.render(engine::buildDrawList(running));  // decodes the atlases once
  for (auto _ : state) renderer.render(engine::buildDrawList(running));
  state.counters["kids"] = scene.kids();
}
BENCHMARK(BM_SoftwareRendererFrame640x1136)->Unit(benchmark::kMillisecond);

}  // namespace
