/*
 * Init builds the sprites, and Update then animates them by index. The plate slides in from the
 * left and the board from the right with one shared moveSpeed, and the board's x carries the
 * button, level, cost and stars along. While plate and board are hidden, their places, the speed
 * and the lamp swing are reset, so the next opening plays from the start. Level and cost are read
 * afresh each frame, so a bought level shows without a call from outside.
 */
#include "ui/CLvupWindow.h"

#include <algorithm>

#include "core/CGameMain.h"
#include "core/CShop.h"
#include "core/Common.h"
#include "ui/LvupTraits.h"
#include "ui/UiSteps.h"

namespace {

constexpr int kSpriteCount = 26;
constexpr int kBoard = 2;
constexpr int kPlate = 3;
constexpr int kStarCount = 5;
constexpr int kLevelLabel = 15;
constexpr int kLevelNumber = 16;
constexpr int kCoinMark = 17;  // the cost's digits follow it: 18 (ten-thousands) to 22
constexpr int kCostPlaceCount = 5;
constexpr int kFirstLamp = 23;
constexpr int kLampCount = 3;

constexpr float kStartSpeed = 10.0f;  // units per frame
constexpr float kSpeedGrowth = 1.2f;  // per frame
constexpr float kStartSwing = 18.0f;  // degrees
constexpr float kSwingDecay = 0.98f;  // per lamp
constexpr int kPulseGrowUntil = 60;   // pulse counter steps (five per frame)
constexpr int kPulseShrinkUntil = 90;
constexpr int kPulseRestart = 600;
constexpr float kPulseGrow = 0.01f;  // scale per step
constexpr float kPulseShrink = 0.02f;

const engine::point kPlateStart{-300.0f, 880.0f};
const engine::point kPlateTarget{130.0f, 880.0f};
const engine::point kPlateRest{120.0f, 880.0f};
const engine::point kBoardStart{890.0f, 568.0f};
constexpr float kLevelY = 735.0f;
constexpr float kCostY = 578.0f;
constexpr float kStarY = 657.0f;
// Offsets from the sliding board's centre x.
constexpr float kButtonOnBoard = 30.0f;
constexpr float kLevelLabelOnBoard = 250.0f;
constexpr float kLevelNumberOnBoard = 290.0f;
constexpr float kLvMaxOnBoard = 230.0f;
constexpr float kCostOnBoard = 140.0f;  // the coin mark, then the digits
constexpr float kMaxCostOnBoard = 130.0f;
constexpr float kCostSpacing = 30.0f;
constexpr float kStarOnBoard = 80.0f;
constexpr float kStarSpacing = 50.0f;

const char* const kLampFrames[kLampCount] = {
    "UI_Others_09_light03_on.png", "UI_Others_11_light04_on.png", "UI_Others_13_light05_on.png"};

}  // namespace

CLvupWindow::CLvupWindow(CGameMain* main, CShop* shopModel, LvupKind kind)
    : traits(LvupTraitsOf(kind)), gameMain(main) {
  windowKind = traits.iconType;
  shop = shopModel;
  isSpriteCreate = false;
  animCount = 0;
}

int CLvupWindow::Level() const {
  // The clamp keeps the level usable as an index for the price, the digit frame and the stars.
  return std::clamp(traits.level(*shop), 1, kMaxLevel);
}

void CLvupWindow::Init() {
  BuildSprites(
      kSpriteCount, kFirstLamp,
      [this](int i) -> SpriteSetup {
        if (i == 0) return {"UI_BG_14_shiireBG.png", screenCenter, 100.0f};
        if (i == kButton) return {traits.buttonFrame, buttonPos, 200.0f};
        if (i == kBoard) return {traits.boardFrame, kBoardStart, 150.0f};
        if (i == kPlate) return {traits.titleFrame, kPlateStart, 150.0f};
        // The tests with an upper bound rely on their rising order: each would also accept any
        // lower index not taken above it.
        if (i < kFirstStar + kStarCount)
          return {"UI_Others_15_star_off.png", {50.0f * (i - kFirstStar) + 380.0f, kStarY}, 200.0f};
        if (i < kMoneyFirstSprite + uisteps::kDigitPlaces)
          return {"UI_Others_17_0.png", {25.0f * (i - kMoneyFirstSprite) + 30.0f, 850.0f}, 200.0f};
        if (i == kLevelLabel) return {"UI_Infomation_04_LV.png", {20.0f, 850.0f}, 200.0f};
        if (i == kLevelNumber) return {"UI_Others_18_1.png", {20.0f, 850.0f}, 200.0f};
        // Takes 17 to 22: the cost digits start with the coin's frame and get their numbers in
        // UpdateLevelAndCost.
        if (i < kFirstLamp) return {"UI_Others_16_coin.png", {20.0f, 850.0f}, 200.0f};
        return {kLampFrames[i - kFirstLamp], {130.0f * (i - kFirstLamp) + 320.0f, 1006.0f}, 101.0f};
      },
      gameMain);
  swingCount = 0;
  swingPower = kStartSwing;
  moveSpeed = kStartSpeed;
  isSpriteCreate = true;
}

void CLvupWindow::Update(float) {
  if (!isSpriteCreate) return;
  UpdatePlate();
  UpdateBoard();
  // The speed grows from 10 to 12 to 14.4 and so on. Once the board's arrival has set it to 0, the
  // multiplication keeps it at 0 until the plate is hidden.
  moveSpeed = sprites[kPlate]->isVisible() ? moveSpeed * kSpeedGrowth : kStartSpeed;
}

void CLvupWindow::UpdatePlate() {
  engine::Sprite* plate = sprites[kPlate];
  if (!plate->isVisible()) {
    plate->setPosition(kPlateStart);
    return;
  }
  SlideStep(plate, kPlateTarget, kPlateRest);
  DrawMoneyOnPlate(plate);
}

void CLvupWindow::UpdateBoard() {
  engine::Sprite* board = sprites[kBoard];
  if (!board->isVisible()) {
    board->setPosition(kBoardStart);
    swingPower = kStartSwing;
    swingCount = 0;
    return;
  }
  if (SlideStep(board, screenCenter, screenCenter)) moveSpeed = 0.0f;
  const float boardX = board->getPositionX();
  // Placed after the slide step, from the board's new x, so the button does not lag a frame
  // behind.
  sprites[kButton]->setPosition(boardX + kButtonOnBoard, buttonPos.y);
  const int level = Level();
  UpdateLevelAndCost(boardX, level);
  UpdateStars(boardX, level);
  SwingLamps(kFirstLamp, kLampCount, swingCount, kSwingDecay);
  ++swingCount;
}

void CLvupWindow::UpdateLevelAndCost(float boardX, int level) {
  engine::Sprite* label = sprites[kLevelLabel];
  engine::Sprite* number = sprites[kLevelNumber];
  if (level < kMaxLevel) {
    label->setPosition(boardX + kLevelLabelOnBoard, kLevelY);
    number->setPosition(boardX + kLevelNumberOnBoard, kLevelY);
    number->setSpriteFrame(NumTexture[level]);
    // The cost in places 18 (ten-thousands) to 22 (units); the top place only when used.
    int cost = lvupPrice[level];
    // Digits come off from the units end. 3500 puts 0, 0, 5, 3 in sprites 22 to 19 and leaves 0,
    // which hides sprite 18; 12000 leaves 1 and shows it. Lower places keep their zeros, so 500
    // would read 0500.
    for (int place = kCostPlaceCount - 1; place >= 0; --place) {
      engine::Sprite* digit = sprites[kCoinMark + 1 + place];
      const bool used = place > 0 || cost > 0;
      if (used) digit->setSpriteFrame(NumTexture[cost % 10]);
      if (place == 0) digit->setVisible(used);
      cost /= 10;
    }
    for (int i = 0; i <= kCostPlaceCount; ++i)
      sprites[kCoinMark + i]->setPosition(boardX + kCostOnBoard + kCostSpacing * i, kCostY);
    return;
  }
  label->setVisible(false);
  number->setSpriteFrame("UI_Infomation_03_LVMAX.png");
  number->setPosition(boardX + kLvMaxOnBoard, kLevelY);
  // The last level has no price. Sprite 20 alone shows the frame for it, at boardX + 130 + 90, and
  // the coin mark and the other digits are hidden.
  for (int i : {0, 5, 4, 2, 1}) sprites[kCoinMark + i]->setVisible(false);
  sprites[kCoinMark + 3]->setSpriteFrame("UI_Infomation_06_moneyMax.png");
  for (int i = 0; i <= kCostPlaceCount; ++i)
    sprites[kCoinMark + i]->setPosition(boardX + kMaxCostOnBoard + kCostSpacing * i, kCostY);
}

void CLvupWindow::UpdateStars(float boardX, int level) {
  for (int j = 1; j <= kStarCount; ++j) {
    engine::Sprite* star = sprites[kFirstStar + j - 1];
    star->setPosition(boardX + kStarOnBoard + kStarSpacing * (j - 1), kStarY);
    if (j <= level) star->setSpriteFrame("UI_Others_14_star_on.png");
  }
  // One counter for the five marks, advanced once per mark.
  for (int j = 1; j <= kStarCount; ++j) {
    // Unlit stars advance the counter too, so its pace does not depend on the level. In the first
    // round a lit star meets 12 counts below 60 and 6 from 60 to 89, so it grows by 12 x 0.01 =
    // 0.12 and shrinks by 6 x 0.02 = 0.12.
    if (j <= level) {
      engine::Sprite* star = sprites[kFirstStar + j - 1];
      float s = star->getScale();
      if (animCount < kPulseGrowUntil) {
        s += kPulseGrow;
      } else if (animCount < kPulseShrinkUntil) {
        s -= kPulseShrink;
      }
      if (animCount == kPulseShrinkUntil) s = 1.0f;
      // The pulse rests from 91 to 600, about 100 frames, before it starts over.
      if (animCount > kPulseRestart) animCount = 0;
      star->setScale(s);
    }
    ++animCount;
  }
}
