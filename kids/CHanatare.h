// The kid of kind HANATARE: hops in, dashes along the floor line with a wobble, then
// goes from spot to spot with a hop at each; a bad one jumps in place.
#pragma once

#include "kids/CGaki.h"

class CHanatare final : public CGaki {
 public:
  CHanatare(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop);
  CHanatare(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
            bool inShop);

  void MovePatern(float dt) override;

 private:
  void Enter() override;
  void Walk() override;
  void Stay() override;
  void Bad() override;
  void GoOut() override;
  void Wobble();

  bool toSpot = true;  // in STATE_STAY: walking to the spot (false: idling there)
};
