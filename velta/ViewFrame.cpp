/*
 * Asks the director on every call and caches nothing, so a view created later is picked up.
 */
#include "velta/ViewFrame.h"

#include "engine/director.h"

namespace velta {

engine::Size viewFrameSize() {
  const engine::Director* director = engine::Director::getInstance();
  const engine::GLView* view = director->getOpenGLView();
  return view ? view->getFrameSize() : director->getVisibleSize();
}

}  // namespace velta
