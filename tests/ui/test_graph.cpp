/*
 * Checks the gauge of the purchase period and the money counter as the game scene draws them. The
 * gauge tests set a plan, start its period, move the virtual clock and run one frame, then read
 * the bar's scale and place; another follows the gauge into the purchase window and back. The last
 * test builds its own shop and counter and updates the counter by hand, so no engine frame runs
 * between its money changes and its checks.
 */
#include "ui/CGraph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CShop.h"
#include "ui/CSireIcon.h"
#include "ui_scene.h"

namespace {

// Indexed by plan value minus one, so the order must follow SIIRE_TYPE; the one-hour plan is at
// index 2.
const char* const kBarFrames[] = {"UI_BG_16_graph_BG01.png", "UI_BG_16_graph_BG02.png",
                                  "UI_BG_16_graph_BG03.png", "UI_BG_16_graph_BG04.png",
                                  "UI_BG_16_graph_BG.png"};

struct Gauge {
  const char* name;
  bool running;
  GameManager::SIIRE_TYPE plan;
  double elapsedSeconds;
  float scaleX;
  float x;
};

class GraphGaugeTest : public UiSceneTest, public ::testing::WithParamInterface<Gauge> {};

TEST_P(GraphGaugeTest, BarShowsThePartOfThePeriodStillToRun) {
  StartGame();
  game().SetSiireType(GetParam().plan);
  if (GetParam().running) game().OnSiireFlag();
  // Must come before the clock moves: the elapsed time is counted from here, and a later reset
  // would leave every case at the start of its period.
  game().ResetSireTime();
  engine().clock().advanceSeconds(GetParam().elapsedSeconds);
  engine().runFrames(1);
  engine::Sprite* bar = OnlyShowing(kBarFrames[GetParam().plan - 1]);
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->getScaleX(), GetParam().scaleX);
  EXPECT_FLOAT_EQ(bar->getPositionX(), GetParam().x);
  EXPECT_FLOAT_EQ(bar->getPositionY(), 903.0f);
  EXPECT_EQ(bar->getGlobalZOrder(), 25.0f);
}

// With a part p of the period left, the scale is 11.3 * p and x is 390 + 120 * p. After 900 s of
// an hour p is 0.75, giving 8.475 and 480. A clock 100 s behind the start would give p above 1,
// but the bar stays at full size; without a running period it is empty even at 0 s.
INSTANTIATE_TEST_SUITE_P(
    Periods, GraphGaugeTest,
    ::testing::Values(Gauge{"NoPeriod", false, GameManager::SIIRE_30MIN, 0, 0.0f, 390.0f},
                      Gauge{"Start", true, GameManager::SIIRE_15MIN, 0, 11.3f, 510.0f},
                      Gauge{"QuarterGone", true, GameManager::SIIRE_1HOUR, 900, 8.475f, 480.0f},
                      Gauge{"HalfOfFourHours", true, GameManager::SIIRE_4HOUR, 7200, 5.65f, 450.0f},
                      Gauge{"End", true, GameManager::SIIRE_8HOUR, 28800, 0.0f, 390.0f},
                      Gauge{"ClockWentBack", true, GameManager::SIIRE_30MIN, -100, 11.3f, 510.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphGaugeTest, GaugeMovesIntoTheOpenPurchaseWindowAndBack) {
  StartGame();
  game().SetSiireType(GameManager::SIIRE_1HOUR);
  game().OnSiireFlag();
  game().ResetSireTime();
  Tap({60.0f, 170.0f});
  engine().runFrames(1);
  engine::Sprite* bar = OnlyShowing(kBarFrames[2]);
  engine::Sprite* background = OnlyShowing("UI_BG_19_shiire_graph_BG.png");
  engine::Sprite* cover = OnlyShowing("UI_BG_18_shiire_graph.png");
  EXPECT_EQ(bar->getPositionY(), 337.0f);
  EXPECT_EQ(background->getPosition(), engine::point(485.0f, 338.0f));
  EXPECT_EQ(cover->getPosition(), engine::point(485.0f, 338.0f));
  // The bar must lie between background and cover: 150, 200, 250 here, and 20, 25, 30 outside the
  // window.
  EXPECT_EQ(background->getGlobalZOrder(), 150.0f);
  EXPECT_EQ(bar->getGlobalZOrder(), 200.0f);
  EXPECT_EQ(cover->getGlobalZOrder(), 250.0f);

  gameMainPtr->CloseWindowAll();
  engine().runFrames(1);
  // The same bar sprite has moved back up, while background and cover are looked up by other frame
  // names than in the window.
  EXPECT_EQ(bar->getPositionY(), 903.0f);
  EXPECT_EQ(OnlyShowing("UI_BG_17_graph_BG.png")->getPosition(), engine::point(320.0f, 568.0f));
  EXPECT_EQ(OnlyShowing("UI_BG_17_graph_BG.png")->getGlobalZOrder(), 20.0f);
  EXPECT_EQ(OnlyShowing("UI_BG_15_graph_BG.png")->getPosition(), engine::point(320.0f, 568.0f));
  EXPECT_EQ(OnlyShowing("UI_BG_15_graph_BG.png")->getGlobalZOrder(), 30.0f);
}

// A counter of its own on a shop whose money owned and money displayed differ, as they do
// while coins fly: it shows the displayed money, in as many places as that has digits.
TEST_F(GraphGaugeTest, CounterShowsTheDisplayedMoneyNotTheMoneyOwned) {
  StartGame({1234, 1, 1, 1});
  CShop shop(gameMainPtr);  // loads the same stored money
  CSireIcon purchase(gameMainPtr, &shop);
  const std::size_t first = gameMainPtr->getChildrenCount();
  CGraph counter(gameMainPtr, &purchase, &shop);
  std::vector<engine::Sprite*> places;  // hundred-thousands to units
  // Only children added by this counter are looked at, since the scene's own counter is on the
  // same layer. The cast relies on each of them being a sprite.
  for (std::size_t i = first; i < gameMainPtr->getChildrenCount(); ++i) {
    auto* s = static_cast<engine::Sprite*>(gameMainPtr->getChildren()[i]);
    if (s->getGlobalZOrder() == 31.0f) places.push_back(s);
  }
  ASSERT_EQ(places.size(), 6u);
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(places[i]->getPosition(), engine::point(480.0f + 25.0f * i, 945.0f)) << i;
  }
  const auto shown = [&places] { return Digits(places); };
  EXPECT_EQ(shown(), "");  // hidden until the first update

  shop.AddMoney(98766);  // 100000 owned, 1234 shown
  counter.Update();
  EXPECT_EQ(shown(), "1234");
  // The displayed money goes from 1234 to 99999, then one more carries into the sixth place; the
  // money owned stays at 100000 throughout.
  shop.AddDummyMoney(98765);
  counter.Update();
  EXPECT_EQ(shown(), "99999");
  shop.AddDummyMoney(1);
  counter.Update();
  EXPECT_EQ(shown(), "100000");
}

}  // namespace
