// The door buttons that scroll the world between the shop front and the back yard; they
// ride with the scroll, fade with the view and shake when a child arrives out of view.
#pragma once

#include "ui/CIconBase.h"

class CGameMain;
class CShop;

class CMoveIcon final : public CIconBase {
 public:
  enum TYPE { TYPE_URAGUCHI = 0, TYPE_SHOUMEN = 1 };

  CMoveIcon(CGameMain* main, TYPE type, CShop* shop);

  void OnTouch(engine::point p) override;
  void OnTouchMoved(engine::point) override {}
  void OnTouchEnded(engine::point) override {}
  void Update(float dt) override;
  void OffSprite() override {}
  void OnSprite() override {}

  // One frame of the shake: out and back twice, 20 frames, ending at rest at restX.
  void UpdateMove(float first, float second, float restX);

 private:
  void Fade(bool in);
  void StopShake();  // a shake cut short puts the button back at rest

  TYPE type;
  engine::point restPosition;
  engine::point basePosition;
  int moveCount = 0;
};
