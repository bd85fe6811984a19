#include "ui/CZukanIcon.h"

#include "core/CGameMain.h"

namespace {

constexpr float kIconX = 580.0f;
constexpr float kIconY = 170.0f;
constexpr float kIconZ = 250.0f;

}  // namespace

CZukanIcon::CZukanIcon(CGameMain* main, CShop* shopModel) {
  shop = shopModel;
  iconType = 3;
  isOpen = false;
  sprite = engine::Sprite::createWithSpriteFrameName("UI_Icon_03_zukan.png");
  sprite->setPosition(kIconX, kIconY);
  main->addChild(sprite);
  sprite->setGlobalZOrder(kIconZ);
}

void CZukanIcon::Update(float) {
  EffectUpdate();
  sprite->setPosition(kIconX, kIconY);
}
