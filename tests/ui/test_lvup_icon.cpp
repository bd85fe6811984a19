#include "ui/CLvupIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/CShop.h"
#include "ui/COkashiIcon.h"
#include "ui/COmotyaIcon.h"
#include "ui/CSouziIcon.h"
#include "window_scene.h"

namespace {

constexpr int kSettleFrames = 20;  // the board slides in within 13
constexpr engine::point kButton{350.0f, 470.0f};
constexpr engine::point kEmptyBoard{320.0f, 800.0f};  // on the open window, off every button

struct Kind {
  const char* name;
  engine::point icon;
  const char* levelKey;
  const char* button;
  const char* pressedButton;  // also the frame of the button's press glow
  const char* board;
  const char* title;
  std::unique_ptr<CWindow> (*makeWindow)(CGameMain* main, CShop* shop);
};

template <class Window>
std::unique_ptr<CWindow> Make(CGameMain* main, CShop* shop) {
  return std::make_unique<Window>(main, shop);
}

const Kind kKinds[] = {
    {"sweets",
     {190, 170},
     "okashiLV",
     "UI_button_03_LVUPokashi.png",
     "UI_button_03_LVUPokashi_on.png",
     "UI_BG_03_okashi.png",
     "UI_Others_02_okashi.png",
     Make<COkashiWindow>},
    {"toys",
     {320, 170},
     "omotyaLV",
     "UI_button_04_LVUPomocha.png",
     "UI_button_04_LVUPomocha_on.png",
     "UI_BG_04_omocha.png",
     "UI_Others_01_omocha.png",
     Make<COmotyaWindow>},
    {"cleaning",
     {450, 170},
     "souziLV",
     "UI_button_02_LVUPsouji.png",
     "UI_button_02_LVUPsouji_on.png",
     "UI_BG_02_souji.png",
     "UI_Others_03_souji.png",
     Make<CSouziWindow>},
};

// Sets only the level named by kind and leaves the other two at ShopStart's defaults. The literals
// are wrapped in std::string because == on two char pointers would compare addresses.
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
  // The board slides in, so the frames must run before kButton lies over the button.
  void OpenWindow(int money, int level) {
    StartGame(WithLevel(GetParam(), money, level));
    Tap(GetParam().icon);
    engine().runFrames(kSettleFrames);
  }
  int Level() { return Stored(GetParam().levelKey); }
};

TEST_P(LvupSceneTest, PressSavesBeforeTheChangeAndTheFirstMoveLevelsUp) {
  OpenWindow(1000, 1);
  EXPECT_EQ(OnlyShowing(GetParam().button)->getOpacity(), 255);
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
  EXPECT_EQ(Showing(GetParam().button).size(), 1u);
  // A glow over the button at its scale, and one over the second star mark (x 450 of the
  // five at 400 to 600) at its scale + 0.2.
  const std::vector<engine::Sprite*> glows = Glows(GetParam().pressedButton);
  ASSERT_EQ(glows.size(), 1u);
  EXPECT_EQ(glows[0]->getPosition(), kButton);
  EXPECT_EQ(glows[0]->getScaleX(), 1.0f);
  EXPECT_EQ(glows[0]->getScaleY(), 1.0f);
  const std::vector<engine::Sprite*> starGlows = Glows("UI_Others_14_star_on.png");
  ASSERT_EQ(starGlows.size(), 1u);
  EXPECT_EQ(starGlows[0]->getPosition(), engine::point(450.0f, 657.0f));
  EXPECT_FLOAT_EQ(starGlows[0]->getScaleX(), 1.2f);
  EXPECT_FLOAT_EQ(starGlows[0]->getScaleY(), 1.2f);
  engine().touchEnded(kButton);
  EXPECT_EQ(Level(), 2);

  ExpectGlowRunsOut(GetParam().pressedButton);
  EXPECT_EQ(Counter(), "0");  // the counter drops with the money at once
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

TEST_P(LvupSceneTest, WithIconTapsOffATapOnTheIconMakesNoWindow) {
  StartGame(WithLevel(GetParam(), 500, 1));
  game().OffIconCanTouch();
  Tap(GetParam().icon);
  EXPECT_TRUE(Showing(GetParam().board).empty());
  EXPECT_EQ(Plays(10), 0);
}

TEST_P(LvupSceneTest, ArmedButtonFiresOnALaterTouchThatMovesOntoIt) {
  OpenWindow(1000, 1);
  engine().touchBegan(kButton);
  engine().touchMoved({kButton.x, kButton.y + 40.0f});  // outside the 50-high end rectangle
  engine().touchEnded({kButton.x, kButton.y + 40.0f});
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Showing(GetParam().pressedButton).size(), 1u);

  gameMainPtr->CloseWindowAll();  // still armed, but no touch raises a level while closed
  engine().touchBegan(kEmptyBoard);
  engine().touchEnded(kButton);
  EXPECT_EQ(Level(), 1);
  Tap(GetParam().icon);
  engine().runFrames(kSettleFrames);
  EXPECT_EQ(Showing(GetParam().pressedButton).size(), 1u);

  engine().touchBegan(kEmptyBoard);
  EXPECT_EQ(Level(), 1);
  engine().touchMoved(kButton);
  EXPECT_EQ(Level(), 2);
  engine().touchEnded(kButton);
}

TEST_P(LvupSceneTest, TheLastLevelShowsLvMaxAndIgnoresTheWindow) {
  // The step from level 4 to 5 costs 24000, which leaves 30000 - 24000 = 6000.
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

  // At the last level a press gives neither the purchase nor the refusal sound, and the money
  // stays.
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
  const float x = GetParam().icon.x;
  EXPECT_EQ(OnlyShowing(iconFrame)->getPosition(), engine::point(x, 170.0f));
  EXPECT_EQ(OnlyShowing(iconFrame)->getGlobalZOrder(), 200.0f);
  Tap(GetParam().icon);
  Tap(GetParam().icon);  // an open icon does not open again
  EXPECT_EQ(Plays(10), 1);
  engine().runFrames(kSettleFrames);
  EXPECT_EQ(OnlyShowing(iconFrame)->getPosition(), engine::point(x, 195.0f));
  EXPECT_TRUE(OnlyShowing(GetParam().board)->isVisible());
  EXPECT_EQ(OnlyShowing(GetParam().title)->getPosition(), engine::point(120.0f, 880.0f));
  gameMainPtr->CloseWindowAll();
  EXPECT_FALSE(OnlyShowing(GetParam().board)->isVisible());
  engine().runFrames(1);
  EXPECT_EQ(OnlyShowing(iconFrame)->getPosition(), engine::point(x, 170.0f));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LvupSceneTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// The next level costs 1000 coins at level 1, 6000 at 2, 12000 at 3 and 24000 at 4: the
// money owned covers it at the price exactly and not one coin below.
struct PriceCase {
  const char* name;
  int level;
  int money;
  bool covered;
};

const PriceCase kPriceCases[] = {
    {"Level1At1000", 1, 1000, true},   {"Level1At999", 1, 999, false},
    {"Level2At6000", 2, 6000, true},   {"Level2At5999", 2, 5999, false},
    {"Level3At12000", 3, 12000, true}, {"Level3At11999", 3, 11999, false},
    {"Level4At24000", 4, 24000, true}, {"Level4At23999", 4, 23999, false},
};

class LvupPriceTest : public UiSceneTest,
                      public ::testing::WithParamInterface<std::tuple<Kind, PriceCase>> {};

TEST_P(LvupPriceTest, APressLevelsUpWhenTheMoneyCoversTheCostAndIsRefusedOtherwise) {
  const Kind& kind = std::get<0>(GetParam());
  const PriceCase& c = std::get<1>(GetParam());
  StartGame(WithLevel(kind, c.money, c.level));
  Tap(kind.icon);
  engine().runFrames(kSettleFrames);
  EXPECT_EQ(OnlyShowing(kind.button)->getOpacity(), c.covered ? 255 : 120);
  engine().touchBegan(kButton);
  engine().touchEnded(kButton);
  EXPECT_EQ(Plays(18), c.covered ? 1 : 0);
  EXPECT_EQ(Plays(11), c.covered ? 0 : 1);
  EXPECT_EQ(Stored(kind.levelKey), c.covered ? c.level + 1 : c.level);
  EXPECT_EQ(Stored("money"), c.covered ? 0 : c.money);
}

INSTANTIATE_TEST_SUITE_P(Prices, LvupPriceTest,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::ValuesIn(kPriceCases)),
                         (PairName<Kind, PriceCase>));

// Where a press and its end fall, as offsets from the 200 x 100 button's centre.
struct RectCase {
  const char* name;
  engine::point press;
  engine::point end;
  // The two flags differ only for a press between the two press rectangles: at 91 or -100 across,
  // or 21 up.
  bool sweetsLevelUp;
  bool othersLevelUp;  // toys and cleaning
};

// The sweets button takes a press within 0.9 x 0.4 of it (90 either way of its x, 20 of
// its y), the toys and cleaning buttons within 1.0 x 0.5 (100 and 25); every button takes
// the end within 1.0 x 0.5. Edges belong to the rectangle.
const RectCase kRectCases[] = {
    {"EndOnTheRightEdge", {0, 0}, {100, 0}, true, true},
    {"EndPastTheRightEdge", {0, 0}, {101, 0}, false, false},
    {"EndOnTheLeftEdge", {0, 0}, {-100, 0}, true, true},
    {"EndPastTheLeftEdge", {0, 0}, {-101, 0}, false, false},
    {"EndOnTheTopEdge", {0, 0}, {0, 25}, true, true},
    {"EndPastTheTopEdge", {0, 0}, {0, 26}, false, false},
    {"EndOnTheBottomEdge", {0, 0}, {0, -25}, true, true},
    {"EndPastTheBottomEdge", {0, 0}, {0, -26}, false, false},
    {"PressOnTheSweetsRightEdge", {90, 0}, {0, 0}, true, true},
    {"PressPastTheSweetsRightEdge", {91, 0}, {0, 0}, false, true},
    {"PressOnTheOthersRightEdge", {100, 0}, {0, 0}, false, true},
    {"PressPastTheOthersRightEdge", {101, 0}, {0, 0}, false, false},
    {"PressOnTheSweetsLeftEdge", {-90, 0}, {0, 0}, true, true},
    {"PressPastTheSweetsLeftEdge", {-91, 0}, {0, 0}, false, true},
    {"PressOnTheOthersLeftEdge", {-100, 0}, {0, 0}, false, true},
    {"PressPastTheOthersLeftEdge", {-101, 0}, {0, 0}, false, false},
    {"PressOnTheSweetsTopEdge", {0, 20}, {0, 0}, true, true},
    {"PressPastTheSweetsTopEdge", {0, 21}, {0, 0}, false, true},
    {"PressOnTheOthersTopEdge", {0, 25}, {0, 0}, false, true},
    {"PressPastTheOthersTopEdge", {0, 26}, {0, 0}, false, false},
    {"PressOnTheSweetsBottomEdge", {0, -20}, {0, 0}, true, true},
    {"PressPastTheSweetsBottomEdge", {0, -21}, {0, 0}, false, true},
    {"PressOnTheOthersBottomEdge", {0, -25}, {0, 0}, false, true},
    {"PressPastTheOthersBottomEdge", {0, -26}, {0, 0}, false, false},
};

class LvupRectTest : public UiSceneTest,
                     public ::testing::WithParamInterface<std::tuple<Kind, RectCase>> {};

// Every pair starts a fresh game with the money for exactly one purchase, so the level ends at 2
// or stays at 1. No move is sent, which leaves the purchase to the lift.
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
                         (PairName<Kind, RectCase>));

// A window of each kind on a shop of its own.
class LvupWindowTest : public WindowSceneTest, public ::testing::WithParamInterface<Kind> {
 protected:
  std::unique_ptr<CWindow> MakeWindow(CGameMain* main, CShop* shopModel) override {
    return GetParam().makeWindow(main, shopModel);
  }
};

TEST_P(LvupWindowTest, InitMakesTwentySixHiddenSpritesInPlace) {
  const Kind& k = GetParam();
  ExpectMade({{0, 0, "UI_BG_14_shiireBG.png", 320, 0, 568, 100},
              {1, 1, k.button, 350, 0, 470, 200},
              {2, 2, k.board, 890, 0, 568, 150},
              {3, 3, k.title, -300, 0, 880, 150},
              {4, 8, "UI_Others_15_star_off.png", 380, 50, 657, 200},
              {9, 14, "UI_Others_17_0.png", 30, 25, 850, 200},
              {15, 15, "UI_Infomation_04_LV.png", 20, 0, 850, 200},
              {16, 16, "UI_Others_18_1.png", 20, 0, 850, 200},
              {17, 22, "UI_Others_16_coin.png", 20, 0, 850, 200},
              {23, 23, "UI_Others_09_light03_on.png", 320, 0, 1006, 101},
              {24, 24, "UI_Others_11_light04_on.png", 450, 0, 1006, 101},
              {25, 25, "UI_Others_13_light05_on.png", 580, 0, 1006, 101}},
             23);
}

// From a speed of 10 growing by 1.2 a frame, the plate comes to rest at x 120 on the 12th
// frame and the board at the centre on the 13th; the money owned is lined up under the
// plate; the lamps swing with 18 degrees decaying by 0.98 after each lamp. A closing puts
// everything back, so the next opening replays it all.
TEST_P(LvupWindowTest, OpeningSlidesInStopsAndReplaysAfterAClosing) {
  shop->AddMoney(734);  // 1234 owned, 500 displayed
  for (int opening = 0; opening < 2; ++opening) {
    window->OnSprite();
    Frames(1);
    EXPECT_EQ(At(3)->getPosition(), engine::point(-290.0f, 880.0f));
    EXPECT_EQ(At(2)->getPosition(), engine::point(880.0f, 568.0f));
    EXPECT_EQ(At(1)->getPosition(), engine::point(910.0f, 470.0f));
    for (int lamp = 23; lamp <= 25; ++lamp) EXPECT_EQ(At(lamp)->getRotation(), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(At(3)->getPositionX(), -278.0f);
    EXPECT_FLOAT_EQ(At(2)->getPositionX(), 868.0f);
    // sin(0.2 - 0.02 j) x 18 x 0.98^(3 + j)
    EXPECT_NEAR(At(23)->getRotation(), 3.3657f, 1e-3f);
    EXPECT_NEAR(At(24)->getRotation(), 2.9724f, 1e-3f);
    EXPECT_NEAR(At(25)->getRotation(), 2.5922f, 1e-3f);
    Frames(9);
    EXPECT_NEAR(At(3)->getPositionX(), 21.50f, 0.01f);
    Frames(1);
    EXPECT_EQ(At(3)->getPosition(), engine::point(120.0f, 880.0f));
    EXPECT_NEAR(At(2)->getPositionX(), 494.19f, 0.01f);
    Frames(1);
    EXPECT_EQ(At(2)->getPosition(), engine::point(320.0f, 568.0f));
    EXPECT_EQ(At(1)->getPosition(), engine::point(350.0f, 470.0f));
    Frames(600);  // the parked speed keeps them at rest however long the window stays open
    EXPECT_EQ(At(3)->getPosition(), engine::point(120.0f, 880.0f));
    EXPECT_EQ(At(2)->getPosition(), engine::point(320.0f, 568.0f));
    EXPECT_EQ(MoneyUnderThePlate(), "1234");

    window->OffSprite();
    Frames(1);
    EXPECT_EQ(At(3)->getPosition(), engine::point(-300.0f, 880.0f));
    EXPECT_EQ(At(2)->getPosition(), engine::point(890.0f, 568.0f));
  }
}

// Level 1: star 1 is the first of the five marks that share the pulse counter, so it
// pulses at the counter's multiples of 5: it grows by 0.01 for 12 frames (counter 0 to
// 55), shrinks by 0.02 for 6 (60 to 85), is set to 1 at 90, rests until the counter passes
// 600 on the 122nd frame and grows again from the 123rd.
TEST_P(LvupWindowTest, LitStarsPulseOnTheSharedCounter) {
  window->OnSprite();
  Frames(12);
  EXPECT_NEAR(At(4)->getScale(), 1.12f, 1e-4f);
  Frames(1);
  EXPECT_NEAR(At(4)->getScale(), 1.10f, 1e-4f);
  Frames(5);
  EXPECT_NEAR(At(4)->getScale(), 1.00f, 1e-4f);
  Frames(1);
  EXPECT_EQ(At(4)->getScale(), 1.0f);
  for (int frame = 20; frame <= 122; ++frame) {
    Frames(1);
    ASSERT_EQ(At(4)->getScale(), 1.0f) << frame;
  }
  Frames(1);
  EXPECT_FLOAT_EQ(At(4)->getScale(), 1.01f);
  EXPECT_EQ(At(5)->getScale(), 1.0f);  // unlit marks do not pulse

  // Level 2 from the 124th frame: star 1 sees 10, 15, ... and is set to 1 at 90 on the
  // 140th; star 2 sees the counter one later, so it is the one to see 601, past 600, on the
  // 242nd and to restart the counter there: star 1 grows again on the 243rd.
  shop->OkashiLvup();
  shop->OmotyaLvup();
  shop->SouziLvup();
  Frames(17);
  for (int frame = 141; frame <= 242; ++frame) {
    Frames(1);
    ASSERT_EQ(At(4)->getScale(), 1.0f) << frame;
  }
  Frames(1);
  EXPECT_FLOAT_EQ(At(4)->getScale(), 1.01f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LvupWindowTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// The window's level and cost display, by level, on the board at rest at the centre.
struct CostCase {
  int level;
  const char* number;     // sprite 16: the level digit or the LV MAX image
  float numberX;          // the label (sprite 15) stands 40 to its left when shown
  const char* places[6];  // sprites 17 (coin mark) to 22; null: hidden
  float firstPlaceX;      // of sprite 17, the others 30 apart
};

const char* const kCoin = "UI_Others_16_coin.png";
const char* const k0 = "UI_Others_17_0.png";

const CostCase kCostCases[] = {
    {1, "UI_Others_18_1.png", 610, {kCoin, nullptr, "UI_Others_18_1.png", k0, k0, k0}, 460},
    {2, "UI_Others_19_2.png", 610, {kCoin, nullptr, "UI_Others_23_6.png", k0, k0, k0}, 460},
    {3,
     "UI_Others_20_3.png",
     610,
     {kCoin, "UI_Others_18_1.png", "UI_Others_19_2.png", k0, k0, k0},
     460},
    {4,
     "UI_Others_21_4.png",
     610,
     {kCoin, "UI_Others_19_2.png", "UI_Others_21_4.png", k0, k0, k0},
     460},
    {5,
     "UI_Infomation_03_LVMAX.png",
     550,
     {nullptr, nullptr, nullptr, "UI_Infomation_06_moneyMax.png", nullptr, nullptr},
     450},
};

class LvupCostTest : public UiSceneTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(LvupCostTest, ShowsTheLevelAndTheCostOfTheNext) {
  const CostCase& c = GetParam();
  ShopStart start;
  start.okashiLV = c.level;
  StartGame(start);
  CShop shop(gameMainPtr);  // loads the same stored money and levels
  COkashiWindow window(gameMainPtr, &shop);
  window.Init();
  window.OnSprite();
  for (int i = 0; i < kSettleFrames; ++i) window.Update(1.0f / 60.0f);
  auto frameOf = [&](int i) { return window.GetSprite(i)->getSpriteFrame(); };
  auto frame = [](const char* name) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  };
  EXPECT_EQ(frameOf(16), frame(c.number));
  EXPECT_EQ(window.GetSprite(16)->getPosition(), engine::point(c.numberX, 735.0f));
  EXPECT_EQ(window.GetSprite(15)->isVisible(), c.level < 5);
  if (c.level < 5) {
    EXPECT_EQ(window.GetSprite(15)->getPosition(), engine::point(570.0f, 735.0f));
  }
  for (int place = 0; place < 6; ++place) {
    engine::Sprite* s = window.GetSprite(17 + place);
    EXPECT_EQ(s->isVisible(), c.places[place] != nullptr) << place;
    if (c.places[place]) {
      EXPECT_EQ(frameOf(17 + place), frame(c.places[place])) << place;
    }
    EXPECT_EQ(s->getPosition(), engine::point(c.firstPlaceX + 30.0f * place, 578.0f)) << place;
  }
  for (int j = 1; j <= 5; ++j) {
    const bool lit = frameOf(j + 3) == frame("UI_Others_14_star_on.png");
    EXPECT_EQ(lit, j <= c.level) << j;
    EXPECT_EQ(window.GetSprite(j + 3)->getPosition(), engine::point(350.0f + 50.0f * j, 657.0f));
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LvupCostTest, ::testing::ValuesIn(kCostCases),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// Icons driven directly, on a shop whose money the test changes between touches.
class LvupIconTest : public UiSceneTest {
 protected:
  // The game must start first, because the shop takes gameMainPtr and loads the stored money. 999
  // is one coin short of the first level-up.
  void SetUp() override {
    StartGame({999, 1, 1, 1});
    shop = std::make_unique<CShop>(gameMainPtr);
  }
  void TearDown() override { shop.reset(); }

  // The engine runs no frames in these tests, so the window is slid in by calling Update for the
  // settle frames.
  template <class Icon>
  void Open(Icon& icon, engine::point at) {
    icon.OnTouch(at);
    for (int i = 0; i < kSettleFrames; ++i) icon.Update(1.0f / 60.0f);
  }

  // The icons get a raw pointer to it; they are locals of the test body and so are gone before
  // TearDown releases it.
  std::unique_ptr<CShop> shop;
};

TEST_F(LvupIconTest, ToysAndCleaningArmWithoutTheMoneyButSweetsDoNot) {
  COkashiIcon sweets(gameMainPtr, shop.get());
  COmotyaIcon toys(gameMainPtr, shop.get());
  CSouziIcon cleaning(gameMainPtr, shop.get());
  Open(sweets, {190, 170});
  Open(toys, {320, 170});
  Open(cleaning, {450, 170});
  for (CIconBase* icon : std::initializer_list<CIconBase*>{&sweets, &toys, &cleaning}) {
    icon->OnTouch(kButton);                              // 999 coins: refused
    icon->OnTouchEnded({kButton.x, kButton.y + 40.0f});  // ends off the button
  }
  shop->AddMoney(1001);  // 2000 owned, 999 still displayed
  sweets.OnTouchEnded(kButton);
  toys.OnTouchEnded(kButton);
  cleaning.OnTouchEnded(kButton);
  EXPECT_EQ(shop->GetOkashiLV(), 1);
  EXPECT_EQ(shop->GetOmotyaLV(), 2);
  EXPECT_EQ(shop->GetSouziLV(), 2);
  EXPECT_EQ(shop->GetMyMoney(), 0);
  EXPECT_EQ(shop->GetDummyMoney(), 999 - 2000);  // each payment lowers it by the full cost
}

// Arms with 1000 coins, lifts off the button, then takes a coin away: the next lift on the button
// finds 999, buys nothing and drops the press, which shows as the normal frame.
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
