// The level-up icons of sweets, toys and cleaning: one icon driven by the table of
// what differs between the three.
#pragma once

#include <memory>

#include "ui/CIconBase.h"
#include "ui/CLvupWindow.h"

class CGameMain;
class CShop;

class CLvupIcon : public CIconBase {
 public:
  ~CLvupIcon() override = default;

  void OnTouch(engine::point p) override;
  void OnTouchMoved(engine::point) override {}
  void OnTouchEnded(engine::point p) override;
  void Update(float dt) override;
  void OffSprite() override {}
  void OnSprite() override {}

 protected:
  CLvupIcon(CGameMain* main, CShop* shop, LvupKind kind, std::unique_ptr<CWindow> lvupWindow);

 private:
  int Level() const;
  bool CanLevelUp() const;  // below the last level and the cost is covered
  void LevelUp();
  void Disarm();  // clears the pressed state and shows the button's normal frame

  const LvupTraits& traits;
};
