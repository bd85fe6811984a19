/*
 * Runs the engine headless and by hand: construction wipes the singletons, installs a virtual
 * clock, in-memory backends and a view, and destruction wipes them again. Each frame moves the
 * clock first, so code that reads the time inside the main loop sees the step already made.
 * Touches and keys go to the dispatcher at the call itself, with no frame run for them.
 */
#include "engine/testing.h"

#include <cmath>

#include "engine/director.h"
#include "engine/event.h"
#include "engine/file_utils.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/texture_cache.h"

namespace engine::testing {

namespace {
constexpr float kDesignWidth = 640.0f;    // design units, also the test frame in pixels
constexpr float kDesignHeight = 1136.0f;  // design units

void resetSingletons() {
  // Pooled objects go first, while the director they unregister from still exists.
  AutoreleasePool::instance().clear();
  // The loader thread posts into the director's queue: stop it first.
  TextureCache::reset();
  Director::reset();
  SpriteFrameCache::reset();
  FileUtils::reset();
  AudioPlayer::reset();
  UserDefault::reset();
  Renderer::reset();
  // Teardown may have autoreleased further objects, which must not live on into the next engine.
  AutoreleasePool::instance().clear();
}

EventDispatcher& dispatcher() {
  return *Director::getInstance()->getEventDispatcher();
}
}  // namespace

TestEngine::TestEngine(std::int64_t startSeconds)
    : clock_(std::make_shared<VirtualClock>(startSeconds * 1000000)) {
  // The reset must come before the backends go in: later it would destroy the singletons that own
  // them and leave settings_ and audio_ dangling.
  resetSingletons();
  engine::clock::setSource(clock_);

  auto settings = std::make_unique<MemorySettings>();
  settings_ = settings.get();
  UserDefault::getInstance()->setBackend(std::move(settings));
  auto audio = std::make_unique<AudioRecorder>();
  audio_ = audio.get();
  AudioPlayer::getInstance()->setBackend(std::move(audio));

  GLView* view = GLView::create("test");
  view->setFrameSize(kDesignWidth, kDesignHeight);
  // Frame and design size are equal, so SHOW_ALL scales by 1 and leaves no borders.
  view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::SHOW_ALL);
  Director::getInstance()->setOpenGLView(view);
}

TestEngine::~TestEngine() {
  resetSingletons();
  // Restored after the teardown, so destructors that read the time still get the virtual clock.
  engine::clock::setSource(nullptr);
}

void TestEngine::runFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    clock_->advanceSeconds(dt);
    Director::getInstance()->mainLoop(dt);
  }
}

void TestEngine::runSeconds(float seconds, float dt) {
  // Rounds to whole frames, so a float quotient just under 30 still runs 30; dt must not be zero.
  runFrames(static_cast<int>(std::lround(seconds / dt)), dt);
}

void TestEngine::touchBegan(const point& p, int id) {
  dispatcher().dispatchTouchBegan(id, p);
}

void TestEngine::touchMoved(const point& p, int id) {
  dispatcher().dispatchTouchMoved(id, p);
}

void TestEngine::touchEnded(const point& p, int id) {
  dispatcher().dispatchTouchEnded(id, p);
}

void TestEngine::tap(const point& p, int id) {
  touchBegan(p, id);
  touchEnded(p, id);
}

void TestEngine::pressBack() {
  dispatcher().dispatchKeyPressed(KeyCode::KEY_BACK);
  dispatcher().dispatchKeyReleased(KeyCode::KEY_BACK);
}

}  // namespace engine::testing
