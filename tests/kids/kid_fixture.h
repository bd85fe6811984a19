// A shop floor for kid tests: on the bare game layer, registered frames, a shop at its
// first-run state and a kid manager of the test's own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CShop.h"
#include "core/Common.h"
#include "kids/CGaki.h"
#include "kids/CGakiManager.h"
#include "porting/Kivmanager.h"
#include "support/game_layer_fixture.h"

class KidTest : public GameLayerTest {
 protected:
  static constexpr engine::Size kKidSize{100.0f, 150.0f};
  static constexpr float kFrame = 1.0f / 60.0f;

  KidTest() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (int k = 0; k < CGaki::kCharaTypeCount; ++k) {
      frames->registerFrame(gakiTexture[k], kKidSize);
      frames->registerFrame(CGaki::gakiBadTexture[k], kKidSize);
    }
    frames->registerFrame("UI_Others_16_coin02.png", {30.0f, 30.0f});
    frames->registerFrame("UI_Others_16_coin.png", {30.0f, 30.0f});
    shop = std::make_unique<CShop>(layer);
    manager = std::make_unique<CGakiManager>(shop.get(), layer);
    random().ClearScript();
  }
  ~KidTest() override {
    manager.reset();
    shop.reset();
    Kivmanager::getInstance()->isVideoBonus = false;
    Kivmanager::getInstance()->videoBonusCount = 0;
  }

  // Counts one present kid as the manager does on its arrival.
  void CountKid(int kind, bool inShop, bool bad) {
    game().AddGakiTypeNumNow(kind, 1);
    if (inShop) game().AddGakiShopNumNow(kind, 1);
    game().AddGakiNumNow(1);
    if (bad) {
      game().AddGakiNowBad(kind, 1);
      if (inShop) game().AddShopGakiNowBad(kind, 1);
    }
  }

  void RunManager(int frames) {
    for (int i = 0; i < frames; ++i) manager->Update(shop.get(), layer, kFrame);
  }

  // Effect files played so far, in order.
  std::vector<std::string> PlayedEffects() {
    std::vector<std::string> names;
    for (const auto& call : engine().audio().callsOf("playEffect")) names.push_back(call.path);
    return names;
  }

  std::unique_ptr<CShop> shop;
  std::unique_ptr<CGakiManager> manager;
};
