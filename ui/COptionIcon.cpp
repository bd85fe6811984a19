#include "ui/COptionIcon.h"

#include "core/CGameMain.h"
#include "core/GameManager.h"
#include "ui/COptionWindow.h"

COptionIcon::COptionIcon(CGameMain* main, CShop* shopModel) {
  shop = shopModel;
  iconType = 4;
  isOpen = false;
  window = std::make_unique<COptionWindow>(main, shopModel);
  sprite = engine::Sprite::createWithSpriteFrameName("UI_button_08_config.png");
  sprite->setPosition(580.0f, 850.0f);
  sprite->setScale(0.9f);
  main->addChild(sprite);
  sprite->setGlobalZOrder(50.0f);
}

void COptionIcon::OnTouch(engine::point p) {
  if (getIconSpriteRect().containsPoint(p)) GameManager::GetInstance()->OnCanTouch();
}
