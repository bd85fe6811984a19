/*
 * Turns a tap on a door button into a change of shop focus, then lets the per-frame update show
 * the result. Each frame reads the focus and the side a child is due on from GameManager, fades
 * the button, advances or cancels the shake, and places the sprite at its base x plus the scroll
 * offset. A finished shake writes CREATE_SIDE_NONE back to GameManager, which ends the hint for
 * the following frames.
 */
#include "ui/CMoveIcon.h"

#include <algorithm>

#include "core/CEffect.h"
#include "core/CGameMain.h"
#include "core/CShop.h"
#include "core/GameManager.h"
#include "ui/UiSteps.h"

namespace {

constexpr float kZ = 40.0f;
constexpr float kRestY = 930.0f;
constexpr float kHitRateW = 0.8f;
constexpr float kHitRateH = 0.4f;
constexpr float kFadeStep = 10.0f;  // opacity per frame
constexpr float kShakeStep = 2.0f;  // units per frame
constexpr int kShakeLegFrames = 5;
constexpr int kShakeFrames = 20;
constexpr int kTapSound = 10;

struct Door {
  const char* frame;
  float restX;
  CIconTouchEffect::TEXTURE_TYPE glow;
};
// Indexed by TYPE, so the rows must stay in the order of that enum's values.
const Door kDoors[] = {
    {"UI_button_06_uraguchi.png", 110.0f, CIconTouchEffect::TEXTURE_URAGUCHI},
    {"UI_button_07_shoumen.png", -530.0f, CIconTouchEffect::TEXTURE_SHOUMEN},
};

}  // namespace

CMoveIcon::CMoveIcon(CGameMain* main, TYPE doorType, CShop* shopModel) : type(doorType) {
  // An unknown type is replaced before it is used as an index into kDoors.
  if (type != TYPE_URAGUCHI && type != TYPE_SHOUMEN) {
    engine::log("ui: no door button of type %d, making the back door", static_cast<int>(type));
    type = TYPE_URAGUCHI;
  }
  shop = shopModel;
  moveCount = 0;
  isOpen = false;
  const Door& door = kDoors[type];
  sprite = engine::Sprite::createWithSpriteFrameName(door.frame);
  restPosition = {door.restX, kRestY};
  sprite->setPosition(restPosition);
  basePosition = restPosition;
  main->addChild(sprite);
  sprite->setGlobalZOrder(kZ);
}

void CMoveIcon::OnTouch(engine::point p) {
  GameManager* gm = GameManager::GetInstance();
  if (!gm->GetIconCanTouch()) return;
  if (!GameManager::GetSpriteRect(sprite, kHitRateW, kHitRateH).containsPoint(p)) return;
  if (!gm->GetCanTouch()) return;
  uisteps::PlaySound(kTapSound);
  AddEffect(new CIconTouchEffect(kDoors[type].glow, sprite->getScaleX(), sprite->getScaleY(),
                                 restPosition));
  if (type == TYPE_URAGUCHI) {
    gm->OffShopFocus();
  } else {
    gm->OnShopFocus();
  }
  shop->OffIsStay();
}

void CMoveIcon::Update(float) {
  GameManager* gm = GameManager::GetInstance();
  EffectUpdate();
  const bool shopFront = gm->GetShopFocus();
  // The back door button fades in while the shop front is shown and the front button while it is
  // not; the other one fades out.
  Fade((type == TYPE_URAGUCHI) == shopFront);
  // The hint shakes the button that leads to the side not shown.
  const CREATE_GAKI_SIDE side = gm->GetGakiCreateSide();
  const bool shakes = type == TYPE_SHOUMEN ? !shopFront && side == CREATE_SIDE_SHOP
                                           : shopFront && side == CREATE_SIDE_STREET;
  if (shakes) {
    const float out = type == TYPE_SHOUMEN ? kShakeStep : -kShakeStep;
    UpdateMove(out, -out, restPosition.x);
    ++moveCount;
  } else {
    StopShake();
  }
  // The x is rebuilt from basePosition each frame, so scroll offsets never add up and the shake
  // stays independent of the scroll.
  sprite->setPositionX(gm->GetOffsetPositionX() + basePosition.x);
}

void CMoveIcon::UpdateMove(float first, float second, float restX) {
  if (moveCount < kShakeFrames) {
    // With a step of 2, frames 0-4 move 10 units one way, 5-9 bring it back, and 10-19 repeat
    // this.
    basePosition.x += (moveCount / kShakeLegFrames) % 2 == 0 ? first : second;
  } else if (moveCount == kShakeFrames) {
    basePosition = {restX, kRestY};
    GameManager::GetInstance()->SetCreateGakiSide(CREATE_SIDE_NONE);
  }
}

void CMoveIcon::Fade(bool in) {
  // Computed in float and clamped, since 250 + 10 would wrap around in the 8-bit opacity.
  const float opacity = static_cast<float>(sprite->getOpacity()) + (in ? kFadeStep : -kFadeStep);
  sprite->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
}

void CMoveIcon::StopShake() {
  moveCount = 0;
  basePosition = restPosition;
}
