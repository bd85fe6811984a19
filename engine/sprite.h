// Sprites: a node that shows a texture or a sprite frame. A missing image or frame
// gives an empty sprite of size 0 and one log line: never null, never a crash.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class Sprite : public Node {
 public:
  static Sprite* create();                                   // empty, size 0
  static Sprite* create(const std::string& file);            // image file through the search paths
  static Sprite* createWithTexture(Texture2D* texture);      // null texture: empty sprite
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);  // null frame: empty sprite
  static Sprite* createWithSpriteFrameName(const std::string& name);
  ~Sprite() override;

  // Texture replace: the content size follows the new image (0 when missing).
  void setTexture(const std::string& file);
  void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return texture_; }
  // Frame replace; a missing name logs and leaves the sprite as it was.
  void setSpriteFrame(const std::string& frameName);
  void setSpriteFrame(SpriteFrame* frame);
  SpriteFrame* getSpriteFrame() const { return frame_; }
  bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_ == frame && frame; }

  const Rect& getTextureRect() const { return textureRect_; }
  bool isTextureRectRotated() const { return rectRotated_; }
  const point& getFrameOffset() const { return frameOffset_; }  // trim offset of the frame

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedY() const { return flippedY_; }
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

 public:
  Sprite();

 protected:
  bool initWithTexture(Texture2D* texture);
  bool initWithSpriteFrame(SpriteFrame* frame);

 private:
  void clearImage();

  Texture2D* texture_ = nullptr;  // retained
  SpriteFrame* frame_ = nullptr;  // retained; null when shown from a plain texture
  Rect textureRect_;
  bool rectRotated_ = false;
  point frameOffset_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  BlendFunc blend_ = kBlendAlphaPremultiplied;
};

}  // namespace engine
