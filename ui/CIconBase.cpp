#include "ui/CIconBase.h"

#include "core/GameManager.h"
#include "ui/UiSteps.h"

CIconBase::~CIconBase() {
  uisteps::DeleteEffects(effects);
}

engine::Rect CIconBase::getIconSpriteRect() const {
  return GameManager::GetSpriteRect(sprite, iconHitRate, iconHitRate + 0.2f);
}

void CIconBase::CloseWindow() {
  isOpen = false;
  OffSprite();
  // Buttons without a window (back, doors, letter) have nothing more to hide.
  if (window) window->OffSprite();
}

void CIconBase::EffectUpdate() {
  uisteps::UpdateEffects(effects);
}
