#include "ui/CZukanData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/java_bridge.h"

#include "zukan_scene.h"

namespace {

constexpr int kGoods = 4;
constexpr int kFirstLetter = 48;
constexpr int kLastLetter = 59;
constexpr const char* kClose = "UI_button_11_option_tojiru.png";
constexpr const char* kComplete = "UI_BG_21_complete.png";

class ZukanDataTest : public ZukanSceneTest {
 protected:
  // Opens the entry from its slot; after 12 updates the opening touch has ended twice.
  void OpenEntry(int id, int updates = 12) {
    game().OnCollection(id);
    OpenBook();
    ShowPage(id / 12 + 1);
    Tap(CollectedSlot(id));
    engine().runFrames(updates);
  }
  engine::Sprite* Picture(int id) { return OnlyWithImage(EntryPicture(id)); }
  engine::Sprite* CloseButton() {
    for (engine::Sprite* s : WithFrame(kClose)) {
      if (s->getGlobalZOrder() == 400.0f) return s;
    }
    return nullptr;
  }
  bool PageOpen() { return game().GetIconCanTouch() == false; }
  // The page's own backdrop and complete screen (the shop's letter has its twins).
  engine::Sprite* Complete() { return WithImage(kComplete).front(); }
  engine::Sprite* Backdrop() { return WithFrame("Art_zukan_61.png").front(); }
};

TEST_F(ZukanDataTest, AGoodsEntryOpensWithItsPictureAndStaysPutUntilClosed) {
  StartGame();
  OpenEntry(kGoods);
  ASSERT_TRUE(Picture(kGoods)->isVisible());
  EXPECT_EQ(Picture(kGoods)->getPosition(), engine::point(320.0f, 668.0f));
  EXPECT_EQ(CloseButton()->getPosition(), kEntryClose);
  EXPECT_EQ(Picture(kGoods)->getGlobalZOrder(), 350.0f);
  engine::Sprite* share = OnlyWithImage("FB.png");
  EXPECT_TRUE(share->isVisible());
  EXPECT_EQ(share->getPosition(), engine::point(320.0f, 336.0f));
  EXPECT_EQ(share->getGlobalZOrder(), 352.0f);  // over the picture, under the close button
  EXPECT_FALSE(Backdrop()->isVisible());
  EXPECT_EQ(EffectPlays("SYS_001.mp3"), 2);

  TapBook({320.0f, 1000.0f});  // a touch beside the close button moves nothing
  EXPECT_EQ(Picture(kGoods)->getPosition(), engine::point(320.0f, 668.0f));
  EXPECT_TRUE(PageOpen());
}

// Every entry opens with its own large picture. A 400-high letter rests at y 500 with
// its close button at 200.
TEST_F(ZukanDataTest, EveryEntryOpensWithItsOwnPicture) {
  StartGame();
  for (int id = 0; id < 60; ++id) game().OnCollection(id);
  OpenBook();
  for (int id = 0; id < 60; ++id) {
    if (id % 12 == 0) ShowPage(id / 12 + 1);
    TapBook(CollectedSlot(id));
    EXPECT_TRUE(ImageShown(EntryPicture(id))) << "entry " << id << " shows no " << EntryPicture(id);
    TapBook(id < kFirstLetter ? kEntryClose : engine::point(320.0f, 200.0f));
    if (id == kLastLetter) continue;  // closing it shows the complete screen first
    ASSERT_FALSE(PageOpen()) << id;
    EXPECT_FALSE(Backdrop()->isVisible()) << id;
  }
}

struct CloseCase {
  const char* name;
  int updatesBeforeLift;  // the press reaches the page at the first
  bool slides;            // the finger moves instead of lifting
  int closedAfter;        // updates after the lift or the move until the page is closed
};

class ZukanDataCloseTest : public ZukanDataTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ZukanDataCloseTest, TheCloseButtonClosesAtTheNextMoveOrEnd) {
  const CloseCase& c = GetParam();
  StartGame();
  OpenEntry(kGoods);
  game().OnIsNewTouch();
  engine().audio().clear();
  engine().touchBegan(kEntryClose);
  engine().runFrames(c.updatesBeforeLift);
  if (c.updatesBeforeLift > 0) {
    EXPECT_EQ(EffectPlays("SYS_002.mp3"), 1);  // pressed: the page waits for the move or the lift
    EXPECT_TRUE(PageOpen());
  }
  if (c.slides) {
    engine().touchMoved(kEntryClose + engine::point(0.0f, 5.0f));
  } else {
    engine().touchEnded(kEntryClose);
  }
  if (c.closedAfter > 0) {
    engine().runFrames(c.closedAfter - 1);
    EXPECT_TRUE(PageOpen());
    EXPECT_TRUE(Picture(kGoods)->isVisible());
    engine().runFrames(1);
  }
  EXPECT_EQ(EffectPlays("SYS_002.mp3"), 1);
  EXPECT_FALSE(game().GetIsNewTouch());
  EXPECT_FALSE(PageOpen());
  EXPECT_FALSE(Picture(kGoods)->isVisible());
  if (c.slides) engine().touchEnded(kEntryClose);
  engine().runFrames(1);  // the share button follows the picture at the next update
  EXPECT_FALSE(ImageShown("FB.png"));
  EXPECT_EQ(EffectPlays("SYS_002.mp3"), 1);
  const std::vector<engine::Sprite*> glows = CloseGlows();
  ASSERT_EQ(glows.size(), 1u);  // the press glows over the button and fades away
  EXPECT_EQ(glows[0]->getPosition(), kEntryClose);
  engine().runFrames(18);
  EXPECT_TRUE(CloseGlows().empty());
}

INSTANTIATE_TEST_SUITE_P(Gestures, ZukanDataCloseTest,
                         ::testing::Values(CloseCase{"LiftAfterTheDeliveredPress", 3, false, 0},
                                           CloseCase{"Slide", 1, true, 0},
                                           // The book delivers the press at the first update
                                           // and its end nine updates later.
                                           CloseCase{"QuickTap", 0, false, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// The close button (200 x 100) answers within 140 x 50 of its centre, edges included.
struct CloseEdgeCase {
  const char* name;
  engine::point at;
  bool closes;
};

class ZukanCloseEdgeTest : public ZukanDataTest,
                           public ::testing::WithParamInterface<CloseEdgeCase> {};

TEST_P(ZukanCloseEdgeTest, TheCloseButtonAnswersWithinItsRectangle) {
  StartGame();
  OpenEntry(kGoods);
  engine().audio().clear();
  TapBook(GetParam().at);
  EXPECT_EQ(EffectPlays("SYS_002.mp3"), GetParam().closes ? 1 : 0);
  EXPECT_EQ(PageOpen(), !GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(Edges, ZukanCloseEdgeTest,
                         ::testing::Values(CloseEdgeCase{"RightEdge", {390.0f, 415.0f}, true},
                                           CloseEdgeCase{"RightOfIt", {390.5f, 415.0f}, false},
                                           CloseEdgeCase{"TopEdge", {320.0f, 440.0f}, true},
                                           CloseEdgeCase{"AboveIt", {320.0f, 440.5f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScrollCase {
  const char* name;
  int id;
  float height;
  float openY;
  float dragDy;
  float scrolledY;
};

class ZukanLetterScrollTest : public ZukanDataTest,
                              public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ZukanLetterScrollTest, ALetterScrollsWithinItsRange) {
  const ScrollCase& c = GetParam();
  RegisterImage(EntryPicture(c.id), {400.0f, c.height});
  StartGame();
  OpenEntry(c.id, 1);
  engine::Sprite* letter = Picture(c.id);
  EXPECT_EQ(EffectPlays("SYS_008.mp3"), 1);
  EXPECT_EQ(letter->getPositionY(), c.openY);  // from the first update on
  engine().runFrames(11);
  EXPECT_EQ(letter->getPositionY(), c.openY);
  EXPECT_TRUE(Backdrop()->isVisible());
  EXPECT_EQ(Backdrop()->getPosition(), kScreenCentre);
  EXPECT_EQ(Backdrop()->getScale(), 50.0f);
  EXPECT_EQ(Backdrop()->getGlobalZOrder(), 349.0f);  // right behind the letter
  EXPECT_FALSE(ImageShown("FB.png"));
  const engine::point start{320.0f, 700.0f};
  engine().touchBegan(start);
  engine().runFrames(1);
  engine().touchMoved(start + engine::point(0.0f, c.dragDy));
  EXPECT_EQ(letter->getPositionY(), c.scrolledY);
  const float half = static_cast<float>(static_cast<int>(c.height) / 2);
  EXPECT_EQ(CloseButton()->getPositionY(), c.scrolledY - half - 100.0f);
  engine().touchEnded(start + engine::point(0.0f, c.dragDy));
  engine().runFrames(12);
  EXPECT_EQ(letter->getPositionY(), c.scrolledY);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, ZukanLetterScrollTest,
    ::testing::Values(
        ScrollCase{"TallUp", kFirstLetter, 1000.0f, 636.0f, 100.0f, 736.0f},
        ScrollCase{"TallUpToTheBottomEdgeAt300", kFirstLetter, 1000.0f, 636.0f, 500.0f, 800.0f},
        ScrollCase{"TallDownStopsAtTheTop", kFirstLetter, 1000.0f, 636.0f, -300.0f, 636.0f},
        ScrollCase{"ShortRestsDraggedUp", kFirstLetter, 600.0f, 600.0f, 200.0f, 600.0f},
        ScrollCase{"ShortRestsDraggedDown", kFirstLetter, 600.0f, 600.0f, -200.0f, 600.0f},
        // The half height is a whole number: 1001 counts as 500.
        ScrollCase{"OddHeight", kFirstLetter, 1001.0f, 636.0f, 100.0f, 736.0f},
        // Its ending armed, the last letter scrolls the same.
        ScrollCase{"LastLetter", kLastLetter, 1000.0f, 636.0f, 100.0f, 736.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZukanDataTest, TheLastLetterShowsTheCompleteScreenBeforeItClosesEveryTime) {
  RegisterImage(EntryPicture(kLastLetter), {400.0f, 1000.0f});
  const engine::point close{320.0f, 36.0f};  // under the letter at 636
  StartGame();
  game().OnCollection(kGoods);
  OpenEntry(kLastLetter);
  for (int reading = 0; reading < 2; ++reading) {
    engine().audio().clear();
    TapBook(close);
    EXPECT_EQ(EffectPlays("SYS_009.mp3"), 1) << reading;
    EXPECT_EQ(CloseGlows().size(), 1u);
    EXPECT_TRUE(Complete()->isVisible());
    EXPECT_EQ(Complete()->getPosition(), kScreenCentre);
    EXPECT_EQ(Complete()->getGlobalZOrder(), 350.0f);
    EXPECT_TRUE(Backdrop()->isVisible());
    EXPECT_FALSE(Picture(kLastLetter)->isVisible());
    EXPECT_TRUE(PageOpen());

    TapBook(close);
    EXPECT_EQ(EffectPlays("SYS_002.mp3"), 1);
    EXPECT_EQ(CloseGlows().size(), 1u);  // the first press's has faded
    EXPECT_FALSE(Complete()->isVisible());
    EXPECT_FALSE(Backdrop()->isVisible());
    EXPECT_FALSE(CloseButton()->isVisible());
    EXPECT_FALSE(PageOpen());
    EXPECT_FALSE(gameMainPtr == nullptr);

    if (reading == 1) break;
    TapBook(CollectedSlot(kLastLetter));  // read it again
    EXPECT_TRUE(Picture(kLastLetter)->isVisible());
  }
  // The ending is over: the next entry closes at its first press.
  ShowPage(1);
  TapBook(CollectedSlot(kGoods));
  engine().audio().clear();
  TapBook(kEntryClose);
  EXPECT_EQ(EffectPlays("SYS_002.mp3"), 1);
  EXPECT_EQ(EffectPlays("SYS_009.mp3"), 0);
  EXPECT_FALSE(Complete()->isVisible());
  EXPECT_FALSE(PageOpen());
}

// The page's shares: with a captured screen the text, the store link and the image go to
// WeChat or Weibo and the image is removed after; without one the text and link alone go
// through LINE. The store page is a build setting, so the link is empty or that page.
struct ShareCase {
  const char* name;
  bool weibo;
  bool captured;
  std::vector<std::string> hostCalls;
};

class ZukanShareTest : public ZukanDataTest, public ::testing::WithParamInterface<ShareCase> {
 protected:
  ZukanShareTest() {
    auto registry = std::make_unique<engine::JavaRegistry>();
    constexpr const char* kTextUrl = "(Ljava/lang/String;Ljava/lang/String;)V";
    constexpr const char* kTextUrlImage =
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    for (const auto& [name, signature] :
         {std::pair{"execLine", kTextUrl}, std::pair{"execWechatWithImage", kTextUrlImage},
          std::pair{"execWeiboWithImage", kTextUrlImage},
          std::pair{"removeFile", "(Ljava/lang/String;)V"}}) {
      registry->registerStaticMethod(
          "morvo/tilvaneck/UtilImpl", name, signature,
          [this, name = std::string(name)](const std::vector<engine::JavaValue>& args) {
            calls.push_back(name);
            for (const engine::JavaValue& arg : args)
              this->args.push_back(std::get<std::string>(arg));
            return engine::JavaValue{};
          });
    }
    engine::java::setBackend(std::move(registry));
  }
  ~ZukanShareTest() override { engine::java::setBackend(nullptr); }

  std::vector<std::string> calls;
  std::vector<std::string> args;  // of every call, in order
};

TEST_P(ZukanShareTest, ASharePostsTheTextAndLinkWithOrWithoutTheCapture) {
  const ShareCase& c = GetParam();
  StartGame();
  CZukanData page(gameMainPtr, nullptr);
  const std::string capture = "/data/capture.png";
  if (c.weibo) {
    page.afterCapturedWeibo(c.captured, capture);
  } else {
    page.afterCapturedWeChat(c.captured, capture);
  }
  EXPECT_EQ(calls, c.hostCalls);
  ASSERT_EQ(args.size(), c.captured ? 4u : 2u);
  EXPECT_EQ(args[0],
            "#Quendrasil\n"
            "一个能够回味儿时的感觉，让人不禁眼角湿润的养成游戏。(Android)");
  const std::string& link = args[1];
  if (!link.empty()) {
    EXPECT_EQ(link.rfind("https://", 0), 0u) << link;
    EXPECT_NE(link.find("/store/apps/details?id="), std::string::npos) << link;
  }
  if (c.captured) {
    EXPECT_EQ(args[2], capture);
    EXPECT_EQ(args[3], capture);  // removed once shared
  }
}

INSTANTIATE_TEST_SUITE_P(
    Networks, ZukanShareTest,
    ::testing::Values(
        ShareCase{"WeChatCaptured", false, true, {"execWechatWithImage", "removeFile"}},
        ShareCase{"WeiboCaptured", true, true, {"execWeiboWithImage", "removeFile"}},
        ShareCase{"WeChatWithoutCapture", false, false, {"execLine"}},
        ShareCase{"WeiboWithoutCapture", true, false, {"execLine"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
