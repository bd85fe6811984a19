// A 5 x 7 bitmap font for the placeholder labels: upper-case letters (lower case is
// drawn upper case), digits and the punctuation of file names.
#pragma once

#include <cstdint>
#include <string>

#include "engine/sdl/image_io.h"

namespace tools {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kGlyphAdvance = kGlyphWidth + 1;  // pixels a character, at scale 1
constexpr int kLineAdvance = kGlyphHeight + 2;

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Draws text with its top-left corner at (x, y), each font pixel a scale x scale block;
// characters without a glyph are drawn as a box. Clipped to the image.
void drawText(engine::sdl::Image& image, int x, int y, const std::string& text, int scale,
              Rgba colour);

}  // namespace tools
