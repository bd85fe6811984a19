/*
 * Builds layers, colour layers and scenes on top of Node, taking the default size from the
 * Director's visible size. Each init runs its base init first and stops if that fails.
 */
#include "engine/layer.h"

#include "engine/director.h"

namespace engine {

Layer* Layer::create() {
  return createRef<Layer>();
}

bool Layer::init() {
  if (!Node::init()) return false;
  setContentSize(Director::getInstance()->getVisibleSize());
  setAnchorPoint({0, 0});
  setPosition(0, 0);
  return true;
}

LayerColor* LayerColor::create(const Color4B& color) {
  const Size visible = Director::getInstance()->getVisibleSize();
  return create(color, visible.width, visible.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  auto* layer = new LayerColor();
  if (!layer->initWithColor(color, width, height)) {
    // Deleted directly, because the layer has not been handed to autorelease yet.
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  fill_ = color;
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
  // Must follow Layer::init, which sets the visible size and would overwrite the requested one.
  setContentSize({width, height});
  return true;
}

Scene* Scene::create() {
  return createRef<Scene>();
}

bool Scene::init() {
  if (!Node::init()) return false;
  setContentSize(Director::getInstance()->getVisibleSize());
  return true;
}

}  // namespace engine
