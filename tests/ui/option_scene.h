// The game scene with the options window's frames and the tutorial images registered,
// the window's button positions, and finders for its switches.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_scene.h"

class OptionSceneTest : public UiSceneTest {
 protected:
  static constexpr engine::point kGear{580.0f, 850.0f};
  static constexpr engine::point kMusic{450.0f, 795.0f};
  static constexpr engine::point kEffects{450.0f, 693.0f};
  static constexpr engine::point kNotices{450.0f, 591.0f};
  static constexpr engine::point kHelp{450.0f, 489.0f};
  static constexpr engine::point kClose{320.0f, 395.0f};
  static constexpr engine::point kBackgroundOnly{200.0f,
                                                 795.0f};  // on the window, off every button
  static constexpr const char* kBackground = "UI_BG_20_option.png";
  static constexpr const char* kOn = "UI_button_09_option_on.png";
  static constexpr const char* kOff = "UI_button_09_option_off.png";
  static constexpr int kClickSound = 10;
  static constexpr int kPageTurnSound = 20;

  OptionSceneTest() {
    RegisterFrame(kBackground, {560.0f, 600.0f});
    for (const char* frame : {kOn, kOff, "UI_button_10_option_miru.png"})
      RegisterFrame(frame, {120.0f, 80.0f});
    RegisterFrame("UI_button_11_option_tojiru.png", {200.0f, 80.0f});
    for (const char* file : kTutorialImages) RegisterImage(file, {640.0f, 1136.0f});
  }

  void OpenOptions() {
    Tap(kGear);
    ASSERT_TRUE(WindowShown());
  }
  bool WindowShown() {
    engine::Sprite* background = OnlyShowing(kBackground);
    return background && background->isVisible();
  }
  // The switch placed at this point shows its on frame.
  bool SwitchOn(engine::point at) {
    for (engine::Sprite* s : Showing(kOn)) {
      if (s->getPosition() == at) return true;
    }
    for (engine::Sprite* s : Showing(kOff)) {
      if (s->getPosition() == at) return false;
    }
    ADD_FAILURE() << "no switch at " << at.x << ", " << at.y;
    return false;
  }
  // The effects volume in force when the last click sounded.
  float LastClickVolume() {
    float volume = -1.0f;
    for (const auto& call : engine().audio().callsOf("playEffect")) {
      if (call.path.find(kSoundFiles[kClickSound]) != std::string::npos) volume = call.volume;
    }
    return volume;
  }
  // The tutorial images in the running scene, in tree order.
  std::vector<engine::Sprite*> Images() {
    std::vector<engine::Sprite*> images;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
      auto* s = dynamic_cast<engine::Sprite*>(child);
      if (!s) continue;
      for (const char* file : kTutorialImages) {
        if (ShowsImage(s, file)) images.push_back(s);
      }
    }
    return images;
  }
  std::vector<float> ImageXs() {
    std::vector<float> xs;
    for (engine::Sprite* s : Images()) xs.push_back(s->getPositionX());
    return xs;
  }

 private:
  static constexpr const char* kTutorialImages[] = {
      "UI_BG_22_tutorial01.png", "UI_BG_23_tutorial02.png", "UI_BG_24_tutorial03.png"};
};
