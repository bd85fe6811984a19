#include "ui/CSireIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui_scene.h"

namespace {

constexpr int kSettleFrames = 15;  // the board and plate rest within 12
constexpr engine::point kIcon{60.0f, 170.0f};
constexpr engine::point kFarAway{320.0f, 1000.0f};

// Where plan k's button rests once the board is centred.
engine::point Button(int plan) {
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
    std::sort(found.begin(), found.end(), [](engine::Sprite* a, engine::Sprite* b) {
      return a->getPositionX() < b->getPositionX();
    });
    return found;
  }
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
  for (int plan = 1; plan <= 5; ++plan) {
    const bool affordable = plan == 2 || plan <= GetParam().affordable;
    EXPECT_EQ(buttons[plan - 1]->getOpacity(), affordable ? 255 : 120) << plan;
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
}

INSTANTIATE_TEST_SUITE_P(
    Money, SireTierTest,
    ::testing::Values(Tier{0, 0, "UI_BG_09_shiire1.png"}, Tier{99, 0, "UI_BG_09_shiire1.png"},
                      Tier{100, 2, "UI_BG_08_shiire2.png"}, Tier{399, 3, "UI_BG_07_shiire3.png"},
                      Tier{400, 4, "UI_BG_06_shiire4.png"}, Tier{600, 5, "UI_BG_05_shiire5.png"}),
    [](const auto& info) { return std::to_string(info.param.money) + "Coins"; });

TEST_F(SireSceneTest, PressSavesThenTheFirstMoveBuysWhereverTheFingerIs) {
  OpenWindow(450);
  game().AddSiireCount(4);
  engine().touchBegan(Button(4));
  EXPECT_EQ(Plays(19), 1);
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
  EXPECT_FALSE(OnlyShowing("UI_button_01_back_off.png")->isVisible());
  EXPECT_TRUE(game().GetCanTouch());
  EXPECT_TRUE(game().CanOpenOption());
  engine().touchEnded(kFarAway);
  EXPECT_EQ(Stored("money"), 50);
}

TEST_F(SireSceneTest, TheFreePlanCanBeBoughtWithNoMoney) {
  OpenWindow(0);
  engine().touchBegan(Button(1));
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
  Tap(kIcon);
  engine().runFrames(kSettleFrames);
  Tap(Button(5));
  EXPECT_EQ(game().GetSiireType(), GameManager::SIIRE_8HOUR);
  EXPECT_EQ(game().GetSiireTimer(), 0);
  EXPECT_EQ(Stored("money"), 200);
}

TEST_F(SireSceneTest, OneTouchEndBuysOnePlanAndDropsTheOtherPresses) {
  RegisterFrame("UI_button_05_buy.png", {400.0f, 100.0f});  // neighbouring buttons overlap
  OpenWindow(1000);
  const engine::point between{(Button(1).x + Button(2).x) / 2.0f, 460.0f};
  engine().touchBegan(between);
  EXPECT_EQ(Plays(19), 2);
  engine().touchEnded(between);
  EXPECT_EQ(game().GetSiireType(), GameManager::SIIRE_15MIN);
  EXPECT_EQ(Stored("money"), 900);
  EXPECT_TRUE(Showing("UI_button_05_buy_on.png").empty());
}

TEST_F(SireSceneTest, ClosingTheWindowDropsAPressedPlan) {
  OpenWindow(1000);
  engine().touchBegan(Button(5));
  gameMainPtr->CloseWindowAll();  // as another window icon's tap would
  engine().touchEnded(Button(5));
  Tap(kIcon);
  engine().runFrames(kSettleFrames);
  engine().touchMoved(kFarAway);  // a stray end with the window open again
  EXPECT_FALSE(game().GetSiireFlag());
  EXPECT_EQ(Stored("money"), 1000);
}

TEST_F(SireSceneTest, AffordableButtonsThrobEveryThirtyFrames) {
  StartGame({150, 1, 1, 1});
  Tap(kIcon);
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

}  // namespace
