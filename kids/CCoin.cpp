#include "kids/CCoin.h"

#include <algorithm>

#include "core/CEffect.h"
#include "core/CGameMain.h"
#include "core/CShop.h"
#include "core/Common.h"
#include "core/GameManager.h"

namespace {

constexpr const char* kCoinFrame = "UI_Others_16_coin02.png";
constexpr float kFloorDrop = 20.0f;  // units below the start
constexpr float kPopXLow = -1.5f;    // units per frame
constexpr float kPopXHigh = 1.5f;
constexpr float kPopYLow = 20.0f;  // units per frame
constexpr float kPopYHigh = 25.0f;
constexpr float kBounceLoss = 0.7f;
constexpr float kFlyAtBounce = 0.1f;  // units per frame
constexpr float kSpinStep = 3.0f;     // degrees per frame
constexpr float kGravity = 1.0f;      // units per frame, per frame
constexpr float kFlyPullRate = 1.5f;
constexpr float kArriveRadiusRate = 20.0f;  // times flySpeed
constexpr float kCounterX = 350.0f;         // design units
constexpr float kCounterY = 940.0f;
constexpr float kScaleBase = 150.0f;
constexpr float kScaleRate = 0.4f;
constexpr float kZBase = 250.0f;
constexpr float kZAboveKids = 33.0f;
constexpr int kSoundCoin = 22;

GameManager* Game() {
  return GameManager::GetInstance();
}

}  // namespace

CCoin::CCoin(CGameMain* gameMain, engine::point start, int value, CShop* shop)
    : shop(shop), value(value) {
  sprite = engine::Sprite::createWithSpriteFrameName(kCoinFrame);
  sprite->setPosition(start);
  position = start;
  floorY = start.y - kFloorDrop;
  velocity.x = Game()->GetRandom(kPopXLow, kPopXHigh);
  velocity.y = Game()->GetRandom(kPopYLow, kPopYHigh);
  bounceSpeed = velocity.y;
  gameMain->addChild(sprite);
  sprite->setScale(Game()->GetScaleZRate(start.y, true, kScaleBase) * kScaleRate);
  sprite->setGlobalZOrder(Game()->GetScaleZRate(start.y, false, kZBase) + kZAboveKids);
}

CCoin::~CCoin() = default;

void CCoin::Update() {
  if (canDelete) return;  // the sprite has left the scene
  sprite->setRotationSkewY(spin);
  if (!isFly) {
    if (position.y < floorY) {
      bounceSpeed *= kBounceLoss;
      velocity.y = bounceSpeed;
      if (bounceSpeed < kFlyAtBounce) isFly = true;
    }
    spin += kSpinStep;
  }
  if (isFly) {
    // The counter's world position follows the scroll, so the coin meets it in any view.
    const engine::point target(kCounterX - Game()->GetOffsetPositionX(), kCounterY);
    const engine::point dir = (target - position).getNormalized();
    velocity += dir * flySpeed;
    position += dir * (flySpeed * kFlyPullRate);
    if (position.distance(target) < flySpeed * kArriveRadiusRate && !isArrived) Arrive();
    spin = 0.0f;
  }
  velocity.y -= kGravity;
  position += velocity;
  sprite->setPosition(Game()->GetOffsetPositionX() + position.x, position.y);
  for (const auto& effect : effects) effect->Update();
  const auto finished =
      std::remove_if(effects.begin(), effects.end(),
                     [](const std::unique_ptr<CCoinEffect>& e) { return e->GetCanDelete(); });
  if (finished == effects.end()) return;
  effects.erase(finished, effects.end());
  sprite->removeFromParentAndCleanup(true);
  canDelete = true;
}

void CCoin::Arrive() {
  sprite->setVisible(false);
  effects.push_back(std::make_unique<CCoinEffect>(position, sprite->getScale()));
  // On the shop front the coin sounds are throttled; on the back yard every coin sounds.
  const bool shopFront = Game()->GetShopFocus();
  if (!shopFront || !Game()->GetIsCoinSE()) {
    engine::AudioPlayer::getInstance()->playEffect(sound[kSoundCoin], false, 1.0f, 0.0f, 1.0f);
    if (shopFront) Game()->SetIsCoinSE(true);
  }
  isArrived = true;
  shop->AddDummyMoney(value);
}
