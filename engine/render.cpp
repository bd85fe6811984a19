/*
 * Flattens a node tree into a sorted list of draw items, and runs queued custom commands. visit()
 * recurses with the world transform built so far, visitInDrawOrder() sorts what it collected by
 * global z, and buildDrawList() filters that. The Renderer half is independent: it borrows command
 * pointers until one render() call uses them up, and its pixel read falls back to a constant
 * colour.
 */
#include "engine/render.h"

#include <algorithm>
#include <cstring>

#include "engine/layer.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace engine {

namespace {

Renderer* gRenderer = nullptr;
constexpr std::uint8_t kClearPixel[4] = {0, 0, 0, 255};  // the frame's clear colour, RGBA

void visit(const Node* node, const AffineTransform& parentToWorld, std::vector<DrawItem>& out) {
  if (!node->isVisible()) return;
  const AffineTransform toWorld = node->getNodeToParentTransform().concat(parentToWorld);
  const std::vector<Node*>& children = node->getChildren();  // sorted by local z, then arrival
  std::size_t i = 0;
  // Relies on the children being sorted: with local z -2, -1, 0, 3 this loop takes two, the node
  // itself follows, and the last loop resumes at index 2.
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
    visit(children[i], toWorld, out);
  out.push_back({node, toWorld, node->getGlobalZOrder()});
  for (; i < children.size(); ++i) visit(children[i], toWorld, out);
}

}  // namespace

std::vector<DrawItem> visitInDrawOrder(const Node* root) {
  std::vector<DrawItem> items;
  if (!root) return items;
  const Node* parent = root->getParent();
  visit(root, parent ? parent->getNodeToWorldTransform() : AffineTransform::identity(), items);
  // Items with global z 0, 1, 0 come out as first, third, second, so tree order survives among
  // equals.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& x, const DrawItem& y) {
    return x.globalZOrder < y.globalZOrder;
  });
  return items;
}

std::vector<DrawItem> buildDrawList(const Scene* scene) {
  std::vector<DrawItem> items = visitInDrawOrder(scene);
  // Filtering after the walk lets a plain node still pass its transform and invisibility on to its
  // children.
  items.erase(std::remove_if(items.begin(), items.end(),
                             [](const DrawItem& item) {
                               return !dynamic_cast<const Sprite*>(item.node) &&
                                      !dynamic_cast<const LayerColor*>(item.node);
                             }),
              items.end());
  return items;
}

// --- custom commands and the pixel read ------------------------------------------

Renderer* Renderer::getInstance() {
  if (!gRenderer) gRenderer = new Renderer();
  return gRenderer;
}

void Renderer::reset() {
  delete gRenderer;
  gRenderer = nullptr;
}

void Renderer::addCommand(CustomCommand* command) {
  if (!command || std::find(queue_.begin(), queue_.end(), command) != queue_.end()) return;
  queue_.push_back(command);
}

void Renderer::render() {
  std::vector<CustomCommand*> commands;
  // A func that calls addCommand() then fills the emptied queue instead of changing the vector
  // being looped over.
  commands.swap(queue_);
  std::stable_sort(commands.begin(), commands.end(),
                   [](const CustomCommand* a, const CustomCommand* b) {
                     return a->getGlobalZOrder() < b->getGlobalZOrder();
                   });
  for (CustomCommand* command : commands)
    if (command->func) command->func();
}

void Renderer::readPixels(int x, int y, int width, int height, std::uint8_t* out) const {
  if (!out || width <= 0 || height <= 0) return;
  if (pixelSource_) {
    pixelSource_(x, y, width, height, out);
    return;
  }
  const std::size_t pixels = static_cast<std::size_t>(width) * height;
  for (std::size_t i = 0; i < pixels; ++i) std::memcpy(out + i * 4, kClearPixel, 4);
}

}  // namespace engine
