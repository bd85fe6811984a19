/*
 * Holds a sprite's image: a texture, the part of it to show, and the size the node reports. Both
 * setters, for a whole texture and for an atlas frame, retain the new objects, drop the old image
 * through clearImage and then fill in the fields. The create functions end in these setters, and
 * one given no usable image still returns a sprite, just an empty one.
 */
#include "engine/sprite.h"

#include "engine/log.h"
#include "engine/texture_cache.h"

namespace engine {

Sprite::Sprite() {
  setAnchorPoint({0.5f, 0.5f});
}

Sprite::~Sprite() {
  clearImage();
}

Sprite* Sprite::create() {
  return createRef<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
  Sprite* sprite = create();
  sprite->setTexture(file);
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  Sprite* sprite = create();
  sprite->initWithTexture(texture);
  return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  Sprite* sprite = create();
  sprite->initWithSpriteFrame(frame);
  return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) SpriteFrameCache::getInstance()->reportMissingFrame(name);
  // A missing frame is passed on as null, which initWithSpriteFrame skips, so the caller gets an
  // empty sprite rather than null.
  return createWithSpriteFrame(frame);
}

bool Sprite::initWithTexture(Texture2D* texture) {
  setTexture(texture);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (frame) setSpriteFrame(frame);
  return true;
}

void Sprite::clearImage() {
  if (texture_) texture_->release();
  if (frame_) frame_->release();
  texture_ = nullptr;
  frame_ = nullptr;
  textureRect_ = Rect();
  rectRotated_ = false;
  frameOffset_ = point();
}

// The texture cache logs the missing image; the sprite just shows nothing.
void Sprite::setTexture(const std::string& file) {
  setTexture(TextureCache::getInstance()->addImage(file));
}

void Sprite::setTexture(Texture2D* texture) {
  // Retained before clearImage releases the old one: setting the texture already held could
  // otherwise destroy it in between. A null texture leaves the cleared rect, so the content size
  // becomes zero.
  if (texture) texture->retain();
  clearImage();
  texture_ = texture;
  if (texture)
    textureRect_ = Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height);
  setContentSize(textureRect_.size);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) {
    SpriteFrameCache::getInstance()->reportMissingFrame(frameName);
    // An unknown name keeps the current image.
    return;
  }
  setSpriteFrame(frame);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    log("sprite: setSpriteFrame ignored a null frame");
    return;
  }
  frame->retain();
  // The sprite holds its own reference to the texture besides the frame's, matching the two
  // releases in clearImage.
  if (frame->getTexture()) frame->getTexture()->retain();
  clearImage();
  frame_ = frame;
  texture_ = frame->getTexture();
  textureRect_ = frame->getRect();
  rectRotated_ = frame->isRotated();
  frameOffset_ = frame->getOffset();
  const Size original = frame->getOriginalSize();
  // A frame trimmed from 64x64 to 40x30 still reports 64x64, so layout ignores the trimming;
  // without a usable original size the rect's size serves.
  setContentSize(original.width > 0 && original.height > 0 ? original : textureRect_.size);
}

}  // namespace engine
