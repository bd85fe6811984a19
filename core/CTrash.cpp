/*
 * Spider webs and papers share one life: a constructor creates and places a sprite, Draw fades it
 * in, Update moves it, and a tap starts an exit that ends in Finish. From then on deleteFlag stops
 * Update, Draw and taps until CTrashManager erases the piece at the next tap. A web gives its
 * place back as soon as it is tapped, while a paper leaves the GameManager counters only after it
 * has fallen below kLeaveBelowY.
 */
#include "core/CTrash.h"

#include <algorithm>
#include <cmath>

#include "core/CGameMain.h"
#include "core/CTrashManager.h"
#include "core/Common.h"

namespace {

constexpr int kOpaque = 255;
constexpr int kFadeInStep = 2;  // opacity per Draw
constexpr float kTrashZ = 14.0f;
constexpr float kLeaveBelowY = -100.0f;
constexpr float kSoundThrottleSeconds = 0.3f;
constexpr int kTapSound = 15;  // "SYS_006.mp3"

constexpr const char* kWebFrame = "UI_Icon_13_spider_net_left.png";
constexpr float kSmallWebScale = 0.75f;  // the two back places
constexpr float kWebHitRate = 0.6f;
constexpr int kWebFadeStep = 15;    // opacity per Update once tapped
constexpr int kWebShake = 2;        // units either way per frame once tapped
constexpr int kWaveRollEvery = 30;  // frames between idle draws
constexpr int kShortWaveMax = 9;    // idle roll for the short wobble
constexpr int kLongWaveMax = 19;    // idle roll for the long wobble
constexpr int kWaveDone = 100;

constexpr const char* kPaperFrames[kPaperKindCount] = {
    "UI_Icon_14_trash01.png", "UI_Icon_14_trash02.png", "UI_Icon_15_trash03.png",
    "UI_Icon_16_trash03.png"};
constexpr float kPaperScale = 0.3f;
constexpr float kPaperDepthBase = 150.0f;
constexpr float kPaperHitRate = 0.35f;
constexpr float kFlyGravity = 1.5f;  // units per frame per frame
constexpr float kFlySpin = 10.0f;    // degrees per frame
constexpr float kMinFlySpeedX = 8.0f;
constexpr float kFlySpeedXMax = 15.0f;  // units per frame, either way
constexpr float kFlySpeedYLow = 15.0f;
constexpr float kFlySpeedYHigh = 18.0f;
// Where paper lies: x as a float draw, y as an int draw.
struct PaperArea {
  float xLow, xHigh;
  int yLow, yHigh;
};
constexpr PaperArea kShopPaperArea = {250.0f, 400.0f, 310, 510};
constexpr PaperArea kStreetPaperArea = {-530.0f, -200.0f, 310, 470};
constexpr float kFlyLeftX = -5.0f;
constexpr int kEvenChanceMax = 49;  // GetRandom(0, 100) <= 49: 50 in 101

// Webs and papers each pass their own static pair, so one kind does not silence the other. A tap
// in the quiet period still works, only without sound.
void PlayTapSound(bool& isPlaySound, float& soundTime) {
  if (isPlaySound) return;
  engine::AudioPlayer::getInstance()->playEffect(sound[kTapSound]);
  isPlaySound = true;
  soundTime = 0.0f;
}

// The time is compared before dt is added: with dt 0.25 the calls see 0, 0.25 and 0.5, and the
// third one clears the flag.
void StepThrottle(bool& isPlaySound, float& soundTime, float dt) {
  if (!isPlaySound) return;
  if (soundTime > kSoundThrottleSeconds) isPlaySound = false;
  soundTime += dt;
}

bool Hit(const engine::Sprite* sprite, float rate, engine::point p) {
  return GameManager::GetSpriteRect(sprite, rate, rate).containsPoint(p) &&
         GameManager::GetInstance()->GetCanTouch();
}

}  // namespace

bool CSpiderTrash::isPlaySound = false;
float CSpiderTrash::soundTime = 0.0f;
bool CPaperTrash::isPlaySound = false;
float CPaperTrash::soundTime = 0.0f;

CTrash::~CTrash() {
  if (sprite) sprite->release();
}

// Call this once per piece with a non-null sprite: the retain pairs with the one release in the
// destructor and keeps the sprite valid after Finish takes it out of the scene.
void CTrash::SetSprite(engine::Sprite* created) {
  sprite = created;
  sprite->retain();
}

void CTrash::Draw() {
  if (deleteFlag) return;
  sprite->setOpacity(static_cast<std::uint8_t>(alpha < 0 ? 0 : alpha));
  // From 0 it takes 128 calls to reach 255, the last step being cut from 256.
  alpha = std::min(alpha + kFadeInStep, kOpaque);
}

void CTrash::PlaceSprite() {
  sprite->setPosition(GameManager::GetInstance()->GetOffsetPositionX() + position.x, position.y);
}

void CTrash::Finish() {
  sprite->removeFromParentAndCleanup(true);
  deleteFlag = true;
}

CSpiderTrash::CSpiderTrash(engine::point place, int index, CGameMain* gameMain, bool restored)
    : webIndex(index) {
  position = place;
  SetSprite(engine::Sprite::createWithSpriteFrameName(kWebFrame));
  // The exact float comparison holds because place is copied from the same spiderWebPos table.
  if (place.x == spiderWebPos[1].x || place.x == spiderWebPos[2].x) {
    sprite->setScale(kSmallWebScale);
  }
  PlaceSprite();
  gameMain->addChild(sprite);
  sprite->setGlobalZOrder(kTrashZ);
  alpha = restored ? kOpaque : 0;
  sprite->setOpacity(static_cast<std::uint8_t>(alpha));
  // Taken after the back places got their 0.75, because Wave resets the sprite to this value after
  // a wobble.
  baseScale = sprite->getScale();
}

void CSpiderTrash::Update(float dt) {
  if (deleteFlag) return;
  GameManager* gm = GameManager::GetInstance();
  float scale = sprite->getScale();
  if (touched) {
    // Draw still adds 2 for each 15 taken here. With one Update and one Draw per frame, a fully
    // opaque web goes 240, 242, 227 and so on, and falls below 0 on the 20th Update after the tap.
    alpha -= kWebFadeStep;
    const int shakeX = gm->GetRandom(-kWebShake, kWebShake);
    position.x += static_cast<float>(shakeX);
    const int shakeY = gm->GetRandom(-kWebShake, kWebShake);
    position.y += static_cast<float>(shakeY);
    if (position.y < kLeaveBelowY || alpha < 0) {
      Finish();
      return;
    }
  }
  position += velocity;
  PlaceSprite();
  Wave(scale);
  sprite->setScale(scale);
  ++waveCount;
  StepThrottle(isPlaySound, soundTime, dt);
}

void CSpiderTrash::Wave(float& scale) {
  switch (waveState) {
    case 0:
      // A roll holds for 30 frames: 0 to 9 starts the short wobble, 10 to 19 the long one, and a
      // higher value idles until the next roll.
      if (waveCount % kWaveRollEvery == 0) waveRoll = GameManager::GetInstance()->GetRandom(0, 100);
      if (waveRoll <= kShortWaveMax) {
        waveState = 1;
        waveCount = 0;
      } else if (waveRoll <= kLongWaveMax) {
        waveState = 2;
        waveCount = 0;
      }
      return;
    case 1:
      // Update raises waveCount after this call, so the wobble starts at count 1: 19 shrinking
      // frames, then 20 growing ones. That ends 0.002 above baseScale, which the reset at the end
      // removes.
      if (waveCount <= 19) {
        scale -= 0.002f;
      } else if (waveCount <= 39) {
        scale += 0.002f;
      } else {
        break;
      }
      return;
    default:
      if (waveCount <= 29) {
        scale -= 0.0005f;
      } else if (waveCount <= 39) {
        scale += 0.001f;
      } else if (waveCount <= 49) {
        scale -= 0.001f;
      } else if (waveCount <= 59) {
        scale += 0.001f;
      } else {
        break;
      }
      return;
  }
  // The wobble is over: back to the placed scale and to idling.
  scale = baseScale;
  waveCount = 0;
  waveState = 0;
  // Lies above kLongWaveMax, so the old roll cannot start another wobble before the next draw.
  waveRoll = kWaveDone;
}

void CSpiderTrash::OnTouchBegan(engine::point p, CTrashManager* manager) {
  if (deleteFlag || !Hit(sprite, kWebHitRate, p)) return;
  // A second tap while the web fades must not free a place that a new web may hold.
  if (!touched) manager->OffSpiderTrash(webIndex);
  PlayTapSound(isPlaySound, soundTime);
  touched = true;
}

CPaperTrash::CPaperTrash() {
  GameManager* gm = GameManager::GetInstance();
  alpha = 0;
  const int kind = gm->GetRandom(0, kPaperKindCount - 1);
  paperType = static_cast<PAPER_TRASH>(kind);
  SetSprite(engine::Sprite::createWithSpriteFrameName(kPaperFrames[kind]));
  gm->AddPaperTypeNumNow(paperType, 1);
  const int side = gm->GetRandom(0, 100);
  // Must be set before PlaceAtRandom, which picks the area by it.
  inShop = side <= kEvenChanceMax;
  PlaceAtRandom();
  if (inShop) gm->AddPaperShopNumNow(paperType, 1);
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (scene) {
    scene->addChild(sprite);
  } else {
    engine::log("trash: no running scene, a new paper stays unseen");
  }
  sprite->setOpacity(0);
  sprite->setGlobalZOrder(kTrashZ);
}

CPaperTrash::CPaperTrash(CGameMain* gameMain, PAPER_TRASH type, bool shopSide)
    : paperType(type), inShop(shopSide) {
  alpha = kOpaque;
  SetSprite(engine::Sprite::createWithSpriteFrameName(kPaperFrames[type]));
  PlaceAtRandom();
  sprite->setOpacity(kOpaque);
  gameMain->addChild(sprite);
  sprite->setGlobalZOrder(kTrashZ);
}

void CPaperTrash::PlaceAtRandom() {
  GameManager* gm = GameManager::GetInstance();
  const PaperArea& area = inShop ? kShopPaperArea : kStreetPaperArea;
  const float x = gm->GetRandom(area.xLow, area.xHigh);
  const int y = gm->GetRandom(area.yLow, area.yHigh);
  sprite->setPosition(x, static_cast<float>(y));
  position = sprite->getPosition();
  sprite->setScale(kPaperScale * GameManager::GetScaleZRate(position.y, true, kPaperDepthBase));
}

void CPaperTrash::Update(float dt) {
  if (deleteFlag) return;
  if (flying) {
    // Gravity acts before the move, so a start speed of 15 gives steps of 13.5, 12 and so on: the
    // paper rises 67.5 units in nine frames, then falls.
    flyVelocity.y -= kFlyGravity;
    sprite->setRotation(sprite->getRotation() + (spinRight ? kFlySpin : -kFlySpin));
    if (position.y < kLeaveBelowY) {
      GameManager* gm = GameManager::GetInstance();
      // The counters drop here and not at the tap, so a flying paper still takes up one of the ten
      // paper places.
      gm->AddPaperNumNow(-1);
      gm->AddPaperTypeNumNow(paperType, -1);
      if (inShop) gm->AddPaperShopNumNow(paperType, -1);
      Finish();
      return;
    }
  }
  position += flyVelocity;
  PlaceSprite();
  StepThrottle(isPlaySound, soundTime, dt);
}

void CPaperTrash::OnTouchBegan(engine::point p, CTrashManager* /*manager*/) {
  if (deleteFlag || flying || !Hit(sprite, kPaperHitRate, p)) return;
  PlayTapSound(isPlaySound, soundTime);
  GameManager* gm = GameManager::GetInstance();
  const float speedX = gm->GetRandom(-kFlySpeedXMax, kFlySpeedXMax);
  const float speedY = gm->GetRandom(kFlySpeedYLow, kFlySpeedYHigh);
  flyVelocity = engine::point(speedX, speedY);
  // Avoids nearly vertical throws: a draw of 3.2 becomes 8 or -5 by the next roll, while 8 and -8
  // stay as drawn.
  if (std::fabs(flyVelocity.x) < kMinFlySpeedX) {
    const int side = gm->GetRandom(0, 100);
    flyVelocity.x = side <= kEvenChanceMax ? kMinFlySpeedX : kFlyLeftX;
  }
  const int spin = gm->GetRandom(0, 100);
  spinRight = spin <= kEvenChanceMax;
  flying = true;
}
