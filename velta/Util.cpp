/*
 * Static helpers for host services, screen measures, settings, buttons and screen capture. Most
 * host requests pass straight to UtilImpl; removeFile first stops an empty path, and the banner
 * height is converted to view units. The resolution class taken from the frame size selects both
 * the design size and the image folder, so the two stay matched. Capture is deferred:
 * captureScreen queues a command on the renderer, which later runs onCaptureScreen to read the
 * pixels, turn the rows over, save the file and call back.
 */
#include "velta/Util.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <optional>

#include "engine/image.h"
#include "engine/render.h"
#include "velta/UtilImpl.h"
#include "velta/ViewFrame.h"

namespace velta {

namespace {

constexpr float kHighResolutionMinWidth = 540.0f;   // device pixels
constexpr float kHighResolutionMinHeight = 960.0f;  // device pixels
constexpr int kBytesPerPixel = 4;
constexpr const char* kHighScoreKey = "highscore";
constexpr const char* kButtonImage = "titlebutton.png";
constexpr const char* kButtonPressedImage = "titlebutton_press.png";
constexpr const char* kButtonFont = "Mosamosa-v1.1.ttf";
constexpr engine::Rect kButtonRect(0, 0, 80, 80);
// The stretchable middle of the 80 by 80 image: it starts at 12 and ends at 12 + 56 = 68, which
// leaves a 12 pixel border on each side that keeps its size.
constexpr engine::Rect kButtonCapInsets(12, 12, 56, 56);
constexpr engine::Color3B kButtonTextColor{100, 100, 100};

// Whether root/name, symlinks followed, lies below root: inside it, and not root itself.
bool staysInside(const std::string& root, const std::string& name) {
  const std::string full = root + name;  // root ends in '/'
  // A name such as "a/.." leads back to root; each path then lies inside the other, and the second
  // test refuses it.
  return !name.empty() && engine::FileUtils::resolvesInside(full, root) &&
         !engine::FileUtils::resolvesInside(root, full);
}

// The single capture command and the request it runs next. The command's function is set
// once and takes the request out before running it, so a completion that asks for another
// capture replaces only the request, never the closure that is running.
struct CaptureRequest {
  Util::CaptureCallback callback;
  std::string fileName;
};

struct CaptureSlot {
  engine::CustomCommand command;
  std::optional<CaptureRequest> next;
};

CaptureSlot& captureSlot() {
  static CaptureSlot slot;  // kept for the process
  return slot;
}

}  // namespace

// --- host-backed --------------------------------------------------------------

bool Util::isEnableUseNetwork() {
  return UtilImpl::isEnableUseNetwork();
}

bool Util::isInstalled(const std::string& appId) {
  return UtilImpl::isInstalled(appId);
}

void Util::execByUrl(const std::string& url) {
  UtilImpl::execByUrl(url);
}

void Util::execTweet(const std::string& text, const std::string& url, SNSListener* listener) {
  UtilImpl::execTweet(text, url, listener);
}

void Util::execTweetWithImage(const std::string& text, const std::string& url,
                              const std::string& imagePath, SNSListener* listener) {
  UtilImpl::execTweetWithImage(text, url, imagePath, listener);
}

void Util::execFacebook(const std::string& text, const std::string& url, SNSListener* listener) {
  UtilImpl::execFacebook(text, url, listener);
}

void Util::execFacebookWithImage(const std::string& text, const std::string& url,
                                 const std::string& imagePath, SNSListener* listener) {
  UtilImpl::execFacebookWithImage(text, url, imagePath, listener);
}

void Util::execLine(const std::string& text, const std::string& url, SNSListener* listener) {
  UtilImpl::execLine(text, url, listener);
}

void Util::execLineWithImage(const std::string& text, const std::string& url,
                             const std::string& imagePath, SNSListener* listener) {
  UtilImpl::execLineWithImage(text, url, imagePath, listener);
}

void Util::execWeChat(const std::string& text, const std::string& url, SNSListener* listener) {
  UtilImpl::execWeChat(text, url, listener);
}

void Util::execWeChatWithImage(const std::string& text, const std::string& url,
                               const std::string& imagePath, SNSListener* listener) {
  UtilImpl::execWeChatWithImage(text, url, imagePath, listener);
}

void Util::execWeibo(const std::string& text, const std::string& url, SNSListener* listener) {
  UtilImpl::execWeibo(text, url, listener);
}

void Util::execWeiboWithImage(const std::string& text, const std::string& url,
                              const std::string& imagePath, SNSListener* listener) {
  UtilImpl::execWeiboWithImage(text, url, imagePath, listener);
}

void Util::getAppName(std::string& out) {
  UtilImpl::getAppName(out);
}

void Util::removeFile(const std::string& path) {
  // Stopped here so that an empty path does not reach the host.
  if (path.empty()) {
    engine::log("util: removeFile without a path, nothing removed");
    return;
  }
  UtilImpl::removeFile(path);
}

float Util::getAdBannerHeight() {
  // View units per frame pixel, taken from the widths.
  const float rate =
      engine::Director::getInstance()->getVisibleSize().width / viewFrameSize().width;
  const float height = static_cast<float>(UtilImpl::getAdBannerHeight());
  // Only the part of the banner that reaches past the blank strip covers the view. With a 1080 by
  // 1920 frame, a 640 by 960 view and a strip of 150, a banner of 180 gives 30 * 640 / 1080, about
  // 17.8; one of 100 fits in the strip and gives 0.
  const float result = (height - getBlankSize().height) * rate;
  return result < 0.0f ? 0.0f : result;
}

float Util::getAdIconHeight() {
  return static_cast<float>(UtilImpl::getAdIconHeight());
}

// --- view and settings --------------------------------------------------------

engine::Size Util::getBlankSize() {
  const engine::Size frame = viewFrameSize();
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // The smaller scale is the one at which the whole view fits, and the other direction has space
  // left over, halved for the two sides. A 1080 by 1920 frame with a 640 by 960 view has scales
  // 1.6875 and 2, so the view is 1620 high and each strip is 150.
  const float sx = frame.width / visible.width;
  const float sy = frame.height / visible.height;
  if (sx < sy) return {0.0f, (frame.height - visible.height * sx) / 2.0f};
  if (sx > sy) return {(frame.width - visible.width * sy) / 2.0f, 0.0f};
  return {0.0f, 0.0f};
}

float Util::getSizeRateWidth(float width) {
  // The divisor must not be 0; a visible width of 640 against 320 gives 2.
  return engine::Director::getInstance()->getVisibleSize().width / width;
}

float Util::getSizeRateHeight(float height) {
  return engine::Director::getInstance()->getVisibleSize().height / height;
}

int Util::getCurrentResolution() {
  const engine::Size frame = viewFrameSize();
  // 0 is the high resolution and 1 the low one. Both minimums must be met, limits included: 540 by
  // 960 gives 0, while 800 by 900 gives 1.
  return frame.height >= kHighResolutionMinHeight && frame.width >= kHighResolutionMinWidth ? 0 : 1;
}

int Util::getiOSTerminal() {
  return 0;
}

void Util::setDesignResolutionSize() {
  engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  // Without a view there is nothing to configure and the call has no effect, so the view has to be
  // set first.
  if (!view) return;
  if (getCurrentResolution() == 0)
    view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::SHOW_ALL);
  else
    view->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::SHOW_ALL);
}

void Util::setResourcePaths() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setSearchPaths({"drawable", "custom-fonts", "sound", "txt"});
  // Must use the same test as setDesignResolutionSize: hdpi images go with the 640 by 960 design
  // and sdpi with 320 by 480, otherwise sprites come out at the wrong size.
  files->setSearchResolutionsOrder({getCurrentResolution() == 0 ? "hdpi" : "sdpi"});
}

void Util::saveHighScore(int score) {
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  // The score is stored without comparing it to the saved one, so a lower score overwrites a
  // higher; the caller decides whether it is a record.
  settings->setIntegerForKey(kHighScoreKey, score);
  settings->flush();
}

int Util::loadHighScore() {
  return engine::UserDefault::getInstance()->getIntegerForKey(kHighScoreKey, 0);
}

// --- buttons --------------------------------------------------------------------

engine::ControlButton* Util::createButtonWithString(const char* text, int fontSize, int width,
                                                    int height) {
  auto* normal = engine::Scale9Sprite::create(kButtonImage, kButtonRect, kButtonCapInsets);
  auto* pressed = engine::Scale9Sprite::create(kButtonPressedImage, kButtonRect, kButtonCapInsets);
  engine::ControlButton* button = nullptr;
  // A null text gives a button without a label; an empty string still creates one.
  if (text) {
    engine::Label* label = engine::Label::createWithTTF(
        text, kButtonFont, static_cast<float>(fontSize), engine::Size(0, 0),
        engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    label->setColor(kButtonTextColor);
    button = engine::ControlButton::create(label, normal);
  } else {
    button = engine::ControlButton::create(normal);
  }
  button->setPreferredSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
  button->setZoomOnTouchDown(true);
  button->setBackgroundSpriteForState(pressed, engine::ControlButton::State::HIGH_LIGHTED);
  return button;
}

engine::ControlButton* Util::createButton(const char* file) {
  if (!file) return nullptr;
  // The texture is loaded first because its size is needed for the button, and a file that cannot
  // be loaded ends here with null.
  engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
  if (!texture) return nullptr;
  const engine::Size size = texture->getContentSize();
  // Used as both the image area and the stretchable middle, so no border is kept fixed; at the
  // preferred size below the image is drawn unstretched.
  const engine::Rect whole(0, 0, size.width, size.height);
  engine::ControlButton* button =
      engine::ControlButton::create(engine::Scale9Sprite::create(file, whole, whole));
  button->setPreferredSize(size);
  button->setZoomOnTouchDown(true);
  return button;
}

// --- capture ----------------------------------------------------------------------

void Util::captureScreen(const CaptureCallback& callback, const std::string& fileName) {
  CaptureSlot& slot = captureSlot();
  if (!slot.command.func) {
    slot.command.func = [] {
      std::optional<CaptureRequest> request;
      request.swap(captureSlot().next);
      // The slot is empty when the command was queued twice before a run: the first run takes the
      // request and the second does nothing.
      if (request) onCaptureScreen(request->callback, request->fileName);
    };
  }
  // The largest depth places the command after the rest of the scene, so the capture contains the
  // finished frame.
  slot.command.init(std::numeric_limits<float>::max());
  // There is room for one request. A second call before the renderer runs replaces the first,
  // whose callback is then not called.
  slot.next = CaptureRequest{callback, fileName};
  // The renderer gets a pointer, so the command has to outlive this call; the static slot ensures
  // that.
  engine::Renderer::getInstance()->addCommand(&slot.command);
}

void Util::onCaptureScreen(const CaptureCallback& callback, const std::string& fileName) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  // An absolute name is used as it stands, while a relative one is joined to the writable path and
  // has to stay below it.
  const bool absolute = files->isAbsolutePath(fileName);
  const std::string root = files->getWritablePath();
  if (!absolute && !staysInside(root, fileName)) {
    engine::log("util: capture name \"%s\" is not a file inside the writable path, refused",
                fileName.c_str());
    // A refusal is reported too, so a caller waiting for the result is not left hanging.
    if (callback) callback(false, "");
    return;
  }
  const engine::Size frame = viewFrameSize();
  const int width = static_cast<int>(frame.width);
  const int height = static_cast<int>(frame.height);
  bool succeeded = false;
  std::string outputPath;
  // Widened before multiplying so that the size is not computed in int: a 1080 by 1920 frame has
  // 4320 bytes per row and 8294400 in all.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * kBytesPerPixel;
  const std::size_t bytes = rowBytes * static_cast<std::size_t>(height);
  // A failed allocation gives null and ends as an unsuccessful capture instead of an exception.
  // The array deleter is needed because the default one would call delete on memory from new[].
  std::shared_ptr<std::uint8_t> screen(new (std::nothrow) std::uint8_t[bytes],
                                       std::default_delete<std::uint8_t[]>());
  std::shared_ptr<std::uint8_t> flipped;
  if (screen) {
    engine::Renderer::getInstance()->readPixels(0, 0, width, height, screen.get());
    flipped.reset(new (std::nothrow) std::uint8_t[bytes], std::default_delete<std::uint8_t[]>());
  }
  // Null when either allocation failed. For a height of 1920, row 0 is copied to row 1919 and row
  // 1919 to row 0.
  if (flipped) {
    // The read starts with the bottom row; the image starts with the top one.
    for (int row = 0; row < height; ++row)
      std::copy_n(screen.get() + row * rowBytes, rowBytes,
                  flipped.get() + (height - 1 - row) * rowBytes);
    engine::Image image;
    image.initWithRawData(flipped.get(), bytes, width, height, 8, false);
    // Set only once both buffers exist, so a failure with an empty path means that no save was
    // tried, and one with a path that the save itself failed.
    outputPath = absolute ? fileName : root + fileName;
    succeeded = image.saveToFile(outputPath, true);
  }
  // Runs inside the renderer's command, before the buffers are freed.
  if (callback) callback(succeeded, outputPath);
}

}  // namespace velta
