// Test base for the porting module: a headless engine, a running scene whose layer is
// the game layer, the module's images at known sizes and a host that records commands.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/java_bridge.h"
#include "engine/testing.h"
#include "porting/Kivmanager.h"

inline constexpr const char* kHostClass = "morvo/zorbet/VeltaMainActivity";
inline constexpr const char* kHostSignature = "(Ljava/lang/String;)V";

// Records the lifecycle calls the porting module makes on the application object.
class RecordingApplication final : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {
    ++backgroundCalls;
    endedAtBackground = engine::Director::getInstance()->isEnded();
    // Stands in for the game's save: written and flushed by the handler itself.
    engine::UserDefault::getInstance()->setIntegerForKey("saved", 1);
    engine::UserDefault::getInstance()->flush();
  }
  void applicationWillEnterForeground() override {}

  int backgroundCalls = 0;
  bool endedAtBackground = false;
};

class KivTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kStart = 1800000000;  // virtual clock, seconds

  KivTest() : testEngine(kStart) {
    Kivmanager::ResetForTests();  // no flag or node left over from an earlier test
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // Every image its own size, so that one put in another's place shows.
    textures->registerImageSize("Kivres/KivADBTN.png", engine::Size(180, 100));
    textures->registerImageSize("Kivres/KivADLayerBG.png", engine::Size(320, 200));
    textures->registerImageSize("Kivres/KivShowADOff.png", engine::Size(200, 100));
    textures->registerImageSize("Kivres/KivNoShowADOff.png", engine::Size(160, 90));
    textures->registerImageSize("Kivres/KivESCLayerBG.png", engine::Size(400, 250));
    textures->registerImageSize("Kivres/KivYESC.png", engine::Size(240, 120));
    textures->registerImageSize("Kivres/KivNESC.png", engine::Size(180, 80));

    auto registry = std::make_unique<engine::JavaRegistry>();
    host = registry.get();
    host->registerStaticMethod(
        kHostClass, "KivCallJava", kHostSignature,
        [this](const std::vector<engine::JavaValue>& args) {
          commands.push_back(std::get<std::string>(args.at(0)));
          cdTimeAtCommand.push_back(
              engine::UserDefault::getInstance()->getIntegerForKey("VeltaCDtime"));
          return engine::JavaValue{};
        });
    engine::java::setBackend(std::move(registry));

    scene = engine::Scene::create();
    gameLayer = engine::Layer::create();
    scene->addChild(gameLayer);
    engine::Director::getInstance()->runWithScene(scene);
    kiv()->gameLayer = gameLayer;
  }
  ~KivTest() override { engine::java::setBackend(nullptr); }

  Kivmanager* kiv() { return Kivmanager::getInstance(); }
  engine::testing::TestEngine& engine() { return testEngine; }

  // Children of the game layer of type T, in tree order.
  template <class T>
  std::vector<T*> LayerChildren() const {
    std::vector<T*> found;
    for (engine::Node* child : gameLayer->getChildren()) {
      if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
  }

  engine::testing::TestEngine testEngine;
  engine::JavaRegistry* host = nullptr;  // owned by the bridge
  std::vector<std::string> commands;
  std::vector<int> cdTimeAtCommand;  // stored "VeltaCDtime" when each command arrived
  engine::Scene* scene = nullptr;
  engine::Layer* gameLayer = nullptr;
};
