/*
 * Offers a video in a modal layer and acts on which of two button images a touch ends on. A touch
 * that ends elsewhere leaves the layer open.
 */
#include "porting/KivADVideoLayer.h"

#include "porting/Kivmanager.h"

namespace {
constexpr const char* kBackImage = "Kivres/KivADLayerBG.png";
constexpr const char* kShowImage = "Kivres/KivShowADOff.png";
constexpr const char* kNoImage = "Kivres/KivNoShowADOff.png";
}  // namespace

KivADVideoLayer* KivADVideoLayer::create() {
  return engine::createRef<KivADVideoLayer>();
}

bool KivADVideoLayer::init() {
  if (!engine::Layer::init()) return false;
  initKivADVideoLayer();
  return true;
}

void KivADVideoLayer::initKivADVideoLayer() {
  const Buttons buttons = initModal(kBackImage, kShowImage, kNoImage);
  showBtn = buttons.left;
  noBtn = buttons.right;
}

void KivADVideoLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
  const engine::point p = TouchInLayer(touch);
  Kivmanager* manager = Kivmanager::getInstance();
  if (GetSpriteRect(showBtn, 1.0f, 1.0f).containsPoint(p)) {
    // The cooldown restarts on the request, without waiting for a result. Removal comes last, as
    // it may free this layer.
    manager->KivManagerCallJni("ShowVideo");
    manager->reStartCD();
    removeFromParent();
  } else if (GetSpriteRect(noBtn, 1.0f, 1.0f).containsPoint(p)) {
    manager->reStartCD();
    removeFromParent();
  }
}
