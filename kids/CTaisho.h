// The kid of kind TAISHO: dashes in, then backs away from each next spot and charges at
// it; a bad one shakes and hops; a tapped one backs up and bolts.
#pragma once

#include "kids/CGaki.h"

class CTaisho final : public CGaki {
 public:
  CTaisho(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop);
  CTaisho(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime, bool inShop);

  void MovePatern(float dt) override;

 private:
  void Walk() override;
  void Stay() override;
  void Charge();
  void Bad() override;
  void GoOut() override;
  void Jitter();

  bool toSpot = true;  // in STATE_STAY: running the back-up-and-charge (false: idling)
};
