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
  void Enter();
  void Walk();
  void Stay(float x0);
  void Bad();
  void GoOut(float x0);
  void Sway();

  bool toSpot = true;  // in STATE_STAY: walking to the spot (false: idling)
};
