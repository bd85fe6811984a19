// The video-offer layer: the show button asks the host for a video, the no button
// declines; either restarts the cooldown and closes the layer.
#pragma once

#include "porting/KivModalLayer.h"

class KivADVideoLayer final : public KivModalLayer {
 public:
  static KivADVideoLayer* create();

  bool init() override;
  void initKivADVideoLayer();
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

 private:
  engine::Sprite* showBtn = nullptr;  // held by dimLayer
  engine::Sprite* noBtn = nullptr;
};
