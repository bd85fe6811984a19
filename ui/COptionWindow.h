// The options window: the music, effects and notices switches. For now it has no
// sprites: it applies the stored switches at construction and saves them.
#pragma once

#include "ui/CWindow.h"

class CGameMain;
class CShop;

class COptionWindow final : public CWindow {
 public:
  COptionWindow(CGameMain* main, CShop* shop);

  void Update(float) override {}
  void OnTouch(engine::point) override {}
  void OnTouchMoved(engine::point) override {}
  void OnTouchEnded(engine::point) override {}
  void OffSprite() override {}
  void OnSprite() override {}
  engine::Sprite* GetSprite(int index) override { return SpriteAt(index); }
  void DataSave() override;  // "onBGM", "onSE", "isNotice", then a flush

 private:
  CGameMain* gameMain = nullptr;
  bool isBGM = true;
  bool isSE = true;
  bool isClose = false;
};
