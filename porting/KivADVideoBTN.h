// The video-reward button: slides in from the left edge near the top, stays two minutes
// and slides out; a tap opens the video-offer layer. Touches also reach the game scene.
#pragma once

#include "engine/engine.h"

class KivADVideoBTN final : public engine::Node {
 public:
  static KivADVideoBTN* create();

  bool init() override;
  void initKivADVideoBTN();
  void KivUpdate(float dt);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  static engine::Rect GetSpriteRect(const engine::Sprite* sprite, float rw, float rh);

 private:
  void Slide(float distance);  // the sprite and shownDistance; positive is rightwards

  bool slidingIn = true;
  bool touchEnabled = true;
  bool leaving = false;
  engine::Size btnSize;
  float shownDistance = 0.0f;
  float stayTime = 120.0f;  // seconds
  float stayElapsed = 0.0f;
  float baseY = 890.0f;                 // y of the button's top edge
  engine::Sprite* btnSprite = nullptr;  // held by this node
};
