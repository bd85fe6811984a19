/*
 * Creates the shared VeltaCore on first use and reads both ad heights once in its constructor, so
 * later getters return stored values.
 */
#include "velta/VeltaCore.h"

#include "velta/Util.h"

namespace velta {

VeltaCore* VeltaCore::_instance = nullptr;

VeltaCore* VeltaCore::getInstance() {
  if (!_instance) _instance = new VeltaCore();
  return _instance;
}

void VeltaCore::resetInstance() {
  delete _instance;
  _instance = nullptr;
}

VeltaCore::VeltaCore()
    : adBannerHeight(Util::getAdBannerHeight()), adIconHeight(Util::getAdIconHeight()) {}

}  // namespace velta
