// The toys level-up icon and its window.
#pragma once

#include <memory>

#include "ui/CLvupIcon.h"
#include "ui/CLvupWindow.h"

class COmotyaWindow final : public CLvupWindow {
 public:
  COmotyaWindow(CGameMain* main, CShop* shop) : CLvupWindow(main, shop, LvupKind::Omotya) {}
};

// Passes LvupKind::Omotya to the base icon and to the window it will own; the two kinds must
// agree.
class COmotyaIcon final : public CLvupIcon {
 public:
  COmotyaIcon(CGameMain* main, CShop* shop)
      : CLvupIcon(main, shop, LvupKind::Omotya, std::make_unique<COmotyaWindow>(main, shop)) {}
};
