// Steps shared by the icons, the windows and the money counter.
#pragma once

#include <vector>

#include "core/CEffect.h"
#include "engine/engine.h"

namespace uisteps {

inline constexpr int kDigitPlaces = 6;

// Six digit places starting at sprites[first] (hundred-thousands) down to first + 5
// (units): the low places that the value needs are shown, the others hidden, and every
// place gets its digit frame. Below 0 shows as 0; a million or more shows its low six digits.
void DrawDigits(const std::vector<engine::Sprite*>& sprites, int first, int value);

// Updates every effect in order, then erases and deletes the finished ones.
void UpdateEffects(std::vector<CIconTouchEffect*>& effects);
void DeleteEffects(std::vector<CIconTouchEffect*>& effects);
// Appends a press glow over the button, at its scales and position.
void AddGlow(std::vector<CIconTouchEffect*>& effects, CIconTouchEffect::TEXTURE_TYPE type,
             const engine::Sprite* button);

// One step of a horizontal slide that eases in: along (targetX - x, 568) normalised, so
// the step shrinks once the target is nearer than the screen's half height.
float EaseTowardX(float x, float targetX, float step);

// Plays entry index of the sound table as an effect.
void PlaySound(int index);

// A tall image (a letter) read over the screen, H its height in whole pixels.
// Its centre y with the top edge at the top of the screen.
float TallImageTopY(const engine::Sprite* image);
// Keeps scrollY within [1136 - H/2, H/2 + 300], the lower bound applied first, so an image
// shorter than 836 rests with its bottom edge at 300; the image moves when a bound applies.
void ClampTallImage(engine::Sprite* image, float& scrollY);
// Moves the image by the finger's vertical move since touchPoint, which follows the
// finger, then clamps. Returns the move.
float ScrollTallImage(engine::Sprite* image, engine::point p, engine::point& touchPoint,
                      float& scrollY);
// The close button 100 units below the image's bottom edge, its x unchanged.
void PlaceUnderTallImage(engine::Sprite* button, const engine::Sprite* image);

}  // namespace uisteps
