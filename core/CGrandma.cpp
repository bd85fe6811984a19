/*
 * Keeps the sprite on the world scroll and alternates between waiting and animating. After more
 * than 8 idle seconds a random roll either starts the animation at the next Update or restarts the
 * wait.
 */
#include "core/CGrandma.h"

#include "core/CGameMain.h"
#include "core/Common.h"
#include "core/GameManager.h"

namespace {

constexpr const char* kRestFrame = "UI_Cha_01_01_baba.png";
constexpr engine::point kPosition{190.0f, 591.0f};
constexpr float kGrandmaZ = 5.0f;
constexpr float kIdleSeconds = 8.0f;  // between decisions to animate
constexpr float kAnimFramesPerSecond = 3.0f;
constexpr float kAnimFrameCount = 7.0f;  // entries of grandmaAnim
constexpr int kAnimateChanceMax = 49;    // GetRandom(0, 100) <= 49: 50 in 101

}  // namespace

CGrandma::CGrandma(CGameMain* gameMain) {
  sprite = engine::Sprite::createWithSpriteFrameName(kRestFrame);
  sprite->setPosition(kPosition);
  basePosition = sprite->getPosition();
  gameMain->addChild(sprite);
  sprite->setGlobalZOrder(kGrandmaZ);
}

void CGrandma::Update(float dt) {
  GameManager* gm = GameManager::GetInstance();
  sprite->setPositionX(gm->GetOffsetPositionX() + basePosition.x);
  if (animating) {
    // This bound keeps the index within grandmaAnim's seven entries. At 3 frames a second a run
    // lasts about 2.3 seconds, and idleTime restarts only once it ends.
    if (animTime < kAnimFrameCount) {
      sprite->setSpriteFrame(grandmaAnim[static_cast<int>(animTime)]);
    } else {
      animTime = 0.0f;
      idleTime = 0.0f;
      animating = false;
    }
    animTime += kAnimFramesPerSecond * dt;
    return;
  }
  if (idleTime > kIdleSeconds) {
    const int roll = gm->GetRandom(0, 100);
    if (roll <= kAnimateChanceMax) {
      animating = true;
    } else {
      idleTime = 0.0f;
    }
  }
  idleTime += dt;
}
