#include "ui/CHelp.h"

#include "core/GameManager.h"

void CHelp::Update() {
  if (canDelete) return;
  GameManager* gm = GameManager::GetInstance();
  gm->SetIsHelp(false);
  gm->OnIconCanTouch();
  canDelete = true;
}
