/*
 * Turns a press and a lift into one bought level. OnTouch opens the window or, on its button, sets
 * isPressed; OnTouchEnded asks CanLevelUp once more, then pays and raises the level. The button
 * and stars belong to the window and are reached by CLvupWindow's indices, so the window must be
 * initialised before they are used.
 */
#include "ui/CLvupIcon.h"

#include <algorithm>

#include "core/CEffect.h"
#include "core/CGameMain.h"
#include "core/CShop.h"
#include "core/Common.h"
#include "core/GameManager.h"
#include "ui/LvupTraits.h"
#include "ui/UiSteps.h"

namespace {

constexpr float kEndRateBonus = 0.1f;  // the end-of-touch rectangle is this much larger
constexpr float kStarGlowGrowth = 0.2f;
constexpr std::uint8_t kBright = 255;
constexpr std::uint8_t kDimmed = 120;
constexpr int kOpenSound = 10;
constexpr int kShortSound = 11;
constexpr int kPressSound = 18;

}  // namespace

// lvupWindow must not be null: the touch handlers and Update use it without a test.
CLvupIcon::CLvupIcon(CGameMain* main, CShop* shopModel, LvupKind kind,
                     std::unique_ptr<CWindow> lvupWindow)
    : traits(LvupTraitsOf(kind)) {
  window = std::move(lvupWindow);
  iconType = traits.iconType;
  isOpen = false;
  shop = shopModel;
  MakeBarSprite(main, traits.iconFrame, traits.iconX);
}

int CLvupIcon::Level() const {
  return std::clamp(traits.level(*shop), 1, maxLevel);
}

bool CLvupIcon::CanLevelUp() const {
  const int level = Level();
  // The price is looked up by the current level: at level 2, lvupPrice[2] pays for level 3.
  // Testing the level first keeps the last level from reading a price.
  return level < maxLevel && shop->GetMyMoney() >= lvupPrice[level];
}

void CLvupIcon::OnTouch(engine::point p) {
  GameManager* gm = GameManager::GetInstance();
  if (!gm->GetIconCanTouch() || !gm->GetIsGameMain()) return;
  if (!window->GetIsSpriteCreate()) window->Init();
  if (getIconSpriteRect().containsPoint(p) && !isOpen) {
    RaiseOnBar();
    isOpen = true;
    window->OnSprite();
    uisteps::PlaySound(kOpenSound);
    return;
  }
  if (!isOpen || Level() >= maxLevel) return;
  window->OnTouch(p);
  engine::Sprite* button = window->GetSprite(CLvupWindow::kButton);
  if (!GameManager::GetSpriteRect(button, traits.pressRateW, traits.pressRateH).containsPoint(p))
    return;
  if (!CanLevelUp()) {
    uisteps::PlaySound(kShortSound);
    // A press armed without enough money can still buy if the money has come in by the lift.
    if (traits.armsWhenShort) isPressed = true;
    return;
  }
  isPressed = true;
  button->setSpriteFrame(traits.buttonPressedFrame);
  uisteps::PlaySound(kPressSound);
  SaveAtPress();
}

void CLvupIcon::OnTouchEnded(engine::point p) {
  if (!window->GetIsSpriteCreate() || !isOpen) return;
  if (!isPressed || Level() >= maxLevel) return;
  engine::Sprite* button = window->GetSprite(CLvupWindow::kButton);
  // With the base's hitRate this is 1.0 x 0.5 of the button.
  const engine::Rect end =
      GameManager::GetSpriteRect(button, hitRate.x + kEndRateBonus, hitRate.y + kEndRateBonus);
  if (!end.containsPoint(p)) return;
  if (CanLevelUp()) LevelUp();
  Disarm();
}

void CLvupIcon::LevelUp() {
  engine::Sprite* button = window->GetSprite(CLvupWindow::kButton);
  // Read before raise, which changes Level(). The star index below uses the new level, so reaching
  // level 3 puts the glow on the third star.
  const int cost = lvupPrice[Level()];
  button->setSpriteFrame(traits.buttonFrame);
  shop->SubMoney(cost);
  shop->AddDummyMoney(-cost);
  traits.raise(*shop);
  AddGlow(traits.glow, button);
  engine::Sprite* star = window->GetSprite(CLvupWindow::kFirstStar + Level() - 1);
  AddEffect(new CIconTouchEffect(CIconTouchEffect::TEXTURE_STAR,
                                 star->getScaleX() + kStarGlowGrowth,
                                 star->getScaleY() + kStarGlowGrowth, star->getPosition()));
}

void CLvupIcon::Disarm() {
  isPressed = false;
  window->GetSprite(CLvupWindow::kButton)->setSpriteFrame(traits.buttonFrame);
}

void CLvupIcon::Update(float dt) {
  if (isOpen && window->GetIsSpriteCreate())
    window->GetSprite(CLvupWindow::kButton)->setOpacity(CanLevelUp() ? kBright : kDimmed);
  // Runs while closed too, so that the window can put its hidden plate and board back at their
  // start.
  window->Update(dt);
  EffectUpdate();
  RestOnBarUnlessOpen();
}
