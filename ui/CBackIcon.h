// The back button: slides in when a window icon is tapped and closes every open window
// when released.
#pragma once

#include "ui/CIconBase.h"

class CGameMain;
class CShop;

class CBackIcon final : public CIconBase {
 public:
  CBackIcon(CGameMain* main, CShop* shop);

  void OnTouch(engine::point p) override;
  void OnTouchMoved(engine::point) override {}
  void OnTouchEnded(engine::point p) override;
  void Update(float dt) override;
  void Init() override;       // back to x -300, ready to slide in
  void OffSprite() override;  // hides it, drops a held press, lets taps reach the world
  void OnSprite() override;

 private:
  CGameMain* gameMain = nullptr;
  bool isPush = false;
  float moveSpeed = 10.0f;  // units per frame
};
