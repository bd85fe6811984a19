/*
 * Shows one background sprite on the game layer and, at each Update, moves it sideways with the
 * world scroll.
 */
#include "core/CBackShop.h"

#include "core/CGameMain.h"
#include "core/GameManager.h"

namespace {

constexpr const char* kFrame = "UI_BG_12_uraguchi.png";
constexpr engine::point kPosition{-320.0f, 568.0f};  // centred once the view has scrolled 640
constexpr float kBackShopZ = 3.5f;

}  // namespace

CBackShop::CBackShop(CGameMain* gameMain) {
  sprite = engine::Sprite::createWithSpriteFrameName(kFrame);
  sprite->setPosition(kPosition);
  basePosition = sprite->getPosition();
  gameMain->addChild(sprite);
  sprite->setGlobalZOrder(kBackShopZ);
}

void CBackShop::Update() {
  // Computed from the fixed base, so nothing accumulates: offset 640 gives 640 - 320 = 320.
  sprite->setPositionX(GameManager::GetInstance()->GetOffsetPositionX() + basePosition.x);
}
