/*
 * Turns saved counters, time away and the purchase timer into kids, then runs them and their coins
 * frame by frame. GameManager's per-kind and live counters are the shared state: construction
 * first rebuilds kids from them and only then adds the missed arrivals, which raise the same
 * counters. During a purchase period Update lets EntryGaki make at most one arrival a frame,
 * drawing a tier from the shop's levels and then a kind within it. Finished kids and coins leave
 * their vectors only after the loop that updates them.
 */
#include "kids/CGakiManager.h"

#include <algorithm>
#include <climits>

#include "core/CShop.h"
#include "core/Common.h"
#include "core/GameManager.h"
#include "kids/CCoin.h"
#include "kids/GakiFactory.h"
#include "porting/Kivmanager.h"

namespace {

constexpr float kArrivalInterval = 15.0f;  // seconds per step, before the plan's rate
constexpr int kMaxGakiNum = 49;            // arrivals stop once more kids are counted
constexpr int kPityTaps = 100;             // taps on known kinds before the pity rule
constexpr float kKidSoundHold = 0.03f;     // seconds
constexpr float kCoinSoundHold = 0.04f;    // seconds
constexpr int kTierCount = 5;
constexpr int kMaxKindsPerTier = 3;

// Tier t wins while r < base - bonus / divisor; toys level L has L - 1 steps, and the
// tier after the last step takes the rest.
struct TierStep {
  int base;
  int divisor;
};
constexpr int kMaxTierSteps = 4;
constexpr TierStep kTierSteps[kMaxLevel][kMaxTierSteps] = {
    {},
    {{70, 1}},
    {{50, 1}, {80, 2}},
    {{40, 1}, {70, 3}, {90, 3}},
    {{30, 1}, {50, 4}, {70, 4}, {90, 4}},
};

// The kinds of a tier in draw order; a kind wins while r2 <= its cut (the last takes the rest).
struct TierKinds {
  int count;
  CGaki::CHARA_TYPE kinds[kMaxKindsPerTier];
  int arrivalCuts[kMaxKindsPerTier - 1];
  int catchUpCuts[kMaxKindsPerTier - 1];
};
// Unused slots are zero, and kind zero is HANATARE, so readers must go by count, not by array
// size. Arrival cuts of 32 and 65 split the 101 draws into 33, 33 and 35; the catch-up's 39 and 69
// give 40, 30 and 31.
constexpr TierKinds kTierKinds[kTierCount] = {
    {3, {CGaki::HANATARE, CGaki::DEBCHIN, CGaki::OKAME}, {32, 65}, {39, 69}},
    {3, {CGaki::TAISHO, CGaki::SHUSAI, CGaki::REMAN}, {32, 65}, {39, 69}},
    {2, {CGaki::DEKO, CGaki::SHOUGAKUSEI}, {49, 0}, {59, 0}},
    {2, {CGaki::MUSHISENSHI, CGaki::SHACYO}, {49, 0}, {59, 0}},
    {2, {CGaki::WARASHI, CGaki::KUMICHO}, {49, 0}, {49, 0}},
};

GameManager* Game() {
  return GameManager::GetInstance();
}

int TierOf(int kind) {
  for (int tier = 0; tier < kTierCount; ++tier) {
    const TierKinds& t = kTierKinds[tier];
    if (std::find(t.kinds, t.kinds + t.count, kind) != t.kinds + t.count) return tier;
  }
  return kTierCount;
}

// A level of 0 reads as 1 and one above kMaxLevel as kMaxLevel, which keeps table lookups in
// range.
int LevelIndex(int level) {
  return std::clamp(level, 1, kMaxLevel) - 1;
}

int PlanIndex() {
  return std::clamp(static_cast<int>(Game()->GetSiireType()), 1, kSiireTypeCount) - 1;
}

// Seconds of purchase time after which the given arrival step falls due.
float StepSecond(int step) {
  return siireGakiRate[PlanIndex()] * kArrivalInterval * static_cast<float>(step);
}

}  // namespace

CGakiManager::CGakiManager(CShop* shop, CGameMain* gameMain) : shop(shop) {
  Game()->SaveGakiManagerPtr(this);
  const float w0 = Game()->GetSiireFlag() ? 0.0f : static_cast<float>(Game()->GetBadTime());
  if (Game()->GetGakiNumNow() > 0) {
    for (int k = 0; k < CGaki::kCharaTypeCount; ++k) {
      const int shopNum = Game()->GetGakiShopNumNow(k);
      // Shop kids come first, and on each side the bad ones lead. With 5 kids, 3 in the shop, and
      // 2 bad, 1 of them in the shop, j = 0 and j = 3 are bad.
      for (int j = 0; j < Game()->GetGakiTypeNumNow(k); ++j) {
        float w = Game()->GetSiireFlag() ? 0.0f : static_cast<float>(Game()->GetBadTime());
        const bool inShop = j < shopNum;
        const bool bad =
            inShop ? j < Game()->GetShopGakiNowBad(k)
                   : j - shopNum < Game()->GetGakiNowBad(k) - Game()->GetShopGakiNowBad(k);
        if (bad) w = static_cast<float>(INT_MAX);
        // Bypasses AddGaki because the counters already include this kid; raising them here would
        // also move the loop's own bound.
        gakis.push_back(CreateRestoringGaki(static_cast<CGaki::CHARA_TYPE>(k), this, shop, gameMain,
                                            w, inShop));
      }
    }
  }
  // Must follow the restoring loop: the catch-up raises the per-kind counters, so that loop would
  // build the same kids again.
  GakiWaitCreate(gameMain, w0);
}

CGakiManager::~CGakiManager() {
  coins.clear();
  gakis.clear();
  Game()->ClearGakiManagerPtr(this);
}

// The cleaning bonus lowers the limits and so favours later tiers. With toys level 3 and a bonus
// of 10, draws below 40 give tier 0, draws below 75 (80 - 10 / 2) tier 1, and the rest tier 2.
int CGakiManager::DrawTier(const CShop* levels) {
  const int r = Game()->GetRandom(0, 100);
  const int bonus = souziGakiBonus[LevelIndex(levels->GetSouziLV())];
  const int level = LevelIndex(levels->GetOmotyaLV());
  for (int tier = 0; tier < level; ++tier) {
    const TierStep& step = kTierSteps[level][tier];
    if (r < step.base - bonus / step.divisor) return tier;
  }
  return level;
}

CGaki::CHARA_TYPE CGakiManager::DrawKind(int tier, bool catchUp) {
  const int r2 = Game()->GetRandom(0, 100);
  const TierKinds& t = kTierKinds[tier];
  const int* cuts = catchUp ? t.catchUpCuts : t.arrivalCuts;
  for (int i = 0; i < t.count - 1; ++i) {
    if (r2 <= cuts[i]) return t.kinds[i];
  }
  return t.kinds[t.count - 1];
}

void CGakiManager::AddGaki(std::unique_ptr<CGaki> gaki) {
  const CGaki::CHARA_TYPE kind = gaki->GetCharaType();
  Game()->AddGakiTypeNumNow(kind, 1);
  if (gaki->GetInShop()) Game()->AddGakiShopNumNow(kind, 1);
  // An arrival of a video rush leaves the live count as it was: mark the kid.
  const int before = Game()->GetGakiNumNow();
  Game()->AddGakiNumNow(1);
  if (Game()->GetGakiNumNow() == before) gaki->MarkVideoBonus();
  gakis.push_back(std::move(gaki));
}

// Goes in enum order, not tier order. At toys level 1 with HANATARE and OKAME collected, SHUSAI is
// passed over as tier 1 and DEBCHIN is returned.
int CGakiManager::PityKind(int toysLevel) {
  for (int kind = 0; kind < CGaki::kCharaTypeCount; ++kind) {
    if (!Game()->GetIsCollection(CGaki::kZukanIdBase + kind) && TierOf(kind) < toysLevel)
      return kind;
  }
  return -1;
}

void CGakiManager::EntryGaki(CShop* shop, CGameMain* gameMain) {
  const int timer = Game()->GetSiireTimer();
  const bool stepDue = static_cast<float>(timer) > StepSecond(Game()->GetGakiCreateCount());
  const bool rush = Kivmanager::getInstance()->isVideoBonus.load();
  const bool full = Game()->GetGakiNumNow() > kMaxGakiNum;
  // A rush waits for room without using up steps: each step delays the regular arrivals.
  if (stepDue || (rush && !full)) {
    // With 49 kids counted one more still enters; from 50 on, a step that falls due is used up
    // without a kid.
    if (!full) {
      const bool inShop = Game()->GetRandom(0, 100) > 49;
      Game()->SetCreateGakiSide(inShop ? CREATE_SIDE_SHOP : CREATE_SIDE_STREET);
      if (Game()->GetNoGakiCreateCount() > kPityTaps) {
        const int kind = PityKind(shop->GetOmotyaLV());
        if (kind >= 0) {
          AddGaki(CreateEnteringGaki(static_cast<CGaki::CHARA_TYPE>(kind), this, this->shop,
                                     gameMain, inShop));
        }
        Game()->AddGakiCreateCount(1);
        // This path returns early, so it has to test for the end of the period itself.
        OffSiire(timer);
        Game()->ResetNoGakiCreateCount();
        return;
      }
      const int tier = DrawTier(shop);
      const CGaki::CHARA_TYPE kind = DrawKind(tier, false);
      AddGaki(CreateEnteringGaki(kind, this, this->shop, gameMain, inShop));
    }
    Game()->AddGakiCreateCount(1);
  }
  OffSiire(timer);
}

void CGakiManager::GakiWaitCreate(CGameMain* gameMain, float waitTime) {
  // Tests one step lower than EntryGaki. With a rate of 1, an end second of 40 and a count of 1,
  // it passes 0, 15 and 30 and stops at 45: three steps.
  while (static_cast<float>(Game()->GetEndCreateSecond()) >
         StepSecond(Game()->GetGakiCreateCount() - 1)) {
    if (Game()->GetGakiNumNow() <= kMaxGakiNum) {
      const bool inShop = Game()->GetRandom(0, 100) > 49;
      const int tier = DrawTier(shop);
      const CGaki::CHARA_TYPE kind = DrawKind(tier, true);
      AddGaki(CreateRestoringGaki(kind, this, shop, gameMain, waitTime, inShop));
    }
    // Counted even when there is no room; otherwise the loop would never end once the limit is
    // reached.
    Game()->AddGakiCreateCount(1);
  }
}

void CGakiManager::OffSiire(int timer) {
  if (siireDuration[PlanIndex()] < timer) {
    Game()->ChangeSiireFlag();
    engine::UserDefault::getInstance()->setIntegerForKey("siireEndTime",
                                                         GameManager::GetRealTime());
    engine::UserDefault::getInstance()->flush();
  }
}

// The timer runs only while the flag is set and restarts only on expiry. From zero, at 0.016 s a
// frame and a 0.03 s limit, it expires on the second frame, at 0.032.
bool CGakiManager::ThrottleExpired(bool isSet, float& timer, float limit, float dt) {
  if (!isSet) return false;
  timer += dt;
  if (timer <= limit) return false;
  timer = 0.0f;
  return true;
}

void CGakiManager::Update(CShop* shop, CGameMain* gameMain, float dt) {
  if (Game()->GetSiireFlag()) EntryGaki(shop, gameMain);
  // Nothing may add to or erase from gakis during this loop, as that could invalidate its
  // iterators. createCoin may be called here, since it appends to coins, whose loop comes later.
  for (const auto& gaki : gakis) gaki->Update(dt);
  if (ThrottleExpired(Game()->GetIsGakiHappySE(), happySETimer, kKidSoundHold, dt)) {
    Game()->SetIsGakiHappySE(false);
  }
  if (ThrottleExpired(Game()->GetIsGakiJumpSE(), jumpSETimer, kKidSoundHold, dt)) {
    Game()->SetIsGakiJumpSE(false);
  }
  gakis.erase(std::remove_if(gakis.begin(), gakis.end(),
                             [](const std::unique_ptr<CGaki>& g) { return g->isDelete(); }),
              gakis.end());
  for (const auto& coin : coins) coin->Update();
  if (ThrottleExpired(Game()->GetIsCoinSE(), coinSETimer, kCoinSoundHold, dt)) {
    Game()->SetIsCoinSE(false);
  }
  coins.erase(std::remove_if(coins.begin(), coins.end(),
                             [](const std::unique_ptr<CCoin>& c) { return c->GetCanDelete(); }),
              coins.end());
}

void CGakiManager::Draw() {
  for (const auto& gaki : gakis) gaki->Draw();
}

void CGakiManager::OnTouchBegan(engine::point p) {
  for (const auto& gaki : gakis) gaki->OnTouchBegan(p);
}

void CGakiManager::createCoin(CGameMain* gameMain, engine::point start, int value) {
  coins.push_back(std::make_unique<CCoin>(gameMain, start, value, shop));
}
