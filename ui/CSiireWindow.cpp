/*
 * Slides the title plate and plan board in, carries the buy buttons and money digits along, and
 * swings the lamps above. Init must run once before anything is shown; until then ShowForMoney and
 * Update return at once. ShowForMoney sets the look for the money at opening, and Update then
 * animates it each frame. Hiding the plate makes Update rewind the animation, so the next opening
 * starts from the beginning.
 */
#include "ui/CSiireWindow.h"

#include <algorithm>

#include "core/CGameMain.h"
#include "core/CShop.h"
#include "core/Common.h"

namespace {

// Sprite order: backdrop 0, buy buttons 1-5, star 6, board 7, plate 8, money digits 9-14, lamps
// 15-19. The loops and the header's constants rely on it.
constexpr int kSpriteCount = 20;
constexpr int kBackdrop = 0;
constexpr int kStar = 6;  // never shown
constexpr int kPlate = 8;
constexpr int kFirstLamp = 15;

constexpr float kStartSpeed = 10.0f;  // units per frame
constexpr float kSpeedGrowth = 1.2f;  // per frame
constexpr float kStartSwing = 18.0f;  // degrees
constexpr float kSwingDecay = 0.99f;  // per lamp
constexpr int kThrobFrames = 30;
constexpr float kThrobSmall = 0.99f;
constexpr float kThrobLarge = 1.01f;
constexpr std::uint8_t kBright = 255;
constexpr std::uint8_t kDimmed = 120;

const engine::point kPlateStart{-300.0f, 880.0f};
const engine::point kPlateTarget{130.0f, 880.0f};
const engine::point kPlateRest{120.0f, 880.0f};
const engine::point kBoardStart{740.0f, 568.0f};
constexpr float kButtonSpacing = 127.0f;  // buy buttons on the sliding board
constexpr float kButtonLeftOfBoard = 375.0f;
constexpr float kButtonOnBoardY = 460.0f;

// By the number of affordable plans, 1 to 5.
const char* const kBoardFrames[CSiireWindow::kPlanCount] = {
    "UI_BG_09_shiire1.png", "UI_BG_08_shiire2.png", "UI_BG_07_shiire3.png", "UI_BG_06_shiire4.png",
    "UI_BG_05_shiire5.png"};
const char* const kLampLit[CSiireWindow::kPlanCount] = {
    "UI_Others_05_light01_on.png", "UI_Others_07_light02_on.png", "UI_Others_09_light03_on.png",
    "UI_Others_11_light04_on.png", "UI_Others_13_light05_on.png"};
const char* const kLampUnlit[CSiireWindow::kPlanCount] = {
    "UI_Others_06_light01_off.png", "UI_Others_08_light02_off.png", "UI_Others_10_light03_off.png",
    "UI_Others_12_light04_off.png", "UI_Others_14_light05_off.png"};

// Phase of the affordable buttons' throb.
bool isUp = false;

// Plans count from 1 and the price table from 0; having exactly the price is enough.
bool Affordable(int money, int plan) {
  return money >= siirePrice[plan - 1];
}

}  // namespace

CSiireWindow::CSiireWindow(CGameMain* main, CShop* shopModel) : gameMain(main) {
  windowKind = 2;
  shop = shopModel;
  isSpriteCreate = false;
}

// Each call appends another full set of sprites, so callers check GetIsSpriteCreate first.
void CSiireWindow::Init() {
  BuildSprites(
      kSpriteCount, kFirstLamp,
      [](int i) -> SpriteSetup {
        // The tests run from low to high index and the first match wins, so their order matters: i
        // <= kPlanCount means the buttons only because 0 is already taken.
        if (i == kBackdrop) return {"UI_BG_14_shiireBG.png", screenCenter, 100.0f};
        if (i <= kPlanCount) return {"UI_button_05_buy.png", {130.0f * i - 65.0f, 450.0f}, 155.0f};
        if (i == kStar) return {"UI_Others_15_star_off.png", {300.0f, 560.0f}, 160.0f};
        if (i == kBoard) return {kBoardFrames[kPlanCount - 1], kBoardStart, 150.0f};
        if (i == kPlate) return {"UI_Others_04_shiire.png", kPlateStart, 150.0f};
        if (i < kFirstLamp)
          return {"UI_Others_17_0.png", {25.0f * (i - kMoneyFirstSprite) + 30.0f, 850.0f}, 200.0f};
        return {kLampUnlit[i - kFirstLamp], {130.0f * (i - kFirstLamp) + 60.0f, 1006.0f}, 101.0f};
      },
      gameMain);
  isSpriteCreate = true;
  moveSpeed = kStartSpeed;
  animCount = 0;
  swingPower = kStartSwing;
}

void CSiireWindow::ShowForMoney(int money) {
  if (!isSpriteCreate) return;
  int affordable = 0;
  for (int plan = 1; plan <= kPlanCount; ++plan) {
    const bool can = Affordable(money, plan);
    affordable += can ? 1 : 0;
    // The opacity also serves as a flag: Update throbs just the buttons that are exactly kBright.
    sprites[kFirstButton + plan - 1]->setOpacity(can ? kBright : kDimmed);
  }
  // No affordable plan and one affordable plan both give the first board; five give the last.
  sprites[kBoard]->setSpriteFrame(kBoardFrames[std::max(affordable, 1) - 1]);
  for (int i : {kBoard, kBackdrop, kPlate}) sprites[i]->setVisible(true);
  for (int i = kMoneyFirstSprite; i < kSpriteCount; ++i) sprites[i]->setVisible(true);
  for (int plan = 1; plan <= kPlanCount; ++plan) sprites[kFirstButton + plan - 1]->setVisible(true);
}

void CSiireWindow::Update(float) {
  if (!isSpriteCreate) return;
  engine::Sprite* plate = sprites[kPlate];
  engine::Sprite* board = sprites[kBoard];
  // A hidden plate means the window is closed.
  if (!plate->isVisible()) {
    plate->setPosition(kPlateStart);
    board->setPosition(kBoardStart);
    moveSpeed = kStartSpeed;
    animCount = 0;
    swingPower = kStartSwing;
    return;
  }
  // Landing stops the board as well, because a speed of zero stays zero when multiplied; the board
  // must have arrived by then. From -300 at speed 10, growing by 1.2, the plate lands on its 12th
  // step.
  if (SlideStep(plate, kPlateTarget, kPlateRest)) moveSpeed = 0.0f;
  moveSpeed *= kSpeedGrowth;
  DrawMoneyOnPlate(plate);
  // The phase flips on frame 0 and then every 30 frames, so a full throb takes 60.
  if (animCount % kThrobFrames == 0) isUp = !isUp;
  for (int plan = 1; plan <= kPlanCount; ++plan) {
    engine::Sprite* button = sprites[kFirstButton + plan - 1];
    button->setScale(button->getOpacity() == kBright ? (isUp ? kThrobSmall : kThrobLarge) : 1.0f);
  }
  if (board->isVisible()) {
    SlideStep(board, screenCenter, screenCenter);
    // The buttons follow the board: with it at x 740, plan 1 sits at 127 + 740 - 375 = 492 and
    // plan 5 at 1000.
    for (int plan = 1; plan <= kPlanCount; ++plan)
      sprites[kFirstButton + plan - 1]->setPosition(
          kButtonSpacing * static_cast<float>(plan) + board->getPositionX() - kButtonLeftOfBoard,
          kButtonOnBoardY);
  }
  SwingLamps(kFirstLamp, kPlanCount, animCount, kSwingDecay);
  ++animCount;
  // The lamps follow the current money each frame, whereas button brightness and board tier stay
  // as set at opening.
  const int money = shop->GetMyMoney();
  for (int plan = 1; plan <= kPlanCount; ++plan)
    sprites[kFirstLamp + plan - 1]->setSpriteFrame(Affordable(money, plan) ? kLampLit[plan - 1]
                                                                           : kLampUnlit[plan - 1]);
}
