/*
 * Checks the two layers handled as KivModalLayer, the video offer and the exit question, from
 * tables of expected geometry and effects. The layout test walks the built tree: one dimming layer
 * that holds the background and then the two buttons. The button test taps on and just beyond the
 * edges of each button and compares the same four effects every time, so a button that does
 * another one's work shows up as well.
 */
#include "porting/KivModalLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kiv_fixture.h"
#include "porting/KivADVideoLayer.h"
#include "porting/KivESCLayer.h"

namespace {

// A plain function with the base return type lets both layers share one function-pointer type in
// the tables.
KivModalLayer* MakeVideoOffer() {
  return KivADVideoLayer::create();
}
KivModalLayer* MakeExitConfirm() {
  return KivESCLayer::create();
}

// A null node, a node that is no sprite and a sprite without a texture all give an empty string,
// so a wrong child fails the comparison instead of crashing the test.
std::string ImageOf(const engine::Node* node) {
  const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
  return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
}

struct Placed {
  const char* image;
  engine::point position;
};

// Each layer on the 640 x 1136 canvas with the fixture's image sizes: the background at
// (320, 568 + 2/5 of its height + 40) scaled to the width, the buttons 80 above the centre,
// one flush with each side.
struct LayoutCase {
  const char* name;
  KivModalLayer* (*create)();
  Placed back;
  float backScale;
  Placed left, right;
};

class ModalLayoutTest : public KivTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ModalLayoutTest, DimsTheScreenAndPlacesItsBackgroundAndButtons) {
  const LayoutCase& c = GetParam();
  KivModalLayer* layer = c.create();
  gameLayer->addChild(layer);

  // Asserted, not just expected, because the next line indexes the children.
  ASSERT_EQ(layer->getChildren().size(), 1u);
  auto* dim = dynamic_cast<engine::LayerColor*>(layer->getChildren()[0]);
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->getOpacity(), 80);
  EXPECT_EQ(std::vector<int>({dim->getColor().r, dim->getColor().g, dim->getColor().b}),
            std::vector<int>({0, 0, 0}));
  EXPECT_EQ(dim->getContentSize(), engine::Size(640, 1136));
  EXPECT_EQ(dim->getPosition(), engine::point(0, 0));
  // The z orders rise by one from the dimming layer to the background (1001) and the buttons
  // (1002).
  EXPECT_EQ(dim->getGlobalZOrder(), 1000.0f);
  EXPECT_EQ(dim->getLocalZOrder(), 1);

  ASSERT_EQ(dim->getChildren().size(), 3u);
  const engine::Node* back = dim->getChildren()[0];
  EXPECT_EQ(ImageOf(back), c.back.image);
  EXPECT_EQ(back->getAnchorPoint(), engine::point(0.5f, 0.5f));
  EXPECT_EQ(back->getPosition(), c.back.position);
  EXPECT_FLOAT_EQ(back->getScaleX(), c.backScale);
  EXPECT_FLOAT_EQ(back->getScaleY(), c.backScale);
  EXPECT_EQ(back->getGlobalZOrder(), 1001.0f);
  const Placed buttons[] = {c.left, c.right};
  for (int i = 0; i < 2; ++i) {
    // Child 0 is the background, so button i is child i + 1.
    const engine::Node* button = dim->getChildren()[i + 1];
    SCOPED_TRACE(buttons[i].image);
    EXPECT_EQ(ImageOf(button), buttons[i].image);
    EXPECT_EQ(button->getPosition(), buttons[i].position);
    EXPECT_EQ(button->getGlobalZOrder(), 1002.0f);
  }
}

// For the video offer the background's y is 568 + 80 + 40 = 688 and its scale 640 / 320 = 2; for
// the exit question 568 + 100 + 40 = 708 and 640 / 400 = 1.6. A button's x is half its width from
// its side: 100 and 640 - 80 = 560, then 120 and 640 - 90 = 550.
INSTANTIATE_TEST_SUITE_P(
    Layers, ModalLayoutTest,
    ::testing::Values(LayoutCase{"VideoOffer",
                                 MakeVideoOffer,
                                 {"Kivres/KivADLayerBG.png", {320, 688}},  // 320 x 200
                                 2.0f,
                                 {"Kivres/KivShowADOff.png", {100, 648}},     // 200 x 100
                                 {"Kivres/KivNoShowADOff.png", {560, 648}}},  // 160 x 90
                      LayoutCase{"ExitConfirm",
                                 MakeExitConfirm,
                                 {"Kivres/KivESCLayerBG.png", {320, 708}},  // 400 x 250
                                 1.6f,
                                 {"Kivres/KivYESC.png", {120, 648}},    // 240 x 120
                                 {"Kivres/KivNESC.png", {550, 648}}}),  // 180 x 80
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// Selects the effects a hit must have. DeclineVideo has none of its own to check: the layer goes,
// and no command is sent.
enum class Action { ShowVideo, DeclineVideo, Quit, CloseExit };

// A button's hit rectangle: its image's size centred on it, edges included.
struct ButtonCase {
  const char* name;
  KivModalLayer* (*create)();
  Action action;
  float left, bottom, right, top;
};

class ModalButtonTest : public KivTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ModalButtonTest, ALiftOnTheRectangleActsAndOneUnitBeyondItDoesNothing) {
  const ButtonCase& c = GetParam();
  // The edge probes keep the other coordinate in the middle, so each one tests a single edge.
  const float midX = (c.left + c.right) / 2.0f, midY = (c.bottom + c.top) / 2.0f;
  const struct {
    const char* name;
    engine::point lift;
    bool acts;
  } probes[] = {
      {"left of it", {c.left - 1.0f, midY}, false},
      {"right of it", {c.right + 1.0f, midY}, false},
      {"below it", {midX, c.bottom - 1.0f}, false},
      {"above it", {midX, c.top + 1.0f}, false},
      {"lower left corner", {c.left, c.bottom}, true},
      {"upper right corner", {c.right, c.top}, true},
  };
  RecordingApplication app;
  for (const auto& probe : probes) {
    SCOPED_TRACE(probe.name);
    commands.clear();
    app.backgroundCalls = 0;
    // A new layer for each probe, since a hit may have removed the last one.
    KivModalLayer* layer = c.create();
    gameLayer->addChild(layer);
    // Set by hand for both layers, so that a button which wrongly clears it is noticed.
    kiv()->isEscLayerShown = true;

    engine().tap(probe.lift);
    // No frame has run since the tap, so the removal has to happen within the touch itself.
    const bool removed = layer->getParent() == nullptr;
    // Quit leaves its layer in place; the other three actions remove theirs.
    EXPECT_EQ(removed, probe.acts && c.action != Action::Quit);
    EXPECT_EQ(app.backgroundCalls, probe.acts && c.action == Action::Quit ? 1 : 0);
    EXPECT_EQ(commands, probe.acts && c.action == Action::ShowVideo
                            ? std::vector<std::string>{"ShowVideo"}
                            : std::vector<std::string>{});
    EXPECT_EQ(kiv()->isEscLayerShown, !(probe.acts && c.action == Action::CloseExit));
    // A layer left in place would still be there to take the next probe's tap.
    if (!removed) layer->removeFromParent();
  }
}

// The rectangles follow from the layout: 200 x 100 centred on (100, 648) spans x 0 to 200 and y
// 598 to 698, and 180 x 80 centred on (550, 648) spans x 460 to 640 and y 608 to 688.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ModalButtonTest,
    ::testing::Values(ButtonCase{"VideoShow", MakeVideoOffer, Action::ShowVideo, 0, 598, 200, 698},
                      ButtonCase{"VideoNo", MakeVideoOffer, Action::DeclineVideo, 480, 603, 640,
                                 693},
                      ButtonCase{"ExitYes", MakeExitConfirm, Action::Quit, 0, 588, 240, 708},
                      ButtonCase{"ExitNo", MakeExitConfirm, Action::CloseExit, 460, 608, 640, 688}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

}  // namespace
