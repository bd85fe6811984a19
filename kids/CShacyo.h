// The kid of kind SHACYO: a sideways leap in and twisting bounces, then from spot to spot;
// a bad one rocks; a tapped one leaps straight up twisting, lands and runs off.
#pragma once

#include "kids/CGaki.h"

class CShacyo final : public CGaki {
 public:
  CShacyo(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop);
  CShacyo(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime, bool inShop);

  void MovePatern(float dt) override;

 private:
  void Enter() override;
  void Walk() override;
  void Stay() override;
  void Bad() override;
  void GoOut() override;

  bool toSpot = true;  // in STATE_STAY: walking to the spot (false: resting there)
};
