// Layers (full-canvas nodes anchored at the origin), colour layers and scenes.
#pragma once

#include "engine/node.h"

namespace engine {

class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;  // content size = the visible size, anchor (0, 0), at the visible origin 0
};

class LayerColor : public Layer {
 public:
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool initWithColor(const Color4B& color, float width, float height);
  const Color4B& getFillColor() const { return fill_; }  // rgb and alpha as given; opacity = alpha

 private:
  Color4B fill_;
};

class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;  // content size = the visible size
};

}  // namespace engine
