// The table of what differs between the sweets, toys and cleaning level-up icons and windows.
#pragma once

#include "core/CEffect.h"
#include "ui/CLvupWindow.h"

struct LvupTraits {
  int iconType;  // also the window's kind
  const char* iconFrame;
  float iconX;
  int (*level)(const CShop& shop);
  void (*raise)(CShop& shop);
  const char* buttonFrame;
  const char* buttonPressedFrame;
  CIconTouchEffect::TEXTURE_TYPE glow;
  const char* boardFrame;
  const char* titleFrame;
  float pressRateW;  // the press rectangle of the LV-UP button
  float pressRateH;
  bool armsWhenShort;  // a press without the money for it still arms the button
};

const LvupTraits& LvupTraitsOf(LvupKind kind);
