// Value types shared by the whole engine and the game: points, sizes,
// rectangles, colours, blend functions and 2D affine transforms.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct point {
  float x = 0.0f;
  float y = 0.0f;

  constexpr point() = default;
  constexpr point(float px, float py) : x(px), y(py) {}

  point operator+(const point& o) const { return {x + o.x, y + o.y}; }
  point operator-(const point& o) const { return {x - o.x, y - o.y}; }
  point operator*(float s) const { return {x * s, y * s}; }
  point& operator+=(const point& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  point& operator-=(const point& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Compares floats exactly, so values reached by different arithmetic may differ in the last bit.
  bool operator==(const point& o) const { return x == o.x && y == o.y; }
  bool operator!=(const point& o) const { return !(*this == o); }

  float length() const { return std::sqrt(x * x + y * y); }
  float distance(const point& o) const { return (*this - o).length(); }
  // A zero vector stays zero: callers step toward targets they may already stand on.
  void normalize() {
    // (3,4) has length 5 and becomes (0.6,0.8).
    const float len = length();
    if (len > 0.0f) {
      x /= len;
      y /= len;
    } else {
      // Also reached when the length is NaN, since NaN > 0 is false, so a broken vector ends here
      // as zero.
      x = 0.0f;
      y = 0.0f;
    }
  }
  point getNormalized() const {
    point p = *this;
    p.normalize();
    return p;
  }
};

struct Size {
  // The 0 by 0 default has a meaning: SpriteFrame compares with Size() to see that no source size
  // was given.
  float width = 0.0f;
  float height = 0.0f;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  bool operator==(const Size& o) const { return width == o.width && height == o.height; }
  bool operator!=(const Size& o) const { return !(*this == o); }
};

// Width and height are expected not to be negative: a negative one puts the maximum below the
// minimum, and containsPoint is then false for each point.
struct Rect {
  point origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

  float getMinX() const { return origin.x; }
  float getMaxX() const { return origin.x + size.width; }
  float getMidX() const { return origin.x + size.width * 0.5f; }
  float getMinY() const { return origin.y; }
  float getMaxY() const { return origin.y + size.height; }
  float getMidY() const { return origin.y + size.height * 0.5f; }
  // Inclusive on all four edges.
  bool containsPoint(const point& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  bool intersectsRect(const Rect& o) const {
    // True unless a gap separates the two on some axis. Touching counts: spans 0 to 10 and 10 to
    // 20 meet, since 10 < 10 is false.
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
             o.getMaxY() < getMinY());
  }
  bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

struct Color3B {
  std::uint8_t r = 255, g = 255, b = 255;
  static const Color3B WHITE;
  static const Color3B BLACK;
};
// Defined outside the struct because Color3B is still incomplete within its own body.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};

struct Color4B {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// GL blend factors as plain numbers: 770 = SRC_ALPHA, 1 = ONE, 771 = ONE_MINUS_SRC_ALPHA.
struct BlendFunc {
  // The defaults equal kBlendAlphaPremultiplied.
  std::uint32_t src = 1;
  std::uint32_t dst = 771;

  static constexpr std::uint32_t ONE = 1;
  static constexpr std::uint32_t SRC_ALPHA = 770;
  static constexpr std::uint32_t ONE_MINUS_SRC_ALPHA = 771;

  bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
  bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};
// For colours already multiplied by their alpha: white at half alpha is stored as 0.5 and drawn as
// 0.5 + 0.5 * dst. Using SRC_ALPHA here would apply alpha twice and darken the edges.
inline constexpr BlendFunc kBlendAlphaPremultiplied{BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_ALPHA};
// For colours stored at full strength, where the blend itself applies the alpha.
inline constexpr BlendFunc kBlendAlphaNonPremultiplied{BlendFunc::SRC_ALPHA,
                                                       BlendFunc::ONE_MINUS_SRC_ALPHA};
// The destination is kept whole, so drawing can only brighten it.
inline constexpr BlendFunc kBlendAdditive{BlendFunc::SRC_ALPHA, BlendFunc::ONE};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct AffineTransform {
  // The defaults are the identity, which identity() relies on.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  point apply(const point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // With scale 2 under a parent that shifts by 10, x = 3 becomes 6 and then 16; the other order
  // would give 26.
  AffineTransform concat(const AffineTransform& parent) const;  // this, then parent
  AffineTransform inverse() const;                              // identity when singular
  static AffineTransform identity() { return {}; }
};

}  // namespace engine
