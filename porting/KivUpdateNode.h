// Counts the video-reward cooldown in the game scene's frame loop and puts the button
// out when it ends; the count pauses while a button is out.
#pragma once

#include "engine/engine.h"

class KivUpdateNode final : public engine::Node {
 public:
  static KivUpdateNode* create();

  KivUpdateNode();
  bool init() override;

  void initUpdate();
  void SetCD(float remaining);  // a full-length cooldown with this much left
  void reStartCD();             // a full cooldown from now
  void KivUpdate(float dt);

  float GetCDLength() const { return cdLength; }
  float GetCDElapsed() const { return cdElapsed; }

 private:
  float cdLength;  // seconds
  float cdElapsed = 0.0f;
};
