#include "ui/CHelp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "option_scene.h"

namespace {

constexpr float kSettleSeconds = 2.0f;
constexpr float kFirstImageCentred = 320.0f;
constexpr float kTapY = 700.0f;

class HelpTest : public OptionSceneTest {
 protected:
  // Presses the options window's help button; the lift is left to the test.
  void PressHelp() {
    StartGame();
    OpenOptions();
    engine().touchBegan(kHelp);
  }
  // Lifts from the help button, then waits for the first image to settle.
  void ShowFirstImage() {
    PressHelp();
    engine().touchEnded(kHelp);
    engine().runSeconds(kSettleSeconds);
    ASSERT_FLOAT_EQ(ImageXs().at(0), kFirstImageCentred);
    engine().audio().clear();
  }
  void Gesture(float dx) {
    engine().touchBegan({320.0f, kTapY});
    engine().touchMoved({320.0f + dx, kTapY});
    engine().touchEnded({320.0f + dx, kTapY});
  }
};

TEST_F(HelpTest, LiftingFromTheHelpButtonSlidesTheFirstImageIn) {
  PressHelp();
  EXPECT_TRUE(game().GetIsHelp());
  EXPECT_FALSE(game().GetIconCanTouch());
  EXPECT_EQ(ImageXs(), (std::vector<float>{960.0f, 1600.0f, 2240.0f}));
  const char* const files[] = {"UI_BG_22_tutorial01.png", "UI_BG_23_tutorial02.png",
                               "UI_BG_24_tutorial03.png"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(ShowsImage(Images().at(i), files[i])) << i;
    EXPECT_EQ(Images().at(i)->getGlobalZOrder(), 400.0f) << i;
  }
  engine().audio().clear();
  engine().touchEnded(kHelp);
  EXPECT_EQ(Plays(kPageTurnSound), 1);
  // Steps of 80 dx / sqrt(dx^2 + 568^2) toward x 320: from 960 to 900.17, 843.00, 788.81.
  for (float x : {900.17f, 843.00f, 788.81f}) {
    engine().runFrames(1);
    EXPECT_NEAR(ImageXs().at(0), x, 0.01f);
  }
  // Within 0.5 of x 320 it lands there: on the 50th frame (320.527 after the 49th).
  engine().runFrames(46);
  EXPECT_NEAR(ImageXs().at(0), 320.527f, 0.01f);
  engine().runFrames(1);
  EXPECT_EQ(ImageXs(), (std::vector<float>{320.0f, 960.0f, 1600.0f}));
}

struct PageCase {
  const char* name;
  std::vector<float> swipes;  // dx of each lift after the first image came in
  float firstImageX;
  int pageTurns;
};

class PageTest : public HelpTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageTest, SwipesAndTapsTurnThePages) {
  ShowFirstImage();
  const PageCase& c = GetParam();
  for (float dx : c.swipes) Gesture(dx);
  engine().runSeconds(kSettleSeconds);
  EXPECT_FLOAT_EQ(ImageXs().at(0), c.firstImageX);
  EXPECT_EQ(Plays(kPageTurnSound), c.pageTurns);
  EXPECT_TRUE(game().GetIsHelp());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageTest,
    ::testing::Values(PageCase{"RightSwipeOnTheFirstImage", {25.0f}, 320.0f, 0},
                      PageCase{"RightSwipeOnTheSecondImage", {0.0f, 25.0f}, 320.0f, 2},
                      PageCase{"Tap", {0.0f}, -320.0f, 1},
                      PageCase{"LeftSwipe", {-150.0f}, -320.0f, 1},
                      PageCase{"ShortRightDragIsATap", {20.0f}, -320.0f, 1},
                      PageCase{"JustPastTwentyToTheRight", {0.0f, 21.0f}, 320.0f, 2},
                      PageCase{"TwoForward", {0.0f, -30.0f}, -960.0f, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpTest, ThreeLiftsAfterTheFirstImageEndTheHelp) {
  ShowFirstImage();
  Gesture(0.0f);
  Gesture(0.0f);
  engine().runSeconds(kSettleSeconds);
  EXPECT_EQ(ImageXs(), (std::vector<float>{-960.0f, -320.0f, 320.0f}));
  Gesture(0.0f);
  Gesture(0.0f);  // the slide-out is the last page
  EXPECT_EQ(Plays(kPageTurnSound), 3);
  // 640 to go to the left; within 20 of it (20.14 after the 25th frame) the help ends.
  engine().runFrames(25);
  EXPECT_EQ(ImageXs().size(), 3u);
  EXPECT_NEAR(ImageXs().at(0), -1600.0f + 20.14f, 0.01f);
  EXPECT_TRUE(game().GetIsHelp());
  engine().runFrames(1);
  EXPECT_TRUE(ImageXs().empty());
  EXPECT_FALSE(game().GetIsHelp());
  EXPECT_TRUE(game().GetIconCanTouch());
  // The options window stays open with world taps off, and takes touches again.
  EXPECT_TRUE(WindowShown());
  EXPECT_FALSE(game().GetCanTouch());
  engine().audio().clear();
  Gesture(0.0f);
  EXPECT_EQ(Plays(kPageTurnSound), 0);
  Tap(kMusic);
  EXPECT_FALSE(SwitchOn(kMusic));
  Tap(kHelp);  // the help pages run again from their start
  EXPECT_EQ(ImageXs().size(), 3u);
}

TEST_F(HelpTest, WithoutARunningSceneTheHelpEndsAtOnce) {
  game().SetIsHelp(true);
  game().OffIconCanTouch();
  CHelp help;
  help.OnTouch({0.0f, 0.0f});
  help.OnTouchEnded({0.0f, 0.0f});
  help.Update();
  EXPECT_TRUE(help.GetCanDelete());
  EXPECT_FALSE(game().GetIsHelp());
  EXPECT_TRUE(game().GetIconCanTouch());
}

}  // namespace
