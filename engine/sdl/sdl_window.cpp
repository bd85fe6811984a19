/*
 * Opens an SDL window with a streaming texture of the canvas's size, and joins it to the engine's
 * singletons. A caller alternates pollEvents, which turns SDL events into touches, Back keys and
 * background or foreground calls, with runFrame, which runs the engine's loop and copies the
 * finished canvas to the screen. Both follow the minimised flag that the event handler sets. The
 * view's frame size is kept equal to the window's, because touch positions are converted through
 * it.
 */
#include "engine/sdl/sdl_window.h"

#include <algorithm>

#include <SDL.h>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/sdl/software_renderer.h"

namespace engine::sdl {

namespace {

constexpr float kScreenShare = 0.92f;  // of the usable screen, leaving room for decorations
enum Phase { kBegan, kMoved, kEnded };

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int canvasWidth,
                                           int canvasHeight, std::string* error) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *error = SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; only a driver asked for
  // by name (SDL_VIDEODRIVER) may be one of those.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool invisible =
      driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // An empty hint counts as no request, the same as an unset one.
  if (invisible && !(asked && asked[0])) {
    *error = std::string("SDL found none, only its ") + driver + " driver";
    // The driver name is already copied into the error text, since SDL owns that string and may
    // drop it here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // From here on the object owns what is created, so each early return cleans up through the
  // destructor, which accepts a partly built window.
  std::unique_ptr<SdlWindow> self(new SdlWindow());
  self->canvasWidth_ = canvasWidth;
  self->canvasHeight_ = canvasHeight;
  // Preset to the canvas's size, so if the display's bounds can't be had the window simply opens
  // at 0.92 of the canvas.
  SDL_Rect usable{0, 0, canvasWidth, canvasHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  // The tighter side decides, keeping the canvas's proportions. A 960x640 canvas on a usable
  // 1920x1040 gives 0.92 * min(2, 1.625) = 1.495, a window of 1435x956.
  const float scale = kScreenShare * std::min(static_cast<float>(usable.w) / canvasWidth,
                                              static_cast<float>(usable.h) / canvasHeight);
  self->window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       std::max(1, static_cast<int>(canvasWidth * scale)),
                       std::max(1, static_cast<int>(canvasHeight * scale)), SDL_WINDOW_RESIZABLE);
  if (self->window_) {
    self->renderer_ = SDL_CreateRenderer(self->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // A second try without vsync, for systems where no renderer offers it.
    if (!self->renderer_) self->renderer_ = SDL_CreateRenderer(self->window_, -1, 0);
  }
  if (self->renderer_) {
    // Set before the texture is made, because a texture takes its scaling quality at creation.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    self->texture_ = SDL_CreateTexture(self->renderer_, SDL_PIXELFORMAT_RGBA32,
                                       SDL_TEXTUREACCESS_STREAMING, canvasWidth, canvasHeight);
  }
  // One check covers window, renderer and texture, as each is tried only when the one before
  // exists. The error is read before the return destroys the object, whose SDL_Quit would come
  // first otherwise.
  if (!self->texture_) {
    *error = SDL_GetError();
    return nullptr;
  }
  self->updateViewSize();
  return self;
}

// Destroys in reverse order of creation. SDL_Quit ends every SDL subsystem, not just video, so no
// other SDL user may outlive the window.
SdlWindow::~SdlWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();  // the audio device closed before the window goes
}

// The engine maps window pixels to design units through the view's frame size.
void SdlWindow::updateViewSize() {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // Without a view the size is dropped; pollEvents repeats the call each time, so a view made
  // later still gets it.
  if (GLView* view = Director::getInstance()->getOpenGLView()) {
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
  }
}

bool SdlWindow::pollEvents() {
  updateViewSize();  // the game may have made its view since the last frame
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  return !closed_;
}

bool SdlWindow::runFrame(SoftwareRenderer& renderer, int idleMs) {
  Director* director = Director::getInstance();
  // The backend is set anew each frame, so a change of the minimised flag takes effect on the next
  // one. With null the engine's loop still runs but has nothing to draw into.
  director->setRenderBackend(minimised_ ? nullptr : &renderer);
  director->mainLoop();
  if (minimised_) {
    waitForEvent(idleMs);
    return false;
  }
  present(renderer.canvas());
  return true;
}

void SdlWindow::waitForEvent(int timeoutMs) {
  SDL_Event event;
  // Takes at most one event and leaves the rest queued for pollEvents. A quit or restore handled
  // here shows in the flags at the next call.
  if (SDL_WaitEventTimeout(&event, timeoutMs)) handle(event);
}

void SdlWindow::touch(int phase, int id, float frameX, float frameY) {
  Director* director = Director::getInstance();
  GLView* view = director->getOpenGLView();
  if (!view) return;
  // Takes window pixels with y down, as SDL reports them, and hands the dispatcher design units.
  const point p = view->convertFrameToDesign(point(frameX, frameY));
  EventDispatcher* dispatcher = director->getEventDispatcher();
  if (phase == kBegan) dispatcher->dispatchTouchBegan(id, p);
  if (phase == kMoved) dispatcher->dispatchTouchMoved(id, p);
  if (phase == kEnded) dispatcher->dispatchTouchEnded(id, p);
}

void SdlWindow::handle(const SDL_Event& event) {
  Application* application = Application::getInstance();
  switch (event.type) {
    case SDL_QUIT:
      // Only a flag: the events still queued are handled before pollEvents returns false.
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      // The flag pairs the calls: one background call for each minimise and one foreground call
      // for each return, even if SDL sends both restored and shown. A restore from the maximised
      // state is ignored, as the flag is not set then.
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
        minimised_ = true;
        if (application) application->applicationDidEnterBackground();
      } else if ((event.window.event == SDL_WINDOWEVENT_RESTORED ||
                  event.window.event == SDL_WINDOWEVENT_SHOWN) &&
                 minimised_) {
        minimised_ = false;
        if (application) application->applicationWillEnterForeground();
      } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        updateViewSize();
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        mouseDown_ = true;
        touch(kBegan, 0, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is held, so hovering sends no touches.
      if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) {
        touch(kMoved, 0, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // Needs no check for touch-made mouse events, since only a real press sets the flag.
      if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        touch(kEnded, 0, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int width = 0, height = 0;
      SDL_GetWindowSize(window_, &width, &height);
      // SDL gives finger positions as fractions of the window, so 0.5 across a window 1435 wide is
      // 717.5.
      const float x = event.tfinger.x * width, y = event.tfinger.y * height;
      const long long finger = event.tfinger.fingerId;
      if (event.type == SDL_FINGERDOWN) {
        // Each press takes a new id, never 0, so a finger cannot be confused with the mouse or
        // with an earlier touch.
        fingers_[finger] = nextTouchId_++;
        touch(kBegan, fingers_[finger], x, y);
        break;
      }
      const auto found = fingers_.find(finger);
      // A finger whose press was not seen here has no id, so its moves and release are dropped.
      if (found == fingers_.end()) break;
      touch(event.type == SDL_FINGERUP ? kEnded : kMoved, found->second, x, y);
      // Erased after the dispatch, which still reads the id from the entry.
      if (event.type == SDL_FINGERUP) fingers_.erase(found);
      break;
    }
    case SDL_KEYDOWN:
      // Auto-repeat is skipped, so a held key sends one press and, later, one release.
      if ((event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) &&
          !event.key.repeat) {
        Director::getInstance()->getEventDispatcher()->dispatchKeyPressed(KeyCode::KEY_BACK);
      }
      break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        Director::getInstance()->getEventDispatcher()->dispatchKeyReleased(KeyCode::KEY_BACK);
      }
      break;
    default:
      break;
  }
}

void SdlWindow::present(const Image& canvas) {
  // The whole texture is filled, so the canvas must have the size given to open; the last argument
  // is the bytes in a row.
  SDL_UpdateTexture(texture_, nullptr, canvas.rgba.data(), canvas.width * 4);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // The canvas is fitted whole and centred. For 960x640 in an output of 1920x1080 the scale is
  // min(2, 1.6875), the target is 1620x1080, and black bars of 150 remain on the left and right.
  const float scale = std::min(static_cast<float>(width) / canvasWidth_,
                               static_cast<float>(height) / canvasHeight_);
  const int w = static_cast<int>(canvasWidth_ * scale), h = static_cast<int>(canvasHeight_ * scale);
  const SDL_Rect target{(width - w) / 2, (height - h) / 2, w, h};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

}  // namespace engine::sdl
