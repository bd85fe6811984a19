/*
 * Plays two kinds of fading sprite on top of the running scene. A constructor creates the sprite
 * and adds it to the scene; each Update then shows the current opacity and scale, and only
 * afterwards advances them for the next call. Once the fade is spent the sprite leaves the scene
 * and canDelete tells the holder to drop the effect, after which Update does nothing.
 */
#include "core/CEffect.h"

#include <cstdint>

#include "core/Common.h"
#include "core/GameManager.h"

namespace {

constexpr float kAlphaStep = 15.0f;  // opacity lost per Update
constexpr float kGlowZ = 400.0f;
constexpr float kCoinZ = 30.0f;
constexpr float kStretchGrowX = 1.008f;  // per Update
constexpr float kStretchGrowY = 1.02f;
constexpr float kSwellGrow = 1.025f;
constexpr float kCoinGrow = 1.05f;
constexpr const char* kCoinFrame = "UI_Others_16_coin.png";
constexpr int kCoinXLow = 330;  // where the coin glow starts, by the money counter
constexpr int kCoinXHigh = 370;
constexpr int kCoinYLow = 920;
constexpr int kCoinYHigh = 970;

struct GlowLook {
  bool swell;  // grows evenly and rides on the world scroll (the move buttons)
  bool additive;
};

// Indexed by TEXTURE_TYPE, so the rows must keep the enum's order: rows 6 and 7 swell, rows 5 and
// 8 to 11 blend additively.
constexpr GlowLook kGlowLooks[CIconTouchEffect::kTextureTypeCount] = {
    {false, false}, {false, false}, {false, false}, {false, false}, {false, false}, {false, true},
    {true, false},  {true, false},  {false, true},  {false, true},  {false, true},  {false, true},
};

std::uint8_t ToOpacity(float alpha) {
  return alpha > 0.0f ? static_cast<std::uint8_t>(static_cast<unsigned>(alpha) & 0xFFu) : 0;
}

}  // namespace

// The pointer is dropped on failure because only the scene graph would have held the sprite;
// canDelete then keeps Update from touching it.
bool CEffect::AddToRunningScene(engine::Sprite* sprite, float globalZ) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) {
    engine::log("effect: no running scene, the effect ends at once");
    sprites.clear();
    canDelete = true;
    return false;
  }
  scene->addChild(sprite);
  sprite->setGlobalZOrder(globalZ);
  return true;
}

void CEffect::ShowAlphaAndFade() {
  EffectSprite()->setOpacity(ToOpacity(alpha));
  alpha -= kAlphaStep;
}

// Zero still counts as unfinished. From 255 in steps of 15, the 17th Update leaves alpha at 0, and
// the 18th draws opacity 0, takes alpha to -15 and ends the effect.
void CEffect::FinishIfFaded() {
  if (alpha >= 0.0f) return;
  alpha = 0.0f;
  EffectSprite()->removeFromParentAndCleanup(true);
  canDelete = true;
}

CIconTouchEffect::CIconTouchEffect(TEXTURE_TYPE type, float scaleX, float scaleY,
                                   engine::point position) {
  // The type indexes both iconTexture and kGlowLooks, so a bad value is replaced before either is
  // read.
  if (type < 0 || type >= kTextureTypeCount) {
    engine::log("effect: glow type %d out of range, using 0", static_cast<int>(type));
    type = TEXTURE_LVUP_OKASHI;
  }
  textureType = type;
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(iconTexture[type]);
  sprites.push_back(sprite);
  sprite->setScale(scaleX, scaleY);
  this->scaleX = scaleX;
  this->scaleY = scaleY;
  if (!AddToRunningScene(sprite, kGlowZ)) return;
  sprite->setPosition(position);
  basePosition = sprite->getPosition();
}

void CIconTouchEffect::Update() {
  if (canDelete) return;
  engine::Sprite* sprite = EffectSprite();
  ShowAlphaAndFade();
  const GlowLook& look = kGlowLooks[textureType];
  // Applied before the growth below, so the first frame shows the button's own scale.
  sprite->setScale(scaleX, scaleY);
  if (look.swell) {
    scaleX *= kSwellGrow;
    scaleY *= kSwellGrow;
    engine::point p = sprite->getPosition();
    // Only x follows the scroll; y keeps its value.
    p.x = GameManager::GetInstance()->GetOffsetPositionX() + basePosition.x;
    sprite->setPosition(p);
  } else {
    scaleX *= kStretchGrowX;
    scaleY *= kStretchGrowY;
  }
  if (look.additive) sprite->setBlendFunc(engine::kBlendAdditive);
  FinishIfFaded();
}

CCoinEffect::CCoinEffect(engine::point /*position*/, float scale) {
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kCoinFrame);
  sprites.push_back(sprite);
  sprite->setScale(scale);
  scaleX = sprite->getScaleX();
  scaleY = sprite->getScaleY();
  const bool inScene = AddToRunningScene(sprite, kCoinZ);
  // Drawn even without a scene, so the random sequence stays the same.
  GameManager* gm = GameManager::GetInstance();
  const int x = gm->GetRandom(kCoinXLow, kCoinXHigh);
  const int y = gm->GetRandom(kCoinYLow, kCoinYHigh);
  if (inScene) sprite->setPosition(static_cast<float>(x), static_cast<float>(y));
  alpha = 255.0f;
}

void CCoinEffect::Update() {
  if (canDelete) return;
  engine::Sprite* sprite = EffectSprite();
  ShowAlphaAndFade();
  sprite->setScale(scaleX, scaleY);
  // By the 18th and last Update the coin has grown 17 times, to about 2.3 times its starting
  // scale.
  scaleX *= kCoinGrow;
  scaleY *= kCoinGrow;
  sprite->setBlendFunc(engine::kBlendAdditive);
  FinishIfFaded();
}
