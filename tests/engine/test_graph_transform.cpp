/*
 * Checks node coordinate conversion against points worked out by hand, and the order in which a
 * scene tree is flattened for drawing. The transform tests set position, anchor, scale and skew on
 * nodes and convert points to world space and back. The draw test names its sprites and compares
 * the names in the list from buildDrawList.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/testing.h"

namespace engine {
namespace {

// Rotation and scaling in float leave small rounding errors, so coordinates are compared within
// 0.001 instead of exactly.
void expectNear(const point& actual, const point& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(GraphTransformTest, KnownPointsUnderRotationScaleAndAnchor) {
  testing::TestEngine engine;
  Node* parent = Node::create();
  parent->setPosition(200, 300);
  parent->setScale(2.0f);
  Node* child = Node::create();
  child->setContentSize({20, 10});
  child->setAnchorPoint({0.5f, 0.5f});
  child->setPosition(10, 0);
  child->setRotation(90);  // clockwise
  parent->addChild(child);

  // The anchor sits on the position; the right edge's middle turns to below it.
  expectNear(child->convertToWorldSpace({10, 5}), {220, 300});
  // Relative to the anchor at (10, 5) the point is (10, 0). A quarter turn clockwise makes it (0,
  // -10), the position moves it to (10, -10), and the parent doubles that and adds (200, 300).
  expectNear(child->convertToWorldSpace({20, 5}), {220, 280});
  expectNear(child->convertToNodeSpace({220, 280}), {20, 5});
  // Measured in the parent's space, so the parent's scale plays no part. The 20 by 10 box, turned
  // and centred on (10, 0), spans x from 5 to 15 and y from -10 to 10.
  const Rect box = child->getBoundingBox();
  expectNear(box.origin, {5, -10});
  EXPECT_NEAR(box.size.width, 10, 1e-3f);
  EXPECT_NEAR(box.size.height, 20, 1e-3f);
}

// A skew about the Y axis turns the vertical axis and leaves the horizontal one; about X the
// reverse.
TEST(GraphTransformTest, EachSkewTurnsOneAxisClockwise) {
  testing::TestEngine engine;
  Node* node = Node::create();
  node->setRotationSkewY(90.0f);
  expectNear(node->convertToWorldSpace({10, 0}), {10, 0});
  expectNear(node->convertToWorldSpace({0, 10}), {10, 0});
  // Cleared before the other skew is set: both at 90 would turn both axes, which is a plain
  // rotation and hides which skew moves which axis.
  node->setRotationSkewY(0.0f);
  node->setRotationSkewX(90.0f);
  expectNear(node->convertToWorldSpace({10, 0}), {0, -10});
  expectNear(node->convertToWorldSpace({0, 10}), {0, 10});
}

TEST(GraphTransformTest, ConvertToNodeSpaceUndoesConvertToWorldSpace) {
  struct Pose {
    point position, anchor;
    Size content;
    float scaleX, scaleY, skewX, skewY;
  };
  // Covers an identity, plain rotations where both skews are equal, a mirrored x axis and unequal
  // skews. No scale is 0, since such a transform has no inverse.
  const std::vector<Pose> poses = {
      {{0, 0}, {0, 0}, {100, 50}, 1, 1, 0, 0},
      {{320, 568}, {0.5f, 0.5f}, {64, 32}, 1.5f, 0.5f, 30, 30},
      {{-40, 12}, {1, 0.25f}, {10, 300}, -1, 2, 135, 135},
      {{7, 9}, {0.3f, 0.7f}, {55, 44}, 0.8f, 1.25f, 10, -25},
  };
  testing::TestEngine engine;
  Node* root = Node::create();
  Node* parent = root;
  for (const Pose& pose : poses) {
    Node* node = Node::create();
    node->setPosition(pose.position);
    node->setAnchorPoint(pose.anchor);
    node->setContentSize(pose.content);
    node->setScale(pose.scaleX, pose.scaleY);
    node->setRotationSkewX(pose.skewX);
    node->setRotationSkewY(pose.skewY);
    parent->addChild(node);
    // Each pose hangs below the previous one, so the last conversion runs through the whole chain
    // of four.
    parent = node;
    for (const point& p : {point(0, 0), point(13, -7), point(250, 90)}) {
      expectNear(node->convertToNodeSpace(node->convertToWorldSpace(p)), p);
    }
  }
}

// Global z sorts first: below at -1, top at 5. Among zeros the tree decides: children with
// negative local z precede their parent, the others follow it, and equal local z keeps the order
// of adding.
TEST(GraphDrawOrderTest, GlobalZFirstThenTreeOrder) {
  testing::TestEngine engine;
  Scene* scene = Scene::create();
  auto add = [](Node* parent, const std::string& name, int localZ, float globalZ) {
    Sprite* sprite = Sprite::create();
    sprite->setName(name);
    sprite->setGlobalZOrder(globalZ);
    parent->addChild(sprite, localZ);
    return sprite;
  };
  Sprite* a = add(scene, "a", 0, 0);
  add(a, "a.front", 1, 0);
  add(a, "a.back", -1, 0);
  add(scene, "top", 0, 5);
  Sprite* b = add(scene, "b", 0, 0);
  add(b, "b.child", 0, 0);
  add(scene, "below", 0, -1);
  add(scene, "first", -2, 0);  // added last, drawn first among equal global z
  Sprite* hidden = add(scene, "hidden", 0, 0);
  hidden->setVisible(false);
  // Global z 9 would put this last in the list, but the hidden parent keeps it out altogether.
  add(hidden, "hidden.child", 0, 9);

  std::vector<std::string> order;
  for (const DrawItem& item : buildDrawList(scene)) order.push_back(item.node->getName());
  EXPECT_EQ(order, (std::vector<std::string>{"below", "first", "a.back", "a", "a.front", "b",
                                             "b.child", "top"}));
}

}  // namespace
}  // namespace engine
