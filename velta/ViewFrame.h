// The view's frame size in device pixels; without a view, the visible canvas.
#pragma once

#include "engine/types.h"

namespace velta {
engine::Size viewFrameSize();
}  // namespace velta
