// The render pass. What a frame draws: every visible node in drawing order (global z, ties
// by tree order) with its world transform and own opacity; backends draw that list. Then
// the custom draw commands, which run a function after the draw list in global z order;
// and the pixel read of the drawn frame.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/types.h"

namespace engine {

class Node;
class Scene;

struct DrawItem {
  const Node* node;           // in buildDrawList, a Sprite or LayerColor
  AffineTransform transform;  // node space to design space
  float globalZOrder;
};

// Every visible node under root (root included), in drawing order: depth-first with a
// node's negative-local-z children before it, then stable-sorted by global z.
// Invisible nodes hide their subtree.
std::vector<DrawItem> visitInDrawOrder(const Node* root);
// The same, keeping only the nodes that draw (sprites and colour layers).
std::vector<DrawItem> buildDrawList(const Scene* scene);

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void render(const std::vector<DrawItem>& items) = 0;
};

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

  // Pixels of the view's frame, rows bottom to top, RGBA. The source is the host's drawn
  // frame; without one (no host renders) the read gives the cleared frame, opaque black.
  using PixelSource = std::function<void(int x, int y, int width, int height, std::uint8_t* out)>;
  void setPixelSource(PixelSource source) { pixelSource_ = std::move(source); }
  void readPixels(int x, int y, int width, int height, std::uint8_t* out) const;

 private:
  Renderer() = default;
  std::vector<CustomCommand*> queue_;
  PixelSource pixelSource_;
};

}  // namespace engine
