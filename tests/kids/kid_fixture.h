// A shop floor for kid tests: on the bare game layer, the kinds' frames registered by
// their own names, a shop at its first-run state and a kid manager of the test's own.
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

// The normal and the bad frame of each kind, by CGaki::CHARA_TYPE.
struct KindFrames {
  const char* normal;
  const char* bad;
};
inline constexpr KindFrames kKindFrames[CGaki::kCharaTypeCount] = {
    {"UI_Cha_04_01_hanatare.png", "UI_Cha_04_02_hanatare.png"},
    {"UI_Cha_05_01_okame.png", "UI_Cha_05_02_okame.png"},
    {"UI_Cha_06_01_shusai.png", "UI_Cha_06_02_shusai.png"},
    {"UI_Cha_07_01_debchin.png", "UI_Cha_07_02_debchin.png"},
    {"UI_Cha_08_01_deko.png", "UI_Cha_08_02_deko.png"},
    {"UI_Cha_09_01_taisho.png", "UI_Cha_09_02_taisho.png"},
    {"UI_Cha_02_01_riman.png", "UI_Cha_02_02_riman.png"},
    {"UI_Cha_03_01_shacho.png", "UI_Cha_03_02_shacho.png"},
    {"UI_Cha_11_01_mushisensh.png", "UI_Cha_11_02_mushisensh.png"},
    {"UI_Cha_12_01_shougakusei.png", "UI_Cha_12_02_shougakusei.png"},
    {"UI_Cha_10_01_kumicho.png", "UI_Cha_10_02_kumicho.png"},
    {"UI_Cha_13_01_warashi.png", "UI_Cha_13_02_warashi.png"},
};

class KidTest : public GameLayerTest {
 protected:
  static constexpr engine::Size kKidSize{100.0f, 150.0f};
  static constexpr float kFrame = 1.0f / 60.0f;

  KidTest() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const KindFrames& kind : kKindFrames) {
      frames->registerFrame(kind.normal, kKidSize);
      frames->registerFrame(kind.bad, kKidSize);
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

  // A purchase period of this plan that started that many seconds ago.
  void StartPurchase(GameManager::SIIRE_TYPE plan, int secondsAgo) {
    game().SetSiireType(plan);
    game().OnSiireFlag();
    game().ResetSireTime();
    engine().clock().advanceSeconds(secondsAgo);
  }

  // A new kid manager, restoring from the game state as at a scene start.
  void Rebuild() {
    manager.reset();
    manager = std::make_unique<CGakiManager>(shop.get(), layer);
  }

  void RunManager(int frames) {
    for (int i = 0; i < frames; ++i) manager->Update(shop.get(), layer, kFrame);
  }

  // Effect files played so far, in order; kids and coins play each one once, as it is.
  std::vector<std::string> PlayedEffects() {
    std::vector<std::string> names;
    for (const auto& call : engine().audio().callsOf("playEffect")) {
      EXPECT_FALSE(call.loop) << call.path;
      EXPECT_EQ(call.pitch, 1.0f) << call.path;
      EXPECT_EQ(call.pan, 0.0f) << call.path;
      EXPECT_EQ(call.gain, 1.0f) << call.path;
      names.push_back(call.path);
    }
    return names;
  }

  // The sprite shows the registered frame of that name.
  static bool Shows(const engine::Sprite* sprite, const char* frame) {
    return sprite->isFrameDisplayed(
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
  }

  std::unique_ptr<CShop> shop;
  std::unique_ptr<CGakiManager> manager;
};
