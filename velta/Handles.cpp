#include "velta/Handles.h"

#include <atomic>

namespace velta {

int nextHandle() {
  static std::atomic<unsigned> counter{0};
  unsigned value = 0;
  // Wrapping to 0 after 2^32 handles is skipped; 0 means none to the host.
  while ((value = ++counter) == 0) {
  }
  return static_cast<int>(value);
}

}  // namespace velta
