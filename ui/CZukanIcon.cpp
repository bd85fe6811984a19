/*
 * Turns touches on the bar icon, the page controls and the open book into page numbers and taps
 * for the window. While the book is closed a press goes straight to the window; while it is open
 * the press is stored in tapPoint and Update delivers it, unless a move has set isPressed or
 * isSwipe first. Page changes go through TurnTo, whether they come from an arrow, a page button or
 * a swipe. Update runs the window before passing it the open state, then animates the arrows and
 * sets what the controls look like.
 */
#include "ui/CZukanIcon.h"

#include <cmath>

#include "core/CGameMain.h"
#include "core/GameManager.h"
#include "ui/CZukanWindow.h"
#include "ui/UiSteps.h"

namespace {

constexpr float kIconX = 580.0f;
constexpr float kIconZ = 250.0f;  // above the other bar icons
constexpr float kArrowZ = 300.0f;
constexpr float kPageButtonZ = 200.0f;
constexpr engine::point kLeftArrowPos{50.0f, 618.0f};
constexpr engine::point kRightArrowPos{590.0f, 608.0f};
constexpr float kPageButtonFirstX = 170.0f;  // button i at 170 + 70 i
constexpr float kPageButtonSpacing = 70.0f;
constexpr float kPageButtonY = 345.0f;
constexpr float kRightArrowRotation = 180.0f;  // degrees
constexpr int kLeftArrow = 0;
constexpr int kRightArrow = 6;
constexpr float kArrowRateW = 0.3f;
constexpr float kArrowRateH = 0.45f;
constexpr float kPageButtonRateW = 0.2f;
constexpr float kPageButtonRateH = 0.3f;
constexpr float kSwipeDistance = 20.0f;  // units between two move reports
constexpr int kTapEndFrame = 9;          // updates after the deferred begin, its end follows
constexpr float kPulseStep = 0.005f;     // scale per update
constexpr float kPulseSmall = 0.94f;
constexpr float kPulseLarge = 1.06f;
constexpr float kNudgeStep = 8.0f;  // units per update
constexpr float kNudgeSnap = 12.0f;
constexpr int kNudgeOutFrames = 20;
constexpr float kRightArrowOutX = 610.0f;
constexpr float kLeftArrowOutX = 30.0f;
constexpr std::uint8_t kBright = 255;
constexpr std::uint8_t kArrowDimmed = 100;
constexpr std::uint8_t kPageDimmed = 120;
constexpr int kOpenSound = 10;
constexpr int kPageSound = 21;
const char* const kIconFrame = "UI_Icon_03_zukan.png";
const char* const kArrowFrame = "UI_Icon_05_yajirushi.png";
const char* const kPageButtonFrames[] = {"UI_Icon_06_page1.png", "UI_Icon_07_page2.png",
                                         "UI_Icon_08_page3.png", "UI_Icon_09_page4.png",
                                         "UI_Icon_10_page5.png"};

// One update of an arrow's nudge: out toward outX for its first frames, then back to restX.
void Nudge(engine::Sprite* arrow, int& frames, bool& running, float outX, float restX) {
  // With the right arrow: 590 goes to 598, where the 12 units left are not yet under the snap
  // limit, then to 606, which snaps to 610. The way back takes two updates as well. The snap limit
  // is larger than the step, so the arrow cannot jump over its target and swing around it.
  engine::point p = arrow->getPosition();
  if (frames < kNudgeOutFrames) {
    const engine::point out{outX, p.y};
    p += (out - p).getNormalized() * kNudgeStep;
    if (p.distance(out) < kNudgeSnap) {
      p.x = outX;
      // Ends the outward phase early; the 20 frames are only an upper limit.
      frames = kNudgeOutFrames;
    }
  } else {
    const engine::point rest{restX, p.y};
    p += (rest - p).getNormalized() * kNudgeStep;
    if (p.distance(rest) < kNudgeSnap) {
      p.x = restX;
      frames = 0;
      running = false;
    }
  }
  arrow->setPosition(p);
  ++frames;
}

}  // namespace

CZukanIcon::CZukanIcon(CGameMain* main, CShop* shopModel) {
  shop = shopModel;
  iconType = 3;
  isOpen = false;
  auto owned = std::make_unique<CZukanWindow>(main, shopModel, this);
  // Take the plain pointer before the move empties owned. The base class's window keeps the
  // ownership.
  zukanWindow = owned.get();
  window = std::move(owned);
  page = 1;
  zukanWindow->SetPageNumber(page);
  MakeBarSprite(main, kIconFrame, kIconX, kIconZ);
  // The order of creation fixes the indices used everywhere else: 0 and 6 are the arrows, and
  // button i from 1 to 5 shows page i with frame i - 1.
  for (int i = 0; i < buttonCount; ++i) {
    const bool arrow = i == kLeftArrow || i == kRightArrow;
    engine::Sprite* button =
        engine::Sprite::createWithSpriteFrameName(arrow ? kArrowFrame : kPageButtonFrames[i - 1]);
    main->addChild(button);
    button->setVisible(false);
    buttons.push_back(button);
  }
  for (int i = 1; i <= pageCount; ++i) {
    buttons[i]->setPosition(kPageButtonFirstX + kPageButtonSpacing * static_cast<float>(i),
                            kPageButtonY);
    buttons[i]->setGlobalZOrder(kPageButtonZ);
  }
  buttons[kLeftArrow]->setPosition(kLeftArrowPos);
  buttons[kLeftArrow]->setGlobalZOrder(kArrowZ);
  buttons[kRightArrow]->setPosition(kRightArrowPos);
  buttons[kRightArrow]->setRotation(kRightArrowRotation);
  buttons[kRightArrow]->setGlobalZOrder(kArrowZ);
}

// Does no range check: callers must pass a page from minPage to pageCount.
void CZukanIcon::TurnTo(int newPage) {
  page = newPage;
  zukanWindow->SetPageNumber(page);
  uisteps::PlaySound(kPageSound);
}

void CZukanIcon::OnTouch(engine::point p) {
  if (!isOpen) {
    zukanWindow->OnTouch(p);  // the shop's letter
  } else {
    // Queues the press for DeliverPendingTap. Resetting the counter also drops what was left of an
    // earlier tap.
    tapPoint = p;
    tapFrames = 0;
    isPressed = false;
  }
  lastTouchX = p.x;
  // The window turns this off when it opens an entry, which blocks the bar icon and the page
  // controls until the entry is closed.
  if (!GameManager::GetInstance()->GetIconCanTouch()) return;
  if (getIconSpriteRect().containsPoint(p) && !isOpen) {
    RaiseOnBar();
    isOpen = true;
    OnSprite();
    zukanWindow->OnSprite();
    uisteps::PlaySound(kOpenSound);
    // Stops here so that the press that opens the book cannot also hit a page control just made
    // visible.
    return;
  }
  if (!isOpen || zukanWindow->GetIsOpenZukanData()) return;
  const auto hit = [&](int i, float rw, float rh) {
    return GameManager::GetSpriteRect(buttons[i], rw, rh).containsPoint(p);
  };
  if (hit(kLeftArrow, kArrowRateW, kArrowRateH) && page > minPage) {
    TurnTo(page - 1);
    // Turning back nudges the left arrow and turning forward the right one; swipes turn the page
    // without a nudge.
    isMoveRight = true;
  }
  if (hit(kRightArrow, kArrowRateW, kArrowRateH) && page < pageCount) {
    TurnTo(page + 1);
    isMoveLeft = true;
  }
  for (int i = 1; i <= pageCount; ++i) {
    if (hit(i, kPageButtonRateW, kPageButtonRateH)) {
      TurnTo(i);  // also the page shown: the slide and the lamps start again
      break;
    }
  }
}

void CZukanIcon::OnTouchMoved(engine::point p) {
  zukanWindow->OnTouchMoved(p);
  if (!isOpen) return;
  // Either way the pending tap is off: a small move uses it up, a large one is a swipe.
  if (std::fabs(lastTouchX - p.x) >= kSwipeDistance) {
    isSwipe = true;
    isPressed = false;
  } else {
    // The reference follows a slow finger, so small moves never add up to a swipe. In a fast move
    // it stays behind: from 300, a report at 325 starts a swipe, and a lift at 350 gives dx = 50
    // and shows the previous page.
    lastTouchX = p.x;
    isSwipe = false;
    isPressed = true;
  }
}

void CZukanIcon::OnTouchEnded(engine::point p) {
  zukanWindow->OnTouchEnded(p);
  // The window has already received the lift, swipe or not; only the page turn depends on isSwipe.
  if (!isOpen || !isSwipe) return;
  if (!zukanWindow->GetIsOpenZukanData()) {
    const float dx = p.x - lastTouchX;
    if (dx > kSwipeDistance && page > minPage) {
      TurnTo(page - 1);  // a swipe to the right shows the previous page
    } else if (dx < -kSwipeDistance && page < pageCount) {
      TurnTo(page + 1);
    }
  }
  isSwipe = false;
  // A swipe lifted before the first update must not open the slot it started on.
  isPressed = true;
}

// Works on the stored press: the first update delivers its begin at count 0, and the tenth its end
// at count 9. A move in between cancels the rest, and the window then gets its end from the real
// lift.
void CZukanIcon::DeliverPendingTap() {
  if (!isPressed && !isSwipe) {
    if (tapFrames == 0) zukanWindow->OnTouch(tapPoint);
    if (tapFrames == kTapEndFrame) {
      // A quick tap can be lifted before its begin was delivered. This second end makes sure that
      // one follows the begin.
      zukanWindow->OnTouchEnded(tapPoint);
      isPressed = true;
    }
  }
  if (tapFrames <= kTapEndFrame) ++tapFrames;  // no further use: it stops instead of wrapping
}

void CZukanIcon::Update(float dt) {
  // Comes before the window's update, so an entry opened by the tap is taken into account in the
  // same frame.
  if (isOpen) DeliverPendingTap();
  zukanWindow->Update(dt);
  EffectUpdate();
  RestOnBarUnlessOpen();
  if (!isOpen) {
    zukanWindow->Close();
  } else {
    zukanWindow->Open();
  }
  ScaleUpdate();
  if (isMoveLeft) moveIconLeft();
  if (isMoveRight) moveIconRight();
  const std::uint8_t arrowOpacity = zukanWindow->GetIsOpenZukanData() ? kArrowDimmed : kBright;
  buttons[kLeftArrow]->setOpacity(arrowOpacity);
  buttons[kRightArrow]->setOpacity(arrowOpacity);
  for (int i = 1; i <= pageCount; ++i) buttons[i]->setOpacity(i == page ? kBright : kPageDimmed);
  // Page 1 has no left arrow and page 5 no right one. Only done while open, as it would otherwise
  // bring back arrows that OffSprite has hidden.
  if (isOpen) {
    buttons[kLeftArrow]->setVisible(page != minPage);
    buttons[kRightArrow]->setVisible(page != pageCount);
  }
}

void CZukanIcon::ScaleUpdate() {
  // arrowGrow is a two-state switch: 1 means growing, anything else shrinking. The scale starts at
  // 1 and shrinks first, then swings between 0.94 and 1.06, about 24 updates each way. Setting it
  // to the limit at each turn keeps rounding errors from building up.
  if (arrowGrow != 1.0f) {
    arrowScale -= kPulseStep;
    if (arrowScale < kPulseSmall) {
      arrowGrow = 1.0f;
      arrowScale = kPulseSmall;
    }
  } else {
    arrowScale += kPulseStep;
    if (arrowScale > kPulseLarge) {
      arrowGrow = 0.0f;
      arrowScale = kPulseLarge;
    }
  }
  buttons[kLeftArrow]->setScale(arrowScale);
  buttons[kRightArrow]->setScale(arrowScale);
}

// Named after the way the pages travel: they slide left when the right arrow is used, so that is
// the arrow to nudge.
void CZukanIcon::moveIconLeft() {
  Nudge(buttons[kRightArrow], moveLeftFrames, isMoveLeft, kRightArrowOutX, kRightArrowPos.x);
}

void CZukanIcon::moveIconRight() {
  Nudge(buttons[kLeftArrow], moveRightFrames, isMoveRight, kLeftArrowOutX, kLeftArrowPos.x);
}

void CZukanIcon::OffSprite() {
  for (engine::Sprite* button : buttons) button->setVisible(false);
}

void CZukanIcon::OnSprite() {
  for (engine::Sprite* button : buttons) button->setVisible(true);
}
