// Asks the player to confirm leaving the game on the Back key: yes saves and ends the
// game, no closes the layer. Modal: it takes every touch while it exists.
#pragma once

#include "porting/KivModalLayer.h"

class KivESCLayer final : public KivModalLayer {
 public:
  static KivESCLayer* create();

  bool init() override;
  void initKivESCLayer();
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

 private:
  engine::Sprite* yesBtn = nullptr;  // held by dimLayer
  engine::Sprite* noBtn = nullptr;
};
