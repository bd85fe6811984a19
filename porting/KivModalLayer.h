// The set-up the porting module's two modal layers share: a dimmed full-screen colour
// layer, a swallowing touch listener, a background image and two buttons, one flush with
// each side. Modal: while the layer exists it takes every touch before the game scene.
#pragma once

#include "engine/engine.h"

class KivModalLayer : public engine::Layer {
 public:
  // Called with every touch the layer takes; the touch stays swallowed.
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event) = 0;

  // Content size times the rates, truncated, centred on the position; scale not counted.
  static engine::Rect GetSpriteRect(const engine::Sprite* sprite, float rw, float rh);

 protected:
  struct Buttons {
    engine::Sprite* left;  // held by dimLayer
    engine::Sprite* right;
  };
  // initLayer, initTouch, initBack, initbtn and initLable, in this order.
  Buttons initModal(const char* backImage, const char* leftImage, const char* rightImage);
  engine::point TouchInLayer(const engine::Touch* touch) const;

  engine::LayerColor* dimLayer = nullptr;  // held by this layer

 private:
  void initLayer();
  void initTouch();
  void initBack(const char* image);
  Buttons initbtn(const char* leftImage, const char* rightImage);
  void initLable();  // the layers carry no label: nothing to set up
};
