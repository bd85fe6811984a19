// The kid of kind REMAN: a big leap in with flapping, then dashes from spot to spot,
// hopping at some; a bad one sways sideways; a tapped one dashes off and brakes.
#pragma once

#include "kids/CGaki.h"

class CReman final : public CGaki {
 public:
  CReman(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop);
  CReman(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime, bool inShop);

  void MovePatern(float dt) override;

 private:
  void Enter() override;
  void Walk() override;
  void Stay() override;
  void AtSpot();
  void Bad() override;
  void GoOut() override;

  bool atSpot = false;  // in STATE_STAY: at the spot, hopping or waiting (false: moving to it)
};
