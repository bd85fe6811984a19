// A running game scene for the picture-book and letter tests: the book's frames and images
// registered with known sizes, helpers to open the book, turn pages and find the book's
// sprites on the game layer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui_scene.h"

// A finger on the open book: a tap (no update in between), a touch held over 12 updates,
// or a swipe (began, one move, lift, no update in between); moves and lifts are offsets in x.
struct Gesture {
  enum Kind { kTap, kHeld, kSwipe };
  Kind kind;
  engine::point at;
  float moveDx = 0.0f;  // kHeld: no move when 0
  float liftDx = 0.0f;
};

inline engine::point PageButtonAt(int page) {
  return {170.0f + 70.0f * page, 345.0f};
}
// Where an empty slot rests with its page shown.
inline engine::point Slot(int id) {
  return zukanSlotPos[id % 12] + engine::point(320.0f, 0.0f);
}

class ZukanSceneTest : public UiSceneTest {
 protected:
  static constexpr engine::point kIcon{580.0f, 170.0f};
  static constexpr engine::point kBackButton{89.0f, 345.0f};
  static constexpr engine::point kEntryClose{320.0f, 415.0f};
  static constexpr engine::point kOffTheSlots{320.0f, 1100.0f};
  static constexpr int kSettleFrames = 240;  // the slide from page 1 to page 5 and the back button
  static constexpr engine::Size kSlotSize{200.0f, 200.0f};
  static constexpr engine::Size kPictureSize{400.0f, 400.0f};

  ZukanSceneTest() {
    for (const char* frame :
         {"UI_BG_01_zukan.png", "UI_Infomation_05_empty.png", "UI_Infomation_02_new.png",
          "UI_Others_13_light05_on.png", "UI_Icon_05_yajirushi.png", "UI_Icon_06_page1.png",
          "UI_Icon_07_page2.png", "UI_Icon_08_page3.png", "UI_Icon_09_page4.png",
          "UI_Icon_10_page5.png", "Art_zukan_61.png", "UI_Icon_11_tegami1.png",
          "UI_Icon_12_tegami2.png"}) {
      RegisterFrame(frame, kFrameSize);
    }
    RegisterFrame("UI_button_11_option_tojiru.png", {200.0f, 100.0f});
    for (const char* frame : collectionTexture) RegisterFrame(frame, kSlotSize);
    for (const char* image : zukanInfoTBL) RegisterImage(image, kPictureSize);
    RegisterImage("UI_BG_21_complete.png", {640.0f, 1136.0f});
    RegisterImage("FB.png", {100.0f, 60.0f});
  }

  void OpenBook() {
    Tap(kIcon);
    engine().runFrames(kSettleFrames);
  }
  void ShowPage(int page) {
    Tap(PageButtonAt(page));
    engine().runFrames(kSettleFrames);
  }
  void Perform(const Gesture& g) {
    const engine::point moved{g.at.x + g.moveDx, g.at.y};
    const engine::point lifted{g.at.x + g.liftDx, g.at.y};
    switch (g.kind) {
      case Gesture::kTap:
        Tap(g.at);
        break;
      case Gesture::kHeld:
        engine().touchBegan(g.at);
        if (g.moveDx != 0.0f) engine().touchMoved(moved);
        engine().runFrames(12);
        engine().touchEnded(lifted);
        break;
      case Gesture::kSwipe:
        engine().touchBegan(g.at);
        engine().touchMoved(moved);
        engine().touchEnded(lifted);
        break;
    }
  }

  // Sprites of the game layer, in the order they were added.
  std::vector<engine::Sprite*> OnLayer(const std::function<bool(engine::Sprite*)>& wanted) {
    std::vector<engine::Sprite*> found;
    for (engine::Node* child : gameMainPtr->getChildren()) {
      auto* s = dynamic_cast<engine::Sprite*>(child);
      if (s && wanted(s)) found.push_back(s);
    }
    return found;
  }
  std::vector<engine::Sprite*> WithFrame(const char* frame) {
    const engine::SpriteFrame* f =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    return OnLayer([f](engine::Sprite* s) { return s->getSpriteFrame() == f; });
  }
  std::vector<engine::Sprite*> WithImage(const std::string& file) {
    return OnLayer([&file](engine::Sprite* s) { return ShowsImage(s, file); });
  }
  engine::Sprite* OnlyWithImage(const std::string& file) {
    const std::vector<engine::Sprite*> found = WithImage(file);
    EXPECT_EQ(found.size(), 1u) << file;
    return found.empty() ? nullptr : found.front();
  }
  bool ImageShown(const std::string& file) {
    for (engine::Sprite* s : WithImage(file)) {
      if (s->isVisible()) return true;
    }
    return false;
  }
  std::vector<engine::Sprite*> Pages() { return WithFrame("UI_BG_01_zukan.png"); }
  // The page shown, by the lit page button (0 when none is lit).
  int LitPage() {
    const char* frames[] = {"UI_Icon_06_page1.png", "UI_Icon_07_page2.png", "UI_Icon_08_page3.png",
                            "UI_Icon_09_page4.png", "UI_Icon_10_page5.png"};
    for (int page = 1; page <= 5; ++page) {
      const std::vector<engine::Sprite*> button = WithFrame(frames[page - 1]);
      if (button.size() == 1 && button[0]->getOpacity() == 255) return page;
    }
    return 0;
  }
  // The visible sprite whose centre is at p, among those showing frame.
  engine::Sprite* At(const char* frame, engine::point p) {
    for (engine::Sprite* s : WithFrame(frame)) {
      if (s->isVisible() && s->getPosition().distance(p) < 0.01f) return s;
    }
    return nullptr;
  }
};
