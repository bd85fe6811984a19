/*
 * Checks how sprite frame lists turn into cached frames, from property-list XML passed as a
 * string, from a list file on disk and from a single registered size. Image sizes are registered
 * with the texture cache before a list is loaded, since the tests write no image files. The list
 * then goes to the frame cache, and the test looks frames up by name to compare rectangle,
 * rotation, offset, source size and texture. Both caches are singletons, reached while the
 * fixture's engine object is alive. Bad input is judged by the log lines captured during the call.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/testing.h"
#include "engine/texture_cache.h"
#include "support/temp_dir.h"

namespace {

using engine::LogCapture;
using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::TextureCache;

// Two frames, the second rotated in the atlas and trimmed.
constexpr const char* kFormat2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>gaki_01.png</key><dict>
      <key>frame</key><string>{{2,3},{40,50}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{40,50}</string>
    </dict>
    <key>shelf.png</key><dict>
      <key>frame</key><string>{{44, 3}, {30, 20}}</string>
      <key>offset</key><string>{1,-2}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{34,26}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>atlas.png</string>
  </dict>
</dict></plist>)";

// The same two frames under other key names, with equal numbers, so one test body can check both
// lists. The metadata names no texture here, so the caller has to pass one in.
constexpr const char* kFormat3 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>gaki_01.png</key><dict>
      <key>spriteOffset</key><string>{0,0}</string>
      <key>spriteSize</key><string>{40,50}</string>
      <key>spriteSourceSize</key><string>{40,50}</string>
      <key>textureRect</key><string>{{2,3},{40,50}}</string>
      <key>textureRotated</key><false/>
    </dict>
    <key>shelf.png</key><dict>
      <key>aliases</key><array/>
      <key>spriteOffset</key><string>{1,-2}</string>
      <key>spriteSourceSize</key><string>{34,26}</string>
      <key>textureRect</key><string>{{44,3},{30,20}}</string>
      <key>textureRotated</key><true/>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>3</integer></dict>
</dict></plist>)";

class SpriteFrameCacheTest : public ::testing::Test {
 protected:
  SpriteFrameCache& frames() { return *SpriteFrameCache::getInstance(); }
  // GoogleTest builds a new fixture for each test, so this object is made before the test body and
  // destroyed after it.
  engine::testing::TestEngine testEngine;
};

class FrameListFormatTest : public SpriteFrameCacheTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(FrameListFormatTest, ReadsRectsRotationOffsetsAndSourceSizes) {
  // No atlas.png exists on disk, so its size has to be registered before addImage asks for it.
  TextureCache::getInstance()->registerImageSize("atlas.png", Size(128, 64));
  engine::Texture2D* atlas = TextureCache::getInstance()->addImage("atlas.png");
  frames().addSpriteFramesWithXml(GetParam(), atlas);

  const SpriteFrame* plain = frames().getSpriteFrameByName("gaki_01.png");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->getRect(), Rect(2, 3, 40, 50));
  EXPECT_FALSE(plain->isRotated());
  EXPECT_EQ(plain->getOriginalSize(), Size(40, 50));
  EXPECT_EQ(plain->getTexture(), atlas);

  const SpriteFrame* rotated = frames().getSpriteFrameByName("shelf.png");
  ASSERT_NE(rotated, nullptr);
  // The rotated frame keeps width 30 and height 20 as the list gives them; the two are not
  // swapped, and isRotated alone tells the reader about the turn.
  EXPECT_EQ(rotated->getRect(), Rect(44, 3, 30, 20));
  EXPECT_TRUE(rotated->isRotated());
  EXPECT_EQ(rotated->getOffset(), engine::point(1, -2));
  EXPECT_EQ(rotated->getOriginalSize(), Size(34, 26));
}

INSTANTIATE_TEST_SUITE_P(Formats, FrameListFormatTest, ::testing::Values(kFormat2, kFormat3),
                         [](const auto& info) {
                           // Compares pointers, not text, which works because the parameter is the
                           // very pointer passed to Values.
                           return info.param == kFormat2 ? "Format2" : "Format3";
                         });

TEST_F(SpriteFrameCacheTest, MalformedListsAddNothingAndLogOneLine) {
  const std::string validFrame =
      "<key>ok.png</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>";
  // In order: no XML, no frames key, frames as an array, a size with one number, and a frame
  // without a rectangle. The last two put a good frame before the bad one, so a loader that stored
  // frames while still reading would leave ok.png behind.
  const std::string kLists[] = {
      "not xml at all <",
      "<plist><dict><key>metadata</key><dict/></dict></plist>",
      "<plist><dict><key>frames</key><array/></dict></plist>",
      "<plist><dict><key>frames</key><dict>" + validFrame +
          "<key>bad.png</key><dict><key>frame</key><string>{{0,0},{1}}</string></dict>"
          "</dict></dict></plist>",
      "<plist><dict><key>frames</key><dict>" + validFrame +
          "<key>bad.png</key><dict><key>offset</key><string>{0,0}</string></dict>"
          "</dict></dict></plist>",
  };
  for (const std::string& xml : kLists) {
    // A new capture for each list keeps the count of one from including earlier lists' lines.
    LogCapture capture;
    frames().addSpriteFramesWithXml(xml, nullptr);
    EXPECT_EQ(capture.lines().size(), 1u) << xml;
    EXPECT_EQ(frames().getSpriteFrameByName("ok.png"), nullptr) << xml;
  }
}

TEST_F(SpriteFrameCacheTest, ListFileTakesItsTextureFromTheMetadataBesideIt) {
  const std::string root = MakeTempDir("frames");
  std::filesystem::create_directories(root + "UI");
  // The temporary stream closes at the end of the statement, so the whole list is on disk before
  // it is loaded.
  std::ofstream(root + "UI/texture1.plist") << kFormat2;
  engine::FileUtils::getInstance()->setAssetRoot(root);
  // The list names only atlas.png, but it lies in UI, so the texture is looked up as UI/atlas.png.
  TextureCache::getInstance()->registerImageSize("UI/atlas.png", Size(128, 64));

  frames().addSpriteFramesWithFile("UI/texture1.plist");

  const SpriteFrame* frame = frames().getSpriteFrameByName("shelf.png");
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->getTexture(), nullptr);
  EXPECT_EQ(frame->getTexture()->getContentSize(), Size(128, 64));

  // Starts after the good load, so the comparison sees only what the absent list logs.
  LogCapture capture;
  frames().addSpriteFramesWithFile("UI/texture2.plist");
  EXPECT_EQ(capture.lines(),
            std::vector<std::string>{"frames: frame list not found: UI/texture2.plist"});
}

TEST_F(SpriteFrameCacheTest, RegisteredFrameHasItsSizeAndNoTexture) {
  frames().registerFrame("coin.png", Size(24, 24));
  const SpriteFrame* frame = frames().getSpriteFrameByName("coin.png");
  ASSERT_NE(frame, nullptr);
  // With no atlas behind it, the frame's rectangle starts at the origin and takes the registered
  // size, 24 by 24.
  EXPECT_EQ(frame->getRect(), Rect(0, 0, 24, 24));
  EXPECT_EQ(frame->getOriginalSize(), Size(24, 24));
  EXPECT_EQ(frame->getTexture(), nullptr);
  EXPECT_EQ(frames().getSpriteFrameByName("none.png"), nullptr);
}

}  // namespace
