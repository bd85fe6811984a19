// The level-up windows of sweets, toys and cleaning: one window driven by the table of
// what differs between the three.
#pragma once

#include "ui/CWindow.h"

class CGameMain;
class CShop;

enum class LvupKind { Okashi, Omotya, Souzi };

struct LvupTraits;  // what differs between the three (ui/LvupTraits.h)

class CLvupWindow : public CWindow {
 public:
  ~CLvupWindow() override = default;

  void Update(float dt) override;
  void OnTouch(engine::point) override {}
  void OnTouchMoved(engine::point) override {}
  void OnTouchEnded(engine::point) override {}
  void OffSprite() override { HideAllSprites(); }
  void OnSprite() override { ShowAllSprites(); }
  engine::Sprite* GetSprite(int index) override { return SpriteAt(index); }
  void Init() override;  // makes the 26 sprites, hidden
  bool GetIsSpriteCreate() override { return isSpriteCreate; }

  static constexpr int kButton = 1;
  static constexpr int kFirstStar = 4;  // star j (1..5) is sprite j + 3

 protected:
  CLvupWindow(CGameMain* main, CShop* shop, LvupKind kind);

 private:
  int Level() const;
  void UpdatePlate();
  void UpdateBoard();
  void UpdateLevelAndCost(float boardX, int level);
  void UpdateStars(float boardX, int level);

  const LvupTraits& traits;
  CGameMain* gameMain = nullptr;  // fallback parent when no scene runs
};
