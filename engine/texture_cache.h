// Texture cache (sync and async loads) and sprite-frame cache (frame lists in the
// common sprite-sheet property-list XML format).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/texture.h"

namespace engine {

class TextureCache {
 public:
  static TextureCache* getInstance();
  static void reset();  // tests

  // Null when the image is missing or unreadable (one log line). Sizes come from the file header.
  Texture2D* addImage(const std::string& file);
  // The callback runs on the main thread in a later frame, in request order; its
  // texture is null when the image is missing.
  void addImageAsync(const std::string& file, std::function<void(Texture2D*)> callback);
  Texture2D* getTextureForKey(const std::string& file) const;
  void removeAllTextures();

  // Test seams: an image that exists with this size and no file; manual async mode
  // holds completions until completeAsync picks one by request index.
  void registerImageSize(const std::string& file, const Size& size);
  void setManualAsync(bool manual);
  std::size_t pendingAsyncCount() const;
  void completeAsync(std::size_t index);  // index into the pending list, in request order

  ~TextureCache();

 private:
  TextureCache();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();
  static void reset();  // tests

  // Adds the frames of a frame list for a loaded texture; a missing or malformed
  // list logs one line and adds nothing.
  void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
  void addSpriteFramesWithFile(const std::string& plist);  // texture from the list's metadata
  void addSpriteFramesWithXml(const std::string& xml, Texture2D* texture);
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;  // null when missing
  void removeSpriteFrames();

  void registerFrame(const std::string& name, const Size& size);  // test seam
  // One log line per frame name asked for and missing, however often it is asked for.
  void reportMissingFrame(const std::string& name);

  ~SpriteFrameCache();

 private:
  SpriteFrameCache() = default;
  std::map<std::string, SpriteFrame*> frames_;  // retained
  std::set<std::string> reportedMissing_;
};

// Pixel size from a PNG or JPEG header; false when the file is not a readable image.
bool readImageSize(const std::string& fullPath, Size* size);

}  // namespace engine
