#include "ui/CIconBase.h"

#include "core/CGameMain.h"
#include "core/GameManager.h"
#include "ui/UiSteps.h"

CIconBase::~CIconBase() {
  uisteps::DeleteEffects(effects);
}

namespace {

constexpr float kIconHitTaller = 0.2f;  // the icon's hit height factor over its width factor

}  // namespace

engine::Rect CIconBase::getIconSpriteRect() const {
  return GameManager::GetSpriteRect(sprite, iconHitRate, iconHitRate + kIconHitTaller);
}

void CIconBase::CloseWindow() {
  isOpen = false;
  OffSprite();
  // Buttons without a window (back, doors, letter) have nothing more to hide.
  if (window) window->OffSprite();
}

void CIconBase::AddGlow(CIconTouchEffect::TEXTURE_TYPE type, const engine::Sprite* button) {
  uisteps::AddGlow(effects, type, button);
}

void CIconBase::SaveAtPress() {
  GameManager* gm = GameManager::GetInstance();
  if (!gm->GetIsGameMain()) return;
  engine::SettingsBatch save;  // one commit for the scene's and the game's keys
  if (gameMainPtr) gameMainPtr->Save();
  gm->DataSave();
}

void CIconBase::MakeBarSprite(engine::Node* layer, const char* frame, float x, float z) {
  sprite = engine::Sprite::createWithSpriteFrameName(frame);
  sprite->setPosition(x, kBarIconY);
  layer->addChild(sprite);
  sprite->setGlobalZOrder(z);
}

void CIconBase::EffectUpdate() {
  uisteps::UpdateEffects(effects);
}
