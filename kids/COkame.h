// The kid of kind OKAME: one small hop in, a stroll with pauses and steps back, then
// short zigzag drifts near its spot; a bad one sways in a figure of eight.
#pragma once

#include "kids/CGaki.h"

class COkame final : public CGaki {
 public:
  COkame(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop);
  COkame(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime, bool inShop);

  void MovePatern(float dt) override;

 private:
  void Enter() override;
  void Walk() override;
  void Stay() override;
  void Drift();
  void Bad() override;
  void GoOut() override;
  void Sway(float rate, float degrees);

  bool isWander = false;  // in STATE_STAY: drifting near the spot (false: walking to it)
};
