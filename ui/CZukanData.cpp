/*
 * Shows one collected entry large over the book, lets a letter scroll, and walks through closing
 * it, with the complete screen put in between for the last letter. The window opens an entry with
 * OnSprite and then passes its touches on. An ordinary press on the close button only sets
 * isClose; the next move or lift does the closing in OnTouchEnded, which also tells the window.
 * isED, isShowED and isClose carry this sequence from touch to touch. The sprites are built once,
 * hidden, and reused for whichever entry is opened.
 */
#include "ui/CZukanData.h"

#include <string>

#include "core/CEffect.h"
#include "core/CGameMain.h"
#include "core/Common.h"
#include "core/GameManager.h"
#include "ui/UiSteps.h"
#include "velta/Util.h"

// The app's store page is a deployment setting: the build that ships sets the CMake
// options STORE_HOST and APP_ID.

namespace {

constexpr int kLastLetter = kZukanCount - 1;  // closing it ends the story
constexpr engine::point kPicturePos{320.0f, 668.0f};
constexpr engine::point kCloseBuiltPos{320.0f, 345.0f};
constexpr engine::point kClosePos{320.0f, 415.0f};
constexpr engine::point kSharePos{320.0f, 336.0f};
constexpr float kBackdropScale = 50.0f;
// Draw order from back to front: backdrop, picture or complete screen, share button, close button.
// All of them lie above the book's page arrows at 300.
constexpr float kBackdropZ = 349.0f;
constexpr float kPictureZ = 350.0f;
constexpr float kShareZ = 352.0f;
constexpr float kCloseZ = 400.0f;
constexpr float kCloseRateW = 0.7f;
constexpr float kCloseRateH = 0.5f;
constexpr int kCloseSound = 11;
constexpr int kEndingSound = 18;
const char* const kCloseFrame = "UI_button_11_option_tojiru.png";
const char* const kBackdropFrame = "Art_zukan_61.png";
const char* const kCompleteImage = "UI_BG_21_complete.png";
const char* const kShareImage = "FB.png";
const char* const kShareText =
    "#Quendrasil\n一个能够回味儿时的感觉，让人不禁眼角湿润的养成游戏。(Android)";
// Both are string literals supplied by the build. An empty one is valid and makes StoreLink return
// no address.
constexpr const char* kStoreHost = CANDYSHOP_STORE_HOST;
constexpr const char* kAppId = CANDYSHOP_APP_ID;

// The store page's address, or "" (with a log line) when the build names no store.
std::string StoreLink() {
  if (kStoreHost[0] == '\0' || kAppId[0] == '\0') {
    engine::log("ui: no store page configured, sharing without the store link");
    return "";
  }
  return std::string("https://") + kStoreHost + "/store/apps/details?id=" + kAppId;
}

}  // namespace

CZukanData::CZukanData(CGameMain* main, CZukanWindow* window) : zukanWindow(window) {
  // Built with entry 0's picture; OnSprite sets the wanted texture before the sprite is shown.
  infoSprite = engine::Sprite::create(zukanInfoTBL[0]);
  infoSprite->setPosition(screenCenter);
  main->addChild(infoSprite);
  infoSprite->setGlobalZOrder(kPictureZ);
  closeSprite = engine::Sprite::createWithSpriteFrameName(kCloseFrame);
  closeSprite->setPosition(kCloseBuiltPos);
  main->addChild(closeSprite);
  closeSprite->setGlobalZOrder(kCloseZ);
  backdropSprite = engine::Sprite::createWithSpriteFrameName(kBackdropFrame);
  backdropSprite->setPosition(screenCenter);
  main->addChild(backdropSprite);
  backdropSprite->setScale(kBackdropScale);
  backdropSprite->setGlobalZOrder(kBackdropZ);
  backdropSprite->setVisible(false);
  completeSprite = engine::Sprite::create(kCompleteImage);
  completeSprite->setPosition(screenCenter);
  main->addChild(completeSprite);
  completeSprite->setGlobalZOrder(kPictureZ);
  completeSprite->setVisible(false);
  infoSprite->setVisible(false);
  closeSprite->setVisible(false);
  shareSprite = engine::Sprite::create(kShareImage);
  shareSprite->setPosition(kSharePos);
  shareSprite->setGlobalZOrder(kShareZ);
  shareSprite->setVisible(false);
  main->addChild(shareSprite);
}

CZukanData::~CZukanData() {
  uisteps::DeleteEffects(effects);
}

// shownId is not cleared on closing, so this speaks of the entry opened last: false for 47, the
// last child, and true for 48, the first letter.
bool CZukanData::IsLetterShown() const {
  return shownId >= kZukanLetterFirst;
}

// An id out of range is refused before anything changes, because it indexes zukanInfoTBL; the
// entry shown before stays as it is.
void CZukanData::OnSprite(ZUKAN_ID id) {
  if (id < 0 || id >= kZukanCount) {
    engine::log("ui: no picture-book entry %d to show", static_cast<int>(id));
    return;
  }
  shownId = id;
  infoSprite->setTexture(zukanInfoTBL[id]);
  if (!IsLetterShown()) {
    infoSprite->setPosition(kPicturePos);
    closeSprite->setPosition(kClosePos);
    shareSprite->setVisible(true);
  } else {
    // The texture must already be set here, as the start position is worked out from the sprite.
    // The close button is placed again after the clamp so that it follows the image's final
    // position.
    scrollY = uisteps::TallImageTopY(infoSprite);
    infoSprite->setPositionY(scrollY);
    uisteps::PlaceUnderTallImage(closeSprite, infoSprite);
    uisteps::ClampTallImage(infoSprite, scrollY);
    uisteps::PlaceUnderTallImage(closeSprite, infoSprite);
    backdropSprite->setVisible(true);
    shareSprite->setVisible(false);
  }
  infoSprite->setVisible(true);
  closeSprite->setVisible(true);
}

// Leaves two sprites to others: the complete screen is hidden by the ending's second press, the
// share button by EffectUpdate. The window calls this on its updates while no entry is open, so it
// must stay harmless when repeated.
void CZukanData::OffSprite() {
  if (infoSprite->isVisible()) infoSprite->setVisible(false);
  if (closeSprite->isVisible()) closeSprite->setVisible(false);
  backdropSprite->setVisible(false);
}

void CZukanData::AddGlow() {
  uisteps::AddGlow(effects, CIconTouchEffect::TEXTURE_OPTION_TOJIRU, closeSprite);
}

void CZukanData::ClampAndFollow() {
  // Only a letter scrolls: a goods or child picture keeps its place.
  if (!IsLetterShown()) return;
  uisteps::ClampTallImage(infoSprite, scrollY);
  if (infoSprite->isVisible()) uisteps::PlaceUnderTallImage(closeSprite, infoSprite);
}

// Without the ending, a press on the close button just marks the close. With isED set, the first
// press swaps the letter for the complete screen and the second leaves it. A press elsewhere
// records where a drag starts.
void CZukanData::OnTouch(engine::point p) {
  GameManager* gm = GameManager::GetInstance();
  const bool onClose =
      GameManager::GetSpriteRect(closeSprite, kCloseRateW, kCloseRateH).containsPoint(p);
  // The ending is read once: its second press disarms it for the rest of this touch.
  const bool armed = isED;
  if (armed && closeSprite->isVisible()) {
    if (!onClose) {
      touchPoint = p;
    } else if (!isShowED) {
      AddGlow();
      uisteps::PlaySound(kEndingSound);
      infoSprite->setVisible(false);
      completeSprite->setVisible(true);
      isShowED = true;
      // ClampAndFollow skips the button once the image is hidden, so it gets its place for the
      // complete screen here.
      uisteps::PlaceUnderTallImage(closeSprite, infoSprite);
      isClose = true;
    } else {
      AddGlow();
      uisteps::PlaySound(kCloseSound);
      OffSprite();
      completeSprite->setVisible(false);
      isClose = true;
      isShowED = false;
      // Clearing isED lets the lift of this same touch pass the test in OnTouchEnded, which then
      // closes the page.
      isED = false;
      gm->OnIconCanTouch();
      isEDReset = false;
    }
  } else if (!armed) {
    if (!onClose) {
      touchPoint = p;
    } else {
      AddGlow();
      uisteps::PlaySound(kCloseSound);
      isClose = true;
      if (gm->GetIsNewTouch()) gm->OffIsNewTouch();
    }
  }
  ClampAndFollow();
}

void CZukanData::OnTouchMoved(engine::point p) {
  if (IsLetterShown()) {
    // The drag is measured from touchPoint, with scrollY as the image's position when the drag
    // began.
    moveY = uisteps::ScrollTallImage(infoSprite, p, touchPoint, scrollY);
    if (infoSprite->isVisible()) uisteps::PlaceUnderTallImage(closeSprite, infoSprite);
  }
  // Once a close is marked, the first move completes it without waiting for the lift. While isED
  // is set, OnTouchEnded does not close, so the complete screen stays.
  if (isClose) OnTouchEnded(p);
}

void CZukanData::OnTouchEnded(engine::point) {
  if (!isED) {
    // The lift after opening the last letter comes with isClose false: it only arms the ending,
    // and the next press on the close button shows the complete screen.
    if (shownId == kLastLetter) isED = true;
    if (isClose) {
      OffSprite();
      isClose = false;
      zukanWindow->CloseZukanData();
      // Every close hands the bottom bar back, also a close of the last letter pressed
      // before its ending was armed; the ending is disarmed for the next reading.
      GameManager::GetInstance()->OnIconCanTouch();
      if (shownId == kLastLetter) {
        isEDReset = true;
        isED = false;
        return;
      }
    }
  }
  // Take over where the drag left the image, so the next one continues from there instead of
  // jumping back.
  scrollY = infoSprite->getPositionY();
  ClampAndFollow();
}

void CZukanData::EffectUpdate() {
  uisteps::UpdateEffects(effects);
  if (!infoSprite->isVisible()) shareSprite->setVisible(false);
}

void CZukanData::afterCapturedWeChat(bool captured, const std::string& path) {
  Share(captured, path, &velta::Util::execWeChatWithImage);
}

void CZukanData::afterCapturedWeibo(bool captured, const std::string& path) {
  Share(captured, path, &velta::Util::execWeiboWithImage);
}

// The captured file is deleted after withImage returns, so the caller must not use path
// afterwards. Without a capture, path is ignored and nothing is deleted.
void CZukanData::Share(bool captured, const std::string& path, ImageShare withImage) {
  const std::string link = StoreLink();
  if (!captured) {
    velta::Util::execLine(kShareText, link, this);  // text only
    return;
  }
  withImage(kShareText, link, path, this);
  velta::Util::removeFile(path);
}
