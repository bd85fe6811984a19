/*
 * Creates the gear and the options window it owns, and opens that window when the gear is tapped.
 * Once open, the same touch handler passes taps on to the window.
 */
#include "ui/COptionIcon.h"

#include "core/CGameMain.h"
#include "core/GameManager.h"
#include "ui/COptionWindow.h"
#include "ui/UiSteps.h"

namespace {

const engine::point kIconPosition{580.0f, 850.0f};
constexpr float kIconScale = 0.9f;
constexpr float kIconZ = 50.0f;
constexpr int kOpenSound = 10;

}  // namespace

COptionIcon::COptionIcon(CGameMain* main, CShop* shopModel) {
  shop = shopModel;
  iconType = 4;
  isOpen = false;
  window = std::make_unique<COptionWindow>(main, shopModel);
  sprite = engine::Sprite::createWithSpriteFrameName("UI_button_08_config.png");
  sprite->setPosition(kIconPosition);
  sprite->setScale(kIconScale);
  main->addChild(sprite);
  sprite->setGlobalZOrder(kIconZ);
}

void COptionIcon::OnTouch(engine::point p) {
  GameManager* gm = GameManager::GetInstance();
  if (!gm->GetIconCanTouch() || !gm->CanOpenOption()) return;
  // The window gets the touch before it can be opened below. It ignores touches while hidden, so
  // the tap that opens it cannot also press one of its buttons.
  window->OnTouch(p);
  if (getIconSpriteRect().containsPoint(p) && !isOpen) {
    isOpen = true;
    window->OnSprite();
    uisteps::PlaySound(kOpenSound);
  }
}
