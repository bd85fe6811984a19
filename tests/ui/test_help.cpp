#include "ui/CHelp.h"

#include <gtest/gtest.h>

#include "ui_scene.h"

namespace {

class HelpTest : public UiSceneTest {};

TEST_F(HelpTest, HelpPagesEndAtOnceAndHandTheIconsBack) {
  StartGame();
  game().SetIsHelp(true);
  game().OffIconCanTouch();
  gameMainPtr->CreateHelp();
  engine().runFrames(1);
  EXPECT_FALSE(game().GetIsHelp());
  EXPECT_TRUE(game().GetIconCanTouch());
}

}  // namespace
