// The options gear: opens the options window on a tap and forwards touches, frames and
// saving to it. It stays visible while windows come and go.
#pragma once

#include "ui/CIconBase.h"

class CGameMain;
class CShop;

class COptionIcon final : public CIconBase {
 public:
  COptionIcon(CGameMain* main, CShop* shop);

  // Only while icon taps are allowed and no other window holds the options lock.
  void OnTouch(engine::point p) override;
  void OnTouchMoved(engine::point p) override { window->OnTouchMoved(p); }
  void OnTouchEnded(engine::point p) override { window->OnTouchEnded(p); }
  void Update(float dt) override { window->Update(dt); }
  void OffSprite() override {}
  void OnSprite() override {}
  void DataSave() override { window->DataSave(); }
};
