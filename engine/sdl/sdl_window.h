// The desktop window: SDL2, scaled to fit the screen with the whole canvas shown. It feeds
// input to the engine (mouse and touch as touches in design units, Escape as the Back key,
// minimise and restore as the application's background and foreground) and shows the
// software renderer's canvas.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/sdl/image_io.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine::sdl {

class SdlWindow final {
 public:
  // Null, with the reason in *error, when there is no display: also when SDL finds only a
  // driver that shows nothing, unless SDL_VIDEODRIVER asked for it.
  static std::unique_ptr<SdlWindow> open(const std::string& title, int canvasWidth,
                                         int canvasHeight, std::string* error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Handles every pending event; false once the window was closed.
  bool pollEvents();
  void waitForEvent(int timeoutMs);  // while minimised: sleep until something happens
  void present(const Image& canvas);
  bool isMinimised() const { return minimised_; }

 private:
  SdlWindow() = default;
  void updateViewSize();
  void handle(const SDL_Event& event);
  void touch(int phase, int id, float frameX, float frameY);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int canvasWidth_ = 0, canvasHeight_ = 0;
  bool closed_ = false;
  bool minimised_ = false;
  bool mouseDown_ = false;
  std::map<long long, int> fingers_;  // SDL finger id -> touch id
  int nextTouchId_ = 1;               // 0 is the mouse
};

}  // namespace engine::sdl
