#include "ui/CWindow.h"

#include <cmath>

#include "core/CShop.h"
#include "ui/UiSteps.h"

CWindow::~CWindow() {
  uisteps::DeleteEffects(effects);
}

void CWindow::DrawMoney() {
  uisteps::DrawDigits(sprites, kMoneyFirstSprite, shop->GetMyMoney());
}

void CWindow::EffectUpdate() {
  uisteps::UpdateEffects(effects);
}

void CWindow::SetPageNumber(int page) {
  pageNumber = page;
  OffIsMoveFinish();
  OffIsSwingReset();
}

engine::Sprite* CWindow::SpriteAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) {
    engine::log("ui: window %d has no sprite %d", windowKind, index);
    return nullptr;
  }
  return sprites[index];
}

bool CWindow::SlideStep(engine::Sprite* part, engine::point target, engine::point snap) {
  engine::point p = part->getPosition();
  p += (target - p).getNormalized() * moveSpeed;
  const bool snapped = snap.distance(p) < 1.5f * moveSpeed;
  if (snapped) p = snap;
  part->setPosition(p);
  return snapped;
}

void CWindow::SwingLamps(int first, int count, int swingCounter, float decay, float baseRate) {
  for (int j = 0; j < count; ++j) {
    const float angle =
        static_cast<float>(swingCounter) * (baseRate - 0.02f * static_cast<float>(j));
    sprites[first + j]->setRotation(std::sin(angle) * swingPower);
    swingPower *= decay;
  }
}

void CWindow::HideAllSprites() {
  for (engine::Sprite* s : sprites) {
    if (s->isVisible()) s->setVisible(false);
  }
}

void CWindow::ShowAllSprites() {
  for (engine::Sprite* s : sprites) s->setVisible(true);
}

void CWindow::AddToScene(engine::Sprite* sprite, engine::Node* fallback) {
  engine::Node* parent = engine::Director::getInstance()->getRunningScene();
  if (!parent) {
    engine::log("ui: no running scene, window %d draws on the game layer", windowKind);
    parent = fallback;
  }
  if (parent) {
    parent->addChild(sprite);
  } else {
    sprite->retain();  // nothing holds it: better kept than dangling
  }
}
