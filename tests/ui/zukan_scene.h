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
// or a swipe (began, one or two moves, lift, no update in between); moves and lifts are
// offsets in x from where the touch began.
struct Gesture {
  enum Kind { kTap, kHeld, kSwipe };
  Kind kind;
  engine::point at;
  float moveDx = 0.0f;  // kHeld: no move when 0
  float liftDx = 0.0f;
  float secondMoveDx = 0.0f;  // kSwipe: no second move when 0
};

// The book's picture names by ZUKAN_ID, typed from the book's own list of pictures and not
// read from the game's tables, so a slip in any entry there shows. Goods slots and entry
// pages differ at ids 16, 19, 21, 23 and 24.
namespace book {
constexpr int kGoodsSlotNumbers[36] = {19, 1,  20, 2,  21, 3,  4,  22, 5,  23, 6,  24,
                                       25, 7,  26, 8,  27, 9,  10, 28, 11, 29, 12, 30,
                                       31, 13, 32, 14, 33, 15, 16, 34, 17, 35, 18, 36};
constexpr const char* kChildSlotFrames[12] = {
    "UI_Cha_04_01_hanatare.png",    "UI_Cha_05_01_okame.png",   "UI_Cha_06_01_shusai.png",
    "UI_Cha_07_01_debchin.png",     "UI_Cha_08_01_deko.png",    "UI_Cha_09_01_taisho.png",
    "UI_Cha_02_01_riman.png",       "UI_Cha_03_01_shacho.png",  "UI_Cha_11_01_mushisensh.png",
    "UI_Cha_12_01_shougakusei.png", "UI_Cha_10_01_kumicho.png", "UI_Cha_13_01_warashi.png"};
constexpr int kLetterSlotNumbers[12] = {41, 40, 39, 38, 37, 41, 40, 39, 38, 37, 41, 40};
constexpr int kEntryNumbers[48] = {19, 1,  20, 2,  21, 3,  4,  22, 5,  23, 6,  24, 25, 7,  26, 8,
                                   31, 9,  10, 27, 11, 28, 12, 29, 30, 13, 32, 14, 33, 15, 16, 34,
                                   17, 35, 18, 36, 37, 39, 44, 38, 41, 40, 45, 47, 42, 43, 46, 48};

inline std::string Numbered(const char* prefix, int number) {
  return prefix + std::string(number < 10 ? "0" : "") + std::to_string(number) + ".png";
}
}  // namespace book

// The small picture of a collected slot.
inline std::string SlotPicture(int id) {
  if (id < 36) return book::Numbered("Art_zukan_icon_", book::kGoodsSlotNumbers[id]);
  if (id < 48) return book::kChildSlotFrames[id - 36];
  return book::Numbered("Art_zukan_icon_", book::kLetterSlotNumbers[id - 48]);
}
// The large picture of an entry page; the letters' are 49 to 60 in order.
inline std::string EntryPicture(int id) {
  return book::Numbered("Art_zukan_", id < 48 ? book::kEntryNumbers[id] : id + 1);
}
// The image of letter index 0 to 11 as the shop's reader shows it.
inline std::string LetterImage(int index) {
  return book::Numbered("Art_zukan_", 49 + index);
}

inline engine::point PageButtonAt(int page) {
  return {170.0f + 70.0f * page, 345.0f};
}
// Where an empty slot rests with its page shown: four rows of three, x 160, 320 and 480,
// from y 880 down by 130.
inline engine::point Slot(int id) {
  const int s = id % 12;
  return {160.0f + 160.0f * static_cast<float>(s % 3), 880.0f - 130.0f * static_cast<float>(s / 3)};
}
// Where a collected slot rests with its page shown: goods 5 below the empty slot, children
// at its own y, letters 15 below.
inline engine::point CollectedSlot(int id) {
  const float drop = id < 36 ? 5.0f : id < 48 ? 0.0f : 15.0f;
  return Slot(id) - engine::point(0.0f, drop);
}

class ZukanSceneTest : public UiSceneTest {
 protected:
  static constexpr engine::point kIcon{580.0f, 170.0f};
  static constexpr engine::point kBackButton{89.0f, 345.0f};
  static constexpr engine::point kEntryClose{320.0f, 415.0f};
  static constexpr engine::point kOffTheSlots{320.0f, 1100.0f};
  static constexpr engine::point kScreenCentre{320.0f, 568.0f};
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
    for (int id = 0; id < 60; ++id) {
      RegisterFrame(SlotPicture(id), kSlotSize);
      RegisterImage(EntryPicture(id), kPictureSize);
    }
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
  // A still tap on the open book and the 12 updates that deliver it and end it twice.
  void TapBook(engine::point p) {
    Tap(p);
    engine().runFrames(12);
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
        if (g.secondMoveDx != 0.0f) engine().touchMoved({g.at.x + g.secondMoveDx, g.at.y});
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
  std::vector<engine::Sprite*> WithFrame(const std::string& frame) {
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
  // Press glows of the close buttons: they go into the running scene, beside the game layer.
  std::vector<engine::Sprite*> CloseGlows() {
    const engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
        "UI_button_11_option_tojiru.png");
    std::vector<engine::Sprite*> found;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
      auto* s = dynamic_cast<engine::Sprite*>(child);
      if (s && s->getSpriteFrame() == f) found.push_back(s);
    }
    return found;
  }
  std::vector<engine::Sprite*> Pages() { return WithFrame("UI_BG_01_zukan.png"); }
  engine::Sprite* PageButton(int page) {
    const char* frames[] = {"UI_Icon_06_page1.png", "UI_Icon_07_page2.png", "UI_Icon_08_page3.png",
                            "UI_Icon_09_page4.png", "UI_Icon_10_page5.png"};
    const std::vector<engine::Sprite*> button = WithFrame(frames[page - 1]);
    return button.size() == 1 ? button[0] : nullptr;
  }
  // The page shown, by the lit page button (0 when none is lit); the others are dimmed to 120.
  int LitPage() {
    int lit = 0;
    for (int page = 1; page <= 5; ++page) {
      const engine::Sprite* button = PageButton(page);
      if (!button) return 0;
      if (button->getOpacity() == 255) {
        lit = page;
      } else {
        EXPECT_EQ(button->getOpacity(), 120) << "page button " << page;
      }
    }
    return lit;
  }
  // The visible sprite whose centre is at p, among those showing frame.
  engine::Sprite* At(const std::string& frame, engine::point p) {
    for (engine::Sprite* s : WithFrame(frame)) {
      if (s->isVisible() && s->getPosition().distance(p) < 0.01f) return s;
    }
    return nullptr;
  }
};
