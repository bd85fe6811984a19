// The options gear. For now it shows its sprite, opens nothing and saves the switches;
// a tap on it hands world taps straight back, since no window of its own will.
#pragma once

#include "ui/CIconBase.h"

class CGameMain;
class CShop;

class COptionIcon final : public CIconBase {
 public:
  COptionIcon(CGameMain* main, CShop* shop);

  void OnTouch(engine::point p) override;
  void OnTouchMoved(engine::point p) override { window->OnTouchMoved(p); }
  void OnTouchEnded(engine::point p) override { window->OnTouchEnded(p); }
  void Update(float dt) override { window->Update(dt); }
  void OffSprite() override {}
  void OnSprite() override {}
  void DataSave() override { window->DataSave(); }
};
