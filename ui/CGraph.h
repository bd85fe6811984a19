// The head-up display: the displayed money in six digits and the purchase gauge, which
// moves into the purchase window while that is open.
#pragma once

#include <vector>

#include "engine/engine.h"

class CGameMain;
class CIconBase;
class CShop;

class CGraph final {
 public:
  CGraph(CGameMain* scene, CIconBase* siireIcon, CShop* shop);
  ~CGraph() = default;  // the sprites belong to the layer
  CGraph(const CGraph&) = delete;
  CGraph& operator=(const CGraph&) = delete;

  void Update();
  void DrawMoney();  // the displayed money, at least 0, in its low six digits

 private:
  static constexpr int kBar = 1;

  std::vector<engine::Sprite*> sprites;  // held by the layer
  CIconBase* siireIcon = nullptr;
  CShop* shop = nullptr;
  bool loggedBadPlan = false;
};
