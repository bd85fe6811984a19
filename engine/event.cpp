/*
 * Keeps the registered listeners and delivers touches and keys to them in priority order. Each new
 * touch or key builds a fresh order from the listener list and the running scene, then walks a
 * retained snapshot, so callbacks may add or remove listeners freely. Listeners that claim a touch
 * are stored with its id, and later moves, ends and cancels go to them alone. A claim holds its
 * own reference, separate from the one held by registration, and both have to be released.
 */
#include "engine/event.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/render.h"

namespace engine {

namespace {

// One hidden ancestor is enough to hide a node, so the walk goes up to the root.
bool shownInTree(const Node* node) {
  for (; node; node = node->getParent())
    if (!node->isVisible()) return false;
  return true;
}

// Retains a snapshot of listeners for the length of a dispatch.
class ListenerSnapshot {
 public:
  // A template because claimants are stored as touch listener pointers; the range constructor
  // converts each one to the base type.
  template <class T>
  explicit ListenerSnapshot(const std::vector<T*>& listeners)
      : listeners_(listeners.begin(), listeners.end()) {
    for (EventListener* l : listeners_) l->retain();
  }
  ~ListenerSnapshot() {
    for (EventListener* l : listeners_) l->release();
  }
  // A copy would release listeners it had never retained.
  ListenerSnapshot(const ListenerSnapshot&) = delete;
  ListenerSnapshot& operator=(const ListenerSnapshot&) = delete;
  const std::vector<EventListener*>& listeners() const { return listeners_; }

 private:
  std::vector<EventListener*> listeners_;
};

// Checked right before every callback: earlier callbacks may have removed, disabled
// or hidden it, or taken its node out of the running scene. A hidden node still
// hears the rest of a touch it claimed.
bool isLive(const EventListener* l, bool mustBeShown = true) {
  if (!l->isRegistered() || !l->isEnabled()) return false;
  const Node* node = l->getSceneGraphNode();
  // A fixed-priority listener has no node and needs only to be registered and enabled.
  return !node || (node->isRunning() && (!mustBeShown || shownInTree(node)));
}

using KeyHandler = std::function<void(KeyCode, Event*)> EventListenerKeyboard::*;

// The member pointer selects the pressed or the released callback, so both key directions share
// this loop. Listeners of other types fail the cast and are skipped, as are those whose callback
// is empty, since calling an empty std::function throws.
void dispatchKey(const std::vector<EventListener*>& ordered, KeyCode key, KeyHandler handler) {
  Event event(Event::Type::KEYBOARD);
  const ListenerSnapshot snapshot(ordered);
  for (EventListener* l : snapshot.listeners()) {
    auto* listener = dynamic_cast<EventListenerKeyboard*>(l);
    if (!listener || !isLive(listener) || !(listener->*handler)) continue;
    RefGuard nodeGuard(listener->getSceneGraphNode());
    (listener->*handler)(key, &event);
    if (event.isStopped()) break;
  }
}

}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return createRef<EventListenerTouchOneByOne>();
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  return createRef<EventListenerKeyboard>();
}

EventDispatcher::~EventDispatcher() {
  removeAllEventListeners();
}

// --- registration -------------------------------------------------------------

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node || listener->registered_) {
    log("events: scene-graph listener refused (null or already registered)");
    return;
  }
  listener->retain();
  listener->registered_ = true;
  // The node is not retained, so removeEventListenersForTarget has to run before the node is
  // destroyed.
  listener->node_ = node;
  listener->fixedPriority_ = 0;
  listener->order_ = nextOrder_++;
  listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener,
                                                        int fixedPriority) {
  // Zero is refused because fixed listeners run either before or after the scene graph, by the
  // sign of their priority.
  if (!listener || fixedPriority == 0 || listener->registered_) {
    log("events: fixed-priority listener refused (null, priority 0 or already registered)");
    return;
  }
  listener->retain();
  listener->registered_ = true;
  listener->node_ = nullptr;
  listener->fixedPriority_ = fixedPriority;
  listener->order_ = nextOrder_++;
  listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it == listeners_.end()) return;
  listeners_.erase(it);
  // The fields are cleared before the release, which may destroy the listener. A dispatch in
  // progress still holds it in its snapshot, and isLive skips it from here on. Claims on active
  // touches stay stored until those touches finish.
  listener->registered_ = false;
  listener->node_ = nullptr;
  listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
  // Matches are collected first because removeEventListener erases from listeners_, which would
  // invalidate the loop's iterators.
  std::vector<EventListener*> dropped;
  for (EventListener* l : listeners_)
    if (l->node_ == node) dropped.push_back(l);
  for (EventListener* l : dropped) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
  std::vector<EventListener*> dropped;
  // Both lists are emptied before anything is released, so code run by a destructor finds no
  // half-removed entries. Active touches are dropped without a cancelled callback.
  dropped.swap(listeners_);
  std::list<ActiveTouch> touches;
  touches.swap(touches_);
  for (EventListener* l : dropped) {
    l->registered_ = false;
    l->node_ = nullptr;
    l->release();
  }
  for (ActiveTouch& t : touches)
    for (EventListenerTouchOneByOne* l : t.claimants) l->release();
}

// --- order --------------------------------------------------------------------

std::vector<EventListener*> EventDispatcher::orderedListeners() const {
  // Fixed priorities 5, -1 and -3 come out as -3, -1, then the scene-graph listeners, then 5.
  // Without a running scene, scene-graph listeners are left out.
  std::vector<EventListener*> before, graph, after;
  for (EventListener* l : listeners_) {
    if (!l->node_) (l->fixedPriority_ < 0 ? before : after).push_back(l);
  }
  auto byPriority = [](const EventListener* x, const EventListener* y) {
    if (x->fixedPriority_ != y->fixedPriority_) return x->fixedPriority_ < y->fixedPriority_;
    // std::sort is not stable, so the registration counter decides between equal priorities and
    // the earlier listener goes first.
    return x->order_ < y->order_;
  };
  std::sort(before.begin(), before.end(), byPriority);
  std::sort(after.begin(), after.end(), byPriority);

  // Front-most first: walk the running scene's drawing order backwards.
  if (const Scene* scene = Director::getInstance()->getRunningScene()) {
    const std::vector<DrawItem> drawn = visitInDrawOrder(scene);
    std::vector<EventListener*> candidates;
    for (EventListener* l : listeners_)
      if (l->node_) candidates.push_back(l);
    std::sort(candidates.begin(), candidates.end(),
              [](const EventListener* x, const EventListener* y) { return x->order_ < y->order_; });
    // If A is drawn before B, B's listeners come first. Several listeners on one node keep their
    // registration order, and a node absent from the drawn list contributes none.
    for (auto item = drawn.rbegin(); item != drawn.rend(); ++item)
      for (EventListener* l : candidates)
        if (l->node_ == item->node) graph.push_back(l);
  }

  before.insert(before.end(), graph.begin(), graph.end());
  before.insert(before.end(), after.begin(), after.end());
  return before;
}

std::list<EventDispatcher::ActiveTouch>::iterator EventDispatcher::findTouch(int id) {
  return std::find_if(touches_.begin(), touches_.end(),
                      [id](const ActiveTouch& t) { return t.touch.getID() == id; });
}

// --- touches --------------------------------------------------------------------

void EventDispatcher::dispatchTouchBegan(int id, const point& location) {
  // A touch id that never ended is cancelled first, so its claimants are told.
  if (findTouch(id) != touches_.end()) {
    log("events: touch %d began again before it ended; cancelling the old one", id);
    finishTouch(id, location, true);
  }
  Touch touch(id, location);
  Event event(Event::Type::TOUCH);
  std::vector<EventListenerTouchOneByOne*> claimants;
  const ListenerSnapshot snapshot(orderedListeners());
  for (EventListener* l : snapshot.listeners()) {
    auto* listener = dynamic_cast<EventListenerTouchOneByOne*>(l);
    if (!listener || !isLive(listener) || !listener->onTouchBegan) continue;
    bool claimed = false;
    {
      RefGuard nodeGuard(listener->getSceneGraphNode());
      claimed = listener->onTouchBegan(&touch, &event);
    }
    if (claimed) {
      // The snapshot gives up its references when this call returns, so a claim needs its own;
      // finishTouch or removeAllEventListeners releases it.
      listener->retain();
      claimants.push_back(listener);
      if (listener->isSwallowTouches()) break;
    }
    // Tested after the claim is recorded, so a listener that claims the touch and also stops the
    // event still receives its later moves and end.
    if (event.isStopped()) break;
  }
  // An unclaimed touch is not stored, so its later moves and end find nothing and are ignored.
  if (claimants.empty()) return;
  touches_.push_back({touch, std::move(claimants)});
}

void EventDispatcher::dispatchTouchMoved(int id, const point& location) {
  auto it = findTouch(id);
  if (it == touches_.end()) return;
  // Updated in the stored touch so the previous point carries over between events: a move from
  // (10, 10) to (12, 15) gives a delta of (2, 5).
  it->touch.moveTo(location);
  // Copies: a callback may end this touch (or begin others) while we walk the claimants.
  Touch touch = it->touch;
  const ListenerSnapshot snapshot(it->claimants);
  Event event(Event::Type::TOUCH);
  for (EventListener* l : snapshot.listeners()) {
    auto* listener = static_cast<EventListenerTouchOneByOne*>(l);
    if (!isLive(listener, false) || !listener->onTouchMoved) continue;
    RefGuard nodeGuard(listener->getSceneGraphNode());
    listener->onTouchMoved(&touch, &event);
    if (event.isStopped()) break;
  }
}

void EventDispatcher::dispatchTouchEnded(int id, const point& location) {
  finishTouch(id, location, false);
}

void EventDispatcher::dispatchTouchCancelled(int id, const point& location) {
  finishTouch(id, location, true);
}

void EventDispatcher::finishTouch(int id, const point& location, bool cancelled) {
  auto it = findTouch(id);
  if (it == touches_.end()) return;
  // The touch leaves the list before any callback runs, so a callback that begins the same id
  // again starts a new touch. The claimants' references move along with it.
  ActiveTouch finished = std::move(*it);
  touches_.erase(it);
  finished.touch.moveTo(location);
  Event event(Event::Type::TOUCH);
  for (EventListenerTouchOneByOne* listener : finished.claimants) {
    // Skipping only suppresses the callback; the loop at the end still releases every claimant,
    // including those removed or disabled in the meantime.
    if (event.isStopped() || !isLive(listener, false)) continue;
    auto& callback = cancelled ? listener->onTouchCancelled : listener->onTouchEnded;
    if (!callback) continue;
    RefGuard nodeGuard(listener->getSceneGraphNode());
    callback(&finished.touch, &event);
  }
  for (EventListenerTouchOneByOne* listener : finished.claimants) listener->release();
}

// --- keys -------------------------------------------------------------------------

void EventDispatcher::dispatchKeyPressed(KeyCode key) {
  dispatchKey(orderedListeners(), key, &EventListenerKeyboard::onKeyPressed);
}

// Keys have no claims: a release is offered to the listeners live now, whether or not they heard
// the press.
void EventDispatcher::dispatchKeyReleased(KeyCode key) {
  dispatchKey(orderedListeners(), key, &EventListenerKeyboard::onKeyReleased);
}

}  // namespace engine
