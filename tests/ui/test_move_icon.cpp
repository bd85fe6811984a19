#include "ui/CMoveIcon.h"

#include <gtest/gtest.h>

#include <string>

#include "ui_scene.h"

namespace {

constexpr engine::point kBackDoor{110.0f, 930.0f};
// The fade moves 10 a frame, so 255 takes 26 frames, the last one cut short.
constexpr int kFadeFrames = 26;

class MoveIconTest : public UiSceneTest {
 protected:
  void SetUp() override {
    StartGame();
    engine().runFrames(kFadeFrames);
  }
  engine::Sprite* BackDoor() { return OnlyShowing("UI_button_06_uraguchi.png"); }
  engine::Sprite* Front() { return OnlyShowing("UI_button_07_shoumen.png"); }
};

// Each tap leaves a glow over its button that rides with the scroll: x = the scroll offset
// plus the x of the button's rest position.
TEST_F(MoveIconTest, TapOnTheBackDoorScrollsToTheBackYardAndSwapsTheFades) {
  EXPECT_EQ(BackDoor()->getOpacity(), 255);
  EXPECT_EQ(Front()->getOpacity(), 0);
  EXPECT_EQ(BackDoor()->getGlobalZOrder(), 40.0f);
  EXPECT_EQ(Front()->getGlobalZOrder(), 40.0f);
  Tap(kBackDoor);
  EXPECT_EQ(Plays(10), 1);
  EXPECT_FALSE(game().GetShopFocus());
  ASSERT_EQ(Glows("UI_button_06_uraguchi.png").size(), 1u);
  engine::Sprite* glow = Glows("UI_button_06_uraguchi.png").front();
  EXPECT_EQ(glow->getPosition(), kBackDoor);
  EXPECT_EQ(glow->getScaleX(), 1.0f);
  engine().runFrames(13);
  EXPECT_EQ(BackDoor()->getOpacity(), 255 - 130);
  EXPECT_EQ(Front()->getOpacity(), 130);
  EXPECT_GT(game().GetOffsetPositionX(), 0.0f);
  EXPECT_EQ(glow->getPosition(), engine::point(game().GetOffsetPositionX() + 110.0f, 930.0f));
  engine().runFrames(kFadeFrames - 13);
  EXPECT_EQ(BackDoor()->getOpacity(), 0);
  EXPECT_EQ(Front()->getOpacity(), 255);
  EXPECT_EQ(Front()->getPositionX(), 110.0f);
  EXPECT_EQ(BackDoor()->getPositionX(), 750.0f);

  Tap(kBackDoor);  // the front button, now on screen there
  EXPECT_TRUE(game().GetShopFocus());
  ASSERT_EQ(Glows("UI_button_07_shoumen.png").size(), 1u);
  engine().runFrames(3);
  EXPECT_LT(game().GetOffsetPositionX(), 640.0f);
  EXPECT_EQ(Glows("UI_button_07_shoumen.png").front()->getPosition(),
            engine::point(game().GetOffsetPositionX() - 530.0f, 930.0f));
}

enum class Gate { kNone, kWindowOpen, kOptionsOpen, kIconTapsOff };

// The back door's 100 x 100 frame takes a tap within 0.8 x 0.4 of it: 40 units either way
// of x 110 and 20 of y 930; edges belong to the rectangle.
struct DoorTapCase {
  const char* name;
  engine::point offset;
  Gate gate;
  bool moves;
};

class DoorTapTest : public MoveIconTest, public ::testing::WithParamInterface<DoorTapCase> {};

TEST_P(DoorTapTest, ATapCountsWithinTheRectangleWhileWorldAndIconTapsAreOn) {
  const DoorTapCase& c = GetParam();
  if (c.gate == Gate::kWindowOpen) Tap({190.0f, 170.0f});   // the sweets window: world taps off
  if (c.gate == Gate::kOptionsOpen) Tap({580.0f, 850.0f});  // the gear: world taps off too
  if (c.gate == Gate::kIconTapsOff) game().OffIconCanTouch();
  engine().audio().clear();
  Tap(kBackDoor + c.offset);
  EXPECT_EQ(Plays(10), c.moves ? 1 : 0);
  EXPECT_EQ(game().GetShopFocus(), !c.moves);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, DoorTapTest,
    ::testing::Values(DoorTapCase{"RightEdge", {40, 0}, Gate::kNone, true},
                      DoorTapCase{"PastTheRightEdge", {41, 0}, Gate::kNone, false},
                      DoorTapCase{"LeftEdge", {-40, 0}, Gate::kNone, true},
                      DoorTapCase{"PastTheLeftEdge", {-41, 0}, Gate::kNone, false},
                      DoorTapCase{"TopEdge", {0, 20}, Gate::kNone, true},
                      DoorTapCase{"PastTheTopEdge", {0, 21}, Gate::kNone, false},
                      DoorTapCase{"BottomEdge", {0, -20}, Gate::kNone, true},
                      DoorTapCase{"PastTheBottomEdge", {0, -21}, Gate::kNone, false},
                      DoorTapCase{"WhileAWindowIsOpen", {0, 0}, Gate::kWindowOpen, false},
                      DoorTapCase{"WhileTheOptionsAreOpen", {0, 0}, Gate::kOptionsOpen, false},
                      DoorTapCase{"WithIconTapsOff", {0, 0}, Gate::kIconTapsOff, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A hint for the side not shown shakes the button that leads there, 2 units a frame out
// (left for the back door, right for the front button) and back, twice in 20 frames, and
// the 21st frame clears the hint; a hint for the side shown waits.
struct ShakeCase {
  const char* name;
  bool inTheBackYard;
  CREATE_GAKI_SIDE hint;
  float out;  // 0: no shake
};

class ShakeTest : public MoveIconTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeTest, AHintForTheOtherSideShakesItsButtonTwiceAndIsCleared) {
  const ShakeCase& c = GetParam();
  if (c.inTheBackYard) {
    Tap(kBackDoor);
    engine().runFrames(kFadeFrames);
    ASSERT_EQ(game().GetOffsetPositionX(), 640.0f);
  }
  engine::Sprite* button = c.inTheBackYard ? Front() : BackDoor();
  engine::Sprite* other = c.inTheBackYard ? BackDoor() : Front();
  const float otherX = other->getPositionX();
  game().SetCreateGakiSide(c.hint);
  const float away[20] = {1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0};
  for (float steps : away) {
    engine().runFrames(1);
    EXPECT_EQ(button->getPositionX(), 110.0f + c.out * steps);
    EXPECT_EQ(other->getPositionX(), otherX);
  }
  EXPECT_EQ(game().GetGakiCreateSide(), c.hint);
  engine().runFrames(1);
  EXPECT_EQ(button->getPositionX(), 110.0f);
  EXPECT_EQ(game().GetGakiCreateSide(), c.out == 0.0f ? c.hint : CREATE_SIDE_NONE);
}

INSTANTIATE_TEST_SUITE_P(
    Hints, ShakeTest,
    ::testing::Values(ShakeCase{"StreetAtTheFront", false, CREATE_SIDE_STREET, -2.0f},
                      ShakeCase{"ShopInTheBackYard", true, CREATE_SIDE_SHOP, 2.0f},
                      ShakeCase{"ShopAtTheFrontWaits", false, CREATE_SIDE_SHOP, 0.0f},
                      ShakeCase{"StreetInTheBackYardWaits", true, CREATE_SIDE_STREET, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveIconTest, AShakeCutShortPutsTheButtonBackAtRest) {
  game().SetCreateGakiSide(CREATE_SIDE_STREET);
  // Seven frames in, the button is on its way back from 100, at 104.
  engine().runFrames(7);
  EXPECT_EQ(BackDoor()->getPositionX(), 104.0f);
  game().SetCreateGakiSide(CREATE_SIDE_NONE);
  engine().runFrames(1);
  EXPECT_EQ(BackDoor()->getPositionX(), 110.0f);
  game().SetCreateGakiSide(CREATE_SIDE_STREET);  // a new hint shakes from the start
  engine().runFrames(1);
  EXPECT_EQ(BackDoor()->getPositionX(), 108.0f);
}

}  // namespace
