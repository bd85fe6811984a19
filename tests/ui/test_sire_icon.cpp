#include "ui/CSireIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ui/CSiireWindow.h"
#include "window_scene.h"

namespace {

constexpr int kSettleFrames = 15;  // the board and plate rest within 12
constexpr engine::point kIcon{60.0f, 170.0f};
constexpr engine::point kFarAway{320.0f, 1000.0f};

// Where plan k's button rests once the board is centred.
engine::point Button(int plan) {
  // Plan 1 rests at x 72 and plan 5 at x 580, in steps of 127.
  return {127.0f * plan - 55.0f, 460.0f};
}

class SireSceneTest : public UiSceneTest {
 protected:
  void OpenWindow(int money) {
    StartGame({money, 1, 1, 1});
    Tap(kIcon);
    engine().runFrames(kSettleFrames);
  }
  // The buy buttons in plan order.
  std::vector<engine::Sprite*> Buttons() {
    std::vector<engine::Sprite*> found = Showing("UI_button_05_buy.png");
    // Sorted by x so that index plan - 1 is that plan's button, which the tests below rely on.
    std::sort(found.begin(), found.end(), [](engine::Sprite* a, engine::Sprite* b) {
      return a->getPositionX() < b->getPositionX();
    });
    return found;
  }
  // Finds the board by the frame it holds, as that changes with the money. Showing returns hidden
  // sprites too, so the board is still found after a purchase has hidden it. Null means that no
  // sprite holds one of the five frames.
  engine::Sprite* Board() {
    for (const char* frame :
         {"UI_BG_05_shiire5.png", "UI_BG_06_shiire4.png", "UI_BG_07_shiire3.png",
          "UI_BG_08_shiire2.png", "UI_BG_09_shiire1.png"}) {
      if (!Showing(frame).empty()) return Showing(frame).front();
    }
    return nullptr;
  }
};

struct Tier {
  int money;
  int affordable;  // plans 1..n are affordable besides the free plan 2
  const char* board;
};

class SireTierTest : public SireSceneTest, public ::testing::WithParamInterface<Tier> {};

TEST_P(SireTierTest, BoardButtonsAndLampsFollowTheMoney) {
  OpenWindow(GetParam().money);
  ASSERT_EQ(Showing(GetParam().board).size(), 1u);
  const std::vector<engine::Sprite*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), 5u);
  const char* const litLamps[] = {"UI_Others_05_light01_on.png", "UI_Others_07_light02_on.png",
                                  "UI_Others_09_light03_on.png", "UI_Others_11_light04_on.png",
                                  "UI_Others_13_light05_on.png"};
  const char* const unlitLamps[] = {"UI_Others_06_light01_off.png", "UI_Others_08_light02_off.png",
                                    "UI_Others_10_light03_off.png", "UI_Others_12_light04_off.png",
                                    "UI_Others_14_light05_off.png"};
  // The free plan 2 throbs at 0.99 or 1.01; every affordable button throbs with it.
  const float throb = buttons[1]->getScale();
  EXPECT_TRUE(throb == 0.99f || throb == 1.01f) << throb;
  for (int plan = 1; plan <= 5; ++plan) {
    const bool affordable = plan == 2 || plan <= GetParam().affordable;
    EXPECT_TRUE(buttons[plan - 1]->isVisible()) << plan;
    EXPECT_EQ(buttons[plan - 1]->getOpacity(), affordable ? 255 : 120) << plan;
    EXPECT_EQ(buttons[plan - 1]->getScale(), affordable ? throb : 1.0f) << plan;
    // Plan k's lamp hangs at x 130 (k - 1) + 60 and shows its own lit or unlit frame.
    const float x = 130.0f * static_cast<float>(plan - 1) + 60.0f;
    std::vector<engine::Sprite*> lamps;
    for (const char* frame : {litLamps[plan - 1], unlitLamps[plan - 1]}) {
      for (engine::Sprite* lamp : Visible(frame)) {
        if (lamp->getPosition() == engine::point(x, 1006.0f)) lamps.push_back(lamp);
      }
    }
    ASSERT_EQ(lamps.size(), 1u) << plan;
    EXPECT_EQ(lamps[0]->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                  affordable ? litLamps[plan - 1] : unlitLamps[plan - 1]))
        << plan;
  }
  EXPECT_TRUE(Visible("UI_Others_15_star_off.png").empty());

  // The cheapest plan out of reach is refused; the dearest in reach is bought.
  const int prices[] = {100, 0, 200, 400, 600};
  const int top = GetParam().affordable == 0 ? 2 : GetParam().affordable;
  if (top < 5) {
    const int refused = GetParam().affordable == 0 ? 1 : top + 1;
    engine().touchBegan(Button(refused));
    engine().touchEnded(Button(refused));
    EXPECT_EQ(Plays(11), 1);
    EXPECT_FALSE(game().GetSiireFlag());
  }
  engine().touchBegan(Button(top));
  engine().touchEnded(Button(top));
  EXPECT_EQ(Plays(19), 1);
  EXPECT_EQ(game().GetSiireType(), top);
  EXPECT_EQ(Stored("money"), GetParam().money - prices[top - 1]);
}

INSTANTIATE_TEST_SUITE_P(
    Money, SireTierTest,
    ::testing::Values(Tier{0, 0, "UI_BG_09_shiire1.png"}, Tier{99, 0, "UI_BG_09_shiire1.png"},
                      Tier{100, 2, "UI_BG_08_shiire2.png"}, Tier{199, 2, "UI_BG_08_shiire2.png"},
                      Tier{200, 3, "UI_BG_07_shiire3.png"}, Tier{399, 3, "UI_BG_07_shiire3.png"},
                      Tier{400, 4, "UI_BG_06_shiire4.png"}, Tier{599, 4, "UI_BG_06_shiire4.png"},
                      Tier{600, 5, "UI_BG_05_shiire5.png"}),
    [](const auto& info) { return "Money" + std::to_string(info.param.money); });

class SiireWindowTest : public WindowSceneTest {
 protected:
  std::unique_ptr<CWindow> MakeWindow(CGameMain* main, CShop* shopModel) override {
    return std::make_unique<CSiireWindow>(main, shopModel);
  }
  void Show() { static_cast<CSiireWindow&>(*window).ShowForMoney(shop->GetMyMoney()); }
};

TEST_F(SiireWindowTest, InitMakesTwentyHiddenSpritesInPlace) {
  ExpectMade({{0, 0, "UI_BG_14_shiireBG.png", 320, 0, 568, 100},
              {1, 5, "UI_button_05_buy.png", 65, 130, 450, 155},
              {6, 6, "UI_Others_15_star_off.png", 300, 0, 560, 160},
              {7, 7, "UI_BG_05_shiire5.png", 740, 0, 568, 150},
              {8, 8, "UI_Others_04_shiire.png", -300, 0, 880, 150},
              {9, 14, "UI_Others_17_0.png", 30, 25, 850, 200},
              {15, 15, "UI_Others_06_light01_off.png", 60, 0, 1006, 101},
              {16, 16, "UI_Others_08_light02_off.png", 190, 0, 1006, 101},
              {17, 17, "UI_Others_10_light03_off.png", 320, 0, 1006, 101},
              {18, 18, "UI_Others_12_light04_off.png", 450, 0, 1006, 101},
              {19, 19, "UI_Others_14_light05_off.png", 580, 0, 1006, 101}},
             15);
}

// From a speed of 10 growing by 1.2 a frame, the board reaches the centre on the 11th frame
// (its buttons 127 apart on it) and the plate comes to rest at x 120 on the 12th; the money
// owned is lined up under the plate; the five lamps swing with 18 degrees decaying by 0.99
// after each lamp. A closing puts everything back, so the next opening replays it all.
TEST_F(SiireWindowTest, OpeningSlidesInStopsAndReplaysAfterAClosing) {
  shop->AddMoney(734);  // 1234 owned, 500 displayed
  const auto buttonsAt = [this](float boardX) {
    for (int plan = 1; plan <= 5; ++plan)
      EXPECT_FLOAT_EQ(At(plan)->getPositionX(), 127.0f * plan + boardX - 375.0f) << plan;
  };
  for (int opening = 0; opening < 2; ++opening) {
    Show();
    Frames(1);
    EXPECT_EQ(At(8)->getPosition(), engine::point(-290.0f, 880.0f));
    EXPECT_EQ(At(7)->getPosition(), engine::point(728.0f, 568.0f));
    buttonsAt(728.0f);
    EXPECT_EQ(At(3)->getPositionY(), 460.0f);
    for (int lamp = 15; lamp <= 19; ++lamp) EXPECT_EQ(At(lamp)->getRotation(), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(At(8)->getPositionX(), -278.0f);
    EXPECT_FLOAT_EQ(At(7)->getPositionX(), 713.6f);
    // sin(0.2 - 0.02 j) x 18 x 0.99^(5 + j)
    const float swing[] = {3.4008f, 3.0340f, 2.6729f, 2.3177f, 1.9685f};
    for (int j = 0; j < 5; ++j) EXPECT_NEAR(At(15 + j)->getRotation(), swing[j], 1e-3f) << j;
    Frames(8);
    EXPECT_NEAR(At(7)->getPositionX(), 428.50f, 0.01f);
    Frames(1);
    EXPECT_EQ(At(7)->getPosition(), engine::point(320.0f, 568.0f));
    buttonsAt(320.0f);
    EXPECT_NEAR(At(8)->getPositionX(), 21.50f, 0.01f);
    Frames(1);
    EXPECT_EQ(At(8)->getPosition(), engine::point(120.0f, 880.0f));
    Frames(600);  // the parked speed keeps them at rest however long the window stays open
    EXPECT_EQ(At(8)->getPosition(), engine::point(120.0f, 880.0f));
    EXPECT_EQ(At(7)->getPosition(), engine::point(320.0f, 568.0f));
    EXPECT_EQ(MoneyUnderThePlate(), "1234");
    // Lamps and buttons by the money owned: plan 5's lamp is lit at 1234.
    EXPECT_EQ(At(19)->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                  "UI_Others_13_light05_on.png"));
    EXPECT_EQ(At(5)->getOpacity(), 255);

    window->OffSprite();
    Frames(1);
    EXPECT_EQ(At(8)->getPosition(), engine::point(-300.0f, 880.0f));
    EXPECT_EQ(At(7)->getPosition(), engine::point(740.0f, 568.0f));
  }
}

TEST_F(SireSceneTest, PressSavesThenTheFirstMoveBuysWhereverTheFingerIs) {
  StartGame({450, 1, 1, 1});
  engine::Sprite* icon = OnlyShowing("UI_Icon_04_shiire.png");
  EXPECT_EQ(icon->getPosition(), kIcon);
  EXPECT_EQ(icon->getGlobalZOrder(), 200.0f);
  Tap(kIcon);
  EXPECT_EQ(Plays(10), 1);
  engine().runFrames(kSettleFrames);
  EXPECT_EQ(icon->getPosition(), engine::point(60.0f, 195.0f));
  game().AddSiireCount(4);
  game().AddGakiCreateCount(6);
  engine::Sprite* button = Buttons()[3];
  engine().touchBegan(Button(4));
  EXPECT_EQ(Plays(19), 1);
  EXPECT_EQ(Showing("UI_button_05_buy_on.png"), std::vector<engine::Sprite*>{button});
  // The glow stands over the button at its scale (the throb's, 0.99 or 1.01).
  const std::vector<engine::Sprite*> glows = Glows("UI_button_05_buy_on.png");
  ASSERT_EQ(glows.size(), 1u);
  EXPECT_EQ(glows[0]->getPosition(), Button(4));
  EXPECT_EQ(glows[0]->getScaleX(), button->getScaleX());
  EXPECT_EQ(glows[0]->getScaleY(), button->getScaleY());
  EXPECT_NE(button->getScale(), 1.0f);
  EXPECT_EQ(Flushed("money"), 450);
  EXPECT_EQ(Flushed("isSiire"), 0);
  EXPECT_FALSE(game().GetSiireFlag());

  engine().touchMoved(kFarAway);
  EXPECT_TRUE(game().GetSiireFlag());
  EXPECT_EQ(game().GetSiireType(), GameManager::SIIRE_4HOUR);
  EXPECT_EQ(game().GetSiireTimer(), 0);
  EXPECT_EQ(game().GetGakiCreateCount(), 1);
  EXPECT_EQ(game().GetSiireCount(), 1);  // the restock draws start over
  EXPECT_EQ(Stored("money"), 50);
  EXPECT_FALSE(Board()->isVisible());
  EXPECT_EQ(Buttons().size(), 5u);  // the bought plan's button is back to its own frame
  EXPECT_FALSE(OnlyShowing("UI_button_01_back_off.png")->isVisible());
  EXPECT_TRUE(game().GetCanTouch());
  EXPECT_TRUE(game().CanOpenOption());
  engine().touchEnded(kFarAway);
  EXPECT_EQ(Stored("money"), 50);
  ExpectGlowRunsOut("UI_button_05_buy_on.png");
  EXPECT_EQ(Counter(), "50");  // the counter drops with the money at once
  EXPECT_EQ(icon->getPosition(), kIcon);
}

// An icon of its own on a shop whose money owned runs ahead of the money displayed, as
// while coins fly: the window and the purchase go by the money owned.
TEST_F(SireSceneTest, PlansGoByTheMoneyOwnedNotTheMoneyDisplayed) {
  StartGame({100, 1, 1, 1});
  CShop shop(gameMainPtr);
  shop.AddMoney(500);  // 600 owned, 100 displayed
  CSireIcon purchase(gameMainPtr, &shop);
  purchase.OnTouch(kIcon);
  for (int i = 0; i < kSettleFrames; ++i) purchase.Update(1.0f / 60.0f);
  EXPECT_EQ(Visible("UI_BG_05_shiire5.png").size(), 1u);
  ASSERT_EQ(Buttons().size(), 5u);
  EXPECT_EQ(Buttons()[4]->getOpacity(), 255);
  purchase.OnTouch(Button(5));
  EXPECT_EQ(Plays(19), 1);
  purchase.OnTouchEnded(Button(5));
  EXPECT_EQ(game().GetSiireType(), GameManager::SIIRE_8HOUR);
  EXPECT_EQ(shop.GetMyMoney(), 0);
  EXPECT_EQ(shop.GetDummyMoney(), 100 - 600);
}

TEST_F(SireSceneTest, TheFreePlanCanBeBoughtWithNoMoney) {
  OpenWindow(0);
  engine().touchBegan(Button(1));
  // A plan that is too dear answers with sound 11 instead of 19 and is not armed, so the lift buys
  // nothing.
  EXPECT_EQ(Plays(11), 1);
  engine().touchEnded(Button(1));
  EXPECT_FALSE(game().GetSiireFlag());
  Tap(Button(2));
  EXPECT_TRUE(game().GetSiireFlag());
  EXPECT_EQ(game().GetSiireType(), GameManager::SIIRE_30MIN);
  EXPECT_EQ(Stored("money"), 0);
}

TEST_F(SireSceneTest, BuyingDuringARunningPlanReplacesIt) {
  OpenWindow(1000);
  Tap(Button(3));
  engine().clock().advanceSeconds(1800);
  engine().runFrames(1);
  // The first purchase closed the window, so it has to be opened again. Plans 3 and 5 cost 800
  // together, which leaves 200 of the 1000.
  Tap(kIcon);
  engine().runFrames(kSettleFrames);
  Tap(Button(5));
  EXPECT_EQ(game().GetSiireType(), GameManager::SIIRE_8HOUR);
  EXPECT_EQ(game().GetSiireTimer(), 0);
  EXPECT_EQ(Stored("money"), 200);
}

// A touch between the buttons of plans 1 and 2, which overlap here: every button is tested.
struct OverlapCase {
  const char* name;
  int money;
  int refusals;
  int presses;
  GameManager::SIIRE_TYPE bought;  // one plan per touch end: the others' presses drop
  int moneyAfter;
};

class SireOverlapTest : public SireSceneTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(SireOverlapTest, EveryButtonIsTestedAndOneTouchEndBuysOnePlan) {
  const OverlapCase& c = GetParam();
  RegisterFrame("UI_button_05_buy.png", {400.0f, 100.0f});
  OpenWindow(c.money);
  const engine::point between{(Button(1).x + Button(2).x) / 2.0f, 460.0f};
  engine().touchBegan(between);
  EXPECT_EQ(Plays(11), c.refusals);
  EXPECT_EQ(Plays(19), c.presses);
  engine().touchEnded(between);
  EXPECT_EQ(game().GetSiireType(), c.bought);
  EXPECT_TRUE(game().GetSiireFlag());
  EXPECT_EQ(Stored("money"), c.moneyAfter);
  EXPECT_TRUE(Showing("UI_button_05_buy_on.png").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Money, SireOverlapTest,
    ::testing::Values(OverlapCase{"BothAffordable", 1000, 0, 2, GameManager::SIIRE_15MIN, 900},
                      OverlapCase{"OnlyTheFreePlan", 0, 1, 1, GameManager::SIIRE_30MIN, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SireSceneTest, ClosingTheWindowDropsAPressedPlan) {
  OpenWindow(1000);
  engine().touchBegan(Button(5));
  gameMainPtr->CloseWindowAll();  // as another window icon's tap would
  engine().touchEnded(Button(5));
  Tap(kIcon);
  engine().runFrames(kSettleFrames);
  // A move buys an armed plan wherever the finger is, so a press that outlived the closing would
  // be paid for here.
  engine().touchMoved(kFarAway);  // a stray end with the window open again
  EXPECT_FALSE(game().GetSiireFlag());
  EXPECT_EQ(Stored("money"), 1000);
}

TEST_F(SireSceneTest, AffordableButtonsThrobEveryThirtyFrames) {
  StartGame({150, 1, 1, 1});
  Tap(kIcon);
  // OpenWindow would run 15 frames; a single one is run here so that the 30 frames can be counted
  // from the first scale. The 150 money covers plans 1 and 2 but not plan 3, which must keep scale
  // 1.
  engine().runFrames(1);
  const std::vector<engine::Sprite*> buttons = Buttons();
  const float first = buttons[0]->getScale();
  EXPECT_TRUE(first == 0.99f || first == 1.01f);
  engine().runFrames(29);
  EXPECT_EQ(buttons[0]->getScale(), first);
  EXPECT_EQ(buttons[2]->getScale(), 1.0f);
  engine().runFrames(1);
  EXPECT_EQ(buttons[0]->getScale(), first == 0.99f ? 1.01f : 0.99f);
  EXPECT_EQ(buttons[1]->getScale(), buttons[0]->getScale());
  EXPECT_EQ(buttons[2]->getScale(), 1.0f);
}

TEST_F(SireSceneTest, ATouchOutsideTheClosedIconMakesNoWindow) {
  StartGame();
  Tap(kFarAway);
  EXPECT_TRUE(Showing("UI_button_05_buy.png").empty());
}

TEST_F(SireSceneTest, WithIconTapsOffATapOnTheIconMakesTheWindowButOpensNothing) {
  StartGame();
  game().OffIconCanTouch();
  Tap(kIcon);
  EXPECT_EQ(Buttons().size(), 5u);
  EXPECT_TRUE(Visible("UI_button_05_buy.png").empty());
  EXPECT_EQ(Plays(10), 0);
  EXPECT_FALSE(OnlyShowing("UI_button_01_back_off.png")->isVisible());
}

// The buy buttons take a press within 0.4 x 0.5 of their 100 x 100 frame: 20 units either
// way of x and 25 of y; edges belong to the rectangle.
struct PressCase {
  const char* name;
  engine::point offset;  // from plan 3's button at rest
  bool presses;
};

class SirePressTest : public SireSceneTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(SirePressTest, APressCountsWithinTheButtonsRectangle) {
  OpenWindow(1000);
  engine().touchBegan(Button(3) + GetParam().offset);
  EXPECT_EQ(Plays(19), GetParam().presses ? 1 : 0);
  engine().touchEnded(Button(3));
  EXPECT_EQ(game().GetSiireFlag(), GetParam().presses);
  EXPECT_EQ(Stored("money"), GetParam().presses ? 800 : 1000);
}

INSTANTIATE_TEST_SUITE_P(Places, SirePressTest,
                         ::testing::Values(PressCase{"RightEdge", {20, 0}, true},
                                           PressCase{"PastTheRightEdge", {21, 0}, false},
                                           PressCase{"LeftEdge", {-20, 0}, true},
                                           PressCase{"PastTheLeftEdge", {-21, 0}, false},
                                           PressCase{"TopEdge", {0, 25}, true},
                                           PressCase{"PastTheTopEdge", {0, 26}, false},
                                           PressCase{"BottomEdge", {0, -25}, true},
                                           PressCase{"PastTheBottomEdge", {0, -26}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
