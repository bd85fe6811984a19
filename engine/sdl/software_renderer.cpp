#include "engine/sdl/software_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace engine::sdl {

namespace {

constexpr std::uint32_t kZero = 0;
constexpr std::uint32_t kSrcColor = 768;
constexpr std::uint32_t kOneMinusSrcColor = 769;
constexpr std::uint32_t kDstAlpha = 772;
constexpr std::uint32_t kOneMinusDstAlpha = 773;
constexpr std::uint32_t kDstColor = 774;
constexpr std::uint32_t kOneMinusDstColor = 775;
constexpr std::uint8_t kClearPixel[4] = {0, 0, 0, 255};  // the canvas's clear colour, RGBA
constexpr std::ptrdiff_t kOutside = -1;                  // a sample off the area or the texture
constexpr std::uint32_t kLowBytes = 0x00FF00FFu;         // bytes 0 and 2 of a pixel word
constexpr std::uint32_t kHalf = 0x00800080u;             // 128 in both 16-bit lanes
constexpr int kBands = 16;  // row bands of a threaded frame, more than threads: they share the load
constexpr int kMaxThreads = 4;  // more only wait on memory, and the game needs its own core

int threadsFor(int threads) {
  if (threads > 0) return threads;
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads);
}

// The GL blend factor for one channel, 0..255.
int blendFactor(std::uint32_t code, const int* src, const int* dst, int channel) {
  switch (code) {
    case kZero:
      return 0;
    case BlendFunc::ONE:
      return 255;
    case kSrcColor:
      return src[channel];
    case kOneMinusSrcColor:
      return 255 - src[channel];
    case BlendFunc::SRC_ALPHA:
      return src[3];
    case BlendFunc::ONE_MINUS_SRC_ALPHA:
      return 255 - src[3];
    case kDstAlpha:
      return dst[3];
    case kOneMinusDstAlpha:
      return 255 - dst[3];
    case kDstColor:
      return dst[channel];
    case kOneMinusDstColor:
      return 255 - dst[channel];
    default:
      return channel == 3 ? 255 : src[3];  // an unknown factor draws as plain alpha blending
  }
}

// x / 255 rounded, for x in 0..65025.
inline int div255(int x) {
  return (x + 128 + ((x + 128) >> 8)) >> 8;
}

void premultiply(Image& image) {
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    const int a = image.rgba[i + 3];
    for (int c = 0; c < 3; ++c)
      image.rgba[i + c] = static_cast<std::uint8_t>(div255(image.rgba[i + c] * a));
  }
}

std::uint32_t load(const std::uint8_t* pixel) {
  std::uint32_t word = 0;
  std::memcpy(&word, pixel, 4);
  return word;
}

void store(std::uint8_t* pixel, std::uint32_t word) {
  std::memcpy(pixel, &word, 4);
}

// div255(channel * factor) in each channel of a pixel word, two channels a multiply: each
// 16-bit lane holds one product, at most 65025.
std::uint32_t scale(std::uint32_t pixel, std::uint32_t factor) {
  std::uint32_t even = (pixel & kLowBytes) * factor + kHalf;
  std::uint32_t odd = ((pixel >> 8) & kLowBytes) * factor + kHalf;
  even = ((even + ((even >> 8) & kLowBytes)) >> 8) & kLowBytes;
  odd = ((odd + ((odd >> 8) & kLowBytes)) >> 8) & kLowBytes;
  return even | (odd << 8);
}

// The premultiplied blend of one pixel: src + div255(dst * (255 - srcAlpha)) per channel,
// with no carry between bytes since no channel of src exceeds its alpha.
std::uint32_t over(std::uint32_t src, std::uint32_t dst, int srcAlpha) {
  return src + scale(dst, 255 - static_cast<std::uint32_t>(srcAlpha));
}

struct Quad {
  AffineTransform toDesign;  // node space to design space
  Size content;              // the node's content box, mirrored in by the flips
  bool flipX = false;
  bool flipY = false;
  Rect area;                           // the drawn rectangle in node space (unflipped)
  const Image* texture = nullptr;      // null: a solid colour
  Rect texRect;                        // in texture pixels, unrotated size
  bool rotated = false;                // stored turned 90 degrees clockwise in its atlas
  int tint[4] = {255, 255, 255, 255};  // colour times opacity per channel, alpha = opacity
  BlendFunc blend = kBlendAlphaPremultiplied;
};

// The canvas pixels a quad may cover, clipped to the canvas: columns x0 to x1 and rows y0
// to y1 (y down), the ends excluded.
struct Box {
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Box coverage(const Quad& q, int width, int height) {
  // The area as drawn, flips applied.
  const float left = q.flipX ? q.content.width - q.area.getMaxX() : q.area.getMinX();
  const float bottom = q.flipY ? q.content.height - q.area.getMaxY() : q.area.getMinY();
  const point corners[] = {
      q.toDesign.apply({left, bottom}), q.toDesign.apply({left + q.area.size.width, bottom}),
      q.toDesign.apply({left, bottom + q.area.size.height}),
      q.toDesign.apply({left + q.area.size.width, bottom + q.area.size.height})};
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const point& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  Box box;
  box.x0 = std::max(0, static_cast<int>(std::floor(minX)));
  box.x1 = std::min(width, static_cast<int>(std::ceil(maxX)));
  box.y0 = std::max(0, static_cast<int>(std::floor(height - maxY)));
  box.y1 = std::min(height, static_cast<int>(std::ceil(height - minY)));
  return box;
}

// The centre of row y's first pixel in node space. Along the row each pixel adds the
// inverse's (a, b), in that order, on every path: the sums pick the same texels.
point rowStart(const AffineTransform& inverse, const Box& box, int y, int height) {
  return inverse.apply({box.x0 + 0.5f, height - (y + 0.5f)});
}

// Where a node-space point falls in the quad's texture. The node's x and y each pick one
// texture coordinate (x the row instead of the column for a frame turned in its atlas), so
// a texel is at base + alongX(x) + alongY(y); kOutside off the area or off the texture. A
// solid quad has the offsets 0 inside its area.
class Sampler {
 public:
  explicit Sampler(const Quad& q)
      : flipX_(q.flipX),
        flipY_(q.flipY),
        content_(q.content),
        area_(q.area),
        areaW_(static_cast<int>(q.area.size.width)),
        areaH_(static_cast<int>(q.area.size.height)),
        rectX_(static_cast<int>(q.texRect.getMinX())),
        rectY_(static_cast<int>(q.texRect.getMinY())),
        rotated_(q.rotated),
        base_(q.texture ? q.texture->rgba.data() : nullptr),
        width_(q.texture ? q.texture->width : 0),
        height_(q.texture ? q.texture->height : 0) {}

  std::ptrdiff_t alongX(float nodeX) const {
    const float lx = flipX_ ? areaX<true>(nodeX) : areaX<false>(nodeX);
    if (!insideX(lx)) return kOutside;
    if (!base_) return 0;
    const int u = texelU(lx);
    return rotated_ ? checkedRow(rectY_ + u) : checkedColumn(rectX_ + u);
  }
  std::ptrdiff_t alongY(float nodeY) const {
    const float ly = flipY_ ? areaY<true>(nodeY) : areaY<false>(nodeY);
    if (!insideY(ly)) return kOutside;
    if (!base_) return 0;
    const int v = texelV(ly);
    return rotated_ ? checkedColumn(rectX_ + areaH_ - 1 - v) : checkedRow(rectY_ + v);
  }
  const std::uint8_t* row(std::ptrdiff_t alongY) const { return base_ ? base_ + alongY : nullptr; }
  const std::uint8_t* texel(std::ptrdiff_t alongX, std::ptrdiff_t alongY) const {
    return base_ ? base_ + alongY + alongX : nullptr;
  }

  // The same in steps, for an upright textured frame that lies in its texture: then every
  // point inside the area has its texel.
  bool frameInTexture() const {
    return base_ && !rotated_ && areaW_ > 0 && areaH_ > 0 && rectX_ >= 0 && rectY_ >= 0 &&
           rectX_ + areaW_ <= width_ && rectY_ + areaH_ <= height_;
  }
  bool flippedX() const { return flipX_; }
  bool flippedY() const { return flipY_; }
  // The point in the area, its x from the left and y from the bottom, as the flips say.
  template <bool kFlipX>
  float areaX(float nodeX) const {
    return (kFlipX ? content_.width - nodeX : nodeX) - area_.getMinX();
  }
  template <bool kFlipY>
  float areaY(float nodeY) const {
    return (kFlipY ? content_.height - nodeY : nodeY) - area_.getMinY();
  }
  bool inside(float lx, float ly) const { return insideX(lx) && insideY(ly); }
  const std::uint8_t* texelInFrame(float lx, float ly) const {
    return base_ + rowBytes(rectY_ + texelV(ly)) + 4 * (rectX_ + texelU(lx));
  }

 private:
  bool insideX(float lx) const { return lx >= 0 && lx < area_.size.width; }
  bool insideY(float ly) const { return ly >= 0 && ly < area_.size.height; }
  int texelU(float lx) const { return std::min(static_cast<int>(lx), areaW_ - 1); }
  int texelV(float ly) const {  // texture rows run from the top
    return std::min(static_cast<int>(area_.size.height - ly), areaH_ - 1);
  }
  std::ptrdiff_t rowBytes(int ty) const { return static_cast<std::ptrdiff_t>(ty) * width_ * 4; }
  std::ptrdiff_t checkedColumn(int tx) const {
    return tx >= 0 && tx < width_ ? static_cast<std::ptrdiff_t>(tx) * 4 : kOutside;
  }
  std::ptrdiff_t checkedRow(int ty) const {
    return ty >= 0 && ty < height_ ? rowBytes(ty) : kOutside;
  }

  bool flipX_, flipY_;
  Size content_;
  Rect area_;
  int areaW_, areaH_;  // the area in whole texels
  int rectX_, rectY_;  // the frame's corner in the texture
  bool rotated_;
  const std::uint8_t* base_;  // null: a solid quad
  int width_, height_;        // the texture's
};

// Any blend func, pixel by pixel, one channel at a time through the GL blend factors.
void drawGeneral(Image& canvas, const Quad& q, const Box& box, const AffineTransform& inverse,
                 const Sampler& sampler) {
  const bool normalBlend = q.blend == kBlendAlphaPremultiplied;
  const bool untinted = std::all_of(q.tint, q.tint + 4, [](int t) { return t == 255; });
  for (int y = box.y0; y < box.y1; ++y) {
    point n = rowStart(inverse, box, y, canvas.height);
    for (int x = box.x0; x < box.x1; ++x, n.x += inverse.a, n.y += inverse.b) {
      const std::ptrdiff_t alongX = sampler.alongX(n.x), alongY = sampler.alongY(n.y);
      if (alongX == kOutside || alongY == kOutside) continue;
      int src[4];
      if (const std::uint8_t* texel = sampler.texel(alongX, alongY)) {
        if (normalBlend && texel[3] == 0) continue;
        if (normalBlend && untinted && texel[3] == 255) {
          std::copy_n(texel, 4, canvas.pixel(x, y));  // the common case: an opaque texel
          continue;
        }
        for (int c = 0; c < 4; ++c) src[c] = untinted ? texel[c] : div255(texel[c] * q.tint[c]);
      } else {
        std::copy(q.tint, q.tint + 4, src);
      }
      std::uint8_t* out = canvas.pixel(x, y);
      if (normalBlend) {
        for (int c = 0; c < 4; ++c)
          out[c] = static_cast<std::uint8_t>(src[c] + div255(out[c] * (255 - src[3])));
        continue;
      }
      const int dst[4] = {out[0], out[1], out[2], out[3]};
      for (int c = 0; c < 4; ++c) {
        const int value = (src[c] * blendFactor(q.blend.src, src, dst, c) +
                           dst[c] * blendFactor(q.blend.dst, src, dst, c) + 127) /
                          255;
        out[c] = static_cast<std::uint8_t>(std::min(255, value));
      }
    }
  }
}

// The premultiplied blend a word at a time: texels tinted by colour and opacity, or one
// solid colour.
class PremultipliedOver {
 public:
  explicit PremultipliedOver(const Quad& q)
      : untinted_(std::all_of(q.tint, q.tint + 4, [](int t) { return t == 255; })),
        greyTint_(std::all_of(q.tint, q.tint + 3, [&q](int t) { return t == q.tint[3]; })) {
    std::copy(q.tint, q.tint + 4, tint_);
    const std::uint8_t solid[4] = {
        static_cast<std::uint8_t>(q.tint[0]), static_cast<std::uint8_t>(q.tint[1]),
        static_cast<std::uint8_t>(q.tint[2]), static_cast<std::uint8_t>(q.tint[3])};
    solid_ = load(solid);
  }

  bool untinted() const { return untinted_; }
  void plain(const std::uint8_t* texel, std::uint8_t* out) const {  // an untinted texel
    const int alpha = texel[3];
    if (alpha == 255) {
      std::memcpy(out, texel, 4);
    } else if (alpha != 0) {
      store(out, over(load(texel), load(out), alpha));
    }
  }
  void tinted(const std::uint8_t* texel, std::uint8_t* out) const {
    if (texel[3] == 0) return;
    std::uint32_t src = 0;
    if (greyTint_) {
      src = scale(load(texel), static_cast<std::uint32_t>(tint_[3]));
    } else {
      std::uint8_t channels[4];
      for (int c = 0; c < 4; ++c)
        channels[c] = static_cast<std::uint8_t>(div255(texel[c] * tint_[c]));
      src = load(channels);
    }
    store(out, over(src, load(out), div255(texel[3] * tint_[3])));
  }
  void solid(std::uint8_t* out) const {
    store(out, tint_[3] == 255 ? solid_ : over(solid_, load(out), tint_[3]));
  }

  // count pixels of one canvas row from out on, their texels at texels + columns[i] (null
  // for a solid quad); side by side in the texture when contiguous.
  void row(const std::uint8_t* texels, const std::ptrdiff_t* columns, int count, bool contiguous,
           std::uint8_t* out) const {
    if (!texels) {
      for (int i = 0; i < count; ++i, out += 4) solid(out);
    } else if (!untinted_) {
      for (int i = 0; i < count; ++i, out += 4) tinted(texels + columns[i], out);
    } else if (contiguous) {
      run(texels + columns[0], count, out);
    } else {
      for (int i = 0; i < count; ++i, out += 4) plain(texels + columns[i], out);
    }
  }

 private:
  // Untinted texels side by side: a block whose texels are all opaque is copied whole, one
  // all clear is skipped.
  void run(const std::uint8_t* texels, int count, std::uint8_t* out) const {
    int i = 0;
    for (; i + kBlock <= count; i += kBlock, texels += 4 * kBlock, out += 4 * kBlock) {
      std::uint64_t words[kBlock / 2];
      std::memcpy(words, texels, sizeof words);
      std::uint64_t all = ~std::uint64_t{0}, any = 0;
      for (const std::uint64_t word : words) {
        all &= word;
        any |= word;
      }
      if ((all & kAlphas) == kAlphas) {
        std::memcpy(out, texels, sizeof words);
      } else if ((any & kAlphas) != 0) {
        for (int j = 0; j < kBlock; ++j) plain(texels + 4 * j, out + 4 * j);
      }
    }
    for (; i < count; ++i, texels += 4, out += 4) plain(texels, out);
  }

  static constexpr int kBlock = 8;     // pixels
  static const std::uint64_t kAlphas;  // the alpha bytes of two pixels read as one word

  bool untinted_;
  bool greyTint_;  // white times opacity: one factor for every channel
  int tint_[4] = {};
  std::uint32_t solid_ = 0;
};

const std::uint64_t PremultipliedOver::kAlphas = [] {
  const std::uint8_t bytes[8] = {0, 0, 0, 255, 0, 0, 0, 255};
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}();

// Unrotated, unskewed: a node-space x per canvas column, the same on every row, and a
// node-space y per row. One table of the columns' texel offsets serves every row. False,
// drawing nothing, when the covered columns are not one run.
bool drawAxisAligned(Image& canvas, const Box& box, const AffineTransform& inverse,
                     const Sampler& sampler, const PremultipliedOver& source,
                     std::vector<std::ptrdiff_t>& columns) {
  columns.clear();
  float nodeX = rowStart(inverse, box, box.y0, canvas.height).x;
  for (int x = box.x0; x < box.x1; ++x, nodeX += inverse.a)
    columns.push_back(sampler.alongX(nodeX));
  const auto inside = [](std::ptrdiff_t offset) { return offset != kOutside; };
  const auto first = std::find_if(columns.begin(), columns.end(), inside);
  if (first == columns.end()) return true;
  const auto last = std::find_if(columns.rbegin(), columns.rend(), inside).base();
  if (std::find(first, last, kOutside) != last) return false;
  const int x = box.x0 + static_cast<int>(first - columns.begin());
  const int count = static_cast<int>(last - first);
  bool contiguous = true;
  for (auto column = first + 1; column != last && contiguous; ++column)
    contiguous = *column == *(column - 1) + 4;
  for (int y = box.y0; y < box.y1; ++y) {
    const std::ptrdiff_t alongY = sampler.alongY(rowStart(inverse, box, y, canvas.height).y);
    if (alongY != kOutside)
      source.row(sampler.row(alongY), &*first, count, contiguous, canvas.pixel(x, y));
  }
  return true;
}

// Turned or skewed, its frame in the texture: a row's samples are one run, as the steps
// along it are equal, found by the area test alone; the walk leaves the row where it ends.
template <bool kFlipX, bool kFlipY, typename Blend>
void drawTurnedRows(Image& canvas, const Box& box, const AffineTransform& inverse,
                    const Sampler& sampler, Blend blend) {
  for (int y = box.y0; y < box.y1; ++y) {
    point n = rowStart(inverse, box, y, canvas.height);
    std::uint8_t* out = canvas.pixel(box.x0, y);
    bool entered = false;
    for (int x = box.x0; x < box.x1; ++x, out += 4, n.x += inverse.a, n.y += inverse.b) {
      const float lx = sampler.areaX<kFlipX>(n.x), ly = sampler.areaY<kFlipY>(n.y);
      if (!sampler.inside(lx, ly)) {
        if (entered) break;
        continue;
      }
      entered = true;
      blend(sampler.texelInFrame(lx, ly), out);
    }
  }
}

template <typename Blend>
void drawTurned(Image& canvas, const Box& box, const AffineTransform& inverse,
                const Sampler& sampler, Blend blend) {
  if (sampler.flippedX()) {
    if (sampler.flippedY()) return drawTurnedRows<true, true>(canvas, box, inverse, sampler, blend);
    return drawTurnedRows<true, false>(canvas, box, inverse, sampler, blend);
  }
  if (sampler.flippedY()) return drawTurnedRows<false, true>(canvas, box, inverse, sampler, blend);
  drawTurnedRows<false, false>(canvas, box, inverse, sampler, blend);
}

// The premultiplied blend, the game's usual one, takes the fast paths where they apply; the
// rest, and every quad of a generalOnly renderer, the general one.
void drawQuad(Image& canvas, const Quad& q, SoftwareRenderer::Paths paths, int rowsFrom, int rowsTo,
              std::vector<std::ptrdiff_t>& columns) {
  Box box = coverage(q, canvas.width, canvas.height);
  box.y0 = std::max(box.y0, rowsFrom);
  box.y1 = std::min(box.y1, rowsTo);
  if (box.empty()) return;
  const AffineTransform inverse = q.toDesign.inverse();
  const Sampler sampler(q);
  if (paths == SoftwareRenderer::Paths::fast && q.blend == kBlendAlphaPremultiplied) {
    const PremultipliedOver source(q);
    if (inverse.b == 0 && inverse.c == 0) {
      if (drawAxisAligned(canvas, box, inverse, sampler, source, columns)) return;
    } else if (sampler.frameInTexture()) {
      using Texel = const std::uint8_t*;
      if (source.untinted()) {
        drawTurned(canvas, box, inverse, sampler,
                   [&source](Texel texel, std::uint8_t* out) { source.plain(texel, out); });
      } else {
        drawTurned(canvas, box, inverse, sampler,
                   [&source](Texel texel, std::uint8_t* out) { source.tinted(texel, out); });
      }
      return;
    }
  }
  drawGeneral(canvas, q, box, inverse, sampler);
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height, Paths paths, int threads)
    : canvas_(width, height),
      paths_(paths),
      threads_(threadsFor(threads)),
      workers_(threads_ - 1) {}

const Image* SoftwareRenderer::pixelsOf(const Texture2D* texture) {
  if (!texture) return nullptr;
  const std::string& path = texture->getPath();
  if (const auto found = textures_.find(path); found != textures_.end()) return &found->second;
  if (unreadable_.count(path)) return nullptr;
  Image image = loadImage(path);
  if (image.empty()) {
    log("render: cannot read the pixels of %s", path.c_str());
    unreadable_.insert(path);
    return nullptr;
  }
  premultiply(image);
  return &textures_.emplace(path, std::move(image)).first->second;
}

// A frame sampled in its atlas reads short pieces of rows that lie far apart, each piece on
// another memory page (a frame turned in the atlas even reads down its columns); its own
// copy, upright and with rows of its width, is read in order. The copy holds the texels the
// sampling in the atlas picks.
const Image* SoftwareRenderer::frameCopy(const Image* atlas, const Rect& rect, bool rotated) {
  const int x = static_cast<int>(rect.getMinX()), y = static_cast<int>(rect.getMinY());
  const int width = static_cast<int>(rect.size.width), height = static_cast<int>(rect.size.height);
  const int across = rotated ? height : width, down = rotated ? width : height;
  if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + across > atlas->width ||
      y + down > atlas->height)
    return nullptr;
  if (!rotated && across == atlas->width && down == atlas->height) return atlas;
  const auto key = std::make_tuple(atlas, x, y, width, height, rotated);
  if (const auto found = frames_.find(key); found != frames_.end()) return &found->second;
  Image frame(width, height);
  for (int v = 0; v < height; ++v) {
    if (!rotated) {
      std::memcpy(frame.pixel(0, v), atlas->pixel(x, y + v), static_cast<std::size_t>(width) * 4);
      continue;
    }
    for (int u = 0; u < width; ++u)
      std::copy_n(atlas->pixel(x + height - 1 - v, y + u), 4, frame.pixel(u, v));
  }
  return &frames_.emplace(key, std::move(frame)).first->second;
}

void SoftwareRenderer::render(const std::vector<DrawItem>& items) {
  if (canvas_.empty()) return;
  std::vector<Quad> quads;
  quads.reserve(items.size());
  for (const DrawItem& item : items) {
    Quad quad;
    quad.toDesign = item.transform;
    quad.content = item.node->getContentSize();
    const int opacity = item.node->getOpacity();
    const Color3B& colour = item.node->getColor();
    if (const auto* sprite = dynamic_cast<const Sprite*>(item.node)) {
      quad.texture = pixelsOf(sprite->getTexture());
      if (!quad.texture) continue;
      quad.texRect = sprite->getTextureRect();
      quad.rotated = sprite->isTextureRectRotated();
      quad.flipX = sprite->isFlippedX();
      quad.flipY = sprite->isFlippedY();
      quad.blend = sprite->getBlendFunc();
      const Size& size = quad.texRect.size;
      const point& offset = sprite->getFrameOffset();
      quad.area = Rect((quad.content.width - size.width) / 2 + offset.x,
                       (quad.content.height - size.height) / 2 + offset.y, size.width, size.height);
    } else if (dynamic_cast<const LayerColor*>(item.node)) {
      // A colour layer's fill is its node colour and opacity, so setColor recolours it.
      quad.area = Rect(0, 0, quad.content.width, quad.content.height);
    } else {
      continue;
    }
    if (quad.area.size.width <= 0 || quad.area.size.height <= 0 || opacity == 0) continue;
    if (paths_ == Paths::fast) {
      if (const Image* frame = frameCopy(quad.texture, quad.texRect, quad.rotated)) {
        quad.texture = frame;
        quad.texRect = Rect(0, 0, quad.texRect.size.width, quad.texRect.size.height);
        quad.rotated = false;
      }
    }
    const int rgb[3] = {colour.r, colour.g, colour.b};
    for (int c = 0; c < 3; ++c) quad.tint[c] = rgb[c] * opacity / 255;
    quad.tint[3] = opacity;
    quads.push_back(quad);
  }
  const int bands = threads_ > 1 ? kBands : 1;
  workers_.run(bands, [&](int band) {
    const int from = canvas_.height * band / bands, to = canvas_.height * (band + 1) / bands;
    if (from >= to) return;  // a canvas of fewer rows than bands
    for (int x = 0; x < canvas_.width; ++x) std::memcpy(canvas_.pixel(x, from), kClearPixel, 4);
    for (int y = from + 1; y < to; ++y)
      std::memcpy(canvas_.pixel(0, y), canvas_.pixel(0, from),
                  static_cast<std::size_t>(canvas_.width) * 4);
    std::vector<std::ptrdiff_t> columns;
    for (const Quad& quad : quads) drawQuad(canvas_, quad, paths_, from, to, columns);
  });
}

void SoftwareRenderer::readFramePixels(int x, int y, int width, int height,
                                       std::uint8_t* out) const {
  const GLView* view = Director::getInstance()->getOpenGLView();
  const float frameHeight = view ? view->getFrameSize().height : static_cast<float>(canvas_.height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column, out += 4) {
      // The frame pixel's centre, y down, then in design units, one canvas pixel each.
      const point pixel(x + column + 0.5f, frameHeight - (y + row + 0.5f));
      const point design =
          view ? view->convertFrameToDesign(pixel) : point(pixel.x, frameHeight - pixel.y);
      const int cx = static_cast<int>(std::floor(design.x));
      const int cy = static_cast<int>(std::floor(canvas_.height - design.y));
      if (cx < 0 || cy < 0 || cx >= canvas_.width || cy >= canvas_.height) {
        std::memcpy(out, kClearPixel, 4);
      } else {
        std::copy_n(canvas_.pixel(cx, cy), 4, out);  // opaque, so premultiplied is straight
      }
    }
  }
}

bool SoftwareRenderer::saveScreenshot(const std::string& path) const {
  if (!savePng(path, canvas_)) {
    log("render: cannot write the screenshot %s", path.c_str());
    return false;
  }
  return true;
}

}  // namespace engine::sdl
