// The director: view, design resolution, running scene and the frame loop.
#pragma once

#include <memory>
#include <string>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

class EventDispatcher;
class RenderBackend;
class Scene;
class Scheduler;

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH };

class GLView : public Ref {
 public:
  static GLView* create(const std::string& viewName);  // frame 640 x 1136 until set
  bool init() { return true; }
  explicit GLView(std::string name) : name_(std::move(name)) {}

  const std::string& getViewName() const { return name_; }
  void setFrameSize(float width, float height);  // device pixels
  const Size& getFrameSize() const { return frameSize_; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  const Size& getDesignResolutionSize() const { return designSize_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }
  Size getVisibleSize() const;                 // design units
  point getVisibleOrigin() const;              // design units
  float getScaleX() const { return scaleX_; }  // device pixels per design unit
  float getScaleY() const { return scaleY_; }
  Rect getViewPortRect() const;  // device pixels, letterboxed for SHOW_ALL
  // Device pixel (origin top-left, y down) to design units (origin bottom-left, y up).
  point convertFrameToDesign(const point& framePixel) const;

 private:
  void updateScale();
  std::string name_;
  Size frameSize_{640, 1136};
  Size designSize_{640, 1136};
  ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
  float scaleX_ = 1.0f, scaleY_ = 1.0f;
};

class Director {
 public:
  static Director* getInstance();
  static void reset();  // tests: drops the scenes, view, listeners, schedules and pending tasks

  GLView* getOpenGLView() const { return view_; }
  void setOpenGLView(GLView* view);  // retained
  Size getVisibleSize() const;       // design units; 640 x 1136 without a view
  point getVisibleOrigin() const;
  Size getWinSize() const;  // the design resolution

  void setAnimationInterval(double seconds);
  double getAnimationInterval() const { return interval_; }

  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);  // takes effect once, at the start of the next frame
  Scene* getRunningScene() const { return running_; }
  Scene* getNextScene() const { return next_; }

  void stopAnimation();   // the frame loop pauses; mainLoop then only runs posted tasks
  void startAnimation();  // the next frame gets the nominal interval as dt
  bool isAnimating() const { return animating_; }
  void end();  // ends the main loop: the host stops calling mainLoop
  bool isEnded() const { return ended_; }

  // One frame: posted tasks, pending scene replace, updates and timers, render,
  // then the autorelease pool is drained. mainLoop() measures dt on the clock.
  void mainLoop(float dt);
  void mainLoop();
  unsigned getTotalFrames() const { return frames_; }
  float getDeltaTime() const { return lastDt_; }

  Scheduler* getScheduler() const { return scheduler_.get(); }
  EventDispatcher* getEventDispatcher() const { return dispatcher_.get(); }
  void setRenderBackend(RenderBackend* backend) {
    renderer_ = backend;
  }  // not owned; null: no drawing
  RenderBackend* getRenderBackend() const { return renderer_; }

  ~Director();

 private:
  Director();
  void setNextScene();

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<EventDispatcher> dispatcher_;
  GLView* view_ = nullptr;
  Scene* running_ = nullptr;
  Scene* next_ = nullptr;
  RenderBackend* renderer_ = nullptr;
  double interval_ = 1.0 / 60.0;
  bool animating_ = true;
  bool restarted_ = true;
  bool ended_ = false;
  unsigned frames_ = 0;
  float lastDt_ = 0.0f;
  std::int64_t lastFrameMicros_ = 0;
};

}  // namespace engine
