/*
 * Asks for confirmation in a modal layer: the left button quits the game, the right one closes the
 * layer, and a touch ending elsewhere does nothing.
 */
#include "porting/KivESCLayer.h"

#include "porting/Kivmanager.h"

namespace {
constexpr const char* kBackImage = "Kivres/KivESCLayerBG.png";
constexpr const char* kYesImage = "Kivres/KivYESC.png";
constexpr const char* kNoImage = "Kivres/KivNESC.png";
}  // namespace

KivESCLayer* KivESCLayer::create() {
  return engine::createRef<KivESCLayer>();
}

bool KivESCLayer::init() {
  if (!engine::Layer::init()) return false;
  initKivESCLayer();
  return true;
}

void KivESCLayer::initKivESCLayer() {
  const Buttons buttons = initModal(kBackImage, kYesImage, kNoImage);
  yesBtn = buttons.left;
  noBtn = buttons.right;
}

void KivESCLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
  const engine::point p = TouchInLayer(touch);
  if (GetSpriteRect(yesBtn, 1.0f, 1.0f).containsPoint(p)) {
    Kivmanager::QuitGame();
  } else if (GetSpriteRect(noBtn, 1.0f, 1.0f).containsPoint(p)) {
    // The flag belongs to the manager and outlives this layer, so closing has to lower it here.
    Kivmanager::getInstance()->isEscLayerShown = false;
    removeFromParent();
  }
}
