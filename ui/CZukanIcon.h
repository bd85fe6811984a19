// The picture-book icon of the bottom bar. For now it shows its sprite and opens nothing.
#pragma once

#include "ui/CIconBase.h"

class CGameMain;
class CShop;

class CZukanIcon final : public CIconBase {
 public:
  CZukanIcon(CGameMain* main, CShop* shop);

  void OnTouch(engine::point) override {}
  void OnTouchMoved(engine::point) override {}
  void OnTouchEnded(engine::point) override {}
  void Update(float dt) override;
  void OffSprite() override {}
  void OnSprite() override {}
  bool GetIsOpen() const { return isOpen; }
};
