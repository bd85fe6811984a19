/*
 * Runs node updates and then timers once a frame, over vectors that the callbacks themselves may
 * change. While updating_ is set, removals only mark entries and additions go to the added lists;
 * after both loops the marked entries are erased and the added ones appended. Pausing is a
 * separate set of targets, checked just before each call. The task queue is independent of all
 * this and is the only part guarded by a mutex.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/ref.h"

namespace engine {

namespace {
// Callers pass updating_ as markOnly for the lists that update() loops over, since erasing there
// would shift later entries under the index. The added lists are not being looped over, so they
// are erased from directly.
template <class Entry, class Match>
void removeMatching(std::vector<Entry>& entries, bool markOnly, Match match) {
  if (markOnly) {
    for (Entry& e : entries)
      if (match(e)) e.removed = true;
    return;
  }
  entries.erase(std::remove_if(entries.begin(), entries.end(), match), entries.end());
}
}  // namespace

// --- per-frame updates ----------------------------------------------------

bool Scheduler::isUpdateScheduled(const Node* target) const {
  // Marked entries count as absent, so a node that unschedules and reschedules itself within one
  // callback gets a fresh entry.
  auto live = [target](const UpdateEntry& e) { return e.target == target && !e.removed; };
  return std::any_of(updates_.begin(), updates_.end(), live) ||
         std::any_of(addedUpdates_.begin(), addedUpdates_.end(), live);
}

void Scheduler::scheduleUpdate(Node* target) {
  if (!target || isUpdateScheduled(target)) return;
  (updating_ ? addedUpdates_ : updates_).push_back({target, false});
}

void Scheduler::unscheduleUpdate(Node* target) {
  auto match = [target](const UpdateEntry& e) { return e.target == target; };
  removeMatching(updates_, updating_, match);
  removeMatching(addedUpdates_, false, match);
}

// --- timers -----------------------------------------------------------------

void Scheduler::schedule(std::function<void(float)> callback, const void* target,
                         const std::string& key, float interval, bool once) {
  // Dropping the old timer first leaves at most one live timer per target and key; the new one
  // starts from zero elapsed time.
  unschedule(target, key);
  (updating_ ? addedTimers_ : timers_)
      .push_back({std::move(callback), target, key, interval, 0.0f, once, false});
}

void Scheduler::unschedule(const void* target, const std::string& key) {
  auto match = [target, &key](const Timer& t) { return t.target == target && t.key == key; };
  removeMatching(timers_, updating_, match);
  removeMatching(addedTimers_, false, match);
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
  auto live = [target, &key](const Timer& t) {
    return t.target == target && t.key == key && !t.removed;
  };
  return std::any_of(timers_.begin(), timers_.end(), live) ||
         std::any_of(addedTimers_.begin(), addedTimers_.end(), live);
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  auto update = [target](const UpdateEntry& e) { return e.target == target; };
  removeMatching(updates_, updating_, update);
  removeMatching(addedUpdates_, false, update);
  auto timer = [target](const Timer& t) { return t.target == target; };
  removeMatching(timers_, updating_, timer);
  removeMatching(addedTimers_, false, timer);
  // The pause goes too, so anything this target schedules later will run unless it is paused
  // again.
  paused_.erase(target);
}

void Scheduler::unscheduleAll() {
  auto all = [](const auto&) { return true; };
  removeMatching(updates_, updating_, all);
  removeMatching(timers_, updating_, all);
  addedUpdates_.clear();
  addedTimers_.clear();
  paused_.clear();
}

void Scheduler::pauseTarget(const void* target) {
  paused_.insert(target);
}

void Scheduler::resumeTarget(const void* target) {
  paused_.erase(target);
}

// --- the frame ----------------------------------------------------------------

void Scheduler::update(float dt) {
  updating_ = true;
  // Entries are only marked while updating_, so indexes stay valid through callbacks.
  for (std::size_t i = 0; i < updates_.size(); ++i) {
    // A target unscheduled earlier in this frame may already be deleted, so its entry is skipped
    // before the pointer is used.
    if (updates_[i].removed || isPaused(updates_[i].target)) continue;
    Node* target = updates_[i].target;
    RefGuard guard(target);
    target->update(dt);
  }
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    Timer& t = timers_[i];
    // Skipping here also stops the clock: a paused timer gains no elapsed time and resumes where
    // it was.
    if (t.removed || isPaused(t.target)) continue;
    t.elapsed += dt;
    if (t.elapsed < t.interval) continue;
    // The callback receives the whole accumulated time, and fires at most once a frame. With
    // interval 1, elapsed 0.75 and dt 0.5 it gets 1.25, and 0.25 carries over.
    const float fired = t.interval > 0.0f ? t.elapsed : dt;
    if (t.once) {
      // Marked before the call, so isScheduled() is already false inside the callback.
      t.removed = true;
    } else if (t.interval > 0.0f) {
      t.elapsed -= t.interval;  // keeps the phase
    } else {
      t.elapsed = 0.0f;
    }
    // The callback stays in place even if it unschedules or replaces its own timer.
    t.callback(fired);
  }
  updating_ = false;

  auto removed = [](const auto& e) { return e.removed; };
  updates_.erase(std::remove_if(updates_.begin(), updates_.end(), removed), updates_.end());
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), removed), timers_.end());
  updates_.insert(updates_.end(), addedUpdates_.begin(), addedUpdates_.end());
  addedUpdates_.clear();
  for (Timer& t : addedTimers_) timers_.push_back(std::move(t));
  addedTimers_.clear();
}

// --- main-thread tasks ----------------------------------------------------------

void Scheduler::performInMainThread(std::function<void()> task) {
  std::lock_guard<std::mutex> lock(taskMutex_);
  tasks_.push_back(std::move(task));
}

void Scheduler::runPendingTasks() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard<std::mutex> lock(taskMutex_);
    // Tasks run with the mutex released, so a task can post another without deadlocking.
    due.swap(tasks_);
  }
  for (auto& task : due) task();
}

std::size_t Scheduler::pendingTaskCount() const {
  std::lock_guard<std::mutex> lock(taskMutex_);
  return tasks_.size();
}

}  // namespace engine
