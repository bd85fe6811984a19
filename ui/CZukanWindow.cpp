/*
 * Lays out and runs the picture book: the page sprites slide to the chosen page, and lamps, slots
 * and badges take their x from them on each active update. A touch on a collected slot opens the
 * entry page, which then receives the book's touches until it calls CloseZukanData. Collection and
 * badge state live in GameManager, not here; the sprites are brought into line with it. The letter
 * in the shop gets its updates and touches even while the book is closed.
 */
#include "ui/CZukanWindow.h"

#include <cmath>

#include "core/CGameMain.h"
#include "core/Common.h"
#include "core/GameManager.h"
#include "ui/CLetterIcon.h"
#include "ui/CZukanData.h"
#include "ui/CZukanIcon.h"
#include "ui/UiSteps.h"

namespace {

constexpr int kChildFirst = 36;  // ids from here to the letters are the children
constexpr float kPageWidth = 640.0f;
constexpr float kPageStep = 60.0f;    // units per frame, easing in near the target
constexpr float kSwingNear = 320.0f;  // units from the target where the lamps swing again
constexpr float kPageSnap = 0.5f;
// Page 0's target x by the page shown (index 0 is never chosen).
constexpr float kPageOffsetX[CZukanWindow::kPageCount + 1] = {0.0f,    320.0f,   -320.0f,
                                                              -960.0f, -1600.0f, -2240.0f};
constexpr float kPageZ = 150.0f;
constexpr float kSlotZ = 200.0f;
constexpr float kLampZ = 201.0f;
constexpr float kBadgeZ = 250.0f;
constexpr float kBadgeRise = 15.0f;  // above the slot
constexpr float kBadgeRight = 50.0f;
constexpr float kLampY = 1005.0f;
constexpr float kLampFirstX = 60.0f;
constexpr float kLampSpacing = 130.0f;
constexpr float kLampLeftX = -268.0f;  // from the page's centre
constexpr float kLampPairWidth = 548.0f;
constexpr float kSwingStart = 7.0f;   // degrees
constexpr float kSwingDecay = 0.96f;  // per frame
constexpr float kSwingEnd = 0.5f;     // degrees
constexpr float kSwingRate = 0.3f;    // radians per frame of the left lamp
constexpr float kGoodsDrop = 5.0f;
constexpr float kLetterDrop = 15.0f;
constexpr float kChildScale = 0.55f;
constexpr int kOpenSound = 10;
constexpr int kLetterSound = 17;
const char* const kPageFrame = "UI_BG_01_zukan.png";
const char* const kEmptyFrame = "UI_Infomation_05_empty.png";
const char* const kNewFrame = "UI_Infomation_02_new.png";
const char* const kLampFrame = "UI_Others_13_light05_on.png";

// Zero-based, so one less than the page number shown to the player: id 37 gives index 3 and slot
// 1, which is the second slot of page 4.
int PageOf(int id) {
  return id / CZukanWindow::kSlotCount;
}
int SlotOf(int id) {
  return id % CZukanWindow::kSlotCount;
}

// Hit rates of a collected slot by kind of entry.
engine::point SlotHitRate(int id) {
  if (id < kChildFirst) return {0.5f, 0.5f};
  if (id < kZukanLetterFirst) return {0.4f, 0.4f};
  return {0.2f, 0.4f};
}

engine::Sprite* MakeHidden(CGameMain* main, const char* frame, engine::point at, float z) {
  engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frame);
  s->setPosition(at);
  main->addChild(s);
  s->setVisible(false);
  s->setGlobalZOrder(z);
  return s;
}

}  // namespace

CZukanWindow::CZukanWindow(CGameMain* main, CShop* shopModel, CZukanIcon* icon) : zukanIcon(icon) {
  shop = shopModel;
  windowKind = 3;
  // Pages must enter sprites before the lamps, because both are found by index: page p at p, its
  // lamps at 5 + 2p and 6 + 2p.
  for (int i = 0; i < kPageCount; ++i) {
    sprites.push_back(
        MakeHidden(main, kPageFrame,
                   {screenCenter.x + kPageWidth * static_cast<float>(i), screenCenter.y}, kPageZ));
  }
  for (int s = 0; s < kSlotCount; ++s) {
    // Every page starts with the same slot positions; PlaceSlots moves them to their own page. An
    // entry not collected keeps the empty frame set here.
    for (auto& page : slotSprites)
      page.push_back(MakeHidden(main, kEmptyFrame, zukanSlotPos[s], kSlotZ));
    for (auto& page : newSprites) {
      page.push_back(
          MakeHidden(main, kNewFrame, zukanSlotPos[s] + engine::point(0.0f, kBadgeRise), kBadgeZ));
    }
  }
  zukanData = std::make_unique<CZukanData>(main, this);
  letterIcon = std::make_unique<CLetterIcon>(main, this);
  for (int k = kFirstLamp; k < kFirstLamp + 2 * kPageCount; ++k) {
    engine::Sprite* lamp = engine::Sprite::createWithSpriteFrameName(kLampFrame);
    sprites.push_back(lamp);
    // Only a starting place: SwingLampsOverPages sets x from the page and leaves the height alone.
    lamp->setPosition(kLampFirstX + kLampSpacing * static_cast<float>(k - kFirstLamp), kLampY);
    main->addChild(lamp);
    lamp->setVisible(false);
    lamp->setGlobalZOrder(kLampZ);
    // The anchor is the middle of the top edge, so a lamp turns around the point it hangs from.
    lamp->setAnchorPoint({0.5f, 1.0f});
  }
  swingPower = kSwingStart;
}

CZukanWindow::~CZukanWindow() = default;

void CZukanWindow::Update(float dt) {
  letterIcon->Update(dt);
  zukanData->EffectUpdate();
  // The first page sprite stands for the whole book, since the pages are shown and hidden
  // together.
  const bool closed = !sprites[0]->isVisible();
  // Keeps the swing at full strength while closed, so the lamps start swinging when the book
  // opens.
  if (closed) SwingReset();
  // A closed book still finishes a slide under way, so it opens with its pages in place; after
  // that the rest of the update is skipped.
  if (isMoveFinish && closed) return;
  // The slide has to come first: lamps and slots read the page positions it sets and would
  // otherwise trail a frame behind.
  SlidePages();
  SwingLampsOverPages();
  PlaceSlots();
  ShowCollected();
  // The entry page must not be cleared while the complete screen is up, as the close button is
  // still needed there.
  if (!isOpenZukanData && !zukanData->GetIsShowED()) zukanData->OffSprite();
  // The icon clears isBookOpen only after this update: a book closed by this frame's
  // touches must raise no badge over the shop.
  if (isBookOpen && !closed) OnNewSprite();
}

void CZukanWindow::SlidePages() {
  // pageNumber indexes kPageOffsetX, so a bad value is replaced before use.
  if (pageNumber < 1 || pageNumber > pageCount) {
    engine::log("ui: picture book has no page %d, showing page 1", pageNumber);
    pageNumber = 1;
  }
  for (int i = 0; i < pageCount; ++i) {
    engine::Sprite* page = sprites[i];
    // With page 3 shown the offset is -960: sprite 2 goes to 1280 - 960 = 320, the middle, and its
    // neighbours to -320 and 960.
    pageTargetX = kPageWidth * static_cast<float>(i) + kPageOffsetX[pageNumber];
    float x = uisteps::EaseTowardX(page->getPositionX(), pageTargetX, kPageStep);
    const float left = std::fabs(x - pageTargetX);
    // Restarts the swing as the pages near their place. isSwingReset keeps this from firing again
    // on each frame of the approach.
    if (left < kSwingNear && !isSwingReset && !isMoveFinish) SwingReset();
    if (left < kPageSnap) {
      x = pageTargetX;
      // Set by the first page to arrive, but the loop goes on so that the others are still placed
      // in this frame.
      isMoveFinish = true;
    }
    page->setPosition(x, screenCenter.y);
  }
}

void CZukanWindow::SwingLampsOverPages() {
  for (int p = 0; p < pageCount; ++p) {
    const int first = kFirstLamp + 2 * p;
    SwingLamps(first, 2, swingCount, 1.0f, kSwingRate);
    for (int j = 0; j < 2; ++j) {
      // For a page centred at 320 the two lamps hang at 52 and 600.
      sprites[first + j]->setPositionX(sprites[p]->getPositionX() + kLampLeftX +
                                       kLampPairWidth * static_cast<float>(j));
    }
  }
  // Once the swing has died away the lamps keep their last angle.
  if (isSwingReset) {
    swingPower *= kSwingDecay;
    // From 7 degrees, a decay of 0.96 per frame reaches the limit after about 65 frames.
    if (swingPower <= kSwingEnd) isSwingReset = false;
    ++swingCount;
  }
}

void CZukanWindow::PlaceSlots() {
  for (int s = 0; s < kSlotCount; ++s) {
    for (int p = 0; p < pageCount; ++p) {
      // The x values in zukanSlotPos count from the page's centre, while the y values are screen
      // heights.
      const float x = zukanSlotPos[s].x + sprites[p]->getPositionX();
      slotSprites[p][s]->setPositionX(x);
      newSprites[p][s]->setPositionX(x + kBadgeRight);
    }
  }
}

void CZukanWindow::ShowCollected() {
  const GameManager* gm = GameManager::GetInstance();
  for (int id = 0; id < kZukanCount; ++id) {
    if (!gm->GetIsCollection(id)) continue;
    engine::Sprite* slot = slotSprites[PageOf(id)][SlotOf(id)];
    const float slotY = zukanSlotPos[SlotOf(id)].y;
    slot->setSpriteFrame(collectionTexture[id]);
    // Heights are computed from the table and not from the sprite, so repeating this on each
    // update does not make a slot sink. Goods and letters are lowered, children only scaled down.
    if (id < kChildFirst) {
      slot->setScale(1.0f, 1.0f);
      slot->setPositionY(slotY - kGoodsDrop);
    } else if (id < kZukanLetterFirst) {
      slot->setScale(kChildScale, kChildScale);
    } else {
      slot->setPositionY(slotY - kLetterDrop);
    }
  }
}

void CZukanWindow::OnTouch(engine::point p) {
  // Comes before the open test because the letter lies in the shop and can be touched with the
  // book closed.
  letterIcon->OnTouch(p);
  if (!zukanIcon->GetIsOpen()) return;
  if (isOpenZukanData) {
    zukanData->OnTouch(p);
    return;
  }
  GameManager* gm = GameManager::GetInstance();
  for (int id = 0; id < kZukanCount; ++id) {
    if (!gm->GetIsCollection(id)) continue;
    const engine::point rate = SlotHitRate(id);
    const engine::Sprite* slot = slotSprites[PageOf(id)][SlotOf(id)];
    if (!GameManager::GetSpriteRect(slot, rate.x, rate.y).containsPoint(p)) continue;
    zukanData->OnSprite(static_cast<ZUKAN_ID>(id));
    // Blocks the bar and the page controls while the entry is up; CZukanData turns them on again
    // when it closes.
    gm->OffIconCanTouch();
    newSprites[PageOf(id)][SlotOf(id)]->setVisible(false);
    // Remembers the dismissal, so OnSprite does not raise the badge again at the next opening.
    gm->OnIsNewDead(id);
    uisteps::PlaySound(id < kZukanLetterFirst ? kOpenSound : kLetterSound);
    isOpenZukanData = true;
  }
}

void CZukanWindow::OnTouchMoved(engine::point p) {
  if (isOpenZukanData) zukanData->OnTouchMoved(p);
  letterIcon->OnTouchMoved(p);
}

void CZukanWindow::OnTouchEnded(engine::point p) {
  if (isOpenZukanData) zukanData->OnTouchEnded(p);
  letterIcon->OnTouchEnded(p);
}

void CZukanWindow::OffSprite() {
  HideAllSprites();
  for (int p = 0; p < kPageCount; ++p) {
    for (int s = 0; s < kSlotCount; ++s) {
      if (slotSprites[p][s]->isVisible()) slotSprites[p][s]->setVisible(false);
      if (newSprites[p][s]->isVisible()) newSprites[p][s]->setVisible(false);
    }
  }
}

void CZukanWindow::OnSprite() {
  ShowAllSprites();
  const GameManager* gm = GameManager::GetInstance();
  for (int id = 0; id < kZukanCount; ++id) {
    slotSprites[PageOf(id)][SlotOf(id)]->setVisible(true);
    // Two flags describe a badge: new means it has been raised once, new-dead that it was
    // dismissed. Between the two it comes back whenever the book is opened.
    if (gm->GetIsNew(id) && !gm->GetIsNewDead(id))
      newSprites[PageOf(id)][SlotOf(id)]->setVisible(true);
  }
}

void CZukanWindow::SwingReset() {
  swingCount = 0;
  swingPower = kSwingStart;
  isSwingReset = true;
}

void CZukanWindow::OnNewSprite() {
  GameManager* gm = GameManager::GetInstance();
  for (int id = 0; id < kZukanCount; ++id) {
    // Setting the new flag below makes this a one-time step for an entry, although it is called on
    // each update of an open book.
    if (!gm->GetIsCollection(id) || gm->GetIsNew(id)) continue;
    newSprites[PageOf(id)][SlotOf(id)]->setVisible(true);
    gm->OnIsNew(id);
  }
}

void CZukanWindow::CloseNew(ZUKAN_ID id) {
  // The letters fill the last page exactly, so id - kZukanLetterFirst is the slot: 50 gives slot
  // 2. Another id would index outside that page.
  if (id < kZukanLetterFirst || id >= kZukanCount) {
    engine::log("ui: entry %d is not a letter, no badge to close", static_cast<int>(id));
    return;
  }
  GameManager* gm = GameManager::GetInstance();
  // Marks the badge as already raised; otherwise OnNewSprite would show it when the book is next
  // open.
  gm->OnIsNew(id);
  newSprites[kPageCount - 1][id - kZukanLetterFirst]->setVisible(false);
  gm->OnIsNewDead(id);
}
