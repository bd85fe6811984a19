#include "engine/sdl/software_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

}  // namespace

struct SoftwareRenderer::Quad {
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

SoftwareRenderer::SoftwareRenderer(int width, int height) : canvas_(width, height) {}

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

void SoftwareRenderer::render(const std::vector<DrawItem>& items) {
  for (std::size_t i = 0; i < canvas_.rgba.size(); i += 4)
    std::memcpy(&canvas_.rgba[i], kClearPixel, 4);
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
    const int rgb[3] = {colour.r, colour.g, colour.b};
    for (int c = 0; c < 3; ++c) quad.tint[c] = rgb[c] * opacity / 255;
    quad.tint[3] = opacity;
    drawQuad(quad);
  }
}

void SoftwareRenderer::drawQuad(const Quad& q) {
  // The area as drawn, flips applied, to find the canvas pixels it may cover.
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
  const int height = canvas_.height;
  const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
  const int x1 = std::min(canvas_.width, static_cast<int>(std::ceil(maxX)));
  const int y0 = std::max(0, static_cast<int>(std::floor(height - maxY)));  // canvas rows, y down
  const int y1 = std::min(height, static_cast<int>(std::ceil(height - minY)));
  if (x0 >= x1 || y0 >= y1) return;

  const AffineTransform inverse = q.toDesign.inverse();
  const float areaW = q.area.size.width, areaH = q.area.size.height;
  const int texW = static_cast<int>(areaW), texH = static_cast<int>(areaH);
  const bool normalBlend = q.blend == kBlendAlphaPremultiplied;
  const bool untinted = std::all_of(q.tint, q.tint + 4, [](int t) { return t == 255; });
  for (int y = y0; y < y1; ++y) {
    // Pixel centres, in design units (y up), then in node space; x steps add a constant.
    point n = inverse.apply({x0 + 0.5f, height - (y + 0.5f)});
    for (int x = x0; x < x1; ++x, n.x += inverse.a, n.y += inverse.b) {
      const float nx = q.flipX ? q.content.width - n.x : n.x;
      const float ny = q.flipY ? q.content.height - n.y : n.y;
      const float lx = nx - q.area.getMinX(), ly = ny - q.area.getMinY();
      if (lx < 0 || ly < 0 || lx >= areaW || ly >= areaH) continue;
      int src[4];
      if (q.texture) {
        const int u = std::min(static_cast<int>(lx), texW - 1);
        const int v = std::min(static_cast<int>(areaH - ly), texH - 1);  // from the top
        const int tx = static_cast<int>(q.texRect.getMinX()) + (q.rotated ? texH - 1 - v : u);
        const int ty = static_cast<int>(q.texRect.getMinY()) + (q.rotated ? u : v);
        if (tx < 0 || ty < 0 || tx >= q.texture->width || ty >= q.texture->height) continue;
        const std::uint8_t* texel = q.texture->pixel(tx, ty);
        if (normalBlend && texel[3] == 0) continue;
        if (normalBlend && untinted && texel[3] == 255) {
          std::copy_n(texel, 4, canvas_.pixel(x, y));  // the common case: an opaque texel
          continue;
        }
        for (int c = 0; c < 4; ++c) src[c] = untinted ? texel[c] : div255(texel[c] * q.tint[c]);
      } else {
        std::copy(q.tint, q.tint + 4, src);
      }
      std::uint8_t* out = canvas_.pixel(x, y);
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
