// The kid of kind WARASHI: drifts in high up, sinks to the floor line, floats from spot to
// spot; a bad one hovers, fading in and out; a tapped one spins and rises away.
#pragma once

#include "kids/CGaki.h"

class CWarashi final : public CGaki {
 public:
  CWarashi(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop);
  CWarashi(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
           bool inShop);

  void MovePatern(float dt) override;

 private:
  void Enter() override;
  void Walk() override;
  void Stay() override;
  void FloatToSpot();
  void Rest();
  void Bad() override;
  void GoOut() override;
  void Rock();

  bool toSpot = true;       // in STATE_STAY: floating to the spot (false: resting)
  float floatPhase = 0.0f;  // frames spent in the tantrum; the phase of its hovering
};
