// What a frame draws: every visible node in drawing order (global z, ties by
// tree order) with its world transform and own opacity. Backends draw the list.
#pragma once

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

}  // namespace engine
