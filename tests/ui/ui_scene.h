// A running game scene for the interface tests: past the opening pages, with the money
// and levels stored beforehand, frames and images of known sizes and helpers to find
// sprites by frame or image and to count sounds.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/CGameMain.h"
#include "core/Common.h"
#include "support/game_fixture.h"

// Names a case of two combined tables by the names of its two rows.
template <class A, class B>
std::string PairName(const ::testing::TestParamInfo<std::tuple<A, B>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

struct ShopStart {
  int money = 500;
  int okashiLV = 1;
  int omotyaLV = 1;
  int souziLV = 1;
};

class UiSceneTest : public GameTest {
 protected:
  static constexpr engine::Size kFrameSize{100.0f, 100.0f};
  static constexpr engine::Size kLvupButtonSize{200.0f, 100.0f};  // press 180 x 40, end 200 x 50
  static constexpr const char* kSoundFiles[] = {
      "BGM1_22k.wav", "SE_010.mp3",  "SE_002.mp3",  "SE_003.mp3",       "SE_004.mp3",
      "SE_005.mp3",   "SE_006.mp3",  "SE_001.mp3",  "SE_007.mp3",       "SE_009.mp3",
      "SYS_001.mp3",  "SYS_002.mp3", "SYS_003.mp3", "SYS_004_botu.mp3", "SYS_005.mp3",
      "SYS_006.mp3",  "SYS_007.mp3", "SYS_008.mp3", "SYS_009.mp3",      "SYS_010.mp3",
      "SYS_011.mp3",  "SYS_012.mp3", "SYS_013.mp3"};
  static constexpr const char* kDigitFrames[] = {
      "UI_Others_17_0.png", "UI_Others_18_1.png", "UI_Others_19_2.png", "UI_Others_20_3.png",
      "UI_Others_21_4.png", "UI_Others_22_5.png", "UI_Others_23_6.png", "UI_Others_24_7.png",
      "UI_Others_25_8.png", "UI_Others_26_9.png"};

  UiSceneTest() {
    for (const char* frame : kFrames) RegisterFrame(frame, kFrameSize);
    for (const char* frame : kDigitFrames) RegisterFrame(frame, kFrameSize);
    for (const char* frame : iconTexture) RegisterFrame(frame, kFrameSize);
    for (const char* frame : {"UI_button_03_LVUPokashi.png", "UI_button_04_LVUPomocha.png",
                              "UI_button_02_LVUPsouji.png", "UI_button_03_LVUPokashi_on.png",
                              "UI_button_04_LVUPomocha_on.png", "UI_button_02_LVUPsouji_on.png"}) {
      RegisterFrame(frame, kLvupButtonSize);
    }
  }

  static void RegisterFrame(const std::string& name, engine::Size size) {
    engine::SpriteFrameCache::getInstance()->registerFrame(name, size);
  }
  static void RegisterImage(const std::string& file, engine::Size size) {
    engine::TextureCache::getInstance()->registerImageSize(file, size);
  }

  // The state of a valid save made just now, as a first run leaves it: no time away to
  // catch up when the scene starts and nothing out of range to cut back.
  static void StoreSavedState() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("saveTime", static_cast<int>(engine::clock::nowSeconds()));
    store->setIntegerForKey("siireType", 2);
    store->setIntegerForKey("gakiCreateCount", 1);
    store->setIntegerForKey("siireCount", 1);
  }

  void StartGame(const ShopStart& start = {}) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("save", 1);
    StoreSavedState();
    store->setIntegerForKey("helpEnd", 1);
    store->setIntegerForKey("money", start.money);
    store->setIntegerForKey("okashiLV", start.okashiLV);
    store->setIntegerForKey("omotyaLV", start.omotyaLV);
    store->setIntegerForKey("souziLV", start.souziLV);
    store->setBoolForKey("onBGM", true);
    store->setBoolForKey("onSE", true);
    store->flush();
    engine::Director::getInstance()->runWithScene(CGameMain::createScene());
    engine().runFrames(1);
    ASSERT_NE(gameMainPtr, nullptr);
    engine().audio().clear();  // the set-up's silent warm-up
  }

  // The shop's money and levels as its save writes them now.
  int Stored(const char* key) {
    gameMainPtr->Save();
    return engine::UserDefault::getInstance()->getIntegerForKey(key);
  }
  // What the last flush left in the store.
  int Flushed(const char* key) const {
    const auto& data = const_cast<UiSceneTest*>(this)->engine().settings().data();
    const auto it = data.find(key);
    return it == data.end() ? 0 : static_cast<int>(it->second);
  }

  // Sprites of the running scene that show this frame, in tree order; press glows (which
  // show button frames) are left out.
  std::vector<engine::Sprite*> Showing(const char* frame) { return Find(frame, false); }
  // The press glows that show this frame.
  std::vector<engine::Sprite*> Glows(const char* frame) { return Find(frame, true); }
  // The one glow of this frame, made since the last frame, fades from 255 by 15 a frame with
  // its holder's updates and is gone after the 18th.
  void ExpectGlowRunsOut(const char* frame) {
    ASSERT_EQ(Glows(frame).size(), 1u) << frame;
    engine::Sprite* glow = Glows(frame).front();
    engine().runFrames(1);
    EXPECT_EQ(glow->getOpacity(), 255) << frame;
    engine().runFrames(16);
    ASSERT_EQ(Glows(frame).size(), 1u) << frame;
    EXPECT_EQ(glow->getOpacity(), 15) << frame;
    engine().runFrames(1);
    EXPECT_TRUE(Glows(frame).empty()) << frame;
  }
  // The digits that the visible places show, high to low.
  static std::string Digits(const std::vector<engine::Sprite*>& places) {
    std::string digits;
    for (const engine::Sprite* place : places) {
      if (!place->isVisible()) continue;
      for (int d = 0; d < 10; ++d) {
        if (place->getSpriteFrame() ==
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kDigitFrames[d]))
          digits += static_cast<char>('0' + d);
      }
    }
    return digits;
  }
  // What the scene's money counter shows: its six places are the layer's sprites at z 31.
  std::string Counter() {
    std::vector<engine::Sprite*> places;
    for (engine::Node* child : gameMainPtr->getChildren()) {
      auto* s = dynamic_cast<engine::Sprite*>(child);
      if (s && s->getGlobalZOrder() == 31.0f) places.push_back(s);
    }
    EXPECT_EQ(places.size(), 6u);
    return Digits(places);
  }
  // The visible ones only: every level-up window makes its sprites at the first touch.
  std::vector<engine::Sprite*> Visible(const char* frame) {
    std::vector<engine::Sprite*> found;
    for (engine::Sprite* s : Showing(frame)) {
      if (s->isVisible()) found.push_back(s);
    }
    return found;
  }
  engine::Sprite* OnlyShowing(const char* frame) {
    const std::vector<engine::Sprite*> found = Showing(frame);
    EXPECT_EQ(found.size(), 1u) << frame;
    return found.empty() ? nullptr : found.front();
  }

  // A sprite made from this image file (not from an atlas frame).
  static bool ShowsImage(const engine::Sprite* s, const std::string& file) {
    return !s->getSpriteFrame() && s->getTexture() &&
           s->getTexture()->getPath().find(file) != std::string::npos;
  }

  // Plays of entry soundIndex of the game's sound table, by its file.
  int Plays(int soundIndex) { return EffectPlays(kSoundFiles[soundIndex]); }

  void Tap(engine::point p) { engine().tap(p); }

 private:
  static constexpr float kGlowZ = 400.0f;
  static constexpr const char* kFrames[] = {
      "UI_BG_02_souji.png",          "UI_BG_03_okashi.png",
      "UI_BG_04_omocha.png",         "UI_BG_05_shiire5.png",
      "UI_BG_06_shiire4.png",        "UI_BG_07_shiire3.png",
      "UI_BG_08_shiire2.png",        "UI_BG_09_shiire1.png",
      "UI_BG_14_shiireBG.png",       "UI_BG_15_graph_BG.png",
      "UI_BG_16_graph_BG.png",       "UI_BG_16_graph_BG01.png",
      "UI_BG_16_graph_BG02.png",     "UI_BG_16_graph_BG03.png",
      "UI_BG_16_graph_BG04.png",     "UI_BG_17_graph_BG.png",
      "UI_BG_18_shiire_graph.png",   "UI_BG_19_shiire_graph_BG.png",
      "UI_Icon_01_okashi.png",       "UI_Icon_02_omocha.png",
      "UI_Icon_03_zukan.png",        "UI_Icon_04_shiire.png",
      "UI_Icon_05_souji.png",        "UI_Infomation_03_LVMAX.png",
      "UI_Infomation_04_LV.png",     "UI_Infomation_06_moneyMax.png",
      "UI_Others_01_omocha.png",     "UI_Others_02_okashi.png",
      "UI_Others_03_souji.png",      "UI_Others_04_shiire.png",
      "UI_Others_05_light01_on.png", "UI_Others_06_light01_off.png",
      "UI_Others_07_light02_on.png", "UI_Others_08_light02_off.png",
      "UI_Others_09_light03_on.png", "UI_Others_10_light03_off.png",
      "UI_Others_11_light04_on.png", "UI_Others_12_light04_off.png",
      "UI_Others_13_light05_on.png", "UI_Others_14_light05_off.png",
      "UI_Others_14_star_on.png",    "UI_Others_15_star_off.png",
      "UI_Others_16_coin.png",       "UI_button_01_back_off.png",
      "UI_button_01_back_on.png",    "UI_button_05_buy.png",
      "UI_button_05_buy_on.png",     "UI_button_06_uraguchi.png",
      "UI_button_07_shoumen.png",    "UI_button_08_config.png"};

  static std::vector<engine::Sprite*> Find(const char* frame, bool glows) {
    std::vector<engine::Sprite*> found;
    const engine::SpriteFrame* wanted =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    Collect(engine::Director::getInstance()->getRunningScene(), wanted, glows, found);
    return found;
  }
  static void Collect(engine::Node* node, const engine::SpriteFrame* wanted, bool glows,
                      std::vector<engine::Sprite*>& found) {
    if (!node || !wanted) return;
    for (engine::Node* child : node->getChildren()) {
      auto* s = dynamic_cast<engine::Sprite*>(child);
      if (s && s->getSpriteFrame() == wanted && (s->getGlobalZOrder() == kGlowZ) == glows)
        found.push_back(s);
      Collect(child, wanted, glows, found);
    }
  }
};
