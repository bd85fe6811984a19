// The kid of kind KUMICHO: strolls in at a changing pace, swaying, and from spot to spot;
// a bad one shakes in bursts where it turned bad; a tapped one bounces six times, walks off.
#pragma once

#include "kids/CGaki.h"

class CKumicho final : public CGaki {
 public:
  CKumicho(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop);
  CKumicho(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
           bool inShop);

  void MovePatern(float dt) override;

 private:
  void Enter() override;
  void Walk() override;
  void Stay() override;
  void Bad() override;
  void GoOut() override;
  void Sway(float rate);

  bool toSpot = true;  // in STATE_STAY: strolling to the spot (false: resting)
};
