// Steps shared by the icons, the windows and the money counter.
#pragma once

#include <vector>

#include "engine/engine.h"

class CIconTouchEffect;

namespace uisteps {

inline constexpr int kDigitPlaces = 6;
inline constexpr int kMaxShownMoney = 999999;

// Six digit places starting at sprites[first] (hundred-thousands) down to first + 5
// (units): the low places that the value needs are shown, the others hidden, and every
// place gets its digit frame. The value is clamped to 0..999999 first.
void DrawDigits(const std::vector<engine::Sprite*>& sprites, int first, int value);

// Updates every effect in order, then erases and deletes the finished ones.
void UpdateEffects(std::vector<CIconTouchEffect*>& effects);
void DeleteEffects(std::vector<CIconTouchEffect*>& effects);

// Plays entry index of the sound table as an effect.
void PlaySound(int index);

}  // namespace uisteps
