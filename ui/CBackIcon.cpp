/*
 * Slides a back button in from the left and closes the open windows when a press on it is
 * released. OnSprite and OffSprite only switch visibility; Update acts on it, parking a hidden
 * sprite at the left and moving a visible one to its rest position. OnTouch arms the button
 * through isPush, and OnTouchEnded acts only if it is still armed.
 */
#include "ui/CBackIcon.h"

#include "core/CEffect.h"
#include "core/CGameMain.h"
#include "core/CShop.h"
#include "core/GameManager.h"
#include "ui/UiSteps.h"

namespace {

constexpr engine::point kBuiltPos{90.0f, 345.0f};
constexpr engine::point kAnchor{0.5f, 0.45f};
constexpr float kZ = 200.0f;
constexpr float kHiddenX = -300.0f;
constexpr float kRestX = 89.0f;
constexpr float kStartSpeed = 10.0f;  // units per frame
constexpr float kSpeedGrowth = 1.2f;  // per frame
constexpr float kSnapReach = 1.5f;    // in steps of moveSpeed
constexpr float kHitRateW = 0.7f;
constexpr float kHitRateH = 0.3f;
constexpr float kGlowRise = 15.0f;  // the glow stands this much above the button
constexpr int kPressSound = 11;
const char* const kFrame = "UI_button_01_back_off.png";
const char* const kPushedFrame = "UI_button_01_back_on.png";

}  // namespace

CBackIcon::CBackIcon(CGameMain* main, CShop* shopModel) : gameMain(main) {
  shop = shopModel;
  iconType = 6;
  isPush = false;
  sprite = engine::Sprite::createWithSpriteFrameName(kFrame);
  sprite->setPosition(kBuiltPos);
  main->addChild(sprite);
  OffSprite();
  sprite->setGlobalZOrder(kZ);
  moveSpeed = kStartSpeed;
  sprite->setAnchorPoint(kAnchor);
}

void CBackIcon::OnTouch(engine::point p) {
  if (!GameManager::GetInstance()->GetIconCanTouch() || !sprite->isVisible()) return;
  if (!GameManager::GetSpriteRect(sprite, kHitRateW, kHitRateH).containsPoint(p)) return;
  isPush = true;
  sprite->setSpriteFrame(kPushedFrame);
  uisteps::PlaySound(kPressSound);
  const engine::point at = sprite->getPosition();
  AddEffect(new CIconTouchEffect(CIconTouchEffect::TEXTURE_BACK, sprite->getScaleX(),
                                 sprite->getScaleY(), {at.x, at.y + kGlowRise}));
}

// The release position is ignored: once pressed, the button acts wherever the finger lifts.
void CBackIcon::OnTouchEnded(engine::point) {
  if (!sprite->isVisible() || !isPush) return;
  sprite->setSpriteFrame(kFrame);
  gameMain->CloseWindowAll();
  GameManager::GetInstance()->OnCanOpenOption();
  isPush = false;
  shop->ShowRandomAd();
}

void CBackIcon::Update(float) {
  EffectUpdate();
  if (!sprite->isVisible()) {
    Init();
    return;
  }
  engine::point p = sprite->getPosition();
  const engine::point rest{kRestX, p.y};
  p += (rest - p).getNormalized() * moveSpeed;
  moveSpeed *= kSpeedGrowth;
  // The speed has already grown here, so the snap reaches 1.5 times the next step and prevents
  // overshooting. From -300 it happens in the eleventh visible update, with about 67 units left.
  // Speed 0 then holds the button still.
  if (p.distance(rest) < kSnapReach * moveSpeed) {
    p.x = kRestX;
    moveSpeed = 0.0f;
  }
  sprite->setPosition(p);
}

// Runs on each hidden update, so the next showing starts from the left at the initial speed.
void CBackIcon::Init() {
  sprite->setPositionX(kHiddenX);
  moveSpeed = kStartSpeed;
}

void CBackIcon::OffSprite() {
  // A press held while something else closed the windows must not outlive the button.
  isPush = false;
  sprite->setSpriteFrame(kFrame);
  sprite->setVisible(false);
  isOpen = false;
  GameManager::GetInstance()->OnCanTouch();
}

void CBackIcon::OnSprite() {
  sprite->setVisible(true);
  isOpen = true;
}
