// The window's frame on SDL's dummy video driver: the engine's frame drawn into the canvas
// and shown; minimised, nothing drawn, while the posted tasks still run.
#include "engine/sdl/sdl_window.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/sdl/software_renderer.h"
#include "engine/testing.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;

constexpr int kCanvasWidth = 640;    // design units
constexpr int kCanvasHeight = 1136;  // design units
constexpr int kNoWait = 0;           // ms

class WindowFrame : public ::testing::Test {
 protected:
  WindowFrame() {
    // SDL picks its driver when video starts, so this must come before the window opens; the 1
    // overwrites a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::Scene* scene = engine::Scene::create();
    layer = engine::LayerColor::create({200, 30, 30, 255}, kCanvasWidth, kCanvasHeight);
    scene->addChild(layer);
    engine::Director::getInstance()->runWithScene(scene);
    std::string error;
    window = engine::sdl::SdlWindow::open("test", kCanvasWidth, kCanvasHeight, &error);
    // A constructor cannot use ASSERT_TRUE, which returns from the function, so the test checks
    // the window again before using it.
    EXPECT_TRUE(window) << error;
  }
  // This body runs before the members are destroyed, so the director holds no backend by the time
  // the renderer goes.
  ~WindowFrame() override { engine::Director::getInstance()->setRenderBackend(nullptr); }

  // Polling straight after the push means the window has handled the event before the next
  // runFrame.
  void send(std::uint8_t windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
    window->pollEvents();
  }
  Pixel centre() const {
    const std::uint8_t* p = renderer.canvas().pixel(kCanvasWidth / 2, kCanvasHeight / 2);
    return {p[0], p[1], p[2], p[3]};
  }

  // Declared first, so it exists before the constructor body creates the scene and is destroyed
  // after the window and renderer.
  engine::testing::TestEngine testEngine;
  engine::LayerColor* layer = nullptr;
  std::unique_ptr<engine::sdl::SdlWindow> window;
  engine::sdl::SoftwareRenderer renderer{kCanvasWidth, kCanvasHeight,
                                         engine::sdl::SoftwareRenderer::Paths::fast, 1};
};

TEST_F(WindowFrame, MinimisedDrawsNothingButRunsThePostedTasks) {
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->runFrame(renderer, kNoWait));
  EXPECT_EQ(centre(), (Pixel{200, 30, 30, 255}));

  send(SDL_WINDOWEVENT_MINIMIZED);
  // The new colour makes a wrongly drawn frame visible: the canvas centre would turn to 20, 40,
  // 220 instead of keeping the old red.
  layer->setColor({20, 40, 220});
  bool ran = false;
  engine::Director::getInstance()->getScheduler()->performInMainThread([&ran] { ran = true; });
  EXPECT_FALSE(window->runFrame(renderer, kNoWait));
  EXPECT_TRUE(ran);
  EXPECT_EQ(centre(), (Pixel{200, 30, 30, 255}));  // the canvas as last shown

  send(SDL_WINDOWEVENT_RESTORED);
  // The colour set while minimised was kept by the layer and appears with the first frame after
  // the restore.
  EXPECT_TRUE(window->runFrame(renderer, kNoWait));
  EXPECT_EQ(centre(), (Pixel{20, 40, 220, 255}));
}

}  // namespace
