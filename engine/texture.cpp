/*
 * Builds textures and sprite frames as reference-counted objects. A frame holds one reference to
 * its texture for its whole life, so the texture outlasts its cache entry while a frame still uses
 * it.
 */
#include "engine/texture.h"

namespace engine {

Texture2D* Texture2D::create(const std::string& path, const Size& pixelSize) {
  return createRef<Texture2D>(path, pixelSize);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated,
                                 const point& offset, const Size& originalSize) {
  return createRef<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const point& offset,
                         const Size& originalSize)
    : texture_(texture),
      rect_(rect),
      rotated_(rotated),
      offset_(offset),
      // An untrimmed frame's source size is its own size.
      originalSize_(originalSize == Size() ? rect.size : originalSize) {
  // Null is allowed: a registered frame has a size but no texture.
  if (texture_) texture_->retain();
}

SpriteFrame::~SpriteFrame() {
  if (texture_) texture_->release();
}

}  // namespace engine
