/*
 * Implements the scene tree: ownership of children, draw order, transforms, and the enter and exit
 * lifecycle. A parent holds one reference to each child and keeps children_ sorted by local z,
 * then by arrival. Adding a child to a running node enters its subtree, which resumes its
 * schedules; removing it pauses them and, with cleanup, drops them together with the event
 * listeners. Setters mark the cached transform dirty, and the next read rebuilds it. The scheduler
 * and the event dispatcher come from the Director on each use.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/event.h"
#include "engine/log.h"
#include "engine/scheduler.h"

namespace engine {

namespace {
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
unsigned gNextArrival = 0;

bool drawsBefore(const Node* lhs, const Node* rhs) {
  if (lhs->getLocalZOrder() != rhs->getLocalZOrder())
    return lhs->getLocalZOrder() < rhs->getLocalZOrder();
  return lhs->getOrderOfArrival() < rhs->getOrderOfArrival();
}

// The node stays alive while its callback runs, even if the callback removes it.
std::function<void(float)> keptAliveWhileRunning(Node* node, std::function<void(float)> callback) {
  // The guard holds the node for the call only; the stored callback keeps a plain pointer, so a
  // schedule doesn't keep its node alive.
  return [node, callback = std::move(callback)](float dt) {
    RefGuard guard(node);
    callback(dt);
  };
}
}  // namespace

Node::Node() = default;

Node* Node::create() {
  return createRef<Node>();
}

Node::~Node() {
  // A child may outlive this node if someone else retains it, so its parent pointer is cleared
  // before the parent's reference is given up.
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  getScheduler()->unscheduleAllForTarget(this);
  getEventDispatcher()->removeEventListenersForTarget(this);
}

// --- tree ---------------------------------------------------------------

void Node::addChild(Node* child) {
  // Without explicit values the child keeps its own local z and tag. A null child passes through
  // to the last overload, which refuses it.
  addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
  addChild(child, localZOrder, child ? child->tag_ : -1);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child || child == this) {
    log("node: addChild refused an invalid child");
    return;
  }
  if (child->parent_) {
    log("node: addChild refused a child that already has a parent");
    return;
  }
  child->retain();
  child->parent_ = this;
  child->localZOrder_ = localZOrder;
  child->tag_ = tag;
  // Arrival numbers break ties in local z. With siblings at z 0, 0 and 1, a new child at z 0 is
  // inserted at index 2, after its equals and before the 1. The binary search relies on children_
  // being sorted already.
  child->orderOfArrival_ = gNextArrival++;
  child->markTransformDirty();
  // The newest child goes after every sibling of the same local z.
  children_.insert(std::upper_bound(children_.begin(), children_.end(), child, drawsBefore), child);
  if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanup);
}

// Without cleanup the child's schedules are only paused and its listeners stay, so it can be added
// again and carry on. The release comes last because it may destroy the child.
void Node::detachChild(Node* child, bool cleanup) {
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  children_.erase(std::find(children_.begin(), children_.end(), child));
  child->parent_ = nullptr;
  child->release();
}

void Node::removeAllChildren() {
  removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!children_.empty()) detachChild(children_.back(), cleanup);
}

void Node::removeFromParent() {
  removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  // The parent may have held the last reference, so this node may no longer exist when the call
  // returns.
  if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  // Children are searched in draw order, so among equal tags the one drawn first is returned;
  // grandchildren are not searched.
  for (Node* child : children_)
    if (child->tag_ == tag) return child;
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_)
    if (child->name_ == name) return child;
  return nullptr;
}

void Node::setLocalZOrder(int z) {
  if (z == localZOrder_) return;
  // orderOfArrival_ is unchanged, so among siblings of the new z the node takes its place by when
  // it was added.
  localZOrder_ = z;
  if (parent_) parent_->sortChildren();
}

void Node::sortChildren() {
  std::stable_sort(children_.begin(), children_.end(), drawsBefore);
}

// --- transform ------------------------------------------------------------

void Node::setPosition(const point& position) {
  if (position == position_) return;
  position_ = position;
  markTransformDirty();
}

void Node::setAnchorPoint(const point& anchor) {
  if (anchor == anchor_) return;
  anchor_ = anchor;
  markTransformDirty();
}

void Node::setContentSize(const Size& size) {
  if (size == contentSize_) return;
  contentSize_ = size;
  markTransformDirty();
}

void Node::setScale(float scale) {
  setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  markTransformDirty();
}

void Node::setScaleX(float scaleX) {
  setScale(scaleX, scaleY_);
}

void Node::setScaleY(float scaleY) {
  setScale(scaleX_, scaleY);
}

void Node::setRotation(float degrees) {
  rotationX_ = rotationY_ = degrees;
  markTransformDirty();
}

void Node::setRotationSkewX(float degrees) {
  rotationX_ = degrees;
  markTransformDirty();
}

void Node::setRotationSkewY(float degrees) {
  rotationY_ = degrees;
  markTransformDirty();
}

AffineTransform Node::getNodeToParentTransform() const {
  if (!transformDirty_) return transform_;
  // Clockwise degrees with y up. The skew about the Y axis turns the node's vertical axis
  // and the skew about the X axis its horizontal one; a rotation turns both alike.
  const float turnX = rotationX_ * kRadiansPerDegree;  // horizontal axis
  const float turnY = rotationY_ * kRadiansPerDegree;  // vertical axis
  AffineTransform t;
  // With a rotation of 90 and scale 1 this gives a = 0, b = -1, c = 1, d = 0: the node's point (1,
  // 0) lands at (0, -1), a clockwise quarter turn.
  t.a = std::cos(turnX) * scaleX_;
  t.b = -std::sin(turnX) * scaleX_;
  t.c = std::sin(turnY) * scaleY_;
  t.d = std::cos(turnY) * scaleY_;
  const point anchorPoints(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
  // Chosen so that the anchor lands on position_. For a 100 x 50 node with anchor (0.5, 0.5) at
  // (200, 100), unrotated and unscaled, the anchor is at (50, 25) and the translation is (150,
  // 75).
  t.tx = position_.x - (t.a * anchorPoints.x + t.c * anchorPoints.y);
  t.ty = position_.y - (t.b * anchorPoints.x + t.d * anchorPoints.y);
  transform_ = t;
  transformDirty_ = false;
  return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // The order matters: the node's own transform applies first, then each ancestor's, going up to
  // the root.
  for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->getNodeToParentTransform());
  return t;
}

point Node::convertToNodeSpace(const point& worldPoint) const {
  return getNodeToWorldTransform().inverse().apply(worldPoint);
}

point Node::convertToWorldSpace(const point& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const {
  const AffineTransform t = getNodeToParentTransform();
  // All four corners are needed, since rotation can make any of them the extreme. A 100 x 50 node
  // with anchor and position at zero, turned by 90, gives x = 0, y = -100, width 50 and height
  // 100, in the parent's space.
  const point corners[] = {t.apply({0, 0}), t.apply({contentSize_.width, 0}),
                           t.apply({0, contentSize_.height}),
                           t.apply({contentSize_.width, contentSize_.height})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const point& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// --- lifecycle --------------------------------------------------------------

void Node::onEnter() {
  // Set before the children enter, so that a child added by one of them is entered by addChild;
  // the copied list below doesn't hold it.
  running_ = true;
  getScheduler()->resumeTarget(this);
  const std::vector<Node*> children = children_;
  for (Node* child : children)
    if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
  running_ = false;
  getScheduler()->pauseTarget(this);
  const std::vector<Node*> children = children_;
  for (Node* child : children)
    if (child->parent_ == this && child->running_) child->onExit();
}

// Covers the whole subtree. A node added again after this has to set up its schedules and
// listeners anew.
void Node::cleanup() {
  getScheduler()->unscheduleAllForTarget(this);
  getEventDispatcher()->removeEventListenersForTarget(this);
  for (Node* child : children_) child->cleanup();
}

// --- scheduling ---------------------------------------------------------------

void Node::pauseSchedulesIfNotRunning() {
  // A node may schedule before it enters a running tree; its schedules then wait until onEnter
  // resumes them.
  if (!running_) getScheduler()->pauseTarget(this);
}

void Node::scheduleUpdate() {
  getScheduler()->scheduleUpdate(this);
  pauseSchedulesIfNotRunning();
}

void Node::unscheduleUpdate() {
  getScheduler()->unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
  // A negative interval is raised to 0. The last argument separates this repeating schedule from
  // the single run of scheduleOnce.
  getScheduler()->schedule(keptAliveWhileRunning(this, std::move(callback)), this, key,
                           std::max(interval, 0.0f), false);
  pauseSchedulesIfNotRunning();
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
  getScheduler()->schedule(keptAliveWhileRunning(this, std::move(callback)), this, key,
                           std::max(delay, 0.0f), true);
  pauseSchedulesIfNotRunning();
}

void Node::unschedule(const std::string& key) {
  getScheduler()->unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
  return getScheduler()->isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
  getScheduler()->unscheduleAllForTarget(this);
}

Scheduler* Node::getScheduler() const {
  return Director::getInstance()->getScheduler();
}

EventDispatcher* Node::getEventDispatcher() const {
  return Director::getInstance()->getEventDispatcher();
}

}  // namespace engine
