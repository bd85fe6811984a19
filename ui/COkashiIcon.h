// The sweets level-up icon and its window.
#pragma once

#include <memory>

#include "ui/CLvupIcon.h"
#include "ui/CLvupWindow.h"

class COkashiWindow final : public CLvupWindow {
 public:
  COkashiWindow(CGameMain* main, CShop* shop) : CLvupWindow(main, shop, LvupKind::Okashi) {}
};

// Icon and window are both given LvupKind::Okashi and must stay in step; the base icon takes
// ownership of the window made here.
class COkashiIcon final : public CLvupIcon {
 public:
  COkashiIcon(CGameMain* main, CShop* shop)
      : CLvupIcon(main, shop, LvupKind::Okashi, std::make_unique<COkashiWindow>(main, shop)) {}
};
