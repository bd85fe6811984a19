#include "core/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/COkashiCollection.h"
#include "core/COmotyaCollection.h"
#include "core/CTrashManager.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "kids/CGakiManager.h"
#include "porting/Kivmanager.h"

namespace {

constexpr int kVideoBonusLastCount = 19;  // the rush ends once more than this have arrived
constexpr float kDepthRange = 530.0f;     // units
constexpr float kDepthStep = 200.0f;      // units per depth unit
constexpr double kSecondsPerMicrosecond = 0.000001;

// Bounds of what a real game can have written. Kids: 50 counted plus video rushes, saved
// as the kids present, so up to the per-kind bound for every kind; paper: created only
// while at most 9 lie around; restock draws: an 8-hour period at one per 420 s (69) with
// room to spare; arrival steps: one a frame at most, 60 a second over the 8-hour plan,
// doubled.
constexpr int kMaxKidsPerKind = 100;
constexpr int kMaxGakiNumNow = kGakiKindCount * kMaxKidsPerKind;
constexpr int kMaxPaperNum = 10;
constexpr int kFramesPerSecond = 60;
constexpr int kMaxGakiCreateCount = siireDuration[kSiireTypeCount - 1] * kFramesPerSecond * 2;
constexpr int kMaxSiireCount = 100;
constexpr int kMaxMissCount = 1000000;  // far beyond any game; keeps the increments in range
// No save can be older than this (2014-01-01 UTC, s); an older or missing "saveTime" would
// make the trash catch up one step a minute over decades.
constexpr int kFirstSaveSecond = 1388534400;

std::unique_ptr<GameManager>& Instance() {
  static std::unique_ptr<GameManager> instance;
  return instance;
}

engine::UserDefault& Settings() {
  return *engine::UserDefault::getInstance();
}

// An int difference of two int seconds, cut to the int range instead of overflowing.
int Difference(std::int64_t later, std::int64_t earlier) {
  return static_cast<int>(std::clamp<std::int64_t>(later - earlier, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// The held clock has been logged; reset with the game state, so each game logs it once.
bool clockHeldLogged = false;

// Whole seconds as int, as the stored keys are: past 2038-01-19 03:14:07 UTC the game's clock
// is held there (one log line) rather than overflowing.
int WholeSeconds(const engine::WallTime& t) {
  const double seconds = std::trunc(static_cast<double>(t.seconds) +
                                    static_cast<double>(t.microseconds) * kSecondsPerMicrosecond);
  if (seconds > std::numeric_limits<int>::max()) {
    if (!clockHeldLogged)
      engine::log("GameManager: the clock is past 2038-01-19 03:14:07 UTC; held there");
    clockHeldLogged = true;
    return std::numeric_limits<int>::max();
  }
  return static_cast<int>(std::max<double>(seconds, std::numeric_limits<int>::min()));
}

void NoteCut(const char* key, std::string& report) {
  if (report.find(key) != std::string::npos) return;
  report += report.empty() ? "" : ", ";
  report += key;
}

// Whether a stored wall-clock second could have been written by a game before now.
bool IsPlayableSecond(int second, int now) {
  return second >= kFirstSaveSecond && second <= now;
}

// One log line naming the keys whose stored values were cut back, if any.
void ReportCuts(const std::string& keys) {
  if (!keys.empty())
    engine::log("GameManager: stored values out of range were cut back: %s", keys.c_str());
}

// Cuts value back into [low, high]; names the key in report when it had to.
int CutBack(int value, int low, int high, const char* key, std::string& report) {
  if (value >= low && value <= high) return value;
  NoteCut(key, report);
  return std::clamp(value, low, high);
}

}  // namespace

GameManager* GameManager::GetInstance() {
  auto& instance = Instance();
  if (!instance) instance.reset(new GameManager());
  return instance.get();
}

void GameManager::ResetInstance() {
  Instance().reset();
  clockHeldLogged = false;
}

GameManager::GameManager() : createTime(engine::clock::now()) {}

int GameManager::GetRandom(int a, int b) {
  return random.GetRandom(a, b);
}

float GameManager::GetRandom(float a, float b) {
  return random.GetRandom(a, b);
}

int GameManager::GetRealTime() {
  return WholeSeconds(engine::clock::now());
}

void GameManager::SetStartTime() {
  startTime = GetRealTime();
}

int GameManager::GetTime() const {
  return Difference(GetRealTime(), startTime);
}

int GameManager::GetSaveTime() const {
  return Settings().getIntegerForKey("saveTime", 0);
}

int GameManager::GetEndSecond() const {
  return Difference(startTime, GetSaveTime());
}

void GameManager::ResetSireTime() {
  siireStartTime = GetRealTime();
}

int GameManager::GetSiireTimer() const {
  return Difference(GetRealTime(), siireStartTime);
}

void GameManager::AddGakiNumNow(int n) {
  Kivmanager* kiv = Kivmanager::getInstance();
  if (n > 0 && kiv->isVideoBonus) {
    kiv->videoBonusCount += n;
    if (kiv->videoBonusCount > kVideoBonusLastCount) {
      kiv->videoBonusCount = 0;
      kiv->isVideoBonus = false;
    }
    return;
  }
  gakiNumNow += n;
}

void GameManager::SaveTrashData(bool web1, bool web2, bool web3, bool web4, bool web5) {
  isSpiderTrash[0] = web1;
  isSpiderTrash[1] = web2;
  isSpiderTrash[2] = web3;
  isSpiderTrash[3] = web4;
  isSpiderTrash[4] = web5;
}

void GameManager::OnCollection(int id) {
  if (isCollection[id]) return;
  isCollection[id] = true;
  if (id < kZukanLetterFirst) ++collectionCount;
}

void GameManager::OnIsNewDead(int id) {
  isNewDead[id] = true;
  OnIsNewTouch();
}

void GameManager::SaveShopData(int money, int okashiLV, int omotyaLV, int souziLV) {
  savedMoney = money;
  savedOkashiLV = okashiLV;
  savedOmotyaLV = omotyaLV;
  savedSouziLV = souziLV;
}

void GameManager::ClearGakiManagerPtr(const CGakiManager* manager) {
  if (gakiManager == manager) gakiManager = nullptr;
}

void GameManager::ClearGameMainPtr(const CGameMain* scene) {
  if (gameMain == scene) gameMain = nullptr;
}

void GameManager::ClearOkashiCollectionPtr(const COkashiCollection* shelf) {
  if (okashiCollection == shelf) okashiCollection = nullptr;
}

void GameManager::ClearOmotyaCollectionPtr(const COmotyaCollection* shelf) {
  if (omotyaCollection == shelf) omotyaCollection = nullptr;
}

void GameManager::ClearTrashManagerPtr(const CTrashManager* manager) {
  if (trashManager == manager) trashManager = nullptr;
}

void GameManager::DataSave() {
  engine::UserDefault& store = Settings();
  // The start of the writing process, not the moment of the save.
  store.setIntegerForKey("saveTime", WholeSeconds(createTime));
  store.setBoolForKey("isSiire", siireFlag);
  store.setIntegerForKey("siireType", siireType);
  store.setIntegerForKey("GetSiireTimer", GetSiireTimer());
  store.setIntegerForKey("GetSiireTime", siireStartTime);
  // The kids present, those of a video rush included: the load counts them all as
  // regular kids, so none is lost and the live count matches the kids restored.
  int kidsPresent = 0;
  for (int k = 0; k < kGakiKindCount; ++k) kidsPresent += gakiTypeNumNow[k];
  store.setIntegerForKey("gakiNumNow", kidsPresent);
  store.setIntegerForKey("gakiCreateCount", gakiCreateCount);
  store.setIntegerForKey("siireCount", siireCount);
  for (int k = 0; k < kGakiKindCount; ++k) {
    store.setIntegerForKey(saveGakiTypeNumNow[k], gakiTypeNumNow[k]);
    store.setIntegerForKey(saveGakiShopNumNow[k], gakiShopNumNow[k]);
    store.setIntegerForKey(saveGakiNowBad[k], gakiNowBad[k]);
    store.setIntegerForKey(saveShopGakiNowBad[k], shopGakiNowBad[k]);
  }
  for (int t = 0; t < kPaperKindCount; ++t) {
    store.setIntegerForKey(savePaperShopNumNow[t], paperShopNumNow[t]);
    store.setIntegerForKey(savePaperTypeNumNow[t], paperTypeNumNow[t]);
  }
  store.setIntegerForKey("paperNumNow", paperNumNow);
  store.setIntegerForKey("collectionCount", collectionCount);
  for (int id = 0; id < kZukanCount; ++id) {
    store.setBoolForKey(saveIsCollection[id], isCollection[id]);
    store.setBoolForKey(saveIsNew[id], isNew[id]);
    store.setBoolForKey(saveIsNewDead[id], isNewDead[id]);
  }
  for (int w = 0; w < kSpiderSlotCount; ++w) {
    store.setBoolForKey(saveIsSpiderTrash[w], isSpiderTrash[w]);
  }
  if (savedOkashiLV != 0) {
    store.setIntegerForKey("money", savedMoney);
    store.setIntegerForKey("okashiLV", savedOkashiLV);
    store.setIntegerForKey("omotyaLV", savedOmotyaLV);
    store.setIntegerForKey("souziLV", savedSouziLV);
  }
  store.setIntegerForKey("noCreateCount", noCreateCount);
  store.setIntegerForKey("noGakiCreateCount", noGakiCreateCount);
  store.setIntegerForKey("save", 1);
  store.flush();
}

void GameManager::DataLoad() {
  engine::UserDefault& store = Settings();
  const auto clearKidCounters = [this] {
    std::fill(std::begin(gakiTypeNumNow), std::end(gakiTypeNumNow), 0);
    std::fill(std::begin(gakiShopNumNow), std::end(gakiShopNumNow), 0);
    std::fill(std::begin(gakiNowBad), std::end(gakiNowBad), 0);
    std::fill(std::begin(shopGakiNowBad), std::end(shopGakiNowBad), 0);
  };
  if (store.getIntegerForKey("save", 0) == 0) {
    siireType = SIIRE_30MIN;
    endCreateSecond = 0;
    gakiNumNow = 0;
    paperNumNow = 0;
    siireFlag = false;
    siireStartTime = 0;
    collectionCount = 0;
    gakiCreateCount = 1;
    trashCreateCount = 1;
    siireCount = 1;
    std::fill(std::begin(isCollection), std::end(isCollection), false);
    std::fill(std::begin(isNew), std::end(isNew), false);
    std::fill(std::begin(isNewDead), std::end(isNewDead), false);
    clearKidCounters();
    std::fill(std::begin(paperShopNumNow), std::end(paperShopNumNow), 0);
    std::fill(std::begin(paperTypeNumNow), std::end(paperTypeNumNow), 0);
    noGakiCreateCount = 0;
    noCreateCount = 0;
    isNotice = true;
    return;
  }

  std::string cut;  // keys whose stored values no game could have written
  const int now = GetRealTime();
  const int savedAt = GetSaveTime();
  if (!IsPlayableSecond(savedAt, now)) {
    store.setIntegerForKey("saveTime", now);  // read as now: no time away to catch up
    store.flush();
    NoteCut("saveTime", cut);
  }
  gakiNumNow = store.getIntegerForKey("gakiNumNow");
  gakiCreateCount = CutBack(store.getIntegerForKey("gakiCreateCount"), 1, kMaxGakiCreateCount,
                            "gakiCreateCount", cut);
  siireCount = CutBack(store.getIntegerForKey("siireCount"), 1, kMaxSiireCount, "siireCount", cut);
  if (gakiNumNow <= 0) {
    // Kids of a video rush leave uncounted, so a count of 0 or less is a real state.
    gakiNumNow = 0;
    clearKidCounters();
  } else {
    if (gakiNumNow > kMaxGakiNumNow) NoteCut("gakiNumNow", cut);
    // The live count is the kids restored: saves of earlier versions left kids of a video
    // rush out of the stored count, and a count below the kids present lets kids in past
    // the cap.
    gakiNumNow = 0;
    for (int k = 0; k < kGakiKindCount; ++k) {
      const int type = CutBack(store.getIntegerForKey(saveGakiTypeNumNow[k]), 0, kMaxKidsPerKind,
                               "gakiTypeNumNow", cut);
      const int shop =
          CutBack(store.getIntegerForKey(saveGakiShopNumNow[k]), 0, type, "gakiShopNumNow", cut);
      int bad = CutBack(store.getIntegerForKey(saveGakiNowBad[k]), 0, type, "gakiNowBad", cut);
      const int shopBad = CutBack(store.getIntegerForKey(saveShopGakiNowBad[k]), 0,
                                  std::min(shop, bad), "shopGakiNowBad", cut);
      // The bad kids on the street cannot outnumber the kids on the street.
      bad = CutBack(bad, 0, shopBad + (type - shop), "gakiNowBad", cut);
      gakiTypeNumNow[k] = type;
      gakiShopNumNow[k] = shop;
      gakiNowBad[k] = bad;
      shopGakiNowBad[k] = shopBad;
      gakiNumNow += type;
    }
  }
  for (int t = 0; t < kPaperKindCount; ++t) {
    paperTypeNumNow[t] = CutBack(store.getIntegerForKey(savePaperTypeNumNow[t]), 0, kMaxPaperNum,
                                 "paperTypeNumNow", cut);
    paperShopNumNow[t] = CutBack(store.getIntegerForKey(savePaperShopNumNow[t]), 0,
                                 paperTypeNumNow[t], "paperShopNumNow", cut);
  }
  paperNumNow = CutBack(store.getIntegerForKey("paperNumNow"), 0, kMaxPaperNum, "paperNumNow", cut);

  siireFlag = store.getBoolForKey("isSiire");
  siireStartTime = CutBack(store.getIntegerForKey("GetSiireTime"), 0,
                           std::numeric_limits<int>::max(), "GetSiireTime", cut);
  const int storedType = store.getIntegerForKey("siireType");
  if (storedType >= SIIRE_15MIN && storedType <= SIIRE_8HOUR) {
    siireType = static_cast<SIIRE_TYPE>(storedType);
  } else {
    siireType = SIIRE_30MIN;
    NoteCut("siireType", cut);
  }

  const int duration = siireDuration[siireType - 1];
  const int timer = GetSiireTimer();
  if (!siireFlag) {
    badTime = Difference(timer, duration);
  } else if (timer > duration) {
    siireFlag = false;
    endCreateSecond = duration;
    badTime = timer - duration;
  } else {
    endCreateSecond = timer;
  }

  for (int id = 0; id < kZukanCount; ++id) {
    isCollection[id] = store.getBoolForKey(saveIsCollection[id]);
    isNew[id] = store.getBoolForKey(saveIsNew[id]);
    isNewDead[id] = store.getBoolForKey(saveIsNewDead[id]);
  }
  collectionCount = CutBack(store.getIntegerForKey("collectionCount"), 0, kZukanLetterFirst,
                            "collectionCount", cut);
  noCreateCount =
      CutBack(store.getIntegerForKey("noCreateCount"), 0, kMaxMissCount, "noCreateCount", cut);
  noGakiCreateCount = CutBack(store.getIntegerForKey("noGakiCreateCount"), 0, kMaxMissCount,
                              "noGakiCreateCount", cut);
  isNotice = store.getBoolForKey("isNotice");
  ReportCuts(cut);
}

void GameManager::BackGroundSave() {
  engine::UserDefault& store = Settings();
  store.setIntegerForKey("inBackGroundTime", GetRealTime());
  store.setBoolForKey("isSiire", siireFlag);
  store.flush();
}

void GameManager::BackGroundLoad() {
  engine::UserDefault& store = Settings();
  if (!store.getBoolForKey("isSiire")) return;
  const int now = GetRealTime();
  int leftAt = store.getIntegerForKey("inBackGroundTime");
  if (!IsPlayableSecond(leftAt, now)) {
    ReportCuts("inBackGroundTime");
    leftAt = now;  // no time away to catch up
  }
  const int away = now - leftAt;
  const int duration = siireDuration[siireType - 1];
  const int timer = GetSiireTimer();
  if (timer > duration) {
    endCreateSecond = duration;
    badTime = timer - duration;
  } else {
    endCreateSecond = away;
    badTime = 0;
  }
  if (!gameMain || !trashManager || !omotyaCollection || !okashiCollection || !gakiManager) {
    engine::log("GameManager: no catch-up, the game scene or one of its managers is gone");
    return;
  }
  trashManager->TrashWaitCreate(gameMain);
  omotyaCollection->OffSprite();
  okashiCollection->OffSprite();
  gakiManager->GakiWaitCreate(gameMain, static_cast<float>(badTime));
  omotyaCollection->SiireWaitCreate();
  okashiCollection->SiireWaitCreate();
}

void GameManager::LoadSound(int group) {
  engine::AudioPlayer* audio = engine::AudioPlayer::getInstance();
  audio->setEffectsVolume(0.0f);
  std::vector<unsigned> played;
  for (const SoundInfo& info : soundInfo) {
    // Played silently, the effect stays decoded for its first real use.
    if (info.group == group) {
      played.push_back(audio->playEffect(info.file, false, 1.0f, 0.0f, 1.0f));
    }
  }
  // A backend may apply the restored volume to effects still playing: stop them first.
  for (unsigned id : played) audio->stopEffect(id);
  audio->setEffectsVolume(seVolume);
}

engine::Rect GameManager::GetSpriteRect(const engine::Node* sprite, float rateW, float rateH) {
  const engine::point& p = sprite->getPosition();
  const engine::Size& size = sprite->getContentSize();
  // Rounded to float before truncating, so 100 x 0.7 is 70, not 69.
  const float scaledW = size.width * rateW;
  const float scaledH = size.height * rateH;
  const int w = static_cast<int>(scaledW);
  const int h = static_cast<int>(scaledH);
  return engine::Rect(p.x - static_cast<float>(w / 2), p.y - static_cast<float>(h / 2),
                      static_cast<float>(w), static_cast<float>(h));
}

float GameManager::GetScaleZRate(float y, bool flag, float base) {
  (void)flag;
  return ((base + kDepthRange) - (y - base)) / kDepthStep;
}
