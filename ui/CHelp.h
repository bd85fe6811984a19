// The help pages started from the options window: three tutorial images that slide in
// from the right page by page as the player taps or swipes, then slide out to the left.
#pragma once

#include "engine/engine.h"

class CHelp final {
 public:
  CHelp();
  CHelp(const CHelp&) = delete;
  CHelp& operator=(const CHelp&) = delete;

  void Update();
  void OnTouch(engine::point p);
  void OnTouchMoved(engine::point) {}
  void OnTouchEnded(engine::point p);  // a page forward, or back after a right swipe
  bool GetCanDelete() const { return canDelete; }

 private:
  static constexpr int kImageCount = 3;

  void Slide();
  void Finish();  // the images leave the scene; the help flag and icon taps come back

  int pageCount = 5;  // page 5 is the slide-out
  int firstPage = 2;
  bool canDelete = false;
  bool isEnd = false;
  engine::Sprite* sprites[kImageCount] = {};  // held by the running scene
  engine::point touchStart{0.0f, 0.0f};
  float targetX = 0.0f;
  int page = 1;
};
