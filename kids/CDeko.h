// The kid of kind DEKO: bounces in along the floor line, drifts between spots on looping
// paths; a bad one circles slowly; a tapped one spins a full turn, then runs off.
#pragma once

#include "kids/CGaki.h"

class CDeko final : public CGaki {
 public:
  CDeko(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop);
  CDeko(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime, bool inShop);

  void MovePatern(float dt) override;

 private:
  void Walk() override;
  void Stay() override;
  void Bad() override;
  void GoOut() override;

  bool atSpot = false;  // in STATE_STAY: resting at the spot (false: drifting to it)
};
