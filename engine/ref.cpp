/*
 * Objects keep their own count and delete themselves when it reaches zero; the pool stores plain
 * pointers and owes one release for each time an object was added.
 */
#include "engine/ref.h"

#include <algorithm>
#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
  ++referenceCount_;
}

void Ref::release() {
  assert(referenceCount_ > 0 && "release of a dead object");
  if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::instance().addObject(this);
  return this;
}

AutoreleasePool& AutoreleasePool::instance() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::addObject(Ref* object) {
  objects_.push_back(object);
}

void AutoreleasePool::clear() {
  // Swapped out first because a release can run a destructor that adds to the pool during this
  // loop.
  std::vector<Ref*> draining;
  draining.swap(objects_);
  for (Ref* object : draining) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
