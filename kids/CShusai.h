// The kid of kind SHUSAI: walks in with pauses, looking back, then wanders slowly from
// spot to spot; a bad one trembles; a tapped one bounces four times and runs off.
#pragma once

#include "kids/CGaki.h"

class CShusai final : public CGaki {
 public:
  CShusai(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop);
  CShusai(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime, bool inShop);

  void MovePatern(float dt) override;

 private:
  void Enter() override;
  void Walk() override;
  void Stay() override;
  void Bad() override;
  void GoOut() override;
  void Sway();

  bool toSpot = true;  // in STATE_STAY: walking to the spot (false: idling)
};
