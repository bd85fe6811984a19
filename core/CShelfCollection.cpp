/*
 * Runs a shelf from its traits table: stock disappears item by item as the purchase timer
 * advances, and lottery draws unlock collection entries. Build restores the state of a period
 * already under way, then Draw carries it on frame by frame. The timer, the period flag and the
 * draw count live in GameManager, so two shelves share one count and alternate through the shop's
 * createOkashi flag. A single fadeAlpha serves whichever item is fading.
 */
#include "core/CShelfCollection.h"

#include <cstdint>
#include <iterator>

#include "core/CGameMain.h"
#include "core/CInformation.h"
#include "core/CShop.h"
#include "core/Common.h"
#include "core/GameManager.h"

namespace {

constexpr int kItemsPerLevel = 3;
constexpr int kSiireIntervalSeconds = 420;  // purchase time between lottery draws
// That is 14 of 101 values, a chance of about 13.9 percent.
constexpr int kHitMax = 13;                 // a draw of 0..13 out of 0..100 hits
constexpr float kFadeStep = 2.3f;           // opacity per frame while an item sells off
constexpr float kOpaque = 255.0f;

// Highest tier roll of each tier, by level - 1.
constexpr int kTierRollMax[kMaxLevel][CShelfCollection::kTierCount] = {
    {100}, {69, 100}, {49, 79, 100}, {39, 69, 89, 100}, {29, 49, 69, 89, 100}};
// The rolls 0..100 split into 25, 25, 25 and 26 values here, and into 33, 33 and 35 in the
// three-goods table.
constexpr int kFourGoodsRollMax[4] = {24, 49, 74, 100};  // tiers 0 to 2
constexpr int kThreeGoodsRollMax[3] = {32, 65, 100};     // tiers 3 and 4
constexpr int kFourGoodsTierCount = 3;

// Fractions are cut off, and zero or below gives 0, because converting a negative float to
// unsigned is undefined.
std::uint8_t ToOpacity(float alpha) {
  return alpha > 0.0f ? static_cast<std::uint8_t>(static_cast<unsigned>(alpha) & 0xFFu) : 0;
}

int PlanLength() {
  int type = GameManager::GetInstance()->GetSiireType();
  if (type < 1 || type > kSiireTypeCount) {
    engine::log("shelf: purchase plan %d out of range, using plan 2", type);
    type = 2;
  }
  return siireDuration[type - 1];
}

// At level 3 a roll of 60 is above 49 but within 79, so it gives tier 1. The loop stops at level,
// so the zeros that fill the shorter rows are not consulted.
int TierFor(int level, int roll) {
  for (int tier = 0; tier < level; ++tier) {
    if (roll <= kTierRollMax[level - 1][tier]) return tier;
  }
  return level - 1;
}

int GoodsIndexFor(int tier, int roll) {
  const int* rollMax = tier < kFourGoodsTierCount ? kFourGoodsRollMax : kThreeGoodsRollMax;
  const int count = static_cast<int>(tier < kFourGoodsTierCount ? std::size(kFourGoodsRollMax)
                                                                : std::size(kThreeGoodsRollMax));
  for (int i = 0; i < count; ++i) {
    if (roll <= rollMax[i]) return i;
  }
  return count - 1;
}

}  // namespace

// The table is kept by reference and must outlive the shelf.
CShelfCollection::CShelfCollection(const Traits& shelfTraits, CShop* owner)
    : traits(shelfTraits), shop(owner) {}

CShelfCollection::~CShelfCollection() = default;

void CShelfCollection::Build(CGameMain* gameMain, CInformation* information) {
  GameManager* gm = GameManager::GetInstance();
  for (int k = 0; k < kItemCount; ++k) {
    itemSprites[k] = engine::Sprite::createWithSpriteFrameName(traits.frames[k]);
  }
  InitPosition();
  InitZOrder();
  fadeAlpha = kOpaque;
  stockCount = 0;
  for (engine::Sprite* item : itemSprites) item->setVisible(false);

  const int siireTimer = gm->GetSiireTimer();
  if (gm->GetSiireFlag()) {
    stockCount = kItemsPerLevel * Level();
    for (int k = 0; k < stockCount; ++k) itemSprites[k]->setVisible(true);
    HideSold(siireTimer);
  } else {
    for (engine::Sprite* item : itemSprites) item->setVisible(false);
  }
  // Marking a running period as seen keeps the first Draw from taking it for a new one and putting
  // sold items back.
  sawPeriod = gm->GetSiireFlag();
  seenSiireStart = gm->GetSiireStartTime();

  // These are the unscrolled positions, so they are read after InitPosition; Draw adds the scroll
  // offset to them.
  for (int k = 0; k < kItemCount; ++k) {
    itemPositions[k] = itemSprites[k]->getPosition();
    gameMain->addChild(itemSprites[k]);
  }
  SiireWaitCreate();
  if (information) information->Update();
}

void CShelfCollection::InitPosition() {
  for (int k = 0; k < kItemCount; ++k) itemSprites[k]->setPosition(traits.positions[k]);
}

void CShelfCollection::InitZOrder() {
  for (int k = 0; k < kItemCount; ++k) itemSprites[k]->setGlobalZOrder(traits.zOrders[k]);
}

// The clamp also guarantees a stock of 3 to 15, which HideSold and RefillAndSellOff divide by. A
// bad level is logged again only when its value changes, since Draw asks during a period on each
// frame.
int CShelfCollection::Level() {
  const int level = (shop->*traits.level)();
  if (level >= 1 && level <= kMaxLevel) return level;
  if (level != reportedBadLevel) {
    engine::log("shelf: level %d out of range, clamped to 1..%d", level, kMaxLevel);
    reportedBadLevel = level;
  }
  return level < 1 ? 1 : kMaxLevel;
}

// Hides at once, without a fade. With a plan length of 1000 and 6 in stock, unit is 166, so the
// third item goes when the timer passes 498. stockCount must be set beforehand.
void CShelfCollection::HideSold(int siireTimer) {
  const int unit = PlanLength() / stockCount;
  for (int k = 1; k <= stockCount; ++k) {
    if (siireTimer > unit * k) itemSprites[k - 1]->setVisible(false);
  }
}

void CShelfCollection::Draw() {
  GameManager* gm = GameManager::GetInstance();
  const float offsetX = gm->GetOffsetPositionX();
  for (int k = 0; k < kItemCount; ++k) {
    itemSprites[k]->setPositionX(offsetX + itemPositions[k].x);
  }
  if (!gm->GetSiireFlag()) {
    sawPeriod = false;
    FadeOutAfterPeriod();
    return;
  }
  const int siireTimer = gm->GetSiireTimer();
  // With a count of 2 the next draw waits until the timer passes 840. The shelf whose turn it is
  // draws, hands the flag to the other and raises the shared count.
  if (siireTimer > gm->GetSiireCount() * kSiireIntervalSeconds &&
      shop->GetCreateOkashi() == traits.drawsOnOkashiTurn) {
    SiireCheck();
    if (traits.drawsOnOkashiTurn) {
      shop->OffCreateOkashi();
    } else {
      shop->OnCreateOkashi();
    }
    gm->AddSiireCount(1);
  }
  stockCount = kItemsPerLevel * Level();
  RefillAndSellOff(siireTimer);
}

// Opacity is tested before this call's step is applied, so an item fading alone from 255 reaches 0
// on step 111 and is hidden on step 112. The hidden sprite and fadeAlpha then return to full for
// the next item. Items fading in the same frame all step the one shared value.
bool CShelfCollection::FadeStep(engine::Sprite* item) {
  fadeAlpha -= kFadeStep;
  const bool faded = item->getOpacity() == 0;
  if (faded) {
    fadeAlpha = 0.0f;
    item->setVisible(false);
    fadeAlpha = kOpaque;
  }
  item->setOpacity(ToOpacity(fadeAlpha));
  return faded;
}

void CShelfCollection::RefillAndSellOff(int siireTimer) {
  // The timer reads 0 only through the period's first second; a shelf that missed it
  // (a stalled frame) refills on its first draw of a period it had not seen. A period is
  // told by its start: a wall clock set back leaves it the same period.
  const int siireStart = GameManager::GetInstance()->GetSiireStartTime();
  const bool newPeriod = !sawPeriod || siireStart != seenSiireStart;
  sawPeriod = true;
  seenSiireStart = siireStart;
  if (siireTimer == 0 || newPeriod) {
    for (int k = 0; k < stockCount; ++k) {
      fadeAlpha = kOpaque;
      itemSprites[k]->setOpacity(255);
      itemSprites[k]->setVisible(true);
    }
  }
  const int unit = PlanLength() / stockCount;
  for (int k = 1; k <= stockCount; ++k) {
    engine::Sprite* item = itemSprites[k - 1];
    if (item->isVisible() && siireTimer > unit * k) FadeStep(item);
  }
}

void CShelfCollection::FadeOutAfterPeriod() {
  // Repeated on each frame outside a period, so the next period's lottery does not inherit the old
  // count.
  GameManager::GetInstance()->ResetSiireCount();
  if (stockCount == 0) return;
  // The first item to vanish ends the fade: the others stay shown at what they reached.
  for (int k = 1; k <= stockCount; ++k) {
    engine::Sprite* item = itemSprites[k - 1];
    // A zero stockCount ends this loop and makes later calls return early, until Draw sets it
    // again in the next period.
    if (item->isVisible() && FadeStep(item)) stockCount = 0;
  }
}

void CShelfCollection::OffSprite() {
  const int siireTimer = GameManager::GetInstance()->GetSiireTimer();
  if (siireTimer > PlanLength()) {
    for (engine::Sprite* item : itemSprites) item->setVisible(false);
    return;
  }
  stockCount = kItemsPerLevel * Level();
  HideSold(siireTimer);
}

// Ignores whose turn it is and leaves createOkashi alone; the divisor alone splits the draws
// between the shelves.
void CShelfCollection::SiireWaitCreate() {
  GameManager* gm = GameManager::GetInstance();
  const int bound = gm->GetEndCreateSecond() / traits.waitBoundDivisor;
  while (bound > gm->GetSiireCount() * kSiireIntervalSeconds) {
    SiireCheck();
    gm->AddSiireCount(1);
  }
}

// A miss uses one random number and a hit three, in a fixed order that scripted draws depend on.
// For the toys at level 2, rolls of 10, 80 and 50 hit, pick tier 1, then index 2, which is entry
// 12. A hit on an entry already collected counts toward the pity unlock like a miss.
void CShelfCollection::SiireCheck() {
  GameManager* gm = GameManager::GetInstance();
  const int hitRoll = gm->GetRandom(0, 100);
  if (hitRoll > kHitMax) {
    gm->AddNoCreateCount();
    return;
  }
  const int tierRoll = gm->GetRandom(0, 100);
  const int tier = TierFor(Level(), tierRoll);
  const int goodsRoll = gm->GetRandom(0, 100);
  const int id = traits.lotteryIds[tier][GoodsIndexFor(tier, goodsRoll)];
  if (gm->GetIsCollection(id)) gm->AddNoCreateCount();
  gm->OnCollection(id);
}
