/*
 * Glows enter the caller's list as raw pointers and leave it by deletion, once finished or all
 * together. Nothing is kept here between calls: sprites, effect lists, scroll position and touch
 * point belong to the caller. Scrolling moves the image and clamps it, after which the button can
 * be placed from its new position.
 */
#include "ui/UiSteps.h"

#include <algorithm>

#include "core/Common.h"

namespace {

constexpr float kScrollBottom = 300.0f;  // lowest bottom edge of a tall image
constexpr float kUnderGap = 100.0f;      // from the image's bottom edge to its close button

int HalfHeight(const engine::Sprite* image) {
  return static_cast<int>(image->getContentSize().height) / 2;
}

}  // namespace

namespace uisteps {

void DrawDigits(const std::vector<engine::Sprite*>& sprites, int first, int value) {
  if (first < 0 || static_cast<std::size_t>(first + kDigitPlaces) > sprites.size()) {
    engine::log("ui: no digit places at sprite %d of %zu", first, sprites.size());
    return;
  }
  // The displayed money dips below 0 while coins fly.
  int v = std::max(value, 0);
  int shown = 1;
  // For 120 the limits 10 and 100 pass, so shown ends at 3; 0 keeps one digit.
  for (int limit = 10; shown < kDigitPlaces && v >= limit; limit *= 10) ++shown;
  for (int k = 0; k < kDigitPlaces; ++k) {
    engine::Sprite* place = sprites[first + kDigitPlaces - 1 - k];
    place->setSpriteFrame(NumTexture[v % 10]);
    place->setVisible(k < shown);
    v /= 10;
  }
}

void UpdateEffects(std::vector<CIconTouchEffect*>& effects) {
  for (CIconTouchEffect* effect : effects) effect->Update();
  // Unlike remove_if, the partition leaves every finished pointer intact in the tail, ready for
  // the delete.
  auto finished = std::stable_partition(
      effects.begin(), effects.end(), [](const CIconTouchEffect* e) { return !e->GetCanDelete(); });
  for (auto it = finished; it != effects.end(); ++it) delete *it;
  effects.erase(finished, effects.end());
}

void DeleteEffects(std::vector<CIconTouchEffect*>& effects) {
  for (CIconTouchEffect* effect : effects) delete effect;
  effects.clear();
}

void AddGlow(std::vector<CIconTouchEffect*>& effects, CIconTouchEffect::TEXTURE_TYPE type,
             const engine::Sprite* button) {
  effects.push_back(
      new CIconTouchEffect(type, button->getScaleX(), button->getScaleY(), button->getPosition()));
}

float EaseTowardX(float x, float targetX, float step) {
  // At the target the x part is 0, and the y part keeps the vector from having zero length. At 568
  // away the move is about 0.71 of step.
  return x + engine::point(targetX - x, screenCenter.y).getNormalized().x * step;
}

void PlaySound(int index) {
  if (index < 0 || index >= kSoundCount) {
    engine::log("ui: no sound %d", index);
    return;
  }
  engine::AudioPlayer::getInstance()->playEffect(sound[index]);
}

float TallImageTopY(const engine::Sprite* image) {
  return designHeight - static_cast<float>(HalfHeight(image));
}

void ClampTallImage(engine::Sprite* image, float& scrollY) {
  const float half = static_cast<float>(HalfHeight(image));
  if (scrollY < designHeight - half) {
    scrollY = designHeight - half;
    image->setPositionY(scrollY);
  }
  // With half 300 the first bound gives 836 and this one then lowers it to 600.
  if (scrollY > half + kScrollBottom) {
    scrollY = half + kScrollBottom;
    image->setPositionY(scrollY);
  }
}

float ScrollTallImage(engine::Sprite* image, engine::point p, engine::point& touchPoint,
                      float& scrollY) {
  const float moveY = p.y - touchPoint.y;
  if (moveY != 0.0f) {
    scrollY += moveY;
    image->setPositionY(scrollY);
  }
  // Follows the finger even while the clamp holds the image, so dragging back moves a long letter
  // at once.
  touchPoint.y = p.y;
  ClampTallImage(image, scrollY);
  return moveY;
}

void PlaceUnderTallImage(engine::Sprite* button, const engine::Sprite* image) {
  button->setPositionY(image->getPositionY() - static_cast<float>(HalfHeight(image)) - kUnderGap);
}

}  // namespace uisteps
