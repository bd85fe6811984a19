// Touch and key events. Touch points are in design coordinates (y up, origin
// bottom-left). Listener order: fixed priority < 0 ascending, then scene-graph
// listeners (front-most node first: higher global z, then later in draw order),
// then fixed priority > 0 ascending.
#pragma once

#include <functional>
#include <list>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

class Node;

class Touch {
 public:
  Touch(int id, const point& location)
      : id_(id), start_(location), previous_(location), location_(location) {}
  int getID() const { return id_; }
  point getLocation() const { return location_; }
  point getPreviousLocation() const { return previous_; }
  point getStartLocation() const { return start_; }
  point getDelta() const { return location_ - previous_; }
  void moveTo(const point& location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  int id_;
  point start_, previous_, location_;
};

class Event {
 public:
  enum class Type { TOUCH, KEYBOARD };
  explicit Event(Type type) : type_(type) {}
  Type getType() const { return type_; }
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }

 private:
  Type type_;
  bool stopped_ = false;
};

enum class KeyCode {
  KEY_NONE = 0,
  KEY_BACK,
  KEY_ESCAPE,
  KEY_MENU,
  KEY_ENTER,
  KEY_SPACE,
  KEY_OTHER
};

class EventListener : public Ref {
 public:
  bool init() { return true; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  Node* getSceneGraphNode() const { return node_; }  // null for fixed-priority listeners
  int getFixedPriority() const { return fixedPriority_; }
  bool isRegistered() const { return registered_; }

 private:
  friend class EventDispatcher;
  bool enabled_ = true;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  unsigned order_ = 0;
};

class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();
  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }

  std::function<bool(Touch*, Event*)> onTouchBegan;  // true claims the touch
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

 private:
  bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();
  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;
};

class EventDispatcher {
 public:
  ~EventDispatcher();
  // The dispatcher retains listeners until they are removed (or their node is cleaned up).
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  void addEventListenerWithFixedPriority(EventListener* listener,
                                         int fixedPriority);  // priority != 0
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* node);  // called by Node::cleanup and destruction
  void removeAllEventListeners();
  std::size_t listenerCount() const { return listeners_.size(); }

  // Design coordinates. Moved/ended/cancelled go only to the listeners that claimed
  // that touch id; a swallowing claim hides the touch from every later listener.
  void dispatchTouchBegan(int id, const point& location);
  void dispatchTouchMoved(int id, const point& location);
  void dispatchTouchEnded(int id, const point& location);
  void dispatchTouchCancelled(int id, const point& location);
  void dispatchKeyPressed(KeyCode key);
  void dispatchKeyReleased(KeyCode key);

 private:
  struct ActiveTouch {
    Touch touch;
    std::vector<EventListenerTouchOneByOne*> claimants;  // retained
  };
  std::vector<EventListener*> orderedListeners() const;  // retained copies are made by callers
  std::list<ActiveTouch>::iterator findTouch(int id);
  void finishTouch(int id, const point& location, bool cancelled);

  std::vector<EventListener*> listeners_;  // retained
  std::list<ActiveTouch> touches_;         // stable while callbacks run
  unsigned nextOrder_ = 0;
};

}  // namespace engine
