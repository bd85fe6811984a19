// A shelf of goods on the shop floor: its stock sells off over the purchase period and
// it takes its turn in the restock lottery. The sweets and toys shelves share this
// implementation; a table of their differences drives it.
#pragma once

#include "engine/engine.h"

class CGameMain;
class CInformation;
class CShop;

class CShelfCollection {
 public:
  static constexpr int kItemCount = 15;
  static constexpr int kTierCount = 5;
  static constexpr int kTierGoodsMax = 4;

  // What tells the sweets shelf from the toys shelf.
  struct Traits {
    int (CShop::*level)() const;          // the shelf's level as the shop holds it
    const char* const* frames;            // kItemCount sprite-frame names
    engine::point positions[kItemCount];  // world positions
    float zOrders[kItemCount];            // global z orders
    bool drawsOnOkashiTurn;               // the lottery turn: draws while createOkashi equals this
    int waitBoundDivisor;                 // catch-up bound = GetEndCreateSecond() / this
    int lotteryIds[kTierCount][kTierGoodsMax];  // by tier, in draw order; tiers 3 and 4 hold three
  };

  CShelfCollection(const CShelfCollection&) = delete;
  CShelfCollection& operator=(const CShelfCollection&) = delete;

  void Draw();             // once per frame: placement, lottery turn, refill, sell-off
  void OffSprite();        // back from the background: hides what sold while away
  void SiireWaitCreate();  // catch-up draws for purchase time that passed unseen
  void SiireCheck();       // one draw of the restock lottery

 protected:
  CShelfCollection(const Traits& traits, CShop* shop);
  ~CShelfCollection();  // the sprites stay with the game scene's layer

  // The construction steps after the shelf has registered with GameManager.
  void Build(CGameMain* gameMain, CInformation* information);

 private:
  void InitPosition();
  void InitZOrder();
  int Level();  // the shop's level, clamped to 1..5
  void HideSold(int siireTimer);
  bool FadeStep(engine::Sprite* item);  // true when the item has just been hidden
  void RefillAndSellOff(int siireTimer);
  void FadeOutAfterPeriod();

  const Traits& traits;
  CShop* shop = nullptr;
  engine::Sprite* itemSprites[kItemCount] = {};  // held by the game scene's layer
  float fadeAlpha = 255.0f;
  int stockCount = 0;
  engine::point itemPositions[kItemCount];
  bool sawPeriod = false;    // the last Draw (or the construction) saw a purchase period
  int seenSiireStart = 0;    // the start of the period it saw
  int reportedBadLevel = 0;  // the last out-of-range level logged
};
