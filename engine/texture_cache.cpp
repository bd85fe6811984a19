/*
 * Turns image names into textures and frame lists into named sprite frames, reading image headers
 * for their size and decoding no pixels. A synchronous load tries the cached textures, then the
 * registered sizes, then the names known to be missing, and only then the disk. An asynchronous
 * load finds its path on the calling thread, reads the header on a single worker thread and
 * finishes on the main thread, where the texture map is changed. Both caches are created on first
 * use and hold one reference per entry until they are emptied or reset.
 */
#include "engine/texture_cache.h"

#include <algorithm>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>
#include <utility>

#include <jpeglib.h>
#include <png.h>
#include <tinyxml2.h>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/scheduler.h"

namespace engine {

namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kJpegSignature[] = {0xff, 0xd8, 0xff};

// libpng and libjpeg report errors by longjmp; their messages are dropped because the
// caller logs one line of its own.
void pngError(png_structp png, png_const_charp) {
  // An error handler must not return to libpng; this jump lands at the setjmp in readPngSize.
  png_longjmp(png, 1);
}
void pngWarning(png_structp, png_const_charp) {}

bool readPngSize(std::FILE* file, Size* size) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp gives 0 on the direct call and 1 when pngError jumps back. The order of the test keeps
  // it from running without an info struct, and both pointers are set before it, so they are still
  // valid for the cleanup after a jump.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);  // the chunks before the pixel data only
  *size = Size(static_cast<float>(png_get_image_width(png, info)),
               static_cast<float>(png_get_image_height(png, info)));
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// base must stay the first member: jpegErrorExit casts the jpeg_error_mgr pointer that libjpeg
// holds back to this struct to reach jump.
struct JpegErrorManager {
  jpeg_error_mgr base{};
  std::jmp_buf jump{};
};

// Replaces libjpeg's default handler, which would end the whole process on a bad file.
void jpegErrorExit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}
void jpegQuiet(j_common_ptr) {}

bool readJpegSize(std::FILE* file, Size* size) {
  jpeg_decompress_struct info{};
  JpegErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = jpegErrorExit;
  errors.base.output_message = jpegQuiet;
  // Set before jpeg_create_decompress because that call can already report an error. info is
  // zeroed above, so destroying it is harmless even if it was never created.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  // With TRUE, a stream that holds tables but no image is an error too and takes the jump above.
  const bool ok = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;  // stops at the scan data
  if (ok) {
    *size = Size(static_cast<float>(info.image_width), static_cast<float>(info.image_height));
  }
  jpeg_destroy_decompress(&info);
  return ok;
}

template <std::size_t N>
bool startsWith(const unsigned char (&head)[8], std::size_t length, const unsigned char (&sig)[N]) {
  // The length test comes first, so a file shorter than the signature fails without its
  // zero-filled bytes being compared. N must not exceed the 8 bytes of head.
  return length >= N && std::equal(sig, sig + N, head);
}

// Plist geometry strings: "{x,y}" and "{{x,y},{w,h}}".
bool parseNumber(std::string_view text, float* value) {
  // strtof needs a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  if (copy.empty()) return false;
  char* end = nullptr;
  *value = std::strtof(copy.c_str(), &end);
  // The whole text must be used up: "12px" stops after 12 and fails, although value has been
  // written by then.
  return end == copy.c_str() + copy.size();
}

// The shortest pair, "{1,2}", has 5 characters. "{3,-4}" loses its braces and splits at the first
// comma into 3 and -4; in "{1,2,3}" the second part is "2,3", which parseNumber refuses. On
// failure first may already be changed.
bool parsePair(std::string_view text, float* first, float* second) {
  if (text.size() < 5 || text.front() != '{' || text.back() != '}') return false;
  text = text.substr(1, text.size() - 2);
  const std::size_t comma = text.find(',');
  return comma != std::string_view::npos && parseNumber(text.substr(0, comma), first) &&
         parseNumber(text.substr(comma + 1), second);
}

std::string withoutSpaces(const char* text) {
  std::string result;
  // A null text gives an empty string, which the pair and rect parsers refuse, so an absent value
  // needs no check of its own.
  for (const char* c = text; c && *c; ++c) {
    if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\r') result += *c;
  }
  return result;
}

bool parsePoint(const char* text, point* p) {
  return parsePair(withoutSpaces(text), &p->x, &p->y);
}

bool parseSize(const char* text, Size* s) {
  return parsePair(withoutSpaces(text), &s->width, &s->height);
}

bool parseRect(const char* text, Rect* rect) {
  const std::string compact = withoutSpaces(text);
  const std::string_view view(compact);
  const std::size_t split = view.find("},{");
  if (view.size() < 2 || view.front() != '{' || view.back() != '}' ||
      split == std::string_view::npos) {
    return false;
  }
  // For "{{2,3},{40,50}}" the size is 15 and split is 5: substr(1, 5) is "{2,3}" and substr(7, 7)
  // is "{40,50}". The outer braces are left out of both parts.
  return parsePair(view.substr(1, split), &rect->origin.x, &rect->origin.y) &&
         parsePair(view.substr(split + 2, view.size() - split - 3), &rect->size.width,
                   &rect->size.height);
}

using tinyxml2::XMLElement;

// A plist <dict> holds <key> elements, each followed by its value element.
const XMLElement* dictValue(const XMLElement* dict, const char* key) {
  // Looks at direct children only, so keys inside nested dicts do not match. The first match wins,
  // and a key with no element after it gives null.
  for (const XMLElement* k = dict->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
    if (k->GetText() && std::string_view(k->GetText()) == key) return k->NextSiblingElement();
  }
  return nullptr;
}

const char* dictString(const XMLElement* dict, const char* key) {
  const XMLElement* value = dictValue(dict, key);
  // A value of another type counts as absent, and so does an empty string element, for which
  // GetText returns null.
  return value && std::string_view(value->Name()) == "string" ? value->GetText() : nullptr;
}

bool isTrue(const XMLElement* dict, const char* key) {
  const XMLElement* value = dictValue(dict, key);
  // A plist boolean is an element named true or false with no text, so the name is the value. A
  // missing key reads as false.
  return value && std::string_view(value->Name()) == "true";
}

// The key names that differ between the two frame layouts; parseFrameList picks one set for each
// frame.
struct FrameKeys {
  const char* rect;
  const char* offset;
  const char* rotated;
  const char* sourceSize;
};
constexpr FrameKeys kFormat2Keys{"frame", "offset", "rotated", "sourceSize"};
constexpr FrameKeys kFormat3Keys{"textureRect", "spriteOffset", "textureRotated",
                                 "spriteSourceSize"};

struct FrameDefinition {
  std::string name;
  Rect rect;
  bool rotated = false;
  point offset;
  // Stays 0 by 0 when the list gives none, and SpriteFrame then uses the rect's size.
  Size sourceSize;
};

struct FrameList {
  std::vector<FrameDefinition> frames;
  std::string textureFileName;  // from the metadata, "" when absent
};

// Returns "" on success, else what is wrong with the list.
std::string parseFrameList(const std::string& xml, FrameList* list) {
  tinyxml2::XMLDocument document;
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
    return document.ErrorStr() ? document.ErrorStr() : "not XML";
  }
  const XMLElement* plist = document.FirstChildElement("plist");
  const XMLElement* root = plist ? plist->FirstChildElement("dict") : nullptr;
  const XMLElement* frames = root ? dictValue(root, "frames") : nullptr;
  if (!frames || std::string_view(frames->Name()) != "dict") return "no frames dict";

  for (const XMLElement* key = frames->FirstChildElement("key"); key;
       key = key->NextSiblingElement("key")) {
    const XMLElement* frame = key->NextSiblingElement();
    // The first bad frame ends the parse. Frames read before it stay in the list, but the callers
    // add nothing after an error, so a list goes in whole or not at all.
    if (!key->GetText() || !frame || std::string_view(frame->Name()) != "dict") {
      return "frame without a name or a dict";
    }
    FrameDefinition definition;
    definition.name = key->GetText();
    // A frame with neither rect key falls to the format 3 names and is then refused by parseRect,
    // because dictString returns null.
    const FrameKeys& keys = dictValue(frame, kFormat2Keys.rect) ? kFormat2Keys : kFormat3Keys;
    if (!parseRect(dictString(frame, keys.rect), &definition.rect)) {
      return "bad rect in frame " + definition.name;
    }
    definition.rotated = isTrue(frame, keys.rotated);
    const char* offset = dictString(frame, keys.offset);
    const char* sourceSize = dictString(frame, keys.sourceSize);
    // Both values are optional, but one that is present and malformed is an error and is not taken
    // as zero.
    if ((offset && !parsePoint(offset, &definition.offset)) ||
        (sourceSize && !parseSize(sourceSize, &definition.sourceSize))) {
      return "bad offset or source size in frame " + definition.name;
    }
    list->frames.push_back(std::move(definition));
  }
  const XMLElement* metadata = dictValue(root, "metadata");
  // Missing metadata is no error: the name stays empty and addSpriteFramesWithFile derives one
  // from the list's own path.
  const char* textureName = metadata ? dictString(metadata, "textureFileName") : nullptr;
  if (textureName) list->textureFileName = textureName;
  return {};
}

// Carried from addImageAsync through the queue to the worker, then inside the posted completion to
// finish.
struct AsyncRequest {
  std::string file;
  std::string fullPath;  // "" when registered or not found
  Size size;
  // If this is still false in finish and the image is not cached, the load has failed, and
  // fullPath tells "not found" from "unreadable".
  bool sizeKnown = false;
  std::function<void(Texture2D*)> callback;
};

// Logs one line and returns false when the list is missing or malformed.
bool loadFrameList(const std::string& plist, FrameList* list) {
  const std::string xml = FileUtils::getInstance()->getStringFromFile(plist);
  // An empty file is reported as not found as well.
  if (xml.empty()) {
    log("frames: frame list not found: %s", plist.c_str());
    return false;
  }
  const std::string error = parseFrameList(xml, list);
  if (!error.empty()) log("frames: malformed frame list %s: %s", plist.c_str(), error.c_str());
  return error.empty();
}

void addFrames(SpriteFrameCache* cache, const FrameList& list, Texture2D* texture) {
  for (const FrameDefinition& frame : list.frames) {
    SpriteFrame* spriteFrame =
        new SpriteFrame(texture, frame.rect, frame.rotated, frame.offset, frame.sourceSize);
    cache->addSpriteFrame(spriteFrame, frame.name);
    // The cache took its own reference in addSpriteFrame, so the one from new is dropped and the
    // cache is left as the only owner.
    spriteFrame->release();
  }
}

// The holder is built on first use, and its unique_ptr lets reset destroy the cache and
// getInstance build a fresh one. There is no lock, so both belong on the main thread.
std::unique_ptr<TextureCache>& textureCache() {
  static std::unique_ptr<TextureCache> cache;
  return cache;
}

std::unique_ptr<SpriteFrameCache>& frameCache() {
  static std::unique_ptr<SpriteFrameCache> cache;
  return cache;
}

}  // namespace

// Picks the reader by the leading bytes, so the file extension does not matter. size is written
// only on success.
bool readImageSize(const std::string& fullPath, Size* size) {
  std::FILE* file = std::fopen(fullPath.c_str(), "rb");
  if (!file) return false;
  unsigned char head[8] = {};
  const std::size_t length = std::fread(head, 1, sizeof head, file);
  // Both readers check the signature themselves and need the file from its first byte.
  std::rewind(file);
  bool ok = false;
  if (startsWith(head, length, kPngSignature)) {
    ok = readPngSize(file, size);
  } else if (startsWith(head, length, kJpegSignature)) {
    ok = readJpegSize(file, size);
  }
  std::fclose(file);
  return ok;
}

// mutex guards queue and stopping only. The maps, the missing set, manual and held are used
// without it, so they must be touched on the main thread alone.
struct TextureCache::Impl {
  std::map<std::string, Texture2D*> textures;  // one reference each
  std::map<std::string, Size> registered;
  // Images found missing or unreadable: reported once, and never searched for again.
  std::set<std::string> missing;
  bool manual = false;
  std::vector<AsyncRequest> held;  // manual mode

  std::thread worker;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<AsyncRequest> queue;
  // Once set, the worker leaves without serving the rest of the queue, and those callbacks are
  // dropped.
  bool stopping = false;
  // Completions already posted to the main thread check it: the cache may be reset first.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);

  ~Impl() {
    {
      // Setting the flag under the lock keeps the worker from testing it, finding it false and
      // then sleeping through the notify.
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    // The worker uses this object, so it must end before the members go. After the join nothing
    // more can be posted, so clearing alive next reaches each completion still waiting in the
    // scheduler.
    if (worker.joinable()) worker.join();
    *alive = false;
    releaseAll();
  }

  void releaseAll() {
    // Gives up the cache's references only: a texture retained elsewhere lives on, while a later
    // load of its name makes a new object.
    for (auto& entry : textures) entry.second->release();
    textures.clear();
  }

  Texture2D* find(const std::string& file) const {
    const auto it = textures.find(file);
    return it == textures.end() ? nullptr : it->second;
  }

  Texture2D* insert(const std::string& file, const std::string& path, const Size& size) {
    // The reference from new becomes the map's own, hence no retain. Callers must have checked
    // find first, as an overwritten entry would not be released.
    Texture2D* texture = new Texture2D(path, size);
    textures[file] = texture;
    return texture;
  }

  void finish(const AsyncRequest& request) {
    // Looked up again because another load of the same file may have finished since this one was
    // queued; both then share one texture.
    Texture2D* texture = find(request.file);
    if (!texture && request.sizeKnown) {
      // A registered image has no file, so its name serves as its path.
      texture = insert(request.file, request.fullPath.empty() ? request.file : request.fullPath,
                       request.size);
    } else if (!texture && missing.insert(request.file).second) {
      // insert reports true only for a name not yet in the set, so repeated failures of one image
      // log once.
      log(request.fullPath.empty() ? "textures: image not found: %s"
                                   : "textures: unreadable image: %s",
          request.file.c_str());
    }
    if (request.callback) request.callback(texture);
  }

  void run() {
    for (;;) {
      AsyncRequest request;
      {
        std::unique_lock<std::mutex> lock(mutex);
        // The condition also covers a request queued before the worker got here, whose notify
        // found nobody waiting.
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (stopping) return;
        request = std::move(queue.front());
        queue.pop_front();
      }
      // Done outside the lock, so addImageAsync does not wait for the disk. Requests with a known
      // size or no path skip the read but still pass through the queue, which keeps the callbacks
      // in request order.
      if (!request.sizeKnown && !request.fullPath.empty()) {
        request.sizeKnown = readImageSize(request.fullPath, &request.size);
      }
      // token is a copy of the shared flag, so it can be read even after this object is gone;
      // finish is reached only while it is true.
      Director::getInstance()->getScheduler()->performInMainThread(
          [this, token = alive, request = std::move(request)] {
            if (*token) finish(request);
          });
    }
  }
};

TextureCache* TextureCache::getInstance() {
  if (!textureCache()) textureCache().reset(new TextureCache());
  return textureCache().get();
}

void TextureCache::reset() {
  textureCache().reset();
}

TextureCache::TextureCache() : impl_(std::make_unique<Impl>()) {}

// Defined here because deleting impl_ needs the complete Impl, which the header only declares.
TextureCache::~TextureCache() = default;

// The result is borrowed from the cache: retain it to keep it past removeAllTextures or a reset.
Texture2D* TextureCache::addImage(const std::string& file) {
  if (Texture2D* texture = impl_->find(file)) return texture;
  const auto registered = impl_->registered.find(file);
  if (registered != impl_->registered.end()) {
    return impl_->insert(file, file, registered->second);
  }
  // A failed name is not tried again even if the file appears later. Registering a size for it
  // does work, since that is looked up first.
  if (impl_->missing.count(file)) return nullptr;
  const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(file);
  if (fullPath.empty()) {
    impl_->missing.insert(file);
    log("textures: image not found: %s", file.c_str());
    return nullptr;
  }
  Size size;
  if (!readImageSize(fullPath, &size)) {
    impl_->missing.insert(file);
    log("textures: unreadable image: %s", file.c_str());
    return nullptr;
  }
  return impl_->insert(file, fullPath, size);
}

void TextureCache::addImageAsync(const std::string& file,
                                 std::function<void(Texture2D*)> callback) {
  AsyncRequest request;
  request.file = file;
  request.callback = std::move(callback);
  // A held request carries only its name and callback; completeAsync does the lookup when it is
  // picked.
  if (impl_->manual) {
    impl_->held.push_back(std::move(request));
    return;
  }
  if (Texture2D* texture = impl_->find(file)) {
    // The size is copied and the pointer is not kept, so finish can build the texture again if the
    // cache is emptied in between.
    request.size = texture->getContentSize();
    request.sizeKnown = true;
  } else if (const auto it = impl_->registered.find(file); it != impl_->registered.end()) {
    request.size = it->second;
    request.sizeKnown = true;
  } else {
    // Searched here so that the worker does not use FileUtils. An empty result still goes through
    // the queue, and its callback gets null in its turn.
    request.fullPath = FileUtils::getInstance()->fullPathForFilename(file);
  }
  Director::getInstance();  // created here, on the main thread, before the loader posts to it
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->queue.push_back(std::move(request));
  }
  // The worker starts with the first queued request. Its raw pointer stays valid because ~Impl
  // joins the thread.
  if (!impl_->worker.joinable()) impl_->worker = std::thread([impl = impl_.get()] { impl->run(); });
  impl_->wake.notify_one();
}

Texture2D* TextureCache::getTextureForKey(const std::string& file) const {
  return impl_->find(file);
}

void TextureCache::removeAllTextures() {
  // Registered sizes and the missing names are kept.
  impl_->releaseAll();
}

void TextureCache::registerImageSize(const std::string& file, const Size& size) {
  // A texture already cached under this name keeps its old size, because addImage finds it first.
  impl_->registered[file] = size;
}

void TextureCache::setManualAsync(bool manual) {
  // Switching this off does not complete the requests already held; they still wait for
  // completeAsync.
  impl_->manual = manual;
}

std::size_t TextureCache::pendingAsyncCount() const {
  return impl_->held.size();
}

void TextureCache::completeAsync(std::size_t index) {
  if (index >= impl_->held.size()) {
    log("textures: no pending load number %zu", index);
    return;
  }
  // Taken out before the callback runs, since the callback may add to held and move its elements.
  // Later requests slide down: with three pending, completing 0 makes the old 1 the new 0.
  AsyncRequest request = std::move(impl_->held[index]);
  impl_->held.erase(impl_->held.begin() + static_cast<std::ptrdiff_t>(index));
  Texture2D* texture = addImage(request.file);
  if (request.callback) request.callback(texture);
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
  if (!frameCache()) frameCache().reset(new SpriteFrameCache());
  return frameCache().get();
}

void SpriteFrameCache::reset() {
  frameCache().reset();
}

SpriteFrameCache::~SpriteFrameCache() {
  removeSpriteFrames();
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
  FrameList list;
  if (loadFrameList(plist, &list)) addFrames(this, list, texture);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  FrameList list;
  if (!loadFrameList(plist, &list)) return;
  std::string textureName = list.textureFileName;
  if (textureName.empty()) {
    // "ui/menu.plist" gives "ui/menu.png"; a path with no dot simply gains ".png".
    textureName = plist.substr(0, plist.rfind('.')) + ".png";
  } else if (const std::size_t slash = plist.rfind('/'); slash != std::string::npos) {
    textureName = plist.substr(0, slash + 1) + textureName;  // beside the list
  }
  // A missing image gives a null texture, and the frames are still added with their sizes.
  addFrames(this, list, TextureCache::getInstance()->addImage(textureName));
}

void SpriteFrameCache::addSpriteFramesWithXml(const std::string& xml, Texture2D* texture) {
  FrameList list;
  const std::string error = parseFrameList(xml, &list);
  if (!error.empty()) {
    log("frames: malformed frame list: %s", error.c_str());
    return;
  }
  addFrames(this, list, texture);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  // Retained before the old entry is released, so adding the same frame again under its name
  // cannot free it halfway.
  frame->retain();
  // A new name gets a null slot here, and the reference lets one lookup serve both the test and
  // the store.
  SpriteFrame*& slot = frames_[name];
  if (slot) slot->release();
  slot = frame;
}

void SpriteFrameCache::reportMissingFrame(const std::string& name) {
  if (reportedMissing_.insert(name).second) log("sprite: frame not found: %s", name.c_str());
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  const auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrames() {
  for (auto& entry : frames_) entry.second->release();
  frames_.clear();
}

void SpriteFrameCache::registerFrame(const std::string& name, const Size& size) {
  // The same size is used for the rect and the untrimmed size, so the frame counts as untrimmed,
  // with no offset.
  SpriteFrame* frame =
      new SpriteFrame(nullptr, Rect(0, 0, size.width, size.height), false, {}, size);
  addSpriteFrame(frame, name);
  frame->release();
}

}  // namespace engine
