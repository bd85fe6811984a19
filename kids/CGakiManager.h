// The kid manager: restores the saved kids from the counters, catches up the arrivals
// of time away, makes kids arrive during a purchase period and ends the period, runs
// the sound throttles, and owns, updates and erases the kids and their coins.
#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "kids/CGaki.h"

class CCoin;
class CGameMain;
class CShop;

class CGakiManager final {
 public:
  // Registers with GameManager, restores the saved kids, then runs the catch-up.
  CGakiManager(CShop* shop, CGameMain* gameMain);
  ~CGakiManager();  // destroys the coins, then the kids, without touching their sprites
  CGakiManager(const CGakiManager&) = delete;
  CGakiManager& operator=(const CGakiManager&) = delete;

  void EntryGaki(CShop* shop, CGameMain* gameMain);  // one arrival step of a purchase period
  // Catches up the arrivals up to GameManager's end second; made kids have waited waitTime.
  void GakiWaitCreate(CGameMain* gameMain, float waitTime);
  void OffSiire(int timer);  // ends the period once timer is past the plan's length
  void Update(CShop* shop, CGameMain* gameMain, float dt);
  void Draw();
  void OnTouchBegan(engine::point p);  // offered to every kid, no early exit
  void createCoin(CGameMain* gameMain, engine::point start, int value);

  const std::vector<std::unique_ptr<CGaki>>& GetGakis() const { return gakis; }
  const std::vector<std::unique_ptr<CCoin>>& GetCoins() const { return coins; }

  // The choices of an arrival; the two draws are one GetRandom(0, 100) each.
  // Tier from the toys and cleaning levels: tier t comes from toys level t + 1 on.
  static int DrawTier(const CShop* levels);
  // Kind within a tier; the arrival step and the catch-up use different odds.
  static CGaki::CHARA_TYPE DrawKind(int tier, bool catchUp);
  // The pity rule's kind: the first uncollected kind whose tier the toys level allows,
  // or -1 when there is none.
  static int PityKind(int toysLevel);

 private:
  // Appends the kid and counts it (kind, shop, live count; bonus kids are marked).
  void AddGaki(std::unique_ptr<CGaki> gaki);
  // Times a set sound flag; true once it has been set longer than limit seconds.
  static bool ThrottleExpired(bool isSet, float& timer, float limit, float dt);

  CShop* shop = nullptr;  // not owned
  std::vector<std::unique_ptr<CGaki>> gakis;
  std::vector<std::unique_ptr<CCoin>> coins;
  float coinSETimer = 0.0f;
  float happySETimer = 0.0f;
  float jumpSETimer = 0.0f;
};
