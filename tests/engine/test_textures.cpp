/*
 * Checks how image sizes are read from files and how TextureCache loads, keys and reports
 * textures, both directly and asynchronously. The fixture writes small files into a temporary
 * directory and makes it the asset root, while registerImageSize provides textures that have no
 * file. Asynchronous results reach their callbacks as testEngine runs frames or, in manual mode,
 * when completeAsync is called. The callbacks write into locals of the test, so what they record
 * is read only after those steps.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/testing.h"
#include "engine/texture_cache.h"
#include "support/temp_dir.h"

namespace {

using engine::LogCapture;
using engine::Size;
using engine::Texture2D;
using engine::TextureCache;

// A 3 x 2 grey PNG and a 5 x 7 grey JPEG.
const std::vector<unsigned char> kPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x00, 0x00, 0x00, 0x00, 0xb8,
    0x1f, 0x39, 0xc6, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x08, 0x99, 0x63, 0x60,
    0x68, 0xf8, 0xcf, 0xc4, 0xc0, 0xc0, 0x00, 0x00, 0x08, 0x0b, 0x01, 0x82, 0xef, 0xcc, 0xea,
    0x52, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
const std::vector<unsigned char> kJpeg = {
    0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00,
    0x01, 0x00, 0x01, 0x00, 0x00, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x50, 0x37, 0x3c, 0x46, 0x3c,
    0x32, 0x50, 0x46, 0x41, 0x46, 0x5a, 0x55, 0x50, 0x5f, 0x78, 0xc8, 0x82, 0x78, 0x6e, 0x6e,
    0x78, 0xf5, 0xaf, 0xb9, 0x91, 0xc8, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
    0xc0, 0x00, 0x0b, 0x08, 0x00, 0x07, 0x00, 0x05, 0x01, 0x01, 0x11, 0x00, 0xff, 0xc4, 0x00,
    0x14, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x01, 0xff, 0xc4, 0x00, 0x16, 0x10, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x33, 0xff, 0xda,
    0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3f, 0x00, 0x55, 0x99, 0xff, 0xd9};

// With the 200 microsecond sleep per frame in the waiting loop, 5000 frames allow the loader at
// least one second before the test gives up.
constexpr int kMaxFramesForLoader = 5000;  // a bound for a stuck loader, not a timing check

class TextureCacheTest : public ::testing::Test {
 protected:
  TextureCacheTest() {
    root = MakeTempDir("textures");
    engine::FileUtils::getInstance()->setAssetRoot(root);
    write("title.png", kPng);
    write("photo.jpg", kJpeg);
    // Twenty bytes stop inside the PNG header: 8 of signature, 8 of chunk length and type, and 4
    // of width. The height is cut off, so no size can be given.
    write("truncated.png", {kPng.begin(), kPng.begin() + 20});
    write("text.png", {'h', 'e', 'l', 'l', 'o', ' ', 'p', 'n', 'g', '!'});
  }

  // Appends the name to root with no separator, so root has to end in one for the file to land
  // inside the directory. The stream is a temporary: it is flushed and closed at the end of the
  // statement, and the file is complete when write() returns.
  void write(const std::string& name, const std::vector<unsigned char>& bytes) const {
    std::ofstream(root + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  TextureCache& cache() { return *TextureCache::getInstance(); }

  // Declared before root, so the engine is built first and destroyed last; it already exists when
  // the constructor body sets the asset root.
  engine::testing::TestEngine testEngine;
  std::string root;
};

TEST_F(TextureCacheTest, SizesComeFromTheImageHeader) {
  const struct {
    const char* name;
    bool readable;
    Size size;
  } kCases[] = {
      {"title.png", true, {3, 2}}, {"photo.jpg", true, {5, 7}}, {"truncated.png", false, {}},
      {"text.png", false, {}},     {"missing.png", false, {}},
  };
  for (const auto& c : kCases) {
    Size size;
    EXPECT_EQ(engine::readImageSize(root + c.name, &size), c.readable) << c.name;
    // For an unreadable file only the false result counts. What is left in size is not checked,
    // and the empty sizes in the table are mere fillers.
    if (c.readable) {
      EXPECT_EQ(size, c.size) << c.name;
    }
  }
}

TEST_F(TextureCacheTest, AddImageLoadsOnceAndKeysByName) {
  Texture2D* texture = cache().addImage("photo.jpg");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getPath(), root + "photo.jpg");
  EXPECT_EQ(texture->getPixelsWide(), 5);
  EXPECT_EQ(texture->getPixelsHigh(), 7);
  // The same pointer, not just an equal size, shows that the second request was answered from the
  // cache. The key is the name as asked for, while getPath() gives the full path under root.
  EXPECT_EQ(cache().addImage("photo.jpg"), texture);
  EXPECT_EQ(cache().getTextureForKey("photo.jpg"), texture);
}

TEST_F(TextureCacheTest, MissingOrUnreadableImageGivesNullAndOneLogLine) {
  for (const std::string name : {"missing.png", "text.png"}) {
    LogCapture capture;
    EXPECT_EQ(cache().addImage(name), nullptr);
    // Stops the test here if there is no line, because the next statement indexes the first one.
    ASSERT_EQ(capture.lines().size(), 1u) << name;
    EXPECT_NE(capture.lines()[0].find(name), std::string::npos);
  }
}

TEST_F(TextureCacheTest, RegisteredSizeNeedsNoFile) {
  cache().registerImageSize("zukan/page1.png", Size(640, 960));
  Texture2D* texture = cache().addImage("zukan/page1.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getContentSize(), Size(640, 960));
  // A texture made from a registered size keeps the bare name as its path; root is not put in
  // front as it is for a loaded file.
  EXPECT_EQ(texture->getPath(), "zukan/page1.png");
}

TEST_F(TextureCacheTest, AsyncCompletionsArriveInLaterFramesInRequestOrder) {
  cache().registerImageSize("texture1.png", Size(1024, 1024));
  std::vector<std::pair<std::string, Texture2D*>> arrived;
  for (const std::string name : {"title.png", "missing.png", "texture1.png", "photo.jpg"}) {
    // The callback outlives this loop pass, so it holds its own copy of name; arrived is taken by
    // reference and must outlive the loads.
    cache().addImageAsync(name, [&arrived, name](Texture2D* t) { arrived.emplace_back(name, t); });
  }
  EXPECT_TRUE(arrived.empty());
  // Opened after the requests were made, so the line for missing.png has to be logged after that
  // point and not inside addImageAsync.
  LogCapture capture;
  for (int frame = 0; frame < kMaxFramesForLoader && arrived.size() < 4; ++frame) {
    testEngine.runFrames(1);
    if (arrived.size() < 4) usleep(200);
  }

  // Also ends the test if the frame bound ran out, before the entries are indexed below.
  ASSERT_EQ(arrived.size(), 4u);
  EXPECT_EQ(arrived[0].first, "title.png");
  EXPECT_EQ(arrived[1].first, "missing.png");
  EXPECT_EQ(arrived[2].first, "texture1.png");
  EXPECT_EQ(arrived[3].first, "photo.jpg");
  EXPECT_EQ(arrived[0].second->getContentSize(), Size(3, 2));
  // A failed load still completes, with null, and keeps its place in the order instead of being
  // skipped.
  EXPECT_EQ(arrived[1].second, nullptr);
  EXPECT_EQ(arrived[2].second->getContentSize(), Size(1024, 1024));
  EXPECT_EQ(arrived[3].second, cache().getTextureForKey("photo.jpg"));
  EXPECT_EQ(capture.lines(), std::vector<std::string>{"textures: image not found: missing.png"});
}

TEST_F(TextureCacheTest, ManualModeCompletesInTheChosenOrder) {
  // Set before the requests, so that running frames completes none of them and the test picks the
  // order itself.
  cache().setManualAsync(true);
  std::vector<std::string> arrived;
  for (const std::string name : {"title.png", "photo.jpg", "missing.png"}) {
    cache().addImageAsync(name, [&arrived, name](Texture2D*) { arrived.push_back(name); });
  }
  testEngine.runFrames(3);
  EXPECT_TRUE(arrived.empty());
  EXPECT_EQ(cache().pendingAsyncCount(), 3u);

  // The index counts within what is still pending. From title, photo, missing, index 1 completes
  // photo; title and missing remain, so index 1 now completes missing, and index 0 completes
  // title.
  cache().completeAsync(1);
  cache().completeAsync(1);
  cache().completeAsync(0);
  EXPECT_EQ(arrived, (std::vector<std::string>{"photo.jpg", "missing.png", "title.png"}));
  EXPECT_EQ(cache().pendingAsyncCount(), 0u);
}

TEST_F(TextureCacheTest, ResetWithLoadsInFlightDropsTheirCompletions) {
  int arrived = 0;
  for (int i = 0; i < 20; ++i) {
    cache().addImageAsync(i % 2 ? "title.png" : "photo.jpg", [&arrived](Texture2D*) { ++arrived; });
  }
  // Twenty requests, alternating between two files, are dropped at once. Their callbacks refer to
  // the local counter, so one that ran after the test returned would write to a variable that is
  // gone.
  TextureCache::reset();
  testEngine.runFrames(3);
  EXPECT_EQ(arrived, 0);
}

}  // namespace
