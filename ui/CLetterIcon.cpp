/*
 * Shows two envelope sprites while a letter is unread, and runs the reader that a tap on the front
 * one opens. Open picks the letter, shows the reader and turns off icon and world touches;
 * CloseReader turns both back on. A press on the close button only sets isPressed, and the lift
 * acts on it. For the last letter that lift leads to the complete screen, with isShowED set, and a
 * second press and lift closes it.
 */
#include "ui/CLetterIcon.h"

#include "core/CEffect.h"
#include "core/CGameMain.h"
#include "core/Common.h"
#include "core/GameManager.h"
#include "ui/CZukanWindow.h"
#include "ui/UiSteps.h"

namespace {

constexpr int kLastLetterIndex = 11;  // the twelfth letter ends with the complete screen
constexpr engine::point kFrontPos{240.0f, 670.0f};
constexpr engine::point kSecondPos{220.0f, 640.0f};
constexpr float kEnvelopeZ = 10.0f;
// The backdrop lies just under the reader and the complete screen, which can share a depth because
// they are not shown together. The close button lies over all of them.
constexpr float kBackdropZ = 349.0f;
constexpr float kReaderZ = 350.0f;
constexpr float kCloseZ = 360.0f;
constexpr float kBackdropScale = 50.0f;
constexpr float kFrontScale = 1.0f;
constexpr float kSecondScale = 1.2f;
constexpr float kCloseRateW = 0.7f;
constexpr float kCloseRateH = 0.25f;
constexpr int kOpenSound = 17;
constexpr int kCloseSound = 11;
constexpr int kEndingSound = 18;
const char* const kFrontFrame = "UI_Icon_11_tegami1.png";
const char* const kSecondFrame = "UI_Icon_12_tegami2.png";
const char* const kCloseFrame = "UI_button_11_option_tojiru.png";
const char* const kBackdropFrame = "Art_zukan_61.png";
const char* const kCompleteImage = "UI_BG_21_complete.png";

engine::Sprite* Place(CGameMain* main, engine::Sprite* s, engine::point at, float z) {
  main->addChild(s);
  s->setGlobalZOrder(z);
  s->setPosition(at);
  return s;
}

// The lowest collected letter not yet read, or -1.
int FirstUnreadLetter() {
  const GameManager* gm = GameManager::GetInstance();
  for (int id = kZukanLetterFirst; id < kZukanCount; ++id) {
    if (gm->GetIsCollection(id) && !gm->GetIsNewDead(id)) return id;
  }
  return -1;
}

}  // namespace

CLetterIcon::CLetterIcon(CGameMain* main, CZukanWindow* window) : zukanWindow(window) {
  sprite =
      Place(main, engine::Sprite::createWithSpriteFrameName(kFrontFrame), kFrontPos, kEnvelopeZ);
  // The start places are kept so that Update can add the current offset to them afresh instead of
  // adding it up frame by frame.
  letterBasePos[0] = sprite->getPosition();
  sprite->setVisible(false);
  secondSprite =
      Place(main, engine::Sprite::createWithSpriteFrameName(kSecondFrame), kSecondPos, kEnvelopeZ);
  letterBasePos[1] = secondSprite->getPosition();
  secondSprite->setVisible(false);
  // This frame is only a filler; Open puts the letter's image in before the reader is shown.
  readerSprite =
      Place(main, engine::Sprite::createWithSpriteFrameName(kSecondFrame), screenCenter, kReaderZ);
  closeSprite =
      Place(main, engine::Sprite::createWithSpriteFrameName(kCloseFrame), screenCenter, kCloseZ);
  backdropSprite = Place(main, engine::Sprite::createWithSpriteFrameName(kBackdropFrame),
                         screenCenter, kBackdropZ);
  backdropSprite->setScale(kBackdropScale);
  completeSprite = Place(main, engine::Sprite::create(kCompleteImage), screenCenter, kReaderZ);
  for (engine::Sprite* s : {readerSprite, closeSprite, backdropSprite, completeSprite})
    s->setVisible(false);
  isOpen = false;
}

void CLetterIcon::Update(float) {
  EffectUpdate();
  const bool waiting = FirstUnreadLetter() >= 0;
  sprite->setVisible(waiting);
  secondSprite->setVisible(waiting);
  if (sprite->isVisible()) {
    sprite->setScale(kFrontScale);
    secondSprite->setScale(kSecondScale);
  }
  // The envelopes ride with the shop front.
  const float offsetX = GameManager::GetInstance()->GetOffsetPositionX();
  sprite->setPositionX(offsetX + letterBasePos[0].x);
  secondSprite->setPositionX(offsetX + letterBasePos[1].x);
}

engine::Rect CLetterIcon::CloseRect() const {
  return GameManager::GetSpriteRect(closeSprite, kCloseRateW, kCloseRateH);
}

void CLetterIcon::FollowReader() {
  uisteps::PlaceUnderTallImage(closeSprite, readerSprite);
}

void CLetterIcon::OnTouch(engine::point p) {
  GameManager* gm = GameManager::GetInstance();
  // The envelope is tested only while the reader is closed. Once it is open, a touch on the same
  // spot belongs to the reader.
  if (GameManager::GetSpriteRect(sprite, 1.0f, 1.0f).containsPoint(p) && !isOpen) {
    if (gm->GetCanTouch() && sprite->isVisible()) Open();
    return;
  }
  if (!isOpen) return;
  const bool onClose = CloseRect().containsPoint(p);
  if (isShowED) {
    // The complete screen's close press counts once until the lift.
    if (closeSprite->isVisible() && onClose && !isEDClose) {
      AddGlow(CIconTouchEffect::TEXTURE_OPTION_TOJIRU, closeSprite);
      uisteps::PlaySound(kCloseSound);
      // The complete screen goes at the press, but touches come back only at the lift, through
      // CloseReader.
      completeSprite->setVisible(false);
      isPressed = true;
      isEDClose = true;
    }
    return;
  }
  // A drag is measured from this point and from scrollY, the reader's y at opening or at the last
  // lift.
  touchPoint = p;
  if (onClose) {
    AddGlow(CIconTouchEffect::TEXTURE_OPTION_TOJIRU, closeSprite);
    uisteps::PlaySound(letterIndex == kLastLetterIndex ? kEndingSound : kCloseSound);
    isPressed = true;
  }
}

void CLetterIcon::Open() {
  const int id = FirstUnreadLetter();
  if (id < 0) {
    engine::log("ui: no unread letter to open");
    return;
  }
  uisteps::PlaySound(kOpenSound);
  letterIndex = id - kZukanLetterFirst;
  // The image goes in first, because the top y and then the close button's place are worked out
  // from the reader sprite.
  readerSprite->setTexture(scrnarioTexture[letterIndex]);
  readerSprite->setPositionY(uisteps::TallImageTopY(readerSprite));
  scrollY = readerSprite->getPositionY();
  FollowReader();
  for (engine::Sprite* s : {readerSprite, closeSprite, backdropSprite}) s->setVisible(true);
  zukanWindow->CloseNew(static_cast<ZUKAN_ID>(id));
  isOpen = true;
  GameManager* gm = GameManager::GetInstance();
  // Both switches stay off through the complete screen too, until CloseReader runs.
  gm->OffIconCanTouch();
  gm->OffCanTouch();
}

void CLetterIcon::CloseReader() {
  for (engine::Sprite* s : {readerSprite, closeSprite, backdropSprite}) s->setVisible(false);
  isOpen = false;
  GameManager* gm = GameManager::GetInstance();
  gm->OnIconCanTouch();
  gm->OnCanTouch();
}

void CLetterIcon::OnTouchMoved(engine::point p) {
  if (!isOpen || isShowED) return;
  if (!CloseRect().containsPoint(p) && isPressed) {
    // Sliding off the pressed close button closes at once, without the complete screen.
    isPressed = false;
    CloseReader();
    return;
  }
  moveY = uisteps::ScrollTallImage(readerSprite, p, touchPoint, scrollY);
  FollowReader();
}

void CLetterIcon::OnTouchEnded(engine::point) {
  // Keeps where the drag left the image, as the base for the next drag.
  scrollY = readerSprite->getPositionY();
  if (!isPressed) return;
  if (isShowED) {
    if (!isEDClose) return;
    CloseReader();
    isEDClose = false;
    isPressed = false;
    isShowED = false;
    return;
  }
  isPressed = false;
  // The close button stays visible here because the complete screen needs it too; CloseReader
  // hides it in both cases.
  readerSprite->setVisible(false);
  backdropSprite->setVisible(false);
  // isOpen stays true for the last letter, so the next touch reaches the complete screen's branch
  // in OnTouch.
  if (letterIndex == kLastLetterIndex) {
    isShowED = true;
    completeSprite->setVisible(true);
  } else {
    CloseReader();
  }
}
