// The desktop window: SDL2, scaled to fit the screen with the whole canvas shown. It feeds
// input to the engine (mouse and touch as touches in design units, Escape as the Back key,
// minimise and restore as the application's background and foreground), runs the engine's
// frames and shows the software renderer's canvas.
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

class SoftwareRenderer;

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
  // One engine frame drawn into the renderer's canvas and presented, once; true. Minimised,
  // nothing could be seen: the frame draws and presents nothing (the engine's loop runs the
  // posted tasks, the game having stopped its frames), then waits up to idleMs for an event;
  // false.
  bool runFrame(SoftwareRenderer& renderer, int idleMs);

 private:
  SdlWindow() = default;
  void updateViewSize();
  void waitForEvent(int timeoutMs);
  void present(const Image& canvas);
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
