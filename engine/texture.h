// Textures (an image known by its path and pixel size) and sprite frames (a
// rectangle of a texture, possibly rotated in its atlas).
#pragma once

#include <string>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

class Texture2D : public Ref {
 public:
  static Texture2D* create(const std::string& path, const Size& pixelSize);  // autoreleased
  const std::string& getPath() const { return path_; }  // full path, or the registered name
  const Size& getContentSize() const { return size_; }  // one design unit per pixel
  int getPixelsWide() const { return static_cast<int>(size_.width); }
  int getPixelsHigh() const { return static_cast<int>(size_.height); }
  bool init() { return true; }

 public:
  Texture2D(std::string path, Size size) : path_(std::move(path)), size_(size) {}

 private:
  std::string path_;
  Size size_;
};

class SpriteFrame : public Ref {
 public:
  // rect: in texture pixels, as stored in the atlas (width/height unrotated);
  // offset: of the trimmed rect's centre from the source centre; originalSize: untrimmed size
  // (the rect's size when left empty).
  static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated = false,
                             const point& offset = {}, const Size& originalSize = {});
  ~SpriteFrame() override;
  bool init() { return true; }

  Texture2D* getTexture() const { return texture_; }  // may be null (registered test frames)
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const point& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }

 public:
  SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const point& offset,
              const Size& originalSize);

 private:
  Texture2D* texture_ = nullptr;  // retained
  Rect rect_;
  bool rotated_ = false;
  point offset_;
  Size originalSize_;
};

}  // namespace engine
