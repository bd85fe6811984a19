// The banner that announces newly collected picture-book entries.
#pragma once

#include "engine/engine.h"

class CGameMain;

class CInformation final {
 public:
  static constexpr int kEntryCount = 60;

  explicit CInformation(CGameMain* gameMain);  // entries already collected stay silent
  CInformation(const CInformation&) = delete;
  CInformation& operator=(const CInformation&) = delete;

  void Update();  // each frame, and once after each shelf's catch-up
  bool IsShowing() const { return showing; }

 private:
  engine::Sprite* sprite = nullptr;  // held by the game scene's layer
  bool showing = false;
  bool knownEntries[kEntryCount] = {};
  int showCount = 0;        // frames since the banner appeared
  float skewAngle = 90.0f;  // x rotation skew: 90 hides it
};
