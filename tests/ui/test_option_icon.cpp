/*
 * Checks how the gear opens the option window and how that window gives way again, by simulated
 * taps on a running game scene. A table of cases first puts the game in a state that may block the
 * gear, then taps it and reads the window, the click and the world-tap flag. The other tests close
 * the window by its own button or by another window's icon.
 */
#include "ui/COptionIcon.h"

#include <gtest/gtest.h>

#include <string>

#include "option_scene.h"

namespace {

constexpr engine::point kOkashiIcon{190.0f, 170.0f};
const char* const kOkashiWindow = "UI_BG_03_okashi.png";

class OptionIconTest : public OptionSceneTest {};

enum class Arrange { kNothing, kIconsLocked, kOptionsLocked, kOtherWindowOpen };

struct GearCase {
  const char* name;
  Arrange arrange;
  bool opens;
  // Whether world taps are on after the gear's tap. With icon taps off no window opens and they
  // stay on; in the other cases they end up off, whether or not the options opened.
  bool canTouchAfter;
};

class GearTest : public OptionSceneTest, public ::testing::WithParamInterface<GearCase> {};

TEST_P(GearTest, ATapOnTheGearOpensTheWindowOnlyWhenNothingElseHoldsTheIcons) {
  StartGame();
  const GearCase& c = GetParam();
  if (c.arrange == Arrange::kIconsLocked) game().OffIconCanTouch();
  if (c.arrange == Arrange::kOptionsLocked) game().OffCanOpenOption();
  if (c.arrange == Arrange::kOtherWindowOpen) Tap(kOkashiIcon);
  // Drops the sound of any arranging tap, so the click counted below can only be the gear's.
  engine().audio().clear();
  Tap(kGear);
  EXPECT_EQ(WindowShown(), c.opens);
  EXPECT_EQ(Plays(kClickSound), c.opens ? 1 : 0);
  EXPECT_EQ(game().GetCanTouch(), c.canTouchAfter);
  EXPECT_TRUE(OnlyShowing("UI_button_08_config.png")->isVisible());
  if (c.arrange == Arrange::kNothing) {
    // Not a window icon for the scene: the back button stays away, the lock stays open.
    EXPECT_FALSE(OnlyShowing("UI_button_01_back_off.png")->isVisible());
    EXPECT_TRUE(game().CanOpenOption());
  }
  if (c.arrange == Arrange::kOtherWindowOpen) {
    EXPECT_FALSE(Visible(kOkashiWindow).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Gates, GearTest,
    ::testing::Values(GearCase{"Opens", Arrange::kNothing, true, false},
                      GearCase{"IconTapsOff", Arrange::kIconsLocked, false, true},
                      GearCase{"OptionsLocked", Arrange::kOptionsLocked, false, false},
                      GearCase{"AnotherWindowOpen", Arrange::kOtherWindowOpen, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionIconTest, TheCloseButtonClosesAtTheFirstMoveAndHandsWorldTapsBack) {
  StartGame();
  OpenOptions();
  engine().touchBegan(kClose);
  EXPECT_TRUE(WindowShown());
  EXPECT_FALSE(game().GetCanTouch());
  engine().touchMoved({kClose.x + 5.0f, kClose.y});
  EXPECT_FALSE(WindowShown());
  EXPECT_TRUE(game().GetCanTouch());
  engine().touchEnded({kClose.x + 5.0f, kClose.y});
  engine().audio().clear();
  OpenOptions();  // and the gear opens it again, once
  // A tap on the gear while the window is open adds no second click, so the count stays at 1.
  Tap(kGear);
  EXPECT_EQ(Plays(kClickSound), 1);
}

TEST_F(OptionIconTest, AnotherWindowIconClosesTheOptions) {
  StartGame();
  OpenOptions();
  Tap(kOkashiIcon);
  EXPECT_FALSE(WindowShown());
  EXPECT_FALSE(Visible(kOkashiWindow).empty());
  EXPECT_FALSE(game().GetCanTouch());
  EXPECT_FALSE(game().CanOpenOption());
}

}  // namespace
