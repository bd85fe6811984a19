#include "ui/CLvupIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/CShop.h"
#include "ui/COkashiIcon.h"
#include "ui/COmotyaIcon.h"
#include "ui/CSouziIcon.h"
#include "ui_scene.h"

namespace {

constexpr int kSettleFrames = 20;  // the board slides in within 13
constexpr engine::point kButton{350.0f, 470.0f};
constexpr engine::point kEmptyBoard{320.0f, 800.0f};  // on the open window, off every button

struct Kind {
  const char* name;
  engine::point icon;
  const char* levelKey;
  const char* button;
  const char* pressedButton;
  const char* board;
};

const Kind kKinds[] = {
    {"sweets",
     {190, 170},
     "okashiLV",
     "UI_button_03_LVUPokashi.png",
     "UI_button_03_LVUPokashi_on.png",
     "UI_BG_03_okashi.png"},
    {"toys",
     {320, 170},
     "omotyaLV",
     "UI_button_04_LVUPomocha.png",
     "UI_button_04_LVUPomocha_on.png",
     "UI_BG_04_omocha.png"},
    {"cleaning",
     {450, 170},
     "souziLV",
     "UI_button_02_LVUPsouji.png",
     "UI_button_02_LVUPsouji_on.png",
     "UI_BG_02_souji.png"},
};

ShopStart WithLevel(const Kind& kind, int money, int level) {
  ShopStart start;
  start.money = money;
  if (kind.levelKey == std::string("okashiLV")) start.okashiLV = level;
  if (kind.levelKey == std::string("omotyaLV")) start.omotyaLV = level;
  if (kind.levelKey == std::string("souziLV")) start.souziLV = level;
  return start;
}

class LvupSceneTest : public UiSceneTest, public ::testing::WithParamInterface<Kind> {
 protected:
  void OpenWindow(int money, int level) {
    StartGame(WithLevel(GetParam(), money, level));
    Tap(GetParam().icon);
    engine().runFrames(kSettleFrames);
  }
  int Level() { return Stored(GetParam().levelKey); }
};

TEST_P(LvupSceneTest, PressSavesBeforeTheChangeAndTheFirstMoveLevelsUp) {
  OpenWindow(1000, 1);
  const int flushesBefore = engine().settings().flushCount();
  engine().touchBegan(kButton);
  EXPECT_GT(engine().settings().flushCount(), flushesBefore);
  EXPECT_EQ(Flushed("money"), 1000);
  EXPECT_EQ(Flushed(GetParam().levelKey), 1);
  EXPECT_EQ(Flushed("save"), 1);
  EXPECT_EQ(Plays(18), 1);
  EXPECT_EQ(OnlyShowing(GetParam().pressedButton)->getPositionX(), kButton.x);

  engine().touchMoved({kButton.x + 5.0f, kButton.y});
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(Stored("money"), 0);
  EXPECT_EQ(Showing(GetParam().button).size(), 1u);  // the glow shows the pressed frame now
  engine().touchEnded(kButton);
  EXPECT_EQ(Level(), 2);

  engine().runFrames(1);
  // Star marks 1 and 2 of the five at x 400 to 600 are lit.
  const auto xsOf = [this](const char* frame) {
    std::vector<float> xs;
    for (engine::Sprite* star : Visible(frame)) {
      EXPECT_EQ(star->getPositionY(), 657.0f);
      xs.push_back(star->getPositionX());
    }
    std::sort(xs.begin(), xs.end());
    return xs;
  };
  EXPECT_EQ(xsOf("UI_Others_14_star_on.png"), (std::vector<float>{400.0f, 450.0f}));
  EXPECT_EQ(xsOf("UI_Others_15_star_off.png"), (std::vector<float>{500.0f, 550.0f, 600.0f}));
  EXPECT_EQ(Showing(GetParam().button).front()->getOpacity(), 120);  // 6000 is out of reach
}

TEST_P(LvupSceneTest, PressWithoutTheMoneyPlaysTheRefusalAndChangesNothing) {
  OpenWindow(999, 1);
  EXPECT_EQ(OnlyShowing(GetParam().button)->getOpacity(), 120);
  engine().touchBegan(kButton);
  engine().touchEnded(kButton);
  EXPECT_EQ(Plays(11), 1);
  EXPECT_EQ(Plays(18), 0);
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Stored("money"), 999);
}

TEST_P(LvupSceneTest, ArmedButtonFiresOnALaterTouchThatMovesOntoIt) {
  OpenWindow(1000, 1);
  engine().touchBegan(kButton);
  engine().touchMoved({kButton.x, kButton.y + 40.0f});  // outside the 50-high end rectangle
  engine().touchEnded({kButton.x, kButton.y + 40.0f});
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Showing(GetParam().pressedButton).size(), 1u);

  engine().touchBegan(kEmptyBoard);
  EXPECT_EQ(Level(), 1);
  engine().touchMoved(kButton);
  EXPECT_EQ(Level(), 2);
  engine().touchEnded(kButton);
}

TEST_P(LvupSceneTest, TheLastLevelShowsLvMaxAndIgnoresTheWindow) {
  OpenWindow(30000, 4);
  engine().touchBegan(kButton);
  engine().touchEnded(kButton);
  EXPECT_EQ(Level(), 5);
  EXPECT_EQ(Stored("money"), 6000);
  engine().runFrames(1);
  EXPECT_EQ(OnlyShowing("UI_Infomation_03_LVMAX.png")->getPositionX(), 320.0f + 230.0f);
  EXPECT_EQ(OnlyShowing("UI_Infomation_06_moneyMax.png")->isVisible(), true);
  EXPECT_TRUE(Visible("UI_Infomation_04_LV.png").empty());
  EXPECT_EQ(OnlyShowing(GetParam().button)->getOpacity(), 120);

  engine().audio().clear();
  engine().touchBegan(kButton);
  engine().touchEnded(kButton);
  EXPECT_EQ(Plays(11) + Plays(18), 0);
  EXPECT_EQ(Stored("money"), 6000);
}

TEST_P(LvupSceneTest, OpeningRaisesTheIconAndClosingLowersIt) {
  StartGame(WithLevel(GetParam(), 500, 1));
  const char* iconFrame = GetParam().name == std::string("sweets") ? "UI_Icon_01_okashi.png"
                          : GetParam().name == std::string("toys") ? "UI_Icon_02_omocha.png"
                                                                   : "UI_Icon_05_souji.png";
  Tap(GetParam().icon);
  EXPECT_EQ(Plays(10), 1);
  engine().runFrames(1);
  EXPECT_EQ(OnlyShowing(iconFrame)->getPositionY(), 195.0f);
  EXPECT_TRUE(OnlyShowing(GetParam().board)->isVisible());
  gameMainPtr->CloseWindowAll();
  EXPECT_FALSE(OnlyShowing(GetParam().board)->isVisible());
  engine().runFrames(1);
  EXPECT_EQ(OnlyShowing(iconFrame)->getPositionY(), 170.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LvupSceneTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a press and its end fall, as offsets from the 200 x 100 button's centre.
struct RectCase {
  const char* name;
  engine::point press;
  engine::point end;
  bool sweetsLevelUp;
  bool othersLevelUp;  // toys and cleaning
};

// The sweets button takes a press within 0.9 x 0.4 of it (90 either way of its x, 20 of
// its y), the toys and cleaning buttons within 1.0 x 0.5 (100 and 25); every button takes
// the end within 1.0 x 0.5. Edges belong to the rectangle.
const RectCase kRectCases[] = {
    {"EndOnTheRightEdge", {0, 0}, {100, 0}, true, true},
    {"EndPastTheRightEdge", {0, 0}, {101, 0}, false, false},
    {"EndOnTheTopEdge", {0, 0}, {0, 25}, true, true},
    {"EndPastTheBottomEdge", {0, 0}, {0, -26}, false, false},
    {"PressOnTheSweetsEdge", {90, 0}, {0, 0}, true, true},
    {"PressPastTheSweetsEdge", {91, 0}, {0, 0}, false, true},
    {"PressOnTheOthersEdge", {-100, 0}, {0, 0}, false, true},
    {"PressPastTheOthersEdge", {101, 0}, {0, 0}, false, false},
    {"PressOnTheSweetsTop", {0, 20}, {0, 0}, true, true},
    {"PressPastTheSweetsTop", {0, 21}, {0, 0}, false, true},
    {"PressPastTheOthersBottom", {0, -26}, {0, 0}, false, false},
};

class LvupRectTest : public UiSceneTest,
                     public ::testing::WithParamInterface<std::tuple<Kind, RectCase>> {};

TEST_P(LvupRectTest, PressAndEndAreTestedEachAgainstItsOwnRectangle) {
  const Kind& kind = std::get<0>(GetParam());
  const RectCase& c = std::get<1>(GetParam());
  StartGame(WithLevel(kind, 1000, 1));
  Tap(kind.icon);
  engine().runFrames(kSettleFrames);
  engine().touchBegan(kButton + c.press);
  engine().touchEnded(kButton + c.end);
  const bool sweets = kind.levelKey == std::string("okashiLV");
  EXPECT_EQ(Stored(kind.levelKey), (sweets ? c.sweetsLevelUp : c.othersLevelUp) ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Places, LvupRectTest,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::ValuesIn(kRectCases)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

// The window's level and cost display, by level.
struct CostCase {
  int level;
  const char* levelFrame;     // sprite 16
  bool topPlaceShown;         // sprite 18, the cost's ten-thousands
  const char* costDigits[5];  // sprites 18..22 (the top place only when shown)
};

const CostCase kCostCases[] = {
    {1,
     "UI_Others_18_1.png",
     false,
     {nullptr, "UI_Others_18_1.png", "UI_Others_17_0.png", "UI_Others_17_0.png",
      "UI_Others_17_0.png"}},
    {2,
     "UI_Others_19_2.png",
     false,
     {nullptr, "UI_Others_23_6.png", "UI_Others_17_0.png", "UI_Others_17_0.png",
      "UI_Others_17_0.png"}},
    {3,
     "UI_Others_20_3.png",
     true,
     {"UI_Others_18_1.png", "UI_Others_19_2.png", "UI_Others_17_0.png", "UI_Others_17_0.png",
      "UI_Others_17_0.png"}},
    {4,
     "UI_Others_21_4.png",
     true,
     {"UI_Others_19_2.png", "UI_Others_21_4.png", "UI_Others_17_0.png", "UI_Others_17_0.png",
      "UI_Others_17_0.png"}},
};

class LvupCostTest : public UiSceneTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(LvupCostTest, ShowsTheLevelAndTheCostOfTheNext) {
  ShopStart start;
  start.okashiLV = GetParam().level;
  StartGame(start);
  CShop shop(gameMainPtr);  // loads the same stored money and levels
  COkashiWindow window(gameMainPtr, &shop);
  window.Init();
  window.OnSprite();
  window.Update(1.0f / 60.0f);
  auto frameOf = [&](int i) { return window.GetSprite(i)->getSpriteFrame(); };
  auto frame = [](const char* name) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  };
  EXPECT_EQ(frameOf(16), frame(GetParam().levelFrame));
  EXPECT_TRUE(window.GetSprite(15)->isVisible());
  EXPECT_EQ(window.GetSprite(18)->isVisible(), GetParam().topPlaceShown);
  for (int place = 0; place < 5; ++place) {
    if (GetParam().costDigits[place]) {
      EXPECT_EQ(frameOf(18 + place), frame(GetParam().costDigits[place])) << place;
    }
  }
  for (int j = 1; j <= 5; ++j) {
    const bool lit = frameOf(j + 3) == frame("UI_Others_14_star_on.png");
    EXPECT_EQ(lit, j <= GetParam().level) << j;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LvupCostTest, ::testing::ValuesIn(kCostCases),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// Icons driven directly, on a shop whose money the test changes between touches.
class LvupIconTest : public UiSceneTest {
 protected:
  void SetUp() override {
    StartGame({999, 1, 1, 1});
    shop = std::make_unique<CShop>(gameMainPtr);
  }
  void TearDown() override { shop.reset(); }

  template <class Icon>
  void Open(Icon& icon, engine::point at) {
    icon.OnTouch(at);
    for (int i = 0; i < kSettleFrames; ++i) icon.Update(1.0f / 60.0f);
  }

  std::unique_ptr<CShop> shop;
};

TEST_F(LvupIconTest, ToysArmWithoutTheMoneyButSweetsDoNot) {
  COkashiIcon sweets(gameMainPtr, shop.get());
  COmotyaIcon toys(gameMainPtr, shop.get());
  Open(sweets, {190, 170});
  Open(toys, {320, 170});
  for (CIconBase* icon : {static_cast<CIconBase*>(&sweets), static_cast<CIconBase*>(&toys)}) {
    icon->OnTouch(kButton);                              // 999 coins: refused
    icon->OnTouchEnded({kButton.x, kButton.y + 40.0f});  // ends off the button
  }
  shop->AddMoney(1);
  sweets.OnTouchEnded(kButton);
  toys.OnTouchEnded(kButton);
  EXPECT_EQ(shop->GetOkashiLV(), 1);
  EXPECT_EQ(shop->GetOmotyaLV(), 2);
  EXPECT_EQ(shop->GetMyMoney(), 0);
}

TEST_F(LvupIconTest, ClearingThePressWithoutALevelUpRestoresTheNormalFrame) {
  shop->AddMoney(1);
  CSouziIcon cleaning(gameMainPtr, shop.get());
  Open(cleaning, {450, 170});
  cleaning.OnTouch(kButton);
  cleaning.OnTouchEnded({kButton.x, kButton.y + 40.0f});  // armed, pressed frame
  ASSERT_EQ(Showing("UI_button_02_LVUPsouji_on.png").size(), 1u);
  shop->SubMoney(1);
  cleaning.OnTouchEnded(kButton);  // cleared, since 999 no longer covers the cost
  EXPECT_EQ(shop->GetSouziLV(), 1);
  EXPECT_TRUE(Showing("UI_button_02_LVUPsouji_on.png").empty());
}

}  // namespace
