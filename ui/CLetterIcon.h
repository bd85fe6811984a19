// The letter that lies in the shop while a collected letter is unread: a tap on the
// envelope opens a reader with the letter's tall image, which the finger scrolls. After
// the twelfth letter the reader shows the complete screen before it closes. It receives
// its touches and frames only through the picture-book window.
#pragma once

#include "engine/engine.h"
#include "ui/CIconBase.h"

class CGameMain;
class CZukanWindow;

class CLetterIcon final : public CIconBase {
 public:
  CLetterIcon(CGameMain* main, CZukanWindow* window);

  void OnTouch(engine::point p) override;
  void OnTouchMoved(engine::point p) override;
  void OnTouchEnded(engine::point p) override;
  void Update(float dt) override;
  void OffSprite() override {}
  void OnSprite() override {}

 private:
  void Open();
  void CloseReader();
  engine::Rect CloseRect() const;
  void FollowReader();

  engine::point letterBasePos[2];
  engine::point touchPoint{0.0f, 0.0f};
  engine::Sprite* readerSprite = nullptr;  // sprites: held by the scene graph
  engine::Sprite* closeSprite = nullptr;
  engine::Sprite* backdropSprite = nullptr;
  engine::Sprite* secondSprite = nullptr;
  engine::Sprite* completeSprite = nullptr;
  CZukanWindow* zukanWindow = nullptr;  // the owner
  float moveY = 0.0f;
  float scrollY = 0.0f;
  bool isShowED = false;
  bool isEDClose = false;
  int letterIndex = 0;
};
