/*
 * Adds frame time until the cooldown length is reached, then asks Kivmanager for the button and
 * sets its isBtnShown; SetCD and reStartCD clear that flag and so let the count run again.
 */
#include "porting/KivUpdateNode.h"

#include "porting/Kivmanager.h"

KivUpdateNode* KivUpdateNode::create() {
  return engine::createRef<KivUpdateNode>();
}

KivUpdateNode::KivUpdateNode() : cdLength(Kivmanager::getInstance()->cdTime) {}

bool KivUpdateNode::init() {
  initUpdate();
  return true;
}

void KivUpdateNode::initUpdate() {
  schedule([this](float dt) { KivUpdate(dt); }, "KivUpdate");
}

void KivUpdateNode::SetCD(float remaining) {
  Kivmanager* manager = Kivmanager::getInstance();
  cdLength = manager->cdTime;
  // With a length of 150, 30 s remaining means 120 s already elapsed.
  cdElapsed = cdLength - remaining;
  manager->isBtnShown = false;
}

void KivUpdateNode::reStartCD() {
  Kivmanager* manager = Kivmanager::getInstance();
  cdLength = manager->cdTime;
  cdElapsed = 0.0f;
  manager->isBtnShown = false;
}

void KivUpdateNode::KivUpdate(float dt) {
  Kivmanager* manager = Kivmanager::getInstance();
  if (manager->isBtnShown) return;
  if (cdElapsed < cdLength) {
    // The tick that reaches the length still returns here; the button comes one tick later.
    cdElapsed += dt;
    return;
  }
  manager->CreatADVideoBTN();
  manager->isBtnShown = true;
}
