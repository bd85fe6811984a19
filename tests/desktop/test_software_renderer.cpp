// The software renderer's canvas read back through the view's frame, as a screen capture
// reads it; its fast paths against the general per-pixel path, on the benchmark's game
// scene and on the cases the scene does not show.
#include "engine/sdl/software_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sdl/image_io.h"
#include "engine/testing.h"
#include "support/fifty_kids_scene.h"
#include "support/temp_dir.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;

constexpr int kCanvasWidth = 640;    // design units
constexpr int kCanvasHeight = 1136;  // design units
constexpr Pixel kBlack = {0, 0, 0, 255};
constexpr Pixel kRed = {200, 30, 30, 255};
constexpr Pixel kBlue = {20, 40, 220, 255};

// The constructor draws one scene into the renderer's canvas and makes that renderer the engine's
// pixel source. A test then calls read() with a frame size and looks at single pixels with at();
// the canvas is not drawn again between reads.
class FramePixels : public ::testing::Test {
 protected:
  FramePixels() {
    // Red above, blue below the canvas's middle: the rows' order shows in the read.
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(
        engine::LayerColor::create({kRed[0], kRed[1], kRed[2], 255}, kCanvasWidth, kCanvasHeight));
    // Added after the red layer, so it paints over it. It is 568 units high from the bottom, which
    // puts the border between the colours at the canvas's middle.
    scene->addChild(engine::LayerColor::create({kBlue[0], kBlue[1], kBlue[2], 255}, kCanvasWidth,
                                               kCanvasHeight / 2));
    engine::Director::getInstance()->runWithScene(scene);
    testEngine.runFrames(1);
    renderer.render(engine::buildDrawList(scene));
    // The callback holds a pointer to this fixture, so it may be called only while the fixture
    // lives.
    engine::Renderer::getInstance()->setPixelSource(
        [this](int x, int y, int width, int height, std::uint8_t* out) {
          renderer.readFramePixels(x, y, width, height, out);
        });
  }

  // The whole frame through the engine's pixel read; at(x, row) counts rows from the bottom.
  void read(int frameWidth, int frameHeight) {
    // The frame's size decides the scale and the bars, so it has to be set before the pixels are
    // read.
    engine::Director::getInstance()->getOpenGLView()->setFrameSize(static_cast<float>(frameWidth),
                                                                   static_cast<float>(frameHeight));
    // Kept as the row stride at() needs, so at() is valid only after a read.
    width = frameWidth;
    // Zero gives alpha 0 while each expected colour has alpha 255, so a pixel the read leaves
    // untouched cannot pass for a black bar.
    pixels.assign(static_cast<std::size_t>(frameWidth) * frameHeight * 4, 0);
    engine::Renderer::getInstance()->readPixels(0, 0, frameWidth, frameHeight, pixels.data());
  }
  Pixel at(int x, int row) const {
    // Rows are packed without padding, four bytes to a pixel. In a frame 320 wide, at(319, 283)
    // starts at byte (283 * 320 + 319) * 4 = 363516.
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(row) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }

  engine::testing::TestEngine testEngine;
  engine::sdl::SoftwareRenderer renderer{kCanvasWidth, kCanvasHeight};
  std::vector<std::uint8_t> pixels;
  int width = 0;
};

// The frame is 320 x 568, half the canvas each way, so the colour border at canvas row 568 falls
// on frame row 284: row 283 is the last blue one and row 284 the first red one.
TEST_F(FramePixels, AFrameOfTheDesignShapeReadsTheCanvasScaled) {
  read(kCanvasWidth / 2, kCanvasHeight / 2);
  EXPECT_EQ(at(0, 0), kBlue);
  EXPECT_EQ(at(319, 283), kBlue);
  EXPECT_EQ(at(0, 284), kRed);
  EXPECT_EQ(at(319, 567), kRed);
}

// At 640 x 1236 the width allows a scale of 1 and the height a little more; the smaller one holds,
// and the 100 spare rows are split in two. The canvas fills rows 50 to 1185 (50 + 1136 - 1).
TEST_F(FramePixels, TheLetterboxBarsReadBlack) {
  read(kCanvasWidth, kCanvasHeight + 100);  // a bar of 50 pixels below and above
  EXPECT_EQ(at(320, 0), kBlack);
  EXPECT_EQ(at(320, 49), kBlack);
  EXPECT_EQ(at(320, 50), kBlue);
  EXPECT_EQ(at(639, 1185), kRed);
  EXPECT_EQ(at(0, 1186), kBlack);
  EXPECT_EQ(at(320, 1235), kBlack);
}

using engine::sdl::SoftwareRenderer;

// How two canvases differ: the bytes that do, and the largest difference in one channel.
struct Difference {
  int bytes = 0;
  int largest = 0;
};

// Both images must have the same size: the loop ends with the shorter buffer, and a difference in
// length is not counted.
Difference compare(const engine::sdl::Image& a, const engine::sdl::Image& b) {
  Difference difference;
  for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i) {
    // The bytes are promoted to int before the subtraction, so a negative result does not wrap.
    const int d = std::abs(a.rgba[i] - b.rgba[i]);
    // The comparison adds 1 for a byte that differs and 0 otherwise.
    difference.bytes += d != 0;
    difference.largest = std::max(difference.largest, d);
  }
  return difference;
}

// The fast paths give the general path's pixels exactly: the same texels, the same integer
// blend. Three threads or one draw the same frame.
TEST(FastPaths, DrawTheBenchmarkSceneAsTheGeneralPath) {
  FiftyKidsScene scene(CANDYSHOP_ASSET_DIR);
  SoftwareRenderer fast(kCanvasWidth, kCanvasHeight, SoftwareRenderer::Paths::fast, 3);
  SoftwareRenderer general(kCanvasWidth, kCanvasHeight, SoftwareRenderer::Paths::generalOnly, 1);
  for (int frame = 0; frame < 3; ++frame) {
    // The comparisons come after 20, 40 and 60 scene frames, so the sprites stand in different
    // places each time.
    for (int i = 0; i < 20; ++i) scene.frame();  // the children move on
    // Both renderers get the same list, so a difference in the pixels can come only from the way
    // they draw it.
    const std::vector<engine::DrawItem> items = engine::buildDrawList(scene.scene());
    // Stops the test if the list is too short to hold the children; two nearly empty canvases
    // would agree without proving anything.
    ASSERT_GT(items.size(), static_cast<std::size_t>(FiftyKidsScene::kKids));
    fast.render(items);
    general.render(items);
    const Difference difference = compare(fast.canvas(), general.canvas());
    EXPECT_EQ(difference.bytes, 0) << "frame " << frame << ", by up to " << difference.largest;
  }
}

// One case: the nodes it adds to a scene over an opaque ground, drawn from the test atlas.
struct Case {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // letters, digits and underscores.
  const char* name;
  // Called once the ground is in the scene, so the nodes it adds are drawn over it.
  std::function<void(engine::Scene*, engine::Texture2D*)> build;
  // GoogleTest finds this by argument-dependent lookup and prints the name where it would
  // otherwise dump the object's bytes.
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

// A straight-alpha test atlas of 48 x 32 written as a PNG: columns 0 to 15 opaque, 16 to 23
// clear, the rest mixed alphas; the colours vary with x and y.
class FastPathCase : public ::testing::TestWithParam<Case> {
 protected:
  static constexpr int kAtlasWidth = 48;
  static constexpr int kAtlasHeight = 32;

  FastPathCase() {
    engine::sdl::Image atlas(kAtlasWidth, kAtlasHeight);
    constexpr std::uint8_t kMixed[] = {0, 255, 128, 255, 37, 255, 255, 200, 1, 254};
    for (int y = 0; y < kAtlasHeight; ++y) {
      for (int x = 0; x < kAtlasWidth; ++x) {
        std::uint8_t* p = atlas.pixel(x, y);
        // Red reaches at most 5 * 47 + 7 = 242 and green 8 * 31 + 3 = 251, so neither wraps; blue
        // can, hence its modulo.
        p[0] = static_cast<std::uint8_t>(5 * x + 7);
        p[1] = static_cast<std::uint8_t>(8 * y + 3);
        p[2] = static_cast<std::uint8_t>((x * y * 7) % 256);
        // One step right moves on by one entry of kMixed and one step down by three, so neighbours
        // differ both ways: (24, 0) takes entry 4, alpha 37, and (24, 1) takes entry 7, alpha 200.
        p[3] = x < 16 ? 255 : x < 24 ? 0 : kMixed[(x + 3 * y) % 10];
      }
    }
    // The parts are joined without a separator, so the directory's name has to end in one.
    const std::string path = dir + "atlas.png";
    // EXPECT, because GoogleTest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(engine::sdl::savePng(path, atlas));
    texture = engine::Texture2D::create(path, engine::Size(kAtlasWidth, kAtlasHeight));
  }
  ~FastPathCase() override { std::filesystem::remove_all(dir); }

  // Declared first, so the engine is up before the constructor's body makes a texture and goes
  // down after the other members.
  engine::testing::TestEngine testEngine;
  const std::string dir = MakeTempDir("fast_paths");
  engine::Texture2D* texture = nullptr;
};

// Stored turned, it covers atlas columns 4 to 29 and rows 2 to 21, and so takes in opaque, clear
// and mixed texels at once.
const engine::Rect kTurnedRect(4, 2, 20, 26);     // in the atlas as 26 x 20
// Columns 36 to 55 and rows 20 to 39: eight of each lie outside the 48 x 32 atlas.
const engine::Rect kOverTheEdge(36, 20, 20, 20);  // beyond the atlas's right and bottom edges

engine::Sprite* frameSprite(engine::Texture2D* texture, const engine::Rect& rect, bool rotated,
                            const engine::point& offset = {}, const engine::Size& original = {}) {
  return engine::Sprite::createWithSpriteFrame(
      engine::SpriteFrame::create(texture, rect, rotated, offset, original));
}

// Sets one scale for both axes, so a case with uneven scales calls setScale again afterwards. The
// sprite is returned to let a call stand inside addChild.
engine::Sprite* placed(engine::Sprite* sprite, float x, float y, float scale = 1,
                       float rotation = 0) {
  sprite->setPosition(x, y);
  sprite->setScale(scale);
  sprite->setRotation(rotation);
  return sprite;
}

// Draws one case by both paths and wants equal bytes. The fast renderer also runs three threads
// against one, so a seam between the threads' shares would show here too.
TEST_P(FastPathCase, GivesTheGeneralPathsPixels) {
  constexpr engine::Color4B kGround = {30, 60, 90, 255};
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(engine::LayerColor::create(kGround, kCanvasWidth, kCanvasHeight));
  GetParam().build(scene, texture);
  engine::Director::getInstance()->runWithScene(scene);
  testEngine.runFrames(1);
  const std::vector<engine::DrawItem> items = engine::buildDrawList(scene);

  SoftwareRenderer fast(kCanvasWidth, kCanvasHeight, SoftwareRenderer::Paths::fast, 3);
  SoftwareRenderer general(kCanvasWidth, kCanvasHeight, SoftwareRenderer::Paths::generalOnly, 1);
  fast.render(items);
  general.render(items);
  const Difference difference = compare(fast.canvas(), general.canvas());
  EXPECT_EQ(difference.bytes, 0) << "by up to " << difference.largest;

  // Without this count a case that drew nothing would pass, as both canvases would show the bare
  // ground. A pixel counts when its red or green differs from the ground's; blue is not looked at.
  int drawn = 0;  // pixels not the ground's: the case drew something
  for (std::size_t i = 0; i < general.canvas().rgba.size(); i += 4)
    drawn += general.canvas().rgba[i] != kGround.r || general.canvas().rgba[i + 1] != kGround.g;
  EXPECT_GT(drawn, 0);
}

const Case kCases[] = {
    {"UnscaledAtAFractionalPosition",
     [](engine::Scene* s, engine::Texture2D* t) {
       // Centred here, the 48 x 32 sprite has its left edge at 76.5 and its bottom edge at 184.25,
       // so its edges fall inside pixels.
       s->addChild(placed(engine::Sprite::createWithTexture(t), 100.5f, 200.25f));
     }},
    {"MagnifiedAndMinified",
     [](engine::Scene* s, engine::Texture2D* t) {
       engine::Sprite* big = placed(engine::Sprite::createWithTexture(t), 300.3f, 500.6f);
       // Replaces the even scale placed() has set: the sprite becomes 120 x 118.4, with a
       // different texel step along each axis.
       big->setScale(2.5f, 3.7f);
       s->addChild(big);
       s->addChild(placed(engine::Sprite::createWithTexture(t), 80.7f, 900.1f, 0.6f));
     }},
    {"FlippedAndMirrored",
     [](engine::Scene* s, engine::Texture2D* t) {
       engine::Sprite* flipped = placed(engine::Sprite::createWithTexture(t), 200.2f, 300.9f, 1.3f);
       flipped->setFlippedX(true);
       flipped->setFlippedY(true);
       s->addChild(flipped);
       engine::Sprite* mirrored = placed(engine::Sprite::createWithTexture(t), 400.6f, 700.4f);
       // A negative scale mirrors through the node's transform, where the sprite above is mirrored
       // by its flip flags.
       mirrored->setScale(-1.7f, 1.2f);
       s->addChild(mirrored);
     }},
    {"AFrameTurnedInTheAtlas",
     [](engine::Scene* s, engine::Texture2D* t) {
       engine::Sprite* turned = placed(frameSprite(t, kTurnedRect, true), 320, 568, 1.7f);
       // The frame lies on its side in the atlas, so a flip along the sprite's x runs along the
       // atlas's y.
       turned->setFlippedX(true);
       s->addChild(turned);
       s->addChild(placed(frameSprite(t, kTurnedRect, true), 100.4f, 100.6f));
     }},
    {"ATrimmedFrame",
     [](engine::Scene* s, engine::Texture2D* t) {
       s->addChild(placed(frameSprite(t, engine::Rect(10, 4, 30, 20), false, engine::point(3, -2),
                                      engine::Size(40, 30)),
                          250.5f, 250.5f));
     }},
    {"TurnedTintedAndFaded",
     [](engine::Scene* s, engine::Texture2D* t) {
       engine::Sprite* tinted =
           placed(engine::Sprite::createWithTexture(t), 320.2f, 400.7f, 2.2f, 30);
       tinted->setColor({200, 120, 60});
       tinted->setOpacity(180);
       s->addChild(tinted);
       engine::Sprite* faded = placed(frameSprite(t, kTurnedRect, true), 500, 800, 3.1f, -3);
       faded->setOpacity(128);
       faded->setFlippedX(true);
       s->addChild(faded);
     }},
    {"TurnedAndFlipped",
     [](engine::Scene* s, engine::Texture2D* t) {
       engine::Sprite* both =
           placed(engine::Sprite::createWithTexture(t), 250.3f, 350.8f, 1.6f, 25);
       both->setFlippedX(true);
       both->setFlippedY(true);
       s->addChild(both);
       engine::Sprite* upsideDown =
           placed(frameSprite(t, kTurnedRect, true), 450.2f, 650.6f, 1.4f, -40);
       upsideDown->setFlippedY(true);
       s->addChild(upsideDown);
     }},
    {"Skewed",
     [](engine::Scene* s, engine::Texture2D* t) {
       engine::Sprite* skewed = placed(engine::Sprite::createWithTexture(t), 300, 300, 2);
       // Turning one axis without the other leaves the quad's sides no longer at right angles,
       // which a plain rotation cannot do.
       skewed->setRotationSkewX(12);
       s->addChild(skewed);
     }},
    {"LeavingTheCanvas",
     [](engine::Scene* s, engine::Texture2D* t) {
       // At scale 3 it is 144 x 96 and reaches from x -66.5 to 77.5 and up to y 1178.5, past the
       // left and top edges. The next sprite crosses the right and bottom edges, turned.
       s->addChild(placed(engine::Sprite::createWithTexture(t), 5.5f, 1130.5f, 3));
       s->addChild(placed(engine::Sprite::createWithTexture(t), 636.5f, 3.5f, 2, 20));
     }},
    {"FramesLeavingTheTexture",
     [](engine::Scene* s, engine::Texture2D* t) {
       s->addChild(placed(frameSprite(t, kOverTheEdge, false), 200, 200, 2));
       s->addChild(placed(frameSprite(t, kOverTheEdge, true), 400, 400));
       s->addChild(placed(frameSprite(t, kOverTheEdge, false), 300, 700, 1, 15));
     }},
    {"ColourLayers",
     [](engine::Scene* s, engine::Texture2D*) {
       // The left edge is at 50.5, the bottom at 60.2 and the top at 260.5, all inside a pixel,
       // while the right edge falls on 351 exactly.
       engine::LayerColor* veil = engine::LayerColor::create({250, 40, 90, 255}, 300.5f, 200.3f);
       veil->setPosition(50.5f, 60.2f);
       veil->setOpacity(100);
       s->addChild(veil);
       engine::LayerColor* turned = engine::LayerColor::create({20, 200, 90, 255}, 150, 100);
       turned->setPosition(300, 600);
       turned->setRotation(10);
       turned->setOpacity(230);
       s->addChild(turned);
     }},
    {"OtherBlendFuncs",
     [](engine::Scene* s, engine::Texture2D* t) {
       engine::Sprite* additive = placed(engine::Sprite::createWithTexture(t), 150, 150);
       additive->setBlendFunc(engine::kBlendAdditive);
       s->addChild(additive);
       // Overlaps the additive sprite in x 136 to 174 and y 154 to 166, so there it blends over
       // pixels that sprite has already changed.
       engine::Sprite* straight = placed(engine::Sprite::createWithTexture(t), 160, 170);
       straight->setBlendFunc(engine::kBlendAlphaNonPremultiplied);
       s->addChild(straight);
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, FastPathCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A texel of (200, 100, 50) at alpha 128 is (100, 50, 25, 128) premultiplied; over the
// opaque (40, 80, 120) it keeps 127/255 of the ground: (120, 90, 85). At opacity 128 the
// texel is (50, 25, 13, 64) and the ground keeps 191/255: (80, 85, 103).
class HalfAlphaTexel : public ::testing::TestWithParam<SoftwareRenderer::Paths> {
 protected:
  std::array<std::uint8_t, 4> drawnOverTheGround(std::uint8_t opacity) {
    engine::sdl::Image texel(2, 2);
    // All four texels are alike, so the result does not depend on which of them a pixel samples.
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t straight[4] = {200, 100, 50, 128};
      std::copy_n(straight, 4, &texel.rgba[i * 4]);
    }
    EXPECT_TRUE(engine::sdl::savePng(dir + "texel.png", texel));
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({40, 80, 120, 255}, kCanvasWidth, kCanvasHeight));
    engine::Sprite* sprite =
        engine::Sprite::createWithTexture(engine::Texture2D::create(dir + "texel.png", {2, 2}));
    sprite->setPosition(320, 568);  // canvas pixels 319 and 320, rows 567 and 568
    sprite->setOpacity(opacity);
    scene->addChild(sprite);
    engine::Director::getInstance()->runWithScene(scene);
    testEngine.runFrames(1);
    SoftwareRenderer renderer(kCanvasWidth, kCanvasHeight, GetParam(), 2);
    renderer.render(engine::buildDrawList(scene));
    // Row 568 counted from one end is row 567 from the other (1135 - 568), and the sprite covers
    // both, so the read hits it whichever way rows are counted.
    const std::uint8_t* p = renderer.canvas().pixel(320, 568);
    return {p[0], p[1], p[2], p[3]};
  }
  ~HalfAlphaTexel() override { std::filesystem::remove_all(dir); }

  engine::testing::TestEngine testEngine;
  const std::string dir = MakeTempDir("half_alpha");
};

// Fixed numbers for each path: the comparisons between the paths would still pass if both were
// wrong in the same way.
TEST_P(HalfAlphaTexel, BlendsOverTheGroundByItsAlpha) {
  // Red is 100 + 40 * 127 / 255, rounded to 100 + 20 = 120; alpha is 128 + 127 = 255, so the
  // canvas stays opaque.
  EXPECT_EQ(drawnOverTheGround(255), (std::array<std::uint8_t, 4>{120, 90, 85, 255}));
}

TEST_P(HalfAlphaTexel, AtHalfOpacityBlendsByAlphaTimesOpacity) {
  // Blue is 13 + 120 * 191 / 255, rounded to 13 + 90 = 103. Opacity scales the texel's alpha as
  // well as its colour, from 128 to 64, which is why more of the ground stays.
  EXPECT_EQ(drawnOverTheGround(128), (std::array<std::uint8_t, 4>{80, 85, 103, 255}));
}

INSTANTIATE_TEST_SUITE_P(Paths, HalfAlphaTexel,
                         ::testing::Values(SoftwareRenderer::Paths::fast,
                                           SoftwareRenderer::Paths::generalOnly),
                         [](const auto& info) {
                           return info.param == SoftwareRenderer::Paths::fast ? "fast"
                                                                              : "generalOnly";
                         });

}  // namespace
