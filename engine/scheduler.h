// Per-frame updates, timers and the main-thread task queue.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Node;

class Scheduler {
 public:
  // Per-frame update(dt) of a node, in registration order. Safe inside callbacks:
  // additions run from the next frame, removals take effect at once.
  void scheduleUpdate(Node* target);
  void unscheduleUpdate(Node* target);
  bool isUpdateScheduled(const Node* target) const;

  // Timers keep their phase (remaining += interval); one-shots remove themselves.
  // interval 0 runs every frame. Re-scheduling (target, key) replaces the timer.
  void schedule(std::function<void(float)> callback, const void* target, const std::string& key,
                float interval, bool once);
  void unschedule(const void* target, const std::string& key);
  bool isScheduled(const void* target, const std::string& key) const;
  void unscheduleAllForTarget(const void* target);  // updates and timers
  void unscheduleAll();
  // A paused target keeps its updates and timers but they do not run (nodes outside
  // the running scene).
  void pauseTarget(const void* target);
  void resumeTarget(const void* target);

  // One frame: node updates first, then timers.
  void update(float dt);

  // Main-thread tasks: any thread may post; runPendingTasks runs what was posted
  // before the call, in posting order (tasks posted by a task wait for the next run).
  void performInMainThread(std::function<void()> task);
  void runPendingTasks();
  std::size_t pendingTaskCount() const;

 private:
  struct UpdateEntry {
    Node* target;
    bool removed;
  };
  struct Timer {
    std::function<void(float)> callback;
    const void* target;
    std::string key;
    float interval;
    float elapsed;
    bool once;
    bool removed;
  };
  bool isPaused(const void* target) const { return paused_.count(target) != 0; }

  std::vector<UpdateEntry> updates_;
  std::vector<UpdateEntry> addedUpdates_;
  std::vector<Timer> timers_;
  std::vector<Timer> addedTimers_;
  std::unordered_set<const void*> paused_;
  bool updating_ = false;

  mutable std::mutex taskMutex_;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
