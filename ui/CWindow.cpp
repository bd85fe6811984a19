/*
 * Supplies the steps the pop-up windows share: building hidden sprites, sliding parts in, swinging
 * lamps and drawing the money. The helpers work on the sprites vector by fixed index, so a window
 * must have built its sprites in the expected order first. Slide speed and swing strength are
 * members that last between frames, and the derived window sets and resets them.
 */
#include "ui/CWindow.h"

#include <cmath>

#include "core/CShop.h"
#include "ui/UiSteps.h"

namespace {

constexpr float kMoneyLeftOfPlate = 50.0f;  // from the plate's centre to the top digit
constexpr float kMoneySpacing = 25.0f;      // between two digits
constexpr engine::point kHangingAnchor{0.5f, 1.0f};
constexpr float kSnapReach = 1.5f;      // in steps of moveSpeed
constexpr float kLampRateStep = 0.02f;  // radians per frame slower for each next lamp

}  // namespace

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
  // The two calls after this are virtual hooks that do nothing here; a paged window overrides them
  // to restart its motion.
  pageNumber = page;
  OffIsMoveFinish();
  OffIsSwingReset();
}

engine::Sprite* CWindow::SpriteAt(int index) const {
  // The negative test comes first, as the cast would turn -1 into a huge index.
  if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) {
    engine::log("ui: window %d has no sprite %d", windowKind, index);
    return nullptr;
  }
  return sprites[index];
}

bool CWindow::SlideStep(engine::Sprite* part, engine::point target, engine::point snap) {
  engine::point p = part->getPosition();
  p += (target - p).getNormalized() * moveSpeed;
  // The reach grows with the speed so that a fast part does not jump past its rest: at speed 10 it
  // lands from under 15 units away. At speed 0 the strict comparison never reports a snap.
  const bool snapped = snap.distance(p) < kSnapReach * moveSpeed;
  if (snapped) p = snap;
  part->setPosition(p);
  return snapped;
}

void CWindow::SwingLamps(int first, int count, int swingCounter, float decay, float baseRate) {
  for (int j = 0; j < count; ++j) {
    const float angle =
        static_cast<float>(swingCounter) * (baseRate - kLampRateStep * static_cast<float>(j));
    sprites[first + j]->setRotation(std::sin(angle) * swingPower);
    // swingPower is the member itself, so the decay carries on into the next frame. Five lamps at
    // 0.99 leave about 95% of it per frame, and each lamp swings slightly less than the one
    // before.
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

void CWindow::BuildSprites(int count, int firstLamp, const std::function<SpriteSetup(int)>& setupOf,
                           engine::Node* fallback) {
  // The scene is preferred to the given layer, which is used only when no scene is running.
  engine::Node* parent = engine::Director::getInstance()->getRunningScene();
  if (!parent) {
    engine::log("ui: no running scene, window %d draws on the game layer", windowKind);
    parent = fallback;
  }
  // Sprites are appended, so index i matches setupOf(i) only if the vector was empty at the start.
  for (int i = 0; i < count; ++i) {
    const SpriteSetup made = setupOf(i);
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(made.frame);
    s->setPosition(made.at);
    // The anchor is also the pivot of rotation, so a lamp swings from its top edge.
    if (i >= firstLamp) s->setAnchorPoint(kHangingAnchor);
    if (parent) {
      parent->addChild(s);
    } else {
      s->retain();  // nothing holds it: better kept than dangling
    }
    s->setGlobalZOrder(made.z);
    s->setVisible(false);
    sprites.push_back(s);
  }
}

void CWindow::DrawMoneyOnPlate(const engine::Sprite* plate) {
  for (int i = 0; i < uisteps::kDigitPlaces; ++i) {
    // With the plate at x 120 the digits stand at 70, 95, 120 and so on; call this after the plate
    // has moved, or they lag a frame behind.
    sprites[kMoneyFirstSprite + i]->setPositionX(plate->getPositionX() - kMoneyLeftOfPlate +
                                                 kMoneySpacing * static_cast<float>(i));
  }
  DrawMoney();
}
