// The kid of kind DEBCHIN: hops in, sits on the floor line, then drifts between spots on
// looping paths, twisting; a bad one trembles; a tapped one floats away bobbing.
#pragma once

#include "kids/CGaki.h"

class CDebchin final : public CGaki {
 public:
  CDebchin(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop);
  CDebchin(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
           bool inShop);

  void MovePatern(float dt) override;

 private:
  void Enter() override;
  void Walk() override;
  void Stay() override;
  void Bad() override;
  void GoOut() override;
  void Twist();

  bool atSpot = false;  // in STATE_STAY: resting at the spot (false: drifting to it)
};
