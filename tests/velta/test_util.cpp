/*
 * Checks the utility layer between the game, the engine and the Android host: host queries with
 * their defaults, sharing, the order in which JNI references are made and freed, screen geometry,
 * button makers and screen capture. Host methods are registered on a fake registry that records
 * calls and counts live references, so both the arguments and the clean-up can be compared.
 * Geometry tests set a frame size and compare results worked out by hand. Capture tests queue a
 * request, run the renderer and then look at the callback and the files on disk.
 */
#include "velta/Util.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render.h"
#include "host_fixture.h"
#include "support/ref_order_backend.h"
#include "support/temp_dir.h"
#include "velta/SNSListener.h"

namespace {

using engine::JavaValue;
using velta::Util;

constexpr const char* kUtil = "morvo/tilvaneck/UtilImpl";
// JNI signatures for two and three string arguments, returning nothing.
constexpr const char* kTextUrl = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kTextUrlImage = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

using UtilTest = HostTest;

TEST_F(UtilTest, HostAnswersAndTheirDefaultsWhenMethodsAreMissing) {
  // A value that must disappear: without the host method the name is emptied, not left as it was.
  std::string name = "stale";
  EXPECT_FALSE(Util::isEnableUseNetwork());
  EXPECT_FALSE(Util::isInstalled("morvo.app"));
  EXPECT_EQ(Util::getAdIconHeight(), 0.0f);
  Util::getAppName(name);
  EXPECT_EQ(name, "");
  Util::execByUrl("https://example.invalid/");
  // A failed lookup must not leave references behind either.
  EXPECT_EQ(registry->liveRefCount(), 0u);

  host(kUtil, "isEnableUseNetwork", "()Z", true);
  host(kUtil, "isInstalled", "(Ljava/lang/String;)Z", true);
  host(kUtil, "getAdIconHeight", "()I", 72);
  host(kUtil, "getAppName", "()Ljava/lang/String;", std::string("Candy Shop"));
  host(kUtil, "execByURL", "(Ljava/lang/String;)V");
  EXPECT_TRUE(Util::isEnableUseNetwork());
  EXPECT_TRUE(Util::isInstalled("morvo.app"));
  EXPECT_EQ(Util::getAdIconHeight(), 72.0f);
  Util::getAppName(name);
  EXPECT_EQ(name, "Candy Shop");
  Util::execByUrl("https://example.invalid/");

  // The calls made before registration left no record, so the indexes count from
  // isEnableUseNetwork at 0 to execByURL at 4.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[1].args, std::vector<JavaValue>{std::string("morvo.app")});
  EXPECT_EQ(calls[4].method, "execByURL");
  EXPECT_EQ(calls[4].args, std::vector<JavaValue>{std::string("https://example.invalid/")});
  EXPECT_EQ(registry->liveRefCount(), 0u);  // class, argument and result references freed
}

// The host's method name doubles as the test's name, and its capitals can differ from the C++ one,
// as in execWechat and execWeChat.
struct ShareCase {
  const char* hostMethod;
  bool withImage;
  std::function<void(velta::SNSListener*)> share;
  bool reports;  // the listener is told true
};

class ShareTest : public HostTest, public ::testing::WithParamInterface<ShareCase> {
 protected:
  // Each result with the number of host calls made before it.
  struct Listener final : velta::SNSListener {
    // Refers to the fixture's live record, so its size inside the callback shows how many host
    // calls came first.
    explicit Listener(const std::vector<HostCallRecord>& hostCalls) : hostCalls(hostCalls) {}
    void OnSnsFinished(bool succeeded) override {
      results.emplace_back(succeeded, hostCalls.size());
    }
    const std::vector<HostCallRecord>& hostCalls;
    std::vector<std::pair<bool, std::size_t>> results;
  };
};

TEST_P(ShareTest, ListenerRulesWithAndWithoutTheHostMethod) {
  const ShareCase& c = GetParam();
  // The missing method goes first, because a registration stays in place for the rest of the test.
  for (bool found : {false, true}) {
    SCOPED_TRACE(found ? "host method found" : "host method missing");
    calls.clear();
    if (found) host(kUtil, c.hostMethod, c.withImage ? kTextUrlImage : kTextUrl);
    Listener listener(calls);
    c.share(&listener);  // told after the host call, when there is one
    using Results = std::vector<std::pair<bool, std::size_t>>;
    // The listener is told true even when the host method is missing; only the count of earlier
    // calls differs, 0 instead of 1.
    const Results expected = c.reports ? Results{{true, found ? 1u : 0u}} : Results{};
    EXPECT_EQ(listener.results, expected);
    c.share(nullptr);  // a null listener: the host call and nothing else
    // The share with a listener and the one without each make one host call, which gives 2.
    ASSERT_EQ(calls.size(), found ? 2u : 0u);
    if (found) {
      std::vector<JavaValue> expected{std::string("text"), std::string("https://l.invalid")};
      if (c.withImage) expected.emplace_back(std::string("/img.png"));
      EXPECT_EQ(calls[0].args, expected);
    }
  }
}

// Tweet, Facebook and Line report to the listener; WeChat and Weibo call the host in the same way
// but never report.
INSTANTIATE_TEST_SUITE_P(
    Shares, ShareTest,
    ::testing::Values(
        ShareCase{"execTweet", false,
                  [](velta::SNSListener* l) { Util::execTweet("text", "https://l.invalid", l); },
                  true},
        ShareCase{"execTweetWithImage", true,
                  [](velta::SNSListener* l) {
                    Util::execTweetWithImage("text", "https://l.invalid", "/img.png", l);
                  },
                  true},
        ShareCase{"execFacebook", false,
                  [](velta::SNSListener* l) { Util::execFacebook("text", "https://l.invalid", l); },
                  true},
        ShareCase{"execFacebookWithImage", true,
                  [](velta::SNSListener* l) {
                    Util::execFacebookWithImage("text", "https://l.invalid", "/img.png", l);
                  },
                  true},
        ShareCase{"execLine", false,
                  [](velta::SNSListener* l) { Util::execLine("text", "https://l.invalid", l); },
                  true},
        ShareCase{"execLineWithImage", true,
                  [](velta::SNSListener* l) {
                    Util::execLineWithImage("text", "https://l.invalid", "/img.png", l);
                  },
                  true},
        ShareCase{"execWechat", false,
                  [](velta::SNSListener* l) { Util::execWeChat("text", "https://l.invalid", l); },
                  false},
        ShareCase{"execWechatWithImage", true,
                  [](velta::SNSListener* l) {
                    Util::execWeChatWithImage("text", "https://l.invalid", "/img.png", l);
                  },
                  false},
        ShareCase{"execWeibo", false,
                  [](velta::SNSListener* l) { Util::execWeibo("text", "https://l.invalid", l); },
                  false},
        ShareCase{"execWeiboWithImage", true,
                  [](velta::SNSListener* l) {
                    Util::execWeiboWithImage("text", "https://l.invalid", "/img.png", l);
                  },
                  false}),
    [](const ::testing::TestParamInfo<ShareCase>& info) {
      return std::string(info.param.hostMethod);
    });

// Replaces the whole Java backend with one that writes each reference made or deleted, and each
// call, into events. It builds on the plain test class, as it needs nothing else from the host
// fixture.
class HostReferenceOrderTest : public ::testing::Test {
 protected:
  HostReferenceOrderTest() {
    auto owned = std::make_unique<RefOrderBackend>(&events);
    // Ownership moves to the engine in the next step, so a plain pointer is kept for registering
    // methods.
    backend = owned.get();
    engine::java::setBackend(std::move(owned));
  }
  // Removed here because the backend writes into events, which is destroyed after this body has
  // run.
  ~HostReferenceOrderTest() override { engine::java::setBackend(nullptr); }

  std::vector<std::string> events;
  RefOrderBackend* backend = nullptr;
};

TEST_F(HostReferenceOrderTest, StringsAreMadeInArgumentOrderAndTheClassIsDeletedFirst) {
  // Serves both methods. The tweet call makes no use of the string, and no result reference
  // appears among its events.
  const auto answer = [](const std::vector<JavaValue>&) -> JavaValue {
    return std::string("Shop");
  };
  backend->host.registerStaticMethod(kUtil, "execTweetWithImage", kTextUrlImage, answer);
  backend->host.registerStaticMethod(kUtil, "getAppName", "()Ljava/lang/String;", answer);

  Util::execTweetWithImage("text", "url", "image", nullptr);
  // The string arguments are made left to right before the call. Afterwards the class goes first
  // and the strings follow in the order they were made.
  EXPECT_EQ(events,
            (std::vector<std::string>{"make text", "make url", "make image", "call", "delete class",
                                      "delete text", "delete url", "delete image"}));
  events.clear();
  std::string name;
  Util::getAppName(name);
  EXPECT_EQ(name, "Shop");
  // Without arguments nothing is made beforehand. The result is deleted last, and by then its text
  // has been copied into name.
  EXPECT_EQ(events, (std::vector<std::string>{"call", "delete class", "delete result"}));
  EXPECT_EQ(backend->host.liveRefCount(), 0u);
}

TEST_F(UtilTest, RemoveFileHandsThePathToTheHostAsGiven) {
  engine::FileUtils::getInstance()->setWritablePath(::testing::TempDir() + "velta-writable");
  // Read back through the getter, because the file names below are appended straight to this form
  // of the path.
  const std::string root = engine::FileUtils::getInstance()->getWritablePath();
  host(kUtil, "removeFile", "(Ljava/lang/String;)V");
  // A capture may be written to any absolute path, and its page removes what it wrote.
  const std::vector<std::string> paths{"/sdcard/Pictures/shot.png", root + "shot.png", "shot.png",
                                       root + "../outside.png", "x"};
  // Absolute paths, bare names and paths with ".." all arrive unchanged; nothing is resolved or
  // joined on the way.
  for (const std::string& path : paths) Util::removeFile(path);
  ASSERT_EQ(calls.size(), paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i)
    EXPECT_EQ(calls[i].args, std::vector<JavaValue>{paths[i]});

  engine::LogCapture log;
  Util::removeFile("");
  // An empty path is the exception: it is logged once and makes no host call.
  EXPECT_EQ(calls.size(), paths.size());
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(UtilTest, BlankSizeAndBannerHeightFollowTheFrame) {
  // The blank size is one bar, in frame pixels. At 1080 x 1920 the scale is 1080 / 640 = 1.6875,
  // so the content is 1917 high, and the 3 pixels left over make two bars of 1.5. At 1536 x 2048
  // the height sets the scale, the content is about 1153.8 wide, and each side bar is about 191.1.
  setFrameSize(640, 1136);  // the design's aspect ratio
  EXPECT_EQ(Util::getBlankSize(), engine::Size(0, 0));
  setFrameSize(1080, 1920);  // a little taller: bars at top and bottom
  EXPECT_EQ(Util::getBlankSize().width, 0.0f);
  EXPECT_NEAR(Util::getBlankSize().height, 1.5f, 1e-3f);
  setFrameSize(1536, 2048);  // wider: bars at the sides
  EXPECT_NEAR(Util::getBlankSize().width, 191.099f, 1e-2f);
  EXPECT_EQ(Util::getBlankSize().height, 0.0f);

  setFrameSize(1080, 1920);
  EXPECT_EQ(Util::getAdBannerHeight(), 0.0f);  // missing method: 0, not a negative height
  host(kUtil, "getAdBannerHeight", "()I", 0);
  EXPECT_EQ(Util::getAdBannerHeight(), 0.0f);
  // Withdrawn so that the next registration alone supplies the height.
  registry->unregisterStaticMethod(kUtil, "getAdBannerHeight", "()I");
  host(kUtil, "getAdBannerHeight", "()I", 150);
  // One bar is taken off the host's pixel height and the rest is turned into design units: 148.5 /
  // 1.6875 = 88.
  EXPECT_NEAR(Util::getAdBannerHeight(), (150.0f - 1.5f) * 640.0f / 1080.0f, 1e-3f);

  // Both go by the visible size, not the window's: 640 x 1000 of the canvas shows on a
  // 1280 x 2000 frame at 2 pixels a unit, so there are no bars.
  setNoBorderFrame(1280, 2000);
  EXPECT_EQ(Util::getBlankSize(), engine::Size(0, 0));
  setNoBorderFrame(1000, 2272);  // 500 x 1136 visible: half a unit a pixel
  EXPECT_EQ(Util::getBlankSize(), engine::Size(0, 0));
  // With no bars and 2 pixels to a unit, 150 pixels become 75 units.
  EXPECT_FLOAT_EQ(Util::getAdBannerHeight(), 75.0f);
}

TEST_F(UtilTest, SizeRatesDivideTheVisibleSize) {
  setFrameSize(1080, 1920);  // the whole 640 x 1136 canvas is visible
  // The rate is the visible size divided by the argument, so 640 / 320 = 2 and a larger argument
  // gives less than 1.
  EXPECT_FLOAT_EQ(Util::getSizeRateWidth(320), 2.0f);
  EXPECT_FLOAT_EQ(Util::getSizeRateWidth(1280), 0.5f);
  EXPECT_FLOAT_EQ(Util::getSizeRateHeight(568), 2.0f);
  EXPECT_FLOAT_EQ(Util::getSizeRateHeight(2272), 0.5f);
  setNoBorderFrame(1280, 2000);  // 640 x 1000 of the 640 x 1136 window visible
  // 1000 / 500 = 2; dividing the window's full 1136 would give 2.272.
  EXPECT_FLOAT_EQ(Util::getSizeRateHeight(500), 2.0f);
  setNoBorderFrame(1000, 2272);  // 500 x 1136 visible
  // Likewise 500 / 250 = 2, where the full width of 640 would give 2.56.
  EXPECT_FLOAT_EQ(Util::getSizeRateWidth(250), 2.0f);
}

TEST_F(UtilTest, ResolutionClassBoundsAreInclusive) {
  // Class 0 needs at least 540 in width and 960 in height. One pixel less in either one gives
  // class 1.
  const struct {
    float width, height;
    int expected;
  } cases[] = {{540, 960, 0}, {539, 960, 1}, {540, 959, 1}, {1080, 1920, 0}, {320, 480, 1}};
  for (const auto& c : cases) {
    setFrameSize(c.width, c.height);
    EXPECT_EQ(Util::getCurrentResolution(), c.expected) << c.width << "x" << c.height;
    EXPECT_EQ(Util::getiOSTerminal(), 0);
  }
  // Class 0 gets the 640 x 960 design with the hdpi folder, class 1 the 320 x 480 design with
  // sdpi.
  const struct {
    float width, height;
    engine::Size design;
    const char* folder;
  } classes[] = {{540, 960, {640, 960}, "hdpi/"}, {320, 480, {320, 480}, "sdpi/"}};
  engine::FileUtils* files = engine::FileUtils::getInstance();
  for (const auto& c : classes) {
    // The frame comes first, because the design size and the folder are both chosen from it.
    setFrameSize(c.width, c.height);
    // Must be gone afterwards, which shows that the search paths are replaced and not added to.
    files->setSearchPaths({"stale"});
    Util::setDesignResolutionSize();
    Util::setResourcePaths();
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    EXPECT_EQ(view->getDesignResolutionSize(), c.design);
    // SHOW_ALL keeps the whole design visible and leaves bars where the aspect ratios differ.
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(files->getSearchResolutionsOrder(), std::vector<std::string>{c.folder});
    EXPECT_EQ(files->getSearchPaths(),
              (std::vector<std::string>{"drawable/", "custom-fonts/", "sound/", "txt/"}));
  }
}

TEST_F(UtilTest, HighScoreIsStoredAndFlushed) {
  // With nothing stored yet the score reads as 0.
  EXPECT_EQ(Util::loadHighScore(), 0);
  Util::saveHighScore(4200);
  EXPECT_EQ(Util::loadHighScore(), 4200);
  // Read from the settings backend and not through Util, so a save that was never flushed would
  // fail here.
  EXPECT_EQ(testEngine.settings().data().at("highscore"), 4200);
}

TEST_F(UtilTest, ButtonMakers) {
  // The arguments are the title, the font size, and the button's width and height.
  engine::ControlButton* titled = Util::createButtonWithString("Start", 24, 200, 80);
  ASSERT_NE(titled, nullptr);
  ASSERT_NE(titled->getTitleLabel(), nullptr);
  EXPECT_EQ(titled->getTitleLabel()->getString(), "Start");
  EXPECT_EQ(titled->getTitleLabel()->getFontFile(), "Mosamosa-v1.1.ttf");
  EXPECT_EQ(titled->getTitleLabel()->getFontSize(), 24.0f);
  const engine::Color3B color = titled->getTitleLabel()->getColor();
  EXPECT_EQ(std::vector<int>({color.r, color.g, color.b}), std::vector<int>({100, 100, 100}));
  EXPECT_EQ(titled->getTitleLabel()->getDimensions(), engine::Size(0, 0));
  EXPECT_EQ(titled->getTitleLabel()->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
  EXPECT_EQ(titled->getTitleLabel()->getVerticalAlignment(), engine::TextVAlignment::TOP);
  EXPECT_EQ(titled->getPreferredSize(), engine::Size(200, 80));
  EXPECT_TRUE(titled->getZoomOnTouchDown());
  engine::Scale9Sprite* pressed =
      titled->getBackgroundSpriteForState(engine::ControlButton::State::HIGH_LIGHTED);
  EXPECT_EQ(pressed->getFile(), "titlebutton_press.png");
  // A border of 12 on each side of the 80 x 80 image leaves 80 - 24 = 56 in the middle. Only that
  // middle stretches both ways, so the corners keep their shape at 200 x 80.
  EXPECT_EQ(pressed->getCapInsets(), engine::Rect(12, 12, 56, 56));
  EXPECT_EQ(pressed->getSpriteRect(), engine::Rect(0, 0, 80, 80));
  // Added after the size was set, the pressed background still fills the button.
  EXPECT_EQ(pressed->getPreferredSize(), engine::Size(200, 80));
  // The centre of the 200 x 80 button.
  EXPECT_EQ(pressed->getPosition(), engine::point(100, 40));
  engine::Scale9Sprite* normal =
      titled->getBackgroundSpriteForState(engine::ControlButton::State::NORMAL);
  EXPECT_EQ(normal->getFile(), "titlebutton.png");
  EXPECT_EQ(normal->getCapInsets(), engine::Rect(12, 12, 56, 56));
  EXPECT_EQ(normal->getSpriteRect(), engine::Rect(0, 0, 80, 80));

  // A null title is allowed and gives a button without a label.
  engine::ControlButton* plain = Util::createButtonWithString(nullptr, 24, 100, 40);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->getTitleLabel(), nullptr);

  // An image that cannot be loaded gives null, so a caller has to check the result.
  EXPECT_EQ(Util::createButton("missing.png"), nullptr);
  // Registering a size makes the texture available without an image file.
  engine::TextureCache::getInstance()->registerImageSize("ok.png", engine::Size(120, 60));
  engine::ControlButton* image = Util::createButton("ok.png");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getPreferredSize(), engine::Size(120, 60));
  engine::Scale9Sprite* background =
      image->getBackgroundSpriteForState(engine::ControlButton::State::NORMAL);
  EXPECT_EQ(background->getFile(), "ok.png");
  // The insets span the whole image, so no border is kept fixed, and the button takes the image's
  // own size.
  EXPECT_EQ(background->getCapInsets(), engine::Rect(0, 0, 120, 60));
  EXPECT_EQ(background->getSpriteRect(), engine::Rect(0, 0, 120, 60));
  EXPECT_TRUE(image->getZoomOnTouchDown());
}

// Rows of a PNG file as RGB, top row first.
std::vector<std::vector<unsigned char>> readPngRows(const std::string& path, int* width) {
  std::vector<std::vector<unsigned char>> rows;
  FILE* file = std::fopen(path.c_str(), "rb");
  // No rows means the file could not be opened; the caller's check of the row count then fails.
  if (!file) return rows;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_read_info(png, info);
  *width = static_cast<int>(png_get_image_width(png, info));
  const int height = static_cast<int>(png_get_image_height(png, info));
  // The callers index the rows as three bytes a pixel, so a file with alpha or a palette would be
  // misread.
  EXPECT_EQ(png_get_color_type(png, info), PNG_COLOR_TYPE_RGB);
  // The row length comes from libpng: 3 pixels of 8-bit RGB take 9 bytes.
  rows.assign(height, std::vector<unsigned char>(png_get_rowbytes(png, info)));
  for (auto& row : rows) png_read_row(png, row.data(), nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return rows;
}

TEST_F(UtilTest, CaptureWritesTheFrameTopRowFirstUnderTheWritablePath) {
  engine::FileUtils::getInstance()->setWritablePath(::testing::TempDir() + "velta-capture");
  const std::string root = engine::FileUtils::getInstance()->getWritablePath();
  // A small frame with different width and height, so swapped dimensions would show.
  setFrameSize(3, 2);
  // The frame's bottom row is red, its top row blue (the read starts at the bottom).
  engine::Renderer::getInstance()->setPixelSource([](int, int, int w, int h, std::uint8_t* out) {
    for (int row = 0; row < h; ++row)
      for (int x = 0; x < w; ++x) {
        // Four bytes a pixel, rows stored one after another: row 1, column 2 of a frame 3 wide
        // starts at (3 + 2) * 4 = 20.
        std::uint8_t* p = out + (row * w + x) * 4;
        p[0] = row == 0 ? 255 : 0;
        p[1] = 0;
        p[2] = row == 0 ? 0 : 255;
        p[3] = 255;
      }
  });
  std::vector<std::pair<bool, std::string>> results;
  auto record = [&](bool ok, const std::string& path) { results.emplace_back(ok, path); };

  Util::captureScreen(record, "replaced.png");
  // One request is pending at a time. The replaced one gets no callback and writes no file.
  Util::captureScreen(record, "shot.png");  // replaces the request that has not run
  // Asking only queues the capture; the pixels are read and the file written during render.
  EXPECT_TRUE(results.empty());
  engine::Renderer::getInstance()->render();
  ASSERT_EQ(results.size(), 1u);
  // A relative name is joined to the writable path, and the callback gets the full path.
  EXPECT_EQ(results[0], std::make_pair(true, root + "shot.png"));
  EXPECT_FALSE(std::filesystem::exists(root + "replaced.png"));
  int width = 0;
  const auto rows = readPngRows(root + "shot.png", &width);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(width, 3);
  // Byte 2 is the blue of the first pixel, byte 0 its red. If the rows were not flipped, the two
  // colours would change places.
  EXPECT_EQ(rows[0][2], 255);  // top: blue
  EXPECT_EQ(rows[1][0], 255);  // bottom: red

  const std::string absolute = root + "absolute.png";
  Util::captureScreen(record, absolute);
  // Also replaces the request just above, so this render reports nothing; the second result comes
  // from the request after it.
  Util::captureScreen(nullptr, root + "nobody.png");  // an empty callback is allowed
  engine::Renderer::getInstance()->render();
  Util::captureScreen(record, absolute);
  engine::Renderer::getInstance()->render();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1], std::make_pair(true, absolute));

  Util::captureScreen(record, "shot.bmp");  // the writer refuses the format
  engine::Renderer::getInstance()->render();
  // A failed write still reports the full path it was meant for.
  EXPECT_EQ(results.back(), std::make_pair(false, root + "shot.bmp"));
  // Keeps this pixel source and any queued work from reaching later tests.
  engine::Renderer::reset();
}

// A 2 x 2 frame of opaque grey to capture, the writable path and a folder beside it in one
// temporary folder; both removed after, as is the renderer's state.
class CaptureTest : public UtilTest {
 protected:
  // The paths are ready before this body runs, and MakeTempDir has already made the parent folder,
  // so creating one level is enough.
  CaptureTest() {
    std::filesystem::create_directory(root);
    std::filesystem::create_directory(outside);
    engine::FileUtils::getInstance()->setWritablePath(root);
    setFrameSize(2, 2);
    // Fills all four channels with 128; these tests look at paths and order, not at the picture.
    engine::Renderer::getInstance()->setPixelSource(
        [](int, int, int w, int h, std::uint8_t* out) { std::fill_n(out, w * h * 4, 128); });
  }
  ~CaptureTest() override {
    engine::Renderer::reset();
    std::filesystem::remove_all(folder);
  }

  // Must stay declared before root and outside, since members are initialised in this order and
  // both are built from it.
  const std::string folder = MakeTempDir("velta-capture");
  const std::string root = folder + "data/";
  const std::string outside = folder + "outside/";
};

TEST_F(CaptureTest, TheCaptureRunsAfterEveryOtherDrawCommandOfTheFrame) {
  std::vector<std::string> ran;
  Util::captureScreen([&ran](bool, const std::string&) { ran.push_back("capture"); }, "z.png");
  // Queued by pointer, so it has to live until render has run.
  engine::CustomCommand late;  // queued after the capture, just below the largest float
  // The next float below the maximum is the highest order another command can have without
  // reaching the maximum. The capture still has to sort behind it.
  late.init(std::nextafter(std::numeric_limits<float>::max(), 0.0f));
  late.func = [&ran] { ran.push_back("late"); };
  engine::Renderer::getInstance()->addCommand(&late);
  engine::Renderer::getInstance()->render();
  EXPECT_EQ(ran, (std::vector<std::string>{"late", "capture"}));
}

TEST_F(CaptureTest, ACaptureAskedForByACompletionRunsAtTheNextFrame) {
  std::vector<std::string> seen;
  // A named callback that the first completion copies, so the second request does not depend on
  // this variable.
  const Util::CaptureCallback second = [&seen](bool ok, const std::string& path) {
    seen.push_back(ok ? path : "failed");
  };
  // The running completion still reads its own state after asking again.
  const std::string after(64, 'a');
  Util::captureScreen(
      [&seen, second, after](bool ok, const std::string& path) {
        seen.push_back(ok ? path : "failed");
        Util::captureScreen(second, "second.png");
        // Reads a captured string after the new request was stored. If storing it destroyed the
        // running callback, this would read freed memory; 64 characters are too long for the usual
        // small-string buffer, so the text lies on the heap and the mistake is more likely to
        // show.
        seen.push_back(after);
      },
      "first.png");
  // The second request is made during this render but must wait, so only the first file is
  // reported here.
  engine::Renderer::getInstance()->render();
  EXPECT_EQ(seen, (std::vector<std::string>{root + "first.png", after}));
  engine::Renderer::getInstance()->render();
  EXPECT_EQ(seen, (std::vector<std::string>{root + "first.png", after, root + "second.png"}));
  // Nothing is pending any more, so a request runs once and is not repeated.
  engine::Renderer::getInstance()->render();
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(CaptureTest, ARelativeCaptureNameStaysInsideTheWritablePath) {
  namespace fs = std::filesystem;
  // A link inside the writable folder that leads to the folder beside it, for the case that only
  // shows once links are resolved.
  fs::create_directory_symlink(outside, root + "link");
  fs::create_directory(root + "sub");
  std::vector<std::pair<bool, std::string>> results;
  auto record = [&](bool ok, const std::string& path) { results.emplace_back(ok, path); };

  const struct {
    std::string name;
    bool ok;
    // What the callback receives: an empty path for a refused name, and for an accepted one the
    // joined path with any ".." left in.
    std::string reported;
  } cases[] = {
      {"../x.png", false, ""},
      {"sub/../../x.png", false, ""},
      {"link/x.png", false, ""},  // inside by name, outside once the link is followed
      {"", false, ""},
      {"sub/..", false, ""},  // the writable folder itself, not a file in it
      {"sub/../inside.png", true, root + "sub/../inside.png"},
      {outside + "absolute.png", true, outside + "absolute.png"},  // used as given
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    Util::captureScreen(record, c.name);
    // A refusal is reported too, so each case gets its callback by the end of this render.
    engine::Renderer::getInstance()->render();
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.back(), std::make_pair(c.ok, c.reported));
    // A refused name leaves one log line, an accepted one none.
    EXPECT_EQ(log.lines().size(), c.ok ? 0u : 1u);
    // Emptied so that the check at the top of the next round proves that its own callback ran.
    results.clear();
  }
  // "sub/../inside.png" was written to the writable folder itself, though its path was reported
  // unshortened.
  EXPECT_TRUE(fs::exists(root + "inside.png"));
  EXPECT_TRUE(fs::exists(outside + "absolute.png"));
  // Following the link would have put x.png here, and the two names with ".." would have put it in
  // the parent folder checked next.
  EXPECT_FALSE(fs::exists(outside + "x.png"));
  EXPECT_FALSE(fs::exists(folder + "x.png"));
}

}  // namespace
