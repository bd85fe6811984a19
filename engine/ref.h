// Reference counting: objects start with one reference; autorelease hands that
// reference to the per-frame pool, which the director drains at the end of every frame.
#pragma once

#include <new>
#include <utility>
#include <vector>

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  void release();      // deletes the object when the count reaches 0
  Ref* autorelease();  // the pool releases it once at the end of the frame
  unsigned getReferenceCount() const { return referenceCount_; }

 protected:
  Ref() = default;

 private:
  unsigned referenceCount_ = 1;
};

class AutoreleasePool {
 public:
  static AutoreleasePool& instance();
  void addObject(Ref* object);
  void
  clear();  // releases every pooled object once; objects added meanwhile wait for the next clear
  bool contains(const Ref* object) const;
  std::size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

// Keeps a Ref alive for a scope: used by dispatchers around callbacks that may
// remove their own node.
class RefGuard {
 public:
  explicit RefGuard(Ref* r) : ref_(r) {
    if (ref_) ref_->retain();
  }
  ~RefGuard() {
    if (ref_) ref_->release();
  }
  RefGuard(const RefGuard&) = delete;
  RefGuard& operator=(const RefGuard&) = delete;

 private:
  Ref* ref_;
};

// The create() pattern: construct, init(), autorelease; null (and deleted) when init fails.
template <class T, class... Args>
T* createRef(Args&&... args) {
  T* object = new (std::nothrow) T(std::forward<Args>(args)...);
  if (object && object->init()) {
    object->autorelease();
    return object;
  }
  delete object;
  return nullptr;
}

}  // namespace engine
