#include "ui/COptionIcon.h"

#include <gtest/gtest.h>

#include "ui_scene.h"

namespace {

class OptionIconTest : public UiSceneTest {};

TEST_F(OptionIconTest, TheScenesSaveStoresTheThreeSwitches) {
  StartGame();
  game().OffIsNotice();
  const int flushes = engine().settings().flushCount();
  gameMainPtr->Save();
  EXPECT_GT(engine().settings().flushCount(), flushes);
  EXPECT_EQ(Flushed("onBGM"), 1);
  EXPECT_EQ(Flushed("onSE"), 1);
  EXPECT_EQ(Flushed("isNotice"), 0);
}

TEST_F(OptionIconTest, StoredSwitchesSetTheVolumesOfANewScene) {
  engine::UserDefault::getInstance()->setBoolForKey("onBGM", false);
  StartGame();  // stores both switches on again before the scene is made
  EXPECT_FLOAT_EQ(engine::AudioPlayer::getInstance()->getBackgroundMusicVolume(), 0.45f);
  EXPECT_FLOAT_EQ(engine::AudioPlayer::getInstance()->getEffectsVolume(), 0.405f);
}

TEST_F(OptionIconTest, ATapOnTheGearHandsWorldTapsBack) {
  StartGame();
  Tap({580.0f, 850.0f});
  EXPECT_TRUE(game().GetCanTouch());
  EXPECT_FALSE(OnlyShowing("UI_button_01_back_off.png")->isVisible());
}

}  // namespace
