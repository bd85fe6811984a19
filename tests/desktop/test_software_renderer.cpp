// The software renderer's canvas read back through the view's frame, as a screen capture
// reads it.
#include "engine/sdl/software_renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "engine/testing.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;

constexpr int kCanvasWidth = 640;    // design units
constexpr int kCanvasHeight = 1136;  // design units
constexpr Pixel kBlack = {0, 0, 0, 255};
constexpr Pixel kRed = {200, 30, 30, 255};
constexpr Pixel kBlue = {20, 40, 220, 255};

class FramePixels : public ::testing::Test {
 protected:
  FramePixels() {
    // Red above, blue below the canvas's middle: the rows' order shows in the read.
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(
        engine::LayerColor::create({kRed[0], kRed[1], kRed[2], 255}, kCanvasWidth, kCanvasHeight));
    scene->addChild(engine::LayerColor::create({kBlue[0], kBlue[1], kBlue[2], 255}, kCanvasWidth,
                                               kCanvasHeight / 2));
    engine::Director::getInstance()->runWithScene(scene);
    testEngine.runFrames(1);
    renderer.render(engine::buildDrawList(scene));
    engine::Renderer::getInstance()->setPixelSource(
        [this](int x, int y, int width, int height, std::uint8_t* out) {
          renderer.readFramePixels(x, y, width, height, out);
        });
  }

  // The whole frame through the engine's pixel read; at(x, row) counts rows from the bottom.
  void read(int frameWidth, int frameHeight) {
    engine::Director::getInstance()->getOpenGLView()->setFrameSize(static_cast<float>(frameWidth),
                                                                   static_cast<float>(frameHeight));
    width = frameWidth;
    pixels.assign(static_cast<std::size_t>(frameWidth) * frameHeight * 4, 0);
    engine::Renderer::getInstance()->readPixels(0, 0, frameWidth, frameHeight, pixels.data());
  }
  Pixel at(int x, int row) const {
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(row) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }

  engine::testing::TestEngine testEngine;
  engine::sdl::SoftwareRenderer renderer{kCanvasWidth, kCanvasHeight};
  std::vector<std::uint8_t> pixels;
  int width = 0;
};

TEST_F(FramePixels, AFrameOfTheDesignShapeReadsTheCanvasScaled) {
  read(kCanvasWidth / 2, kCanvasHeight / 2);
  EXPECT_EQ(at(0, 0), kBlue);
  EXPECT_EQ(at(319, 283), kBlue);
  EXPECT_EQ(at(0, 284), kRed);
  EXPECT_EQ(at(319, 567), kRed);
}

TEST_F(FramePixels, TheLetterboxBarsReadBlack) {
  read(kCanvasWidth, kCanvasHeight + 100);  // a bar of 50 pixels below and above
  EXPECT_EQ(at(320, 0), kBlack);
  EXPECT_EQ(at(320, 49), kBlack);
  EXPECT_EQ(at(320, 50), kBlue);
  EXPECT_EQ(at(639, 1185), kRed);
  EXPECT_EQ(at(0, 1186), kBlack);
  EXPECT_EQ(at(320, 1235), kBlack);
}

}  // namespace
