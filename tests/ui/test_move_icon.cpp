/*
 * Tests the two buttons that scroll between the shop front and the back yard: a tap scrolls and
 * cross-fades them, and a hint about the street side shakes the back-door button. The fixture lets
 * the opening fade finish first, so every test starts with the back-door button opaque and the
 * front one at opacity 0.
 */
#include "ui/CMoveIcon.h"

#include <gtest/gtest.h>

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

TEST_F(MoveIconTest, TapOnTheBackDoorScrollsToTheBackYardAndSwapsTheFades) {
  EXPECT_EQ(BackDoor()->getOpacity(), 255);
  EXPECT_EQ(Front()->getOpacity(), 0);
  Tap(kBackDoor);
  EXPECT_EQ(Plays(10), 1);
  EXPECT_FALSE(game().GetShopFocus());
  engine().runFrames(13);
  EXPECT_EQ(BackDoor()->getOpacity(), 255 - 130);
  EXPECT_EQ(Front()->getOpacity(), 130);
  engine().runFrames(kFadeFrames - 13);
  EXPECT_EQ(BackDoor()->getOpacity(), 0);
  EXPECT_EQ(Front()->getOpacity(), 255);
  // The scroll adds 640 to both: the front button comes from -530 to 110 and the back door goes
  // from 110 to 750.
  EXPECT_EQ(Front()->getPositionX(), 110.0f);
  EXPECT_EQ(BackDoor()->getPositionX(), 750.0f);
}

TEST_F(MoveIconTest, TapWhileAWindowIsOpenDoesNothing) {
  Tap({190.0f, 170.0f});  // the sweets window: world taps off
  engine().audio().clear();
  Tap(kBackDoor);
  EXPECT_EQ(Plays(10), 0);
  EXPECT_TRUE(game().GetShopFocus());
}

TEST_F(MoveIconTest, ArrivalOnTheStreetShakesTheBackDoorTwiceAndClearsTheHint) {
  game().SetCreateGakiSide(CREATE_SIDE_STREET);
  // Two rounds from 110 down to 100 and back, 2 a frame and 10 frames each; the hint is cleared in
  // the 21st frame.
  const float expected[20] = {108, 106, 104, 102, 100, 102, 104, 106, 108, 110,
                              108, 106, 104, 102, 100, 102, 104, 106, 108, 110};
  for (float x : expected) {
    engine().runFrames(1);
    EXPECT_EQ(BackDoor()->getPositionX(), x);
  }
  EXPECT_EQ(game().GetGakiCreateSide(), CREATE_SIDE_STREET);
  engine().runFrames(1);
  EXPECT_EQ(BackDoor()->getPositionX(), 110.0f);
  EXPECT_EQ(game().GetGakiCreateSide(), CREATE_SIDE_NONE);
  EXPECT_EQ(Front()->getPositionX(), -530.0f);
}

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

TEST_F(MoveIconTest, AHintForTheShownSideWaits) {
  game().SetCreateGakiSide(CREATE_SIDE_SHOP);
  // Longer than a whole shake of 21 frames, which would have cleared the hint.
  engine().runFrames(25);
  EXPECT_EQ(BackDoor()->getPositionX(), 110.0f);
  EXPECT_EQ(game().GetGakiCreateSide(), CREATE_SIDE_SHOP);
}

}  // namespace
