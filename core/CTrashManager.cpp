/*
 * Keeps the trash pieces and creates them along two paths. During play, Update makes one attempt
 * when the scene time passes another full minute; for time away, the constructor and
 * TrashWaitCreate replay the elapsed minutes through MinuteStep. The constructor first restores
 * webs from the stored flags and papers from the GameManager counters, because the replay checks
 * both for room. A new web sets its flag in spiderFlags, and a tap on it clears the flag.
 */
#include "core/CTrashManager.h"

#include <algorithm>

#include "core/CGameMain.h"
#include "core/CTrash.h"
#include "core/Common.h"
#include "core/GameManager.h"

namespace {

constexpr int kTrashMinuteSeconds = 60;
constexpr int kMaxPapers = 10;
constexpr int kEvenChanceMax = 49;  // GetRandom(0, 100) <= 49: 50 in 101

}  // namespace

CTrashManager::CTrashManager(CGameMain* layer) {
  GameManager* gm = GameManager::GetInstance();
  gm->SaveTrashManagerPtr(this);
  engine::UserDefault* store = engine::UserDefault::getInstance();
  if (store->getIntegerForKey("save") != 0) {
    for (int i = 0; i < kWebPlaceCount; ++i) {
      spiderFlags[i] = store->getBoolForKey(saveIsSpiderTrash[i]);
      if (spiderFlags[i]) {
        trashes.push_back(std::make_unique<CSpiderTrash>(spiderWebPos[i], i, layer, true));
      }
    }
    for (int kind = 0; kind < kPaperKindCount; ++kind) {
      const int inShop = gm->GetPaperShopNumNow(kind);
      // The first inShop papers go to the shop: with 3 of a kind and 1 in the shop, paper 0 lies
      // in the shop and 1 and 2 in the street. This CPaperTrash constructor changes no counter, so
      // the loop limit stays put.
      for (int l = 0; l < gm->GetPaperTypeNumNow(kind); ++l) {
        trashes.push_back(
            std::make_unique<CPaperTrash>(layer, static_cast<PAPER_TRASH>(kind), l < inShop));
      }
    }
    const int minutes = gm->GetEndSecond() / kTrashMinuteSeconds;
    for (int i = 0; i < minutes; ++i) MinuteStep(layer);
  }
  // Still null during the replay above, so MinuteStep and AddWeb must use their layer parameter.
  gameMain = layer;
}

CTrashManager::~CTrashManager() {
  DataSave();
  GameManager::GetInstance()->ClearTrashManagerPtr(this);
}

void CTrashManager::MinuteStep(CGameMain* layer) {
  GameManager* gm = GameManager::GetInstance();
  const int anything = gm->GetRandom(0, 100);
  if (anything > kEvenChanceMax) return;
  const int web = gm->GetRandom(0, 100);
  if (web <= kEvenChanceMax) {
    AddWeb(layer, true);
    return;
  }
  if (gm->GetPaperNumNow() >= kMaxPapers) return;
  // All three counters are raised by hand, since this CPaperTrash constructor counts nothing.
  // EntryTrash adds only the total, because the other constructor counts kind and shop side
  // itself.
  gm->AddPaperNumNow(1);
  const int kind = gm->GetRandom(0, kPaperKindCount - 1);
  const int side = gm->GetRandom(0, 100);
  const bool inShop = side <= kEvenChanceMax;
  if (inShop) gm->AddPaperShopNumNow(kind, 1);
  gm->AddPaperTypeNumNow(kind, 1);
  trashes.push_back(std::make_unique<CPaperTrash>(layer, static_cast<PAPER_TRASH>(kind), inShop));
}

void CTrashManager::AddWeb(CGameMain* layer, bool restored) {
  const int place = GameManager::GetInstance()->GetRandom(0, kWebPlaceCount - 1);
  // There is no second draw: if the place is taken, this attempt creates nothing.
  if (spiderFlags[place]) return;
  trashes.push_back(std::make_unique<CSpiderTrash>(spiderWebPos[place], place, layer, restored));
  spiderFlags[place] = true;
}

void CTrashManager::TrashWaitCreate(CGameMain* layer) {
  GameManager* gm = GameManager::GetInstance();
  const int minutes = gm->GetEndCreateSecond() / kTrashMinuteSeconds;
  // A period that ran out hands over its whole length, which can exceed the scene's own
  // age; the count never runs past the current minute, so live trash keeps coming.
  const int countLimit = gm->GetTime() / kTrashMinuteSeconds + 1;
  for (int i = 0; i < minutes; ++i) {
    MinuteStep(layer);
    // With a time of 130 the limit is 3: replaying five minutes from a count of 1 calls MinuteStep
    // five times, but the count stops at 3 and Update tries again once the time exceeds 180.
    if (gm->GetTrashCreateCount() < countLimit) gm->AddTrashCreateCount(1);
  }
}

void CTrashManager::Update(float dt) {
  for (const auto& trash : trashes) trash->Update(dt);
  GameManager* gm = GameManager::GetInstance();
  if (static_cast<float>(gm->GetTime()) >
      static_cast<float>(gm->GetTrashCreateCount() * kTrashMinuteSeconds)) {
    const int attempt = gm->GetRandom(0, 100);
    if (attempt <= kEvenChanceMax) EntryTrash();
    // Raised even when nothing was created, so a failed minute is not tried again.
    gm->AddTrashCreateCount(1);
  }
}

void CTrashManager::EntryTrash() {
  GameManager* gm = GameManager::GetInstance();
  const int web = gm->GetRandom(0, 100);
  if (web <= kEvenChanceMax) {
    AddWeb(gameMain, false);
    return;
  }
  if (gm->GetPaperNumNow() >= kMaxPapers) return;
  trashes.push_back(std::make_unique<CPaperTrash>());
  gm->AddPaperNumNow(1);
}

void CTrashManager::Draw() {
  for (const auto& trash : trashes) trash->Draw();
}

void CTrashManager::OnTouchBegan(engine::point p) {
  for (const auto& trash : trashes) trash->OnTouchBegan(p, this);
  // Finished pieces are erased after the loop, because an erase inside it would invalidate its
  // iterators.
  trashes.erase(std::remove_if(trashes.begin(), trashes.end(),
                               [](const std::unique_ptr<CTrash>& t) { return t->isDelete(); }),
                trashes.end());
}

void CTrashManager::DataSave() {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  for (int i = 0; i < kWebPlaceCount; ++i)
    store->setBoolForKey(saveIsSpiderTrash[i], spiderFlags[i]);
  store->flush();
  GameManager::GetInstance()->SaveTrashData(spiderFlags[0], spiderFlags[1], spiderFlags[2], false,
                                            false);
}

void CTrashManager::OffSpiderTrash(int index) {
  if (index < 0 || index >= kWebPlaceCount) {
    engine::log("trash: web place %d out of range", index);
    return;
  }
  spiderFlags[index] = false;
}

bool CTrashManager::GetSpiderFlag(int index) const {
  // An index out of range reads as a free place.
  return index >= 0 && index < kWebPlaceCount && spiderFlags[index];
}

void CTrashManager::DeleteTrash(std::unique_ptr<CTrash> trash) {
  trash.reset();
}
