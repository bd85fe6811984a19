/*
 * Checks what a Sprite shows and what gets logged when its image or frame is found, replaced or
 * missing. Each test first stands up a TestEngine, then registers the sizes of the images and
 * frames that are to exist; names left unregistered play the missing assets. A LogCapture is
 * opened just before the step under test, so that its line count belongs to that step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/testing.h"

namespace engine {
namespace {

TEST(SpriteTest, MissingImageOrFrameGivesAnEmptyUsableSpriteAndOneLogLine) {
  testing::TestEngine engine;
  for (const bool byFrame : {false, true}) {
    SCOPED_TRACE(byFrame ? "frame name" : "image file");
    // Made inside the loop so that each pass counts from zero. Both passes ask for the same name
    // and still expect a line each, since a missing image and a missing frame are reported with
    // different messages.
    LogCapture log;
    Sprite* sprite =
        byFrame ? Sprite::createWithSpriteFrameName("nothing.png") : Sprite::create("nothing.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("nothing.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    EXPECT_EQ(sprite->getTexture(), nullptr);
    // Usable as any node.
    Scene* scene = Scene::create();
    scene->addChild(sprite);
    sprite->setPosition(10, 10);
    sprite->setScale(2);
    // Scaling by 2 keeps a 0 x 0 sprite at 0 x 0; only the size is compared, not the origin.
    EXPECT_EQ(sprite->getBoundingBox().size, Size(0, 0));
  }
}

TEST(SpriteTest, TextureReplaceByFileMakesTheContentSizeFollow) {
  testing::TestEngine engine;
  TextureCache::getInstance()->registerImageSize("small.png", {40, 20});
  TextureCache::getInstance()->registerImageSize("large.png", {300, 120});
  Sprite* sprite = Sprite::create("small.png");
  EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
  sprite->setTexture("large.png");
  EXPECT_EQ(sprite->getContentSize(), Size(300, 120));
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 300, 120));
  LogCapture log;
  sprite->setTexture("gone.png");
  // A missing file empties the sprite: 300 x 120 becomes 0 x 0. A missing frame name behaves
  // differently and leaves the old frame in place.
  EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
  EXPECT_EQ(log.lines().size(), 1u);
}

// Games ask for the same missing asset every frame: it is reported once.
TEST(SpriteTest, AMissingAssetAskedForAgainIsReportedOnce) {
  testing::TestEngine engine;
  LogCapture log;
  Sprite* sprite = Sprite::create("nothing.png");
  for (int i = 0; i < 3; ++i) {
    sprite->setTexture("nothing.png");
    sprite->setSpriteFrame("no_frame.png");
    Sprite::createWithSpriteFrameName("no_frame.png");
  }
  // The image is asked for four times (create, then three setTexture calls) and the frame six
  // times (two calls in each of three rounds), yet each gives one line. The image comes first
  // because create() runs before the loop.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"textures: image not found: nothing.png",
                                                   "sprite: frame not found: no_frame.png"}));
}

TEST(SpriteTest, FrameReplaceShowsTheNewFrameAndAMissingNameKeepsTheOld) {
  testing::TestEngine engine;
  SpriteFrameCache::getInstance()->registerFrame("kid_walk1.png", {50, 80});
  // Differs from the first frame in both width and height, so a size left over from the old frame
  // would show.
  SpriteFrameCache::getInstance()->registerFrame("kid_walk2.png", {52, 78});
  Sprite* sprite = Sprite::createWithSpriteFrameName("kid_walk1.png");
  EXPECT_EQ(sprite->getContentSize(), Size(50, 80));
  SpriteFrame* second = SpriteFrameCache::getInstance()->getSpriteFrameByName("kid_walk2.png");
  sprite->setSpriteFrame("kid_walk2.png");
  EXPECT_TRUE(sprite->isFrameDisplayed(second));
  EXPECT_EQ(sprite->getContentSize(), Size(52, 78));

  LogCapture log;
  sprite->setSpriteFrame("kid_walk9.png");
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(sprite->isFrameDisplayed(second));
  EXPECT_EQ(sprite->getContentSize(), Size(52, 78));
}

}  // namespace
}  // namespace engine
