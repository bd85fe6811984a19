// The purchase window: the plan board with five buy buttons, their lamps and the money owned.
#pragma once

#include "ui/CWindow.h"

class CGameMain;
class CShop;

class CSiireWindow final : public CWindow {
 public:
  static constexpr int kPlanCount = 5;
  static constexpr int kFirstButton = 1;  // the button of plan k is sprite k
  static constexpr int kBoard = 7;

  CSiireWindow(CGameMain* main, CShop* shop);

  void Update(float dt) override;
  void OnTouch(engine::point) override {}
  void OnTouchMoved(engine::point) override {}
  void OnTouchEnded(engine::point) override {}
  void OffSprite() override { HideAllSprites(); }
  void OnSprite() override { ShowAllSprites(); }
  engine::Sprite* GetSprite(int index) override { return SpriteAt(index); }
  void Init() override;  // makes the 20 sprites, hidden
  bool GetIsSpriteCreate() override { return isSpriteCreate; }

  // The window's opening look by the money owned: board tier, bright or dimmed
  // buttons, then the sprites shown in their order.
  void ShowForMoney(int money);

 private:
  CGameMain* gameMain = nullptr;  // fallback parent when no scene runs
};
