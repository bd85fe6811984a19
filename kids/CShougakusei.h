// The kid of kind SHOUGAKUSEI: two flat bounces in, tipping over, lies on the floor line,
// gets up and wanders on curving paths; a bad one shakes; a tapped one hops back and trots.
#pragma once

#include "kids/CGaki.h"

class CShougakusei final : public CGaki {
 public:
  CShougakusei(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop);
  CShougakusei(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
               bool inShop);

  void MovePatern(float dt) override;

 private:
  void Enter() override;
  void Lie();
  void Walk() override;
  void Stay() override;
  void Bad() override;
  void GoOut() override;
  float TipSide() const { return fromRight ? -1.0f : 1.0f; }

  bool atSpot = true;  // in STATE_STAY: resting (false: wandering to the spot)
  int landings = 0;    // landings of the arrival so far
};
