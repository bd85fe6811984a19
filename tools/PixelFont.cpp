#include "tools/PixelFont.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace tools {

namespace {

// Rows top to bottom; '#' is ink.
const std::map<char, const char* const*>& glyphs() {
  // A glyph has to be seven strings of five characters, because drawText indexes rows 0 to 6 and
  // columns 0 to 4 without a length check. The arrays are static since the table keeps only
  // pointers to them, which must stay valid after this function returns.
  static const char* const A[] = {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
  static const char* const B[] = {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."};
  static const char* const C[] = {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."};
  static const char* const D[] = {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."};
  static const char* const E[] = {"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
  static const char* const F[] = {"#####", "#....", "#....", "####.", "#....", "#....", "#...."};
  static const char* const G[] = {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"};
  static const char* const H[] = {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
  static const char* const I[] = {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."};
  static const char* const J[] = {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."};
  static const char* const K[] = {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"};
  static const char* const L[] = {"#....", "#....", "#....", "#....", "#....", "#....", "#####"};
  static const char* const M[] = {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"};
  static const char* const N[] = {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"};
  static const char* const O[] = {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
  static const char* const P[] = {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
  static const char* const Q[] = {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"};
  static const char* const R[] = {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"};
  static const char* const S[] = {".####", "#....", "#....", ".###.", "....#", "....#", "####."};
  static const char* const T[] = {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."};
  static const char* const U[] = {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
  static const char* const V[] = {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."};
  static const char* const W[] = {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."};
  static const char* const X[] = {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"};
  static const char* const Y[] = {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."};
  static const char* const Z[] = {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"};
  // Digits carry a prefix because an identifier cannot begin with one; D alone is the letter.
  static const char* const D0[] = {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."};
  static const char* const D1[] = {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."};
  static const char* const D2[] = {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"};
  static const char* const D3[] = {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."};
  static const char* const D4[] = {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."};
  static const char* const D5[] = {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."};
  static const char* const D6[] = {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."};
  static const char* const D7[] = {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."};
  static const char* const D8[] = {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."};
  static const char* const D9[] = {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."};
  static const char* const Under[] = {".....", ".....", ".....", ".....",
                                      ".....", ".....", "#####"};
  static const char* const Dash[] = {".....", ".....", ".....", "#####", ".....", ".....", "....."};
  static const char* const Dot[] = {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."};
  static const char* const Slash[] = {"....#", "....#", "...#.", "..#..",
                                      ".#...", "#....", "#...."};
  static const char* const Space[] = {".....", ".....", ".....", ".....",
                                      ".....", ".....", "....."};
  // Letter keys are upper case only. A lower-case key would never be found, as glyphFor converts
  // the character before it searches. A new glyph needs both its array above and an entry here.
  static const std::map<char, const char* const*> table = {
      {'A', A},  {'B', B},     {'C', C},    {'D', D},   {'E', E},     {'F', F},    {'G', G},
      {'H', H},  {'I', I},     {'J', J},    {'K', K},   {'L', L},     {'M', M},    {'N', N},
      {'O', O},  {'P', P},     {'Q', Q},    {'R', R},   {'S', S},     {'T', T},    {'U', U},
      {'V', V},  {'W', W},     {'X', X},    {'Y', Y},   {'Z', Z},     {'0', D0},   {'1', D1},
      {'2', D2}, {'3', D3},    {'4', D4},   {'5', D5},  {'6', D6},    {'7', D7},   {'8', D8},
      {'9', D9}, {'_', Under}, {'-', Dash}, {'.', Dot}, {'/', Slash}, {' ', Space}};
  return table;
}

// Never returns null, so drawText can index the result directly. Lookup is by single byte, so in
// the default locale a two-byte UTF-8 letter comes out as two boxes.
const char* const* glyphFor(char c) {
  static const char* const Box[] = {"#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#####"};
  // toupper is undefined for negative values other than EOF, and plain char may be signed, hence
  // the step through unsigned char.
  const auto found = glyphs().find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return found == glyphs().end() ? Box : found->second;
}

// Clipping is done by narrowing the loop bounds, so pixel() is never asked for a position outside
// the image. With x = -2 and size 4 only columns 0 and 1 are painted; a block wholly outside, or a
// size of 0, paints nothing.
void fillBlock(engine::sdl::Image& image, int x, int y, int size, Rgba colour) {
  for (int py = std::max(0, y); py < std::min(image.height, y + size); ++py) {
    for (int px = std::max(0, x); px < std::min(image.width, x + size); ++px) {
      std::uint8_t* p = image.pixel(px, py);
      // The four bytes are replaced, not blended: a translucent colour also overwrites the alpha
      // that was there.
      p[0] = colour.r;
      p[1] = colour.g;
      p[2] = colour.b;
      p[3] = colour.a;
    }
  }
}

}  // namespace

// Draws a single line. A newline has no glyph and would appear as a box, so callers split the text
// and move y themselves.
void drawText(engine::sdl::Image& image, int x, int y, const std::string& text, int scale,
              Rgba colour) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* const* glyph = glyphFor(text[i]);
    // With x = 10 and scale 2, the third character starts at 10 + 2 * 6 * 2 = 34 and covers
    // columns 34 to 43; columns 44 and 45 stay blank as the gap.
    const int left = x + static_cast<int>(i) * kGlyphAdvance * scale;
    for (int row = 0; row < kGlyphHeight; ++row) {
      for (int col = 0; col < kGlyphWidth; ++col) {
        // Cells without ink are skipped, which leaves the background visible between the strokes.
        if (glyph[row][col] == '#')
          fillBlock(image, left + col * scale, y + row * scale, scale, colour);
      }
    }
  }
}

}  // namespace tools
