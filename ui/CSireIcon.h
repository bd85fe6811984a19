// The purchase icon: opens the purchase window and starts the purchase period of the
// plan whose button was pressed, at the next move or end of that touch.
#pragma once

#include "ui/CIconBase.h"

class CGameMain;
class CShop;
class CSiireWindow;

class CSireIcon final : public CIconBase {
 public:
  CSireIcon(CGameMain* main, CShop* shop);

  void OnTouch(engine::point p) override;
  void OnTouchMoved(engine::point) override {}
  void OnTouchEnded(engine::point p) override;
  void Update(float dt) override;
  void OffSprite() override;  // the window is closing: every pressed plan is dropped
  void OnSprite() override {}

 private:
  static constexpr int kPlanCount = 5;

  void Buy(int plan);
  void ReleasePlans();

  CGameMain* gameMain = nullptr;
  CSiireWindow* siireWindow = nullptr;  // the owned window
  bool planPressed[kPlanCount] = {};
};
