// 32-bit handles for objects that cross to the host and come back in its callbacks.
// Addresses may be wider than a jint, so each live object gets a distinct non-zero
// number, mapped back per type; 0, unknown or forgotten numbers map to null.
#pragma once

#include <map>
#include <mutex>

namespace velta {

int nextHandle();  // distinct, non-zero, shared by every type's table

template <class T>
class Handles final {
 public:
  static int of(const T* object) {  // 0 for null; the same number while the object lives
    if (!object) return 0;
    Table& table = get();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto found = table.byObject.find(object);
    if (found != table.byObject.end()) return found->second;
    const int handle = nextHandle();
    table.byObject[object] = handle;
    table.byHandle[handle] = const_cast<T*>(object);
    return handle;
  }
  static T* find(int handle) {
    if (handle == 0) return nullptr;
    Table& table = get();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto found = table.byHandle.find(handle);
    return found == table.byHandle.end() ? nullptr : found->second;
  }
  static void forget(const T* object) {  // from the object's destructor
    Table& table = get();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto found = table.byObject.find(object);
    if (found == table.byObject.end()) return;
    table.byHandle.erase(found->second);
    table.byObject.erase(found);
  }

 private:
  struct Table {
    std::mutex mutex;
    std::map<const T*, int> byObject;
    std::map<int, T*> byHandle;
  };
  static Table& get() {
    static Table table;
    return table;
  }
};

}  // namespace velta
