// The cleaning level-up icon and its window.
#pragma once

#include <memory>

#include "ui/CLvupIcon.h"
#include "ui/CLvupWindow.h"

class CSouziWindow final : public CLvupWindow {
 public:
  CSouziWindow(CGameMain* main, CShop* shop) : CLvupWindow(main, shop, LvupKind::Souzi) {}
};

// LvupKind::Souzi goes to both the icon and the window handed to it, so the pair stays on the same
// kind.
class CSouziIcon final : public CLvupIcon {
 public:
  CSouziIcon(CGameMain* main, CShop* shop)
      : CLvupIcon(main, shop, LvupKind::Souzi, std::make_unique<CSouziWindow>(main, shop)) {}
};
