// The picture-book icon of the bottom bar and the page controls of the open book: two
// arrows, five page buttons and horizontal swipes. Taps on the open book reach the window
// one update late and a moving finger cancels them, so a swipe across the slots turns the
// page without opening an entry.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "ui/CIconBase.h"

class CGameMain;
class CShop;
class CZukanWindow;

class CZukanIcon final : public CIconBase {
 public:
  CZukanIcon(CGameMain* main, CShop* shop);

  void OnTouch(engine::point p) override;
  void OnTouchMoved(engine::point p) override;
  void OnTouchEnded(engine::point p) override;
  void Update(float dt) override;
  void OffSprite() override;
  void OnSprite() override;

  void moveIconLeft();
  void moveIconRight();
  void ScaleUpdate();
  bool GetIsOpen() const { return isOpen; }

 private:
  void TurnTo(int newPage);
  void DeliverPendingTap();

  bool isMoveLeft = false;
  bool isMoveRight = false;
  bool isSwipe = false;
  engine::point tapPoint{0.0f, 0.0f};
  int tapFrames = 0;
  std::vector<engine::Sprite*> buttons;  // 0 left arrow, 1..5 page buttons, 6 right arrow
  int pageCount = 5;
  int minPage = 1;
  int buttonCount = 7;
  int page = 1;
  int moveLeftFrames = 0;
  int moveRightFrames = 0;
  float arrowScale = 1.0f;
  float arrowGrow = 0.0f;
  float lastTouchX = 0.0f;
  CZukanWindow* zukanWindow = nullptr;  // the owned window
};
