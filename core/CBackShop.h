// The back-yard background, which rides on the world scroll.
#pragma once

#include "engine/engine.h"

class CGameMain;

class CBackShop final {
 public:
  explicit CBackShop(CGameMain* gameMain);
  CBackShop(const CBackShop&) = delete;
  CBackShop& operator=(const CBackShop&) = delete;

  void Update();

 private:
  engine::Sprite* sprite = nullptr;  // held by the game scene's layer
  engine::point basePosition;
};
