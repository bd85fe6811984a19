/*
 * Maps design units to device pixels and drives the program one frame at a time. While animating,
 * a mainLoop call enters the scene queued by replaceScene, advances the scheduler and draws;
 * paused or ended, it still runs posted tasks and drains the autorelease pool. The scenes and the
 * view are held by manual retain and release, so a pointer stored here owns one reference until it
 * is replaced or reset.
 */
#include "engine/director.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/event.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/scheduler.h"

namespace engine {

namespace {
constexpr float kDesignWidth = 640.0f;    // design units
constexpr float kDesignHeight = 1136.0f;  // design units
constexpr double kMicrosPerSecond = 1e6;

Director* gDirector = nullptr;
}  // namespace

// --- view -------------------------------------------------------------------

GLView* GLView::create(const std::string& viewName) {
  return createRef<GLView>(viewName);
}

// Zero and negative sizes are refused because updateScale divides by the design size and the
// conversions divide by the scales. The previous size stays in force.
void GLView::setFrameSize(float width, float height) {
  if (width <= 0 || height <= 0) {
    log("view: frame size %gx%g refused", width, height);
    return;
  }
  frameSize_ = Size(width, height);
  updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0 || height <= 0) {
    log("view: design resolution %gx%g refused", width, height);
    return;
  }
  designSize_ = Size(width, height);
  policy_ = policy;
  updateScale();
}

void GLView::updateScale() {
  scaleX_ = frameSize_.width / designSize_.width;
  scaleY_ = frameSize_.height / designSize_.height;
  // With a 1280 x 1136 frame and a 640 x 1136 design the raw scales are 2 and 1. SHOW_ALL takes 1
  // and leaves bars at the sides, NO_BORDER takes 2 and crops the height, EXACT_FIT keeps both and
  // stretches.
  switch (policy_) {
    case ResolutionPolicy::EXACT_FIT:
      break;
    case ResolutionPolicy::SHOW_ALL:
      scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
      break;
    case ResolutionPolicy::NO_BORDER:
      scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
      break;
    case ResolutionPolicy::FIXED_HEIGHT:
      scaleX_ = scaleY_;
      // The design width is rederived from the frame, 1280 in the example above, so a width left
      // by an earlier call has no effect on the result.
      designSize_.width = frameSize_.width / scaleX_;
      break;
    case ResolutionPolicy::FIXED_WIDTH:
      scaleY_ = scaleX_;
      designSize_.height = frameSize_.height / scaleY_;
      break;
  }
}

Size GLView::getVisibleSize() const {
  // Cropping shows up here: under NO_BORDER at scale 2 a 1136 pixel high frame shows 568 of 1136
  // design units, and getVisibleOrigin then starts at y = 284.
  return {std::min(designSize_.width, frameSize_.width / scaleX_),
          std::min(designSize_.height, frameSize_.height / scaleY_)};
}

point GLView::getVisibleOrigin() const {
  const Size visible = getVisibleSize();
  return {(designSize_.width - visible.width) * 0.5f, (designSize_.height - visible.height) * 0.5f};
}

Rect GLView::getViewPortRect() const {
  const float width = designSize_.width * scaleX_;
  const float height = designSize_.height * scaleY_;
  return {(frameSize_.width - width) * 0.5f, (frameSize_.height - height) * 0.5f, width, height};
}

point GLView::convertFrameToDesign(const point& framePixel) const {
  const Rect viewport = getViewPortRect();
  // Frame y grows downward, so it is flipped before the viewport offset is removed: at scale 1
  // without bars, pixel y 0 becomes design y 1136.
  return {(framePixel.x - viewport.origin.x) / scaleX_,
          (frameSize_.height - framePixel.y - viewport.origin.y) / scaleY_};
}

// --- director -----------------------------------------------------------------

Director* Director::getInstance() {
  if (!gDirector) gDirector = new Director();
  return gDirector;
}

void Director::reset() {
  if (!gDirector) return;
  // Scenes are released while the instance is still reachable: their nodes
  // unregister from this director's scheduler and dispatcher as they go.
  Director* director = gDirector;
  if (director->running_) {
    director->running_->onExit();
    director->running_->cleanup();
    director->running_->release();
    director->running_ = nullptr;
  }
  // A queued scene was retained but never entered, so it is released without onExit or cleanup.
  if (director->next_) director->next_->release();
  director->next_ = nullptr;
  director->setOpenGLView(nullptr);
  director->dispatcher_->removeAllEventListeners();
  director->scheduler_->unscheduleAll();
  gDirector = nullptr;
  delete director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), dispatcher_(std::make_unique<EventDispatcher>()) {}

Director::~Director() = default;

void Director::setOpenGLView(GLView* view) {
  if (view == view_) return;
  if (view) view->retain();
  if (view_) view_->release();
  view_ = view;
}

Size Director::getVisibleSize() const {
  return view_ ? view_->getVisibleSize() : Size(kDesignWidth, kDesignHeight);
}

point Director::getVisibleOrigin() const {
  return view_ ? view_->getVisibleOrigin() : point();
}

Size Director::getWinSize() const {
  return view_ ? view_->getDesignResolutionSize() : Size(kDesignWidth, kDesignHeight);
}

void Director::setAnimationInterval(double seconds) {
  if (seconds <= 0) {
    log("director: animation interval %g refused", seconds);
    return;
  }
  interval_ = seconds;
}

void Director::runWithScene(Scene* scene) {
  if (!scene) {
    log("director: runWithScene ignored a null scene");
    return;
  }
  if (running_) {
    replaceScene(scene);
    return;
  }
  scene->retain();
  running_ = scene;
  running_->onEnter();
}

void Director::replaceScene(Scene* scene) {
  if (!scene) {
    log("director: replaceScene ignored a null scene");
    return;
  }
  if (!running_) {
    runWithScene(scene);
    return;
  }
  if (scene == next_) return;
  // Several replaces in one frame: the last wins, the others are never entered.
  if (next_) next_->release();
  next_ = nullptr;
  // Asking for the running scene cancels a pending replace, which was dropped just above.
  if (scene == running_) return;
  scene->retain();
  next_ = scene;
}

// Needs both a running and a queued scene. The pointers switch before any callback, so
// getRunningScene() already returns the new scene during the old one's onExit, and a replaceScene
// made from onEnter is queued for a later frame. The reference held by next_ passes to running_
// without another retain.
void Director::setNextScene() {
  Scene* old = running_;
  running_ = next_;
  next_ = nullptr;
  old->onExit();
  old->cleanup();
  running_->onEnter();
  old->release();
}

void Director::stopAnimation() {
  animating_ = false;
}

void Director::startAnimation() {
  if (animating_) return;
  animating_ = true;
  restarted_ = true;
}

void Director::end() {
  ended_ = true;
}

void Director::mainLoop() {
  float dt = static_cast<float>(interval_);
  if (animating_ && !ended_) {
    const std::int64_t now = clock::nowMicros();
    // After a restart (or a clock stepping back) the time away is not a frame.
    if (!restarted_ && now >= lastFrameMicros_)
      dt = static_cast<float>((now - lastFrameMicros_) / kMicrosPerSecond);
    // Stored even when the clock stepped back, so the next frame is measured from the new time;
    // 16000 microseconds later gives a dt of 0.016.
    lastFrameMicros_ = now;
    restarted_ = false;
  }
  mainLoop(dt);
}

void Director::mainLoop(float dt) {
  // Runs before the animating check, so a task that calls startAnimation() or end() takes effect
  // within this same call.
  scheduler_->runPendingTasks();
  if (animating_ && !ended_) {
    if (next_) setNextScene();
    scheduler_->update(dt);
    ++frames_;
    lastDt_ = dt;
    if (renderer_ && running_) renderer_->render(buildDrawList(running_));
    // Custom commands (screen captures) run after the scene, with or without a backend.
    Renderer::getInstance()->render();
  }
  AutoreleasePool::instance().clear();
}

}  // namespace engine
