// The kid of kind MUSHISENSHI: long tumbling bounds in, then rushes from spot to spot
// where it circles and hops; a bad one jerks sideways; a tapped one springs away.
#pragma once

#include "kids/CGaki.h"

class CMushiSenshi final : public CGaki {
 public:
  CMushiSenshi(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop);
  CMushiSenshi(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
               bool inShop);

  void MovePatern(float dt) override;

 private:
  void Enter() override;
  void Walk() override;
  void Stay() override;
  void WaitAtSpot();
  void Bad() override;
  void GoOut() override;

  bool toSpot = true;  // in STATE_STAY: rushing to the spot (false: waiting there)
};
