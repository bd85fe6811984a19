// Scene-graph node: tree, transform, opacity, z orders and per-node scheduling.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

class EventDispatcher;
class Scheduler;

class Node : public Ref {
 public:
  static Node* create();
  virtual bool init() { return true; }
  ~Node() override;

  // --- tree -------------------------------------------------------------
  virtual void addChild(Node* child);  // retains the child; runs onEnter when this node is running
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  void removeChild(Node* child, bool cleanup = true);
  void removeAllChildren();
  void removeAllChildrenWithCleanup(bool cleanup);
  void removeFromParent();  // with clean-up
  void removeFromParentAndCleanup(bool cleanup);
  Node* getParent() const { return parent_; }
  const std::vector<Node*>& getChildren() const { return children_; }
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }

  // --- transform (parent space; rotation in degrees, clockwise) -----------
  virtual void setPosition(const point& position);
  void setPosition(float x, float y) { setPosition(point(x, y)); }
  const point& getPosition() const { return position_; }
  void setPositionX(float x) { setPosition(point(x, position_.y)); }
  void setPositionY(float y) { setPosition(point(position_.x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  virtual void setAnchorPoint(const point& anchor);  // fraction of the content size
  const point& getAnchorPoint() const { return anchor_; }
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }
  void setScale(float scale);
  void setScale(float scaleX, float scaleY);
  void setScaleX(float scaleX);
  void setScaleY(float scaleY);
  float getScale() const { return scaleX_; }  // the x scale, as for uniform scales
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setRotation(float degrees);  // sets both skew angles
  float getRotation() const { return rotationX_; }
  void setRotationSkewX(float degrees);  // turns the horizontal axis only
  void setRotationSkewY(float degrees);  // turns the vertical axis only
  float getRotationSkewX() const { return rotationX_; }
  float getRotationSkewY() const { return rotationY_; }
  Rect getBoundingBox() const;  // content rect in parent space
  AffineTransform getNodeToParentTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  point convertToNodeSpace(const point& worldPoint) const;
  point convertToWorldSpace(const point& nodePoint) const;

  // --- appearance ---------------------------------------------------------
  void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }  // never cascades
  std::uint8_t getOpacity() const { return opacity_; }
  void setColor(const Color3B& color) { color_ = color; }
  const Color3B& getColor() const { return color_; }
  void setGlobalZOrder(float z) { globalZOrder_ = z; }
  float getGlobalZOrder() const { return globalZOrder_; }
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }

  // --- lifecycle ----------------------------------------------------------
  virtual void onEnter();  // the node joined the running scene
  virtual void onExit();   // the node left the running scene
  bool isRunning() const { return running_; }
  void cleanup();  // stops its schedules and its scene-graph listeners, recursively

  // --- scheduling (callbacks run on the main thread) -----------------------
  void scheduleUpdate();  // calls update(dt) every frame
  void unscheduleUpdate();
  virtual void update(float dt) { (void)dt; }
  // Repeats every interval seconds (0: every frame); re-scheduling a key replaces it.
  void schedule(std::function<void(float)> callback, float interval, const std::string& key);
  void schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, key);
  }
  void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();

  Scheduler* getScheduler() const;
  EventDispatcher* getEventDispatcher() const;

  // Draw order among equal global z: depth-first tree order; children are kept
  // sorted by local z, then by order of arrival.
  unsigned getOrderOfArrival() const { return orderOfArrival_; }

 public:
  Node();  // use create(); public so subclasses can use createRef

 private:
  void detachChild(Node* child, bool cleanup);
  void sortChildren();
  void markTransformDirty() { transformDirty_ = true; }
  void pauseSchedulesIfNotRunning();

  Node* parent_ = nullptr;
  std::vector<Node*> children_;  // retained
  int tag_ = -1;
  std::string name_;
  point position_;
  point anchor_;
  Size contentSize_;
  float scaleX_ = 1.0f, scaleY_ = 1.0f;
  float rotationX_ = 0.0f, rotationY_ = 0.0f;
  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  Color3B color_;
  float globalZOrder_ = 0.0f;
  int localZOrder_ = 0;
  unsigned orderOfArrival_ = 0;
  bool running_ = false;
  mutable AffineTransform transform_;
  mutable bool transformDirty_ = true;
};

}  // namespace engine
