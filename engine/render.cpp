#include "engine/render.h"

#include <algorithm>

#include "engine/layer.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace engine {

namespace {

void visit(const Node* node, const AffineTransform& parentToWorld, std::vector<DrawItem>& out) {
  if (!node->isVisible()) return;
  const AffineTransform toWorld = node->getNodeToParentTransform().concat(parentToWorld);
  const std::vector<Node*>& children = node->getChildren();  // sorted by local z, then arrival
  std::size_t i = 0;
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
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& x, const DrawItem& y) {
    return x.globalZOrder < y.globalZOrder;
  });
  return items;
}

std::vector<DrawItem> buildDrawList(const Scene* scene) {
  std::vector<DrawItem> items = visitInDrawOrder(scene);
  items.erase(std::remove_if(items.begin(), items.end(),
                             [](const DrawItem& item) {
                               return !dynamic_cast<const Sprite*>(item.node) &&
                                      !dynamic_cast<const LayerColor*>(item.node);
                             }),
              items.end());
  return items;
}

}  // namespace engine
