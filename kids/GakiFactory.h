// The kid factory: one registration table makes a kid of any kind, entering (arriving
// during a purchase period) or restoring (rebuilt from the counters or by the catch-up).
#pragma once

#include <memory>

#include "kids/CGaki.h"

class CGakiManager;
class CGameMain;
class CShop;

std::unique_ptr<CGaki> CreateEnteringGaki(CGaki::CHARA_TYPE kind, CGakiManager* gakiManager,
                                          CShop* shop, CGameMain* gameMain, bool inShop);
std::unique_ptr<CGaki> CreateRestoringGaki(CGaki::CHARA_TYPE kind, CGakiManager* gakiManager,
                                           CShop* shop, CGameMain* gameMain, float waitTime,
                                           bool inShop);
