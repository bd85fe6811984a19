// The sweets shelf and its part of the restock lottery.
#pragma once

#include "core/CShelfCollection.h"

class COkashiCollection final : public CShelfCollection {
 public:
  // Registers with GameManager, restores the stock and catches up the lottery;
  // information announces what the catch-up unlocked and is not kept.
  COkashiCollection(CGameMain* gameMain, CShop* shop, CInformation* information);
  ~COkashiCollection();  // unregisters from GameManager
};
