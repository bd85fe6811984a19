// The help pages started from the options window. For now they show nothing and end
// at their first update, handing the help flag and icon taps back.
#pragma once

#include "engine/engine.h"

class CHelp final {
 public:
  CHelp() = default;
  CHelp(const CHelp&) = delete;
  CHelp& operator=(const CHelp&) = delete;

  void Update();
  void OnTouch(engine::point) {}
  void OnTouchMoved(engine::point) {}
  void OnTouchEnded(engine::point) {}
  bool GetCanDelete() const { return canDelete; }

 private:
  bool canDelete = false;
};
