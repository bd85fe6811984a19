/*
 * Loads the money and levels, builds what stands on the shop floor, then drives it frame by frame
 * and writes the money and levels back. Update moves the background toward the focused side and
 * stores the resulting offset in GameManager, where UpdateFurniture picks it up to place the fixed
 * furniture. Draw runs the children, the trash and the two shelves, and first grants a pity unlock
 * when the restock lottery has failed too often. Money is kept twice, as the amount owned and as
 * the amount shown, which may lag behind it.
 */
#include "core/CShop.h"

#include <algorithm>
#include <initializer_list>

#include "core/CBackShop.h"
#include "core/CGameMain.h"
#include "core/CGrandma.h"
#include "core/CInformation.h"
#include "core/COkashiCollection.h"
#include "core/COmotyaCollection.h"
#include "core/CTrashManager.h"
#include "core/GameManager.h"
#include "kids/CGakiManager.h"
#include "ui/CLetterCollection.h"

namespace {

constexpr int kMoneyMax = 999999;
constexpr int kMoneyDefault = 3000;  // replaced by DataLoad
constexpr int kMoneyFirstRun = 500;
constexpr int kLevelMin = 1;
constexpr int kLevelMax = 5;

constexpr float kFrontX = 320.0f;     // background x with the shop front shown
constexpr float kBackYardX = 960.0f;  // background x with the back yard shown
constexpr float kScrollStep = 30.0f;  // units per frame
// Must stay larger than kScrollStep, or a step could jump over the target and the scroll would
// swing around it.
constexpr float kSnapDistance = 60.0f;
constexpr float kAdIntervalSeconds = 30.0f;
// The test in Draw is strictly greater, so the 13th miss triggers the unlock.
constexpr int kPityMisses = 12;  // failed restock draws that earn the pity unlock

struct FurniturePlacement {
  const char* frame;
  engine::point position;
  float globalZ;
};
// Needs at least CShop::kFurnitureCount rows, because the loops run to that constant and not to
// the size of this table.
constexpr FurniturePlacement kFurniture[] = {
    {"UI_okashi_lv3-0.png", {594.0f, 399.0f}, 4.1f},
    {"UI_okashi_lv3-4.png", {594.0f, 399.0f}, 3.7f},
    {"UI_okashi_lv4-0.png", {359.0f, 700.0f}, 1.7f},
    {"UI_omocha_lv1-0.png", {533.0f, 381.0f}, 2.6f},
};

// The pity unlock's order of preference: a group is searched only when its level test holds.
enum class Needs { Nothing, OkashiAbove, OmotyaAbove, OkashiAt, OmotyaAt };
// Above is a strict comparison and At is equality: OkashiAbove with level 1 opens from sweets
// level 2.
struct PityGroup {
  Needs needs;
  int level;
  std::initializer_list<int> ids;
};
const PityGroup kPityGroups[] = {
    {Needs::Nothing, 0, {1, 3, 5, 6, 0, 2, 4, 7}},
    {Needs::OkashiAbove, 1, {8, 10, 13, 15}},
    {Needs::OmotyaAbove, 1, {9, 11, 12, 14}},
    {Needs::OkashiAbove, 2, {17, 18, 20, 22}},
    {Needs::OmotyaAbove, 2, {16, 19, 21, 23}},
    {Needs::OkashiAbove, 3, {25, 27, 29}},
    {Needs::OmotyaAbove, 3, {24, 26, 28}},
    {Needs::OkashiAt, 5, {30, 32, 34}},
    {Needs::OmotyaAt, 5, {31, 33, 35}},
};

// A stored value outside its range is cut back into it, with one log line.
int LoadClamped(const char* key, int low, int high) {
  // The stored value itself stays as it is until the next DataSave: a level of 9 is used as 5 and
  // logged.
  const int stored = engine::UserDefault::getInstance()->getIntegerForKey(key);
  const int value = std::clamp(stored, low, high);
  if (value != stored) {
    engine::log("shop: stored \"%s\" = %d is out of range %d..%d, using %d", key, stored, low, high,
                value);
  }
  return value;
}

}  // namespace

CShop::CShop(CGameMain* main) {
  engine::Director* director = engine::Director::getInstance();
  visibleSize = director->getVisibleSize();
  visibleOrigin = director->getVisibleOrigin();

  myMoney = kMoneyDefault;
  okashiLV = omotyaLV = souziLV = kLevelMin;
  // Must run before the shelves are built below, since they read their level from this shop while
  // catching up.
  DataLoad();
  dummyMoney = myMoney;

  background = engine::Sprite::createWithSpriteFrameName("UI_BG_11_tilvaneck.png");
  background->setPosition(visibleSize.width / 2 + visibleOrigin.x,
                          visibleSize.height / 2 + visibleOrigin.y);
  main->addChild(background);
  background->setGlobalZOrder(1.0f);

  InitFurniture(main);

  gakiManager = std::make_unique<CGakiManager>(this, main);
  trashManager = std::make_unique<CTrashManager>(main);
  grandma = std::make_unique<CGrandma>(main);
  // Has to exist before the shelves: it notes the entries already collected, so whatever their
  // catch-up unlocks afterwards counts as new and is announced.
  information = std::make_unique<CInformation>(main);
  okashiCollection = std::make_unique<COkashiCollection>(main, this, information.get());
  omotyaCollection = std::make_unique<COmotyaCollection>(main, this, information.get());
  backShop = std::make_unique<CBackShop>(main);
  letterCollection = std::make_unique<CLetterCollection>();

  adTimer = 0.0f;
  isShowAd = false;
}

CShop::~CShop() {
  // Saving belongs in the destructor body, while trashManager is still alive; the members are
  // destroyed only after it.
  DataSave();
}

void CShop::AddMoney(int n) {
  myMoney += n;
  // The float comparison is exact around the limit, as whole numbers up to 2^24 fit a float:
  // 1000000 still compares greater than 999999.
  if (static_cast<float>(myMoney) > static_cast<float>(kMoneyMax)) myMoney = kMoneyMax;
}

// Call AddMoney before this for the same income. With 500 owned and 500 shown, adding 100 here
// first is cut back to 500, and the counter then stays 100 behind.
void CShop::AddDummyMoney(int n) {
  // A coin that lands after the money owned has saturated must not carry the counter past it.
  dummyMoney = std::min(dummyMoney + n, myMoney);
}

void CShop::SubMoney(int n) {
  myMoney -= n;
  if (myMoney < 0) myMoney = 0;
}

void CShop::Update(CGameMain* main, float dt) {
  UpdateFurniture();
  BackMove();
  backShop->Update();
  gakiManager->Update(this, main, dt);
  trashManager->Update(dt);
  grandma->Update(dt);
  information->Update();
  letterCollection->Update();
  if (isShowAd) {
    if (adTimer > kAdIntervalSeconds) ShowRandomAd();
    adTimer += dt;
  }
}

void CShop::Draw() {
  gakiManager->Draw();
  trashManager->Draw();
  GameManager* gm = GameManager::GetInstance();
  if (gm->GetNoCreateCount() > kPityMisses) {
    // The count restarts even when newCreateCollection finds nothing left to unlock, so the search
    // is not repeated every frame.
    gm->ResetNoCreateCount();
    newCreateCollection();
  }
  okashiCollection->Draw();
  omotyaCollection->Draw();
}

void CShop::onTouchBegan(engine::point p) {
  gakiManager->OnTouchBegan(p);
  trashManager->OnTouchBegan(p);
  grandma->OnTouchBegan(p);
}

// The target is read again on each call, so a focus change during the scroll turns it around; once
// at rest, a focus change has no effect until OffIsStay.
void CShop::BackMove() {
  if (isStay) return;
  GameManager* gm = GameManager::GetInstance();
  const float targetX = gm->GetShopFocus() ? kFrontX : kBackYardX;
  const engine::point before = background->getPosition();
  const engine::point target(targetX, before.y);
  engine::point pos = before;
  // Normalising a purely horizontal vector leaves just the direction, 1 or -1.
  pos.x += engine::point(targetX - before.x, 0.0f).getNormalized().x * kScrollStep;
  // The snap tests the position before this frame's step.
  if (before.distance(target) < kSnapDistance) {
    // Going from 320 to 960, twenty steps reach 920; the next call finds 40 units left, under 60,
    // and lands exactly on 960.
    pos = target;
    arrived = true;
    isStay = true;
  }
  if (arrived) {
    ShowRandomAd();
    arrived = false;
  }
  background->setPosition(pos);
  // The offset is 0 at the shop front and 640 at the back yard.
  gm->SetOffsetPositionX(pos.x - kFrontX);
}

// Unlocks at most one entry, the first uncollected id in table order among the open groups. With
// ids 0 to 7 collected, sweets level 1 and toys level 2, the second group is skipped and id 9 is
// tried first.
void CShop::newCreateCollection() {
  GameManager* gm = GameManager::GetInstance();
  for (const PityGroup& group : kPityGroups) {
    bool open = true;
    switch (group.needs) {
      case Needs::Nothing:
        break;
      case Needs::OkashiAbove:
        open = okashiLV > group.level;
        break;
      case Needs::OmotyaAbove:
        open = omotyaLV > group.level;
        break;
      case Needs::OkashiAt:
        open = okashiLV == group.level;
        break;
      case Needs::OmotyaAt:
        open = omotyaLV == group.level;
        break;
    }
    if (!open) continue;
    for (int id : group.ids) {
      if (!gm->GetIsCollection(id)) {
        gm->OnCollection(id);
        return;
      }
    }
  }
}

void CShop::DataSave() {
  engine::SettingsBatch save;  // the shop's keys and the webs land together
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setIntegerForKey("money", myMoney);
  store->setIntegerForKey("okashiLV", okashiLV);
  store->setIntegerForKey("omotyaLV", omotyaLV);
  store->setIntegerForKey("souziLV", souziLV);
  store->flush();
  GameManager::GetInstance()->SaveShopData(myMoney, okashiLV, omotyaLV, souziLV);
  trashManager->DataSave();
}

void CShop::DataLoad() {
  // While "save" reads 0 the other keys are ignored, and the shop starts with 500 money and every
  // level at 1.
  if (engine::UserDefault::getInstance()->getIntegerForKey("save") != 0) {
    myMoney = LoadClamped("money", 0, kMoneyMax);
    okashiLV = LoadClamped("okashiLV", kLevelMin, kLevelMax);
    omotyaLV = LoadClamped("omotyaLV", kLevelMin, kLevelMax);
    souziLV = LoadClamped("souziLV", kLevelMin, kLevelMax);
  } else {
    myMoney = kMoneyFirstRun;
    okashiLV = omotyaLV = souziLV = kLevelMin;
  }
}

void CShop::InitFurniture(CGameMain* main) {
  for (int i = 0; i < kFurnitureCount; ++i) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kFurniture[i].frame);
    sprite->setPosition(kFurniture[i].position);
    sprite->setGlobalZOrder(kFurniture[i].globalZ);
    main->addChild(sprite);
    furniture[i] = sprite;
    // The unscrolled x is kept so that each frame adds the offset to a fixed base and never
    // accumulates it: 594 becomes 1234 at offset 640 and returns to 594 at offset 0.
    furnitureX[i] = sprite->getPositionX();
  }
}

void CShop::UpdateFurniture() {
  const float offset = GameManager::GetInstance()->GetOffsetPositionX();
  for (int i = 0; i < kFurnitureCount; ++i) {
    furniture[i]->setPositionX(furnitureX[i] + offset);
  }
}
