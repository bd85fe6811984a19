/*
 * Touches only change the page number, and the per-frame Update moves the images to the places
 * that page asks for. Nearing the last page's places sets isEnd, and the same Update then runs
 * Finish, which gives control back to the game. From then on canDelete makes Update and the touch
 * handlers do nothing.
 */
#include "ui/CHelp.h"

#include <cmath>

#include "core/Common.h"
#include "core/GameManager.h"
#include "ui/UiSteps.h"

namespace {

constexpr float kPageWidth = 640.0f;
constexpr float kImageZ = 400.0f;
constexpr float kSlideStep = 80.0f;  // units per frame, easing in near the target
constexpr float kSnapDistance = 0.5f;
constexpr float kEndDistance = 20.0f;
constexpr float kSwipeDistance = 20.0f;
constexpr int kPageTurnSound = 20;
// The first image's x on each page (index 0 unused): waiting right, centred 1 to 3, gone.
constexpr float kPageOffsetX[] = {0.0f, 960.0f, 320.0f, -320.0f, -960.0f, -1600.0f};
const char* const kImageFiles[] = {"UI_BG_22_tutorial01.png", "UI_BG_23_tutorial02.png",
                                   "UI_BG_24_tutorial03.png"};

}  // namespace

CHelp::CHelp() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) {
    engine::log("help: no running scene, the help pages end at once");
    isEnd = true;
    return;
  }
  for (int i = 0; i < kImageCount; ++i) {
    sprites[i] = engine::Sprite::create(kImageFiles[i]);
    scene->addChild(sprites[i]);
    sprites[i]->setPosition(screenCenter.x + kPageWidth * (i + 1), screenCenter.y);
    sprites[i]->setGlobalZOrder(kImageZ);
  }
}

void CHelp::Update() {
  if (canDelete) return;
  if (!isEnd) Slide();
  if (isEnd) Finish();
}

void CHelp::Slide() {
  for (int i = 0; i < kImageCount; ++i) {
    // On page 3 the second image gets 640 - 320 = 320, the x the first one had on page 2.
    targetX = kPageWidth * i + kPageOffsetX[page];
    float x = uisteps::EaseTowardX(sprites[i]->getPositionX(), targetX, kSlideStep);
    if (std::fabs(x - targetX) < kSnapDistance) x = targetX;
    if (page == pageCount && std::fabs(x - targetX) < kEndDistance) isEnd = true;
    sprites[i]->setPosition(x, screenCenter.y);
  }
}

void CHelp::Finish() {
  for (engine::Sprite*& sprite : sprites) {
    // The sprites are null when the constructor found no scene.
    if (sprite) sprite->removeFromParentAndCleanup(false);
    sprite = nullptr;
  }
  GameManager* gm = GameManager::GetInstance();
  gm->SetIsHelp(false);
  gm->OnIconCanTouch();
  canDelete = true;
}

void CHelp::OnTouch(engine::point p) {
  if (!canDelete) touchStart = p;
}

void CHelp::OnTouchEnded(engine::point p) {
  if (canDelete) return;
  const float dx = p.x - touchStart.x;
  // A tap or a left swipe counts as forward. On page 1 the images still wait on the right, so the
  // first tap brings in the first one, and a right swipe cannot go back below page 2.
  if (dx > kSwipeDistance) {
    if (page <= firstPage) return;
    --page;
  } else {
    if (page >= pageCount) return;
    ++page;
  }
  uisteps::PlaySound(kPageTurnSound);
}
