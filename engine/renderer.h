// The render pass's extras: custom draw commands that run a function during rendering,
// after the scene's draw list, in global z order; and the pixel read of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class CustomCommand {
 public:
  void init(float globalZOrder) { globalZOrder_ = globalZOrder; }
  float getGlobalZOrder() const { return globalZOrder_; }
  std::function<void()> func;

 private:
  float globalZOrder_ = 0.0f;
};

class Renderer {
 public:
  static Renderer* getInstance();
  static void reset();  // tests: drops queued commands and the pixel source

  // Queues the command (not owned) for the next render; a command queued twice runs once.
  void addCommand(CustomCommand* command);
  // Runs the queued commands by global z (ties in queue order) and empties the queue;
  // called once per frame after the draw list. Commands queued meanwhile wait a frame.
  void render();

  // Pixels of the frame, rows bottom to top, RGBA. The source is the backend's frame; without
  // one (headless) the read gives the cleared frame, opaque black.
  using PixelSource = std::function<void(int x, int y, int width, int height, std::uint8_t* out)>;
  void setPixelSource(PixelSource source) { pixelSource_ = std::move(source); }
  void readPixels(int x, int y, int width, int height, std::uint8_t* out) const;

 private:
  Renderer() = default;
  std::vector<CustomCommand*> queue_;
  PixelSource pixelSource_;
};

}  // namespace engine
