// The grandmother behind the counter: follows the scroll and now and then plays her
// idle animation.
#pragma once

#include "engine/engine.h"

class CGameMain;

class CGrandma final {
 public:
  explicit CGrandma(CGameMain* gameMain);
  CGrandma(const CGrandma&) = delete;
  CGrandma& operator=(const CGrandma&) = delete;

  void Update(float dt);
  void OnTouchBegan(engine::point) {}  // she does not react to taps
  void Draw() {}                       // her sprite is drawn by the scene graph

 private:
  engine::Sprite* sprite = nullptr;  // held by the game scene's layer
  engine::point basePosition;
  float idleTime = 0.0f;  // seconds since the last decision to animate
  float animTime = 0.0f;  // animation frames, 3 a second
  bool animating = false;
};
