// The toys shelf and its part of the restock lottery.
#pragma once

#include "core/CShelfCollection.h"

class COmotyaCollection final : public CShelfCollection {
 public:
  // Registers with GameManager, restores the stock and catches up the lottery;
  // information announces what the catch-up unlocked and is not kept.
  COmotyaCollection(CGameMain* gameMain, CShop* shop, CInformation* information);
  ~COmotyaCollection();  // unregisters from GameManager
};
