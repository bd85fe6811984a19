/*
 * Slides a button sprite in, holds it for stayTime and slides it out again, driven by a scheduled
 * update. shownDistance tracks how far the sprite has come in and decides when a slide ends. A tap
 * sets leaving, which overrides the other phases. An untouched button restarts the cooldown
 * itself; after a tap that is left to the buttons of the layer it opens.
 */
#include "porting/KivADVideoBTN.h"

#include "core/GameManager.h"
#include "porting/Kivmanager.h"

namespace {
constexpr const char* kButtonImage = "Kivres/KivADBTN.png";
constexpr float kSlideSpeed = 90.0f;  // units per second
constexpr float kButtonZ = 999.0f;
}  // namespace

KivADVideoBTN* KivADVideoBTN::create() {
  return engine::createRef<KivADVideoBTN>();
}

bool KivADVideoBTN::init() {
  initKivADVideoBTN();
  return true;
}

void KivADVideoBTN::initKivADVideoBTN() {
  slidingIn = true;
  shownDistance = 0.0f;

  btnSprite = engine::Sprite::create(kButtonImage);
  btnSize = btnSprite->getContentSize();
  btnSprite->setPosition(-btnSize.width / 2.0f, baseY - btnSize.height / 2.0f);
  btnSprite->setGlobalZOrder(kButtonZ);
  addChild(btnSprite);

  schedule([this](float dt) { KivUpdate(dt); }, "KivUpdate");

  // Not swallowing: the game scene sees these touches too.
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
    onTouchEnded(touch, event);
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void KivADVideoBTN::KivUpdate(float dt) {
  const float step = kSlideSpeed * dt;
  if (leaving) {
    if (shownDistance > 0.0f) {
      Slide(-step);
    } else {
      removeFromParent();
    }
    return;
  }
  // At 90 units per second a button 180 wide takes 2 seconds. The last step may pass the width a
  // little; Slide counts that too, so the way out takes it back.
  if (shownDistance < btnSize.width && slidingIn) {
    Slide(step);
  } else {
    slidingIn = false;
  }
  if (slidingIn) return;
  if (stayElapsed < stayTime) {
    stayElapsed += dt;
  } else if (shownDistance > 0.0f) {
    Slide(-step);
  } else {
    Kivmanager::getInstance()->reStartCD();
    removeFromParent();
  }
}

void KivADVideoBTN::Slide(float distance) {
  shownDistance += distance;
  btnSprite->setPositionX(btnSprite->getPositionX() + distance);
}

void KivADVideoBTN::onTouchEnded(engine::Touch* touch, engine::Event*) {
  if (!touchEnabled) return;
  const engine::Rect rect = GetSpriteRect(btnSprite, 1.0f, 1.0f);
  if (!rect.containsPoint(convertToNodeSpace(touch->getLocation()))) return;
  Kivmanager::getInstance()->CreatADVideoLayer();
  // touchEnabled isn't set back, so a button opens at most one layer, even if tapped again while
  // it slides out.
  leaving = true;
  touchEnabled = false;
  slidingIn = false;
}

engine::Rect KivADVideoBTN::GetSpriteRect(const engine::Sprite* sprite, float rw, float rh) {
  return GameManager::GetSpriteRect(sprite, rw, rh);
}
