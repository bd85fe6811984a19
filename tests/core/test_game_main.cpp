#include "core/CGameMain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/Common.h"
#include "porting/KivESCLayer.h"
#include "porting/Kivmanager.h"
#include "support/game_fixture.h"
#include "support/host_recorder.h"

namespace {

constexpr float kOpeningZ = 400.0f;
constexpr const char* kOpeningImages[] = {"UI_BG_25_opening.png", "UI_BG_22_tutorial01.png",
                                          "UI_BG_23_tutorial02.png", "UI_BG_24_tutorial03.png"};
constexpr const char* kPageTurnSound = "SYS_011.mp3";
constexpr int kSettleFrames = 150;  // enough for a page to ease into place
constexpr engine::point kOkashiIcon{190.0f, 170.0f};
constexpr engine::point kOmotyaIcon{320.0f, 170.0f};
constexpr engine::point kOptionIcon{580.0f, 850.0f};
constexpr engine::point kUraguchiButton{110.0f, 930.0f};
constexpr engine::point kShoumenButton{-530.0f, 930.0f};  // off screen left at the shop front
constexpr engine::point kEmptyFloor{320.0f, 620.0f};

class GameMainTest : public GameTest {
 protected:
  GameMainTest() {
    Kivmanager::ResetForTests();  // an earlier scene may have left the exit layer flagged
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const char* frame : {"UI_Icon_01_okashi.png", "UI_button_08_config.png",
                              "UI_button_06_uraguchi.png", "UI_button_07_shoumen.png"}) {
      frames->registerFrame(frame, {100, 100});
    }
    for (const char* image : kOpeningImages) {
      engine::TextureCache::getInstance()->registerImageSize(image, {640, 1136});
    }
  }

  void Store(const char* key, int value) {
    engine::UserDefault::getInstance()->setIntegerForKey(key, value);
  }
  void RunGame() {
    engine::Director::getInstance()->runWithScene(CGameMain::createScene());
    engine().runFrames(1);
    ASSERT_NE(gameMainPtr, nullptr);
  }
  // The opening images, told from other pictures of their depth by their files.
  std::vector<engine::Node*> OpeningSprites() const {
    std::vector<engine::Node*> found;
    for (engine::Node* child : gameMainPtr->getChildren()) {
      const auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (!sprite || !sprite->getTexture() || child->getGlobalZOrder() != kOpeningZ) continue;
      const std::string& path = sprite->getTexture()->getPath();
      if (std::any_of(std::begin(kOpeningImages), std::end(kOpeningImages),
                      [&path](const char* file) { return path.find(file) != std::string::npos; }))
        found.push_back(child);
    }
    return found;
  }
  // The page the opening has settled on, from where the opening image stands.
  int SettledPage() {
    engine().runFrames(kSettleFrames);
    const std::vector<engine::Node*> sprites = OpeningSprites();
    if (sprites.empty()) return 0;
    const int page = static_cast<int>(std::lround((960.0f - sprites[0]->getPositionX()) / 640.0f));
    // Page n puts the opening image at 960 - 640 n and the others 640 apart to its right.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      EXPECT_FLOAT_EQ(sprites[i]->getPositionX(), 960.0f - 640.0f * page + 640.0f * i) << i;
    }
    return page;
  }
  void Swipe(float fromX, float toX) {
    engine().touchBegan({fromX, 500.0f});
    engine().touchEnded({toX, 500.0f});
  }
  int EscLayers() const {
    return static_cast<int>(
        std::count_if(gameMainPtr->getChildren().begin(), gameMainPtr->getChildren().end(),
                      [](engine::Node* n) { return dynamic_cast<KivESCLayer*>(n) != nullptr; }));
  }

  // Collects the commands sent to the host in order, repeats included.
  HostRecorder host;
};

TEST_F(GameMainTest, FirstRunShowsTheOpeningImageCentredWithTheTutorialToItsRight) {
  RunGame();
  EXPECT_EQ(SettledPage(), 1);
  const std::vector<engine::Node*> sprites = OpeningSprites();
  ASSERT_EQ(sprites.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(sprites[i]->getPositionX(), 320.0f + 640.0f * i);
}

TEST_F(GameMainTest, RightSwipeOnTheFirstPageDoesNothing) {
  RunGame();
  engine().audio().clear();
  Swipe(300.0f, 330.0f);
  EXPECT_EQ(SettledPage(), 1);
  EXPECT_EQ(EffectPlays(kPageTurnSound), 0);
}

struct Gesture {
  const char* name;
  std::vector<float> xs;  // began, moves..., ended
  int pageAfter;          // starting from page 2
};

void PrintTo(const Gesture& c, std::ostream* os) {
  *os << c.name;
}

class OpeningGestureTest : public GameMainTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(OpeningGestureTest, PagesFromTheSecondPage) {
  RunGame();
  engine().tap({320.0f, 500.0f});
  ASSERT_EQ(SettledPage(), 2);
  engine().audio().clear();
  const std::vector<float>& xs = GetParam().xs;
  engine().touchBegan({xs.front(), 500.0f});
  for (std::size_t i = 1; i + 1 < xs.size(); ++i) engine().touchMoved({xs[i], 500.0f});
  engine().touchEnded({xs.back(), 500.0f});
  EXPECT_EQ(SettledPage(), GetParam().pageAfter);
  EXPECT_EQ(EffectPlays(kPageTurnSound), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, OpeningGestureTest,
    ::testing::Values(Gesture{"Tap", {300, 300}, 3}, Gesture{"RightBy21", {300, 321}, 1},
                      Gesture{"RightByExactly20", {300, 320}, 3},
                      Gesture{"LeftSwipe", {400, 100}, 3},
                      // the start follows a finger that never gets 20 units ahead of it
                      Gesture{"SlowDragRight", {300, 310, 320, 330, 340, 350, 360, 365}, 3},
                      Gesture{"DragThenSwipe", {300, 310, 340}, 1},
                      // a move of exactly 20 leaves the start where it was, to either side
                      Gesture{"MoveRightByExactly20", {300, 320, 321}, 1},
                      Gesture{"MoveLeftByExactly20", {300, 280, 301}, 3},
                      Gesture{"MoveLeftBy19", {300, 281, 302}, 1},
                      Gesture{"FarLeftDragThenBackRight", {300, 200, 230}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameMainTest, LeavingPageFourStoresHelpEndAndTheOpeningEnds) {
  engine::SpriteFrameCache::getInstance()->registerFrame("UI_button_01_back_off.png", {100, 100});
  RunGame();
  for (int i = 0; i < 3; ++i) engine().tap({320.0f, 500.0f});
  ASSERT_EQ(SettledPage(), 4);
  EXPECT_FALSE(engine().settings().data().count("helpEnd"));
  engine().tap({320.0f, 500.0f});
  EXPECT_EQ(engine().settings().data().at("helpEnd"), 1);  // flushed at once
  // A right swipe during the slide-out brings page 4 back.
  engine().runFrames(2);
  Swipe(300.0f, 400.0f);
  EXPECT_EQ(SettledPage(), 4);
  engine().tap({320.0f, 500.0f});
  engine().runFrames(2);
  engine().tap({320.0f, 500.0f});  // a tap during the slide-out keeps it going
  engine().runFrames(kSettleFrames);
  EXPECT_TRUE(OpeningSprites().empty());
  // The icons, frozen through the pages, run again: the back button slides in.
  engine::Node* back = ChildWithFrame(gameMainPtr, "UI_button_01_back_off.png");
  ASSERT_NE(back, nullptr);
  engine().tap(kOkashiIcon);
  engine().runFrames(1);
  EXPECT_EQ(back->getPositionX(), -290.0f);
}

TEST_F(GameMainTest, TheOpeningImageEasesInBySixtyUnitsAlongTheDepthOfTheCanvas) {
  RunGame();  // one frame from x = 960 toward 320: 60 x 640 / sqrt(640^2 + 568^2)
  const std::vector<engine::Node*> sprites = OpeningSprites();
  ASSERT_EQ(sprites.size(), 4u);
  EXPECT_NEAR(sprites[0]->getPositionX(), 960.0f - 44.8755f, 0.001f);
  EXPECT_FLOAT_EQ(sprites[0]->getPositionY(), 568.0f);
  // Near the end each step takes about a tenth of what is left: 0.557 short after 66 frames,
  // 0.498 after 67, which is under 0.5 and lands on the target.
  engine().runFrames(65);
  EXPECT_NEAR(sprites[0]->getPositionX(), 320.5568f, 0.001f);
  engine().runFrames(1);
  EXPECT_EQ(sprites[0]->getPositionX(), 320.0f);
}

TEST_F(GameMainTest, TheSlideOutEndsOnTheFrameTheLastImagePassesMinus300) {
  RunGame();
  for (int i = 0; i < 4; ++i) engine().tap({320.0f, 500.0f});  // on to the slide-out
  float lastX = 0.0f;
  for (int frame = 0; frame < 600; ++frame) {
    const std::vector<engine::Node*> sprites = OpeningSprites();
    if (sprites.empty()) break;
    ASSERT_EQ(sprites.size(), 4u);
    lastX = sprites[3]->getPositionX();
    ASSERT_GE(lastX, -300.0f);
    engine().runFrames(1);
  }
  EXPECT_TRUE(OpeningSprites().empty());
  // Easing toward -320, the last image steps about 2 units a frame as it passes -300.
  EXPECT_LT(lastX, -297.0f);
}

TEST_F(GameMainTest, AutosavesEverySecondShopFirstAlsoDuringTheOpening) {
  RunGame();
  // Sixty frame steps of 1/60 s add up to just under 1 s in single precision.
  engine().runFrames(59);
  EXPECT_FALSE(engine().settings().data().count("save"));
  engine().runFrames(1);
  const auto& data = engine().settings().data();
  ASSERT_TRUE(data.count("save"));
  EXPECT_EQ(data.at("money"), 500);
  EXPECT_EQ(data.at("okashiLV"), 1);
  const auto& writes = engine().settings().writes();
  const auto first = [&](const char* key) {
    return std::find_if(writes.begin(), writes.end(),
                        [&](const auto& w) { return w.first == key; });
  };
  // The shop, then the options, then the game state.
  EXPECT_LT(first("money"), first("onBGM"));
  EXPECT_LT(first("onBGM"), first("saveTime"));
  EXPECT_LT(first("saveTime"), first("save"));
  EXPECT_TRUE(game().GetIsGameMain());

  // The timer starts again from 0: the next save comes a second later, not sooner.
  const int saves = engine().settings().flushCount();
  engine().runFrames(60);
  EXPECT_EQ(engine().settings().flushCount(), saves);
  engine().runFrames(1);
  EXPECT_EQ(engine().settings().flushCount(), saves + 1);
  // Frames that add up to exactly 1 s save on the frame that reaches it.
  engine().runFrames(1, 0.5f);
  EXPECT_EQ(engine().settings().flushCount(), saves + 1);
  engine().runFrames(1, 0.5f);
  EXPECT_EQ(engine().settings().flushCount(), saves + 2);
}

TEST_F(GameMainTest, StoredEffectsOffSurvivesTheSoundWarmUp) {
  // With "save" present, the two sound options below are taken from the store; the start-up must
  // not leave the effects volume raised.
  Store("save", 1);
  engine::UserDefault::getInstance()->setBoolForKey("onBGM", true);
  engine::UserDefault::getInstance()->setBoolForKey("onSE", false);
  RunGame();
  EXPECT_FLOAT_EQ(engine::AudioPlayer::getInstance()->getEffectsVolume(), 0.0f);
  EXPECT_FLOAT_EQ(engine::AudioPlayer::getInstance()->getBackgroundMusicVolume(), bgmVolume);
}

struct GateCase {
  const char* name;
  engine::point at;
  bool iconsAccept;
  bool canTouchAfter;
  bool canOpenOptionAfter;
};

void PrintTo(const GateCase& c, std::ostream* os) {
  *os << c.name;
}

class TouchGateTest : public GameMainTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(TouchGateTest, TouchBeganSetsTheGatesThroughTheDispatcher) {
  Store("helpEnd", 1);
  RunGame();
  const GateCase& c = GetParam();
  if (!c.iconsAccept) game().OffIconCanTouch();
  // The finger stays down, so the gates are read as the press leaves them, with no release to
  // change them.
  engine().touchBegan(c.at);
  EXPECT_EQ(game().GetCanTouch(), c.canTouchAfter);
  EXPECT_EQ(game().CanOpenOption(), c.canOpenOptionAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, TouchGateTest,
    ::testing::Values(GateCase{"WindowIcon", kOkashiIcon, true, false, false},
                      GateCase{"WindowIconWhileIconsLocked", kOkashiIcon, false, true, true},
                      // world taps are locked, the other windows are left to the icon
                      GateCase{"OptionsIcon", kOptionIcon, true, false, true},
                      GateCase{"BackDoorButton", kUraguchiButton, true, true, true},
                      GateCase{"FrontButton", kShoumenButton, true, true, true},
                      GateCase{"Nothing", kEmptyFloor, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameMainTest, ExitLayerInFrontTakesTheTouchBeforeTheScene) {
  Store("helpEnd", 1);
  RunGame();
  engine().pressBack();
  engine().runFrames(1);
  // The same press closes both gates in the WindowIcon case; here they stay open because the exit
  // layer swallows it.
  engine().touchBegan(kOkashiIcon);
  EXPECT_TRUE(game().GetCanTouch());
  EXPECT_TRUE(game().CanOpenOption());
}

TEST_F(GameMainTest, BackKeyOpensOneExitLayer) {
  Store("helpEnd", 1);
  RunGame();
  engine().pressBack();
  engine().pressBack();
  engine().runFrames(1);
  EXPECT_EQ(EscLayers(), 1);
  for (engine::Node* child : gameMainPtr->getChildren()) {
    if (dynamic_cast<KivESCLayer*>(child)) {
      EXPECT_EQ(child->getGlobalZOrder(), 1001.0f);
    }
  }
  EXPECT_TRUE(Kivmanager::getInstance()->isEscLayerShown);
  EXPECT_TRUE(host.commands.empty());
}

TEST_F(GameMainTest, BackKeySendsQuitEachTimeOnceTheHostHasTheKey) {
  Store("helpEnd", 1);
  RunGame();
  Kivmanager::getInstance()->useEscLayer = false;
  // Only the Back key answers.
  engine::Director::getInstance()->getEventDispatcher()->dispatchKeyReleased(
      engine::KeyCode::KEY_MENU);
  engine().pressBack();
  engine().pressBack();
  EXPECT_EQ(EscLayers(), 0);
  EXPECT_EQ(host.commands, (std::vector<std::string>{"Quit", "Quit"}));
}

TEST_F(GameMainTest, AFingerMovedOntoAWebTapsIt) {
  Store("save", 1);
  Store("helpEnd", 1);
  engine::UserDefault::getInstance()->setBoolForKey("isSpiderTrash1", true);
  engine::SpriteFrameCache::getInstance()->registerFrame("UI_Icon_13_spider_net_left.png",
                                                         {100, 100});
  RunGame();
  engine().touchBegan(kEmptyFloor);
  engine().touchMoved({90.0f, 885.0f});  // the first web's place
  gameMainPtr->Save();
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("isSpiderTrash1"));
}

TEST_F(GameMainTest, AnotherWindowIconSlidesTheBackButtonInAgain) {
  Store("helpEnd", 1);
  auto* frames = engine::SpriteFrameCache::getInstance();
  for (const char* frame : {"UI_button_01_back_off.png", "UI_Icon_02_omocha.png"}) {
    frames->registerFrame(frame, {100, 100});
  }
  RunGame();
  engine::Node* back = ChildWithFrame(gameMainPtr, "UI_button_01_back_off.png");
  ASSERT_NE(back, nullptr);
  engine().tap(kOkashiIcon);
  engine().runFrames(60);
  ASSERT_EQ(back->getPositionX(), 89.0f);  // at rest
  engine().tap(kOkashiIcon);               // the icon of the open window closes nothing
  EXPECT_EQ(back->getPositionX(), 89.0f);
  engine().tap(kOmotyaIcon);
  EXPECT_EQ(back->getPositionX(), -300.0f);  // reset to its hidden place
  engine().runFrames(1);
  EXPECT_EQ(back->getPositionX(), -290.0f);  // and its first step of 10 again
}

TEST_F(GameMainTest, TheMoneyCounterShowsTheMoneyFromTheFirstFrame) {
  const char* digits[] = {"UI_Others_17_0.png", "UI_Others_18_1.png", "UI_Others_19_2.png",
                          "UI_Others_20_3.png", "UI_Others_21_4.png", "UI_Others_22_5.png",
                          "UI_Others_23_6.png", "UI_Others_24_7.png", "UI_Others_25_8.png",
                          "UI_Others_26_9.png"};
  auto* frames = engine::SpriteFrameCache::getInstance();
  for (const char* digit : digits) frames->registerFrame(digit, {20, 30});
  Store("save", 1);
  Store("helpEnd", 1);
  Store("money", 1234);
  RunGame();
  // The shown digits, left to right.
  const auto shown = [&] {
    std::vector<std::pair<float, int>> places;
    for (engine::Node* child : gameMainPtr->getChildren()) {
      const auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (!sprite || !sprite->isVisible()) continue;
      for (int d = 0; d < 10; ++d) {
        if (sprite->getSpriteFrame() == frames->getSpriteFrameByName(digits[d]))
          places.emplace_back(sprite->getPositionX(), d);
      }
    }
    std::sort(places.begin(), places.end());
    std::string number;
    for (const auto& place : places) number += static_cast<char>('0' + place.second);
    return number;
  };
  EXPECT_EQ(shown(), "1234");
}

TEST_F(GameMainTest, OnlyItsOwnSceneClearsTheGlobalPointer) {
  Store("helpEnd", 1);
  CGameMain* first = CGameMain::create();
  first->retain();
  CGameMain* second = CGameMain::create();
  second->retain();
  // The pool still holds a reference from each create(); with those gone, each release() below
  // destroys its scene at once.
  engine::AutoreleasePool::instance().clear();  // only the test holds them now
  ASSERT_EQ(gameMainPtr, second);
  first->release();
  // The pointer names the second scene by now, so the end of the first must not clear it.
  EXPECT_EQ(gameMainPtr, second);
  second->release();
  EXPECT_EQ(gameMainPtr, nullptr);
  engine().tap(kOkashiIcon);  // neither scene's listener is left behind
}

// One scripted draw of the voice choice: an int draw of [low, high] and the value it gives.
struct VoiceDraw {
  int low;
  int high;
  int value;
};

struct VoiceCase {
  const char* name;
  bool shopFront;
  int kidsInShop;
  int kidsOnStreet;
  std::vector<VoiceDraw> draws;
  const char* voice;
};

void PrintTo(const VoiceCase& c, std::ostream* os) {
  *os << c.name;
}

class AmbientVoiceTest : public GameMainTest, public ::testing::WithParamInterface<VoiceCase> {
 protected:
  // The ambient voices, told from the other effects by their files.
  std::vector<std::string> VoicesPlayed() {
    std::vector<std::string> voices;
    for (const auto& call : engine().audio().callsOf("playEffect")) {
      if (call.path.find("SE_0") != std::string::npos) voices.push_back(call.path);
    }
    return voices;
  }
};

TEST_P(AmbientVoiceTest, ChoosesOneVoiceFromTheDraws) {
  Store("helpEnd", 1);
  RunGame();
  const VoiceCase& c = GetParam();
  if (!c.shopFront) game().OffShopFocus();
  game().AddGakiShopNumNow(0, c.kidsInShop);
  game().AddGakiNumNow(c.kidsInShop + c.kidsOnStreet);
  engine().runSeconds(29.8f);
  engine().audio().clear();
  random().ClearScript();
  for (const VoiceDraw& d : c.draws) random().PushInt(d.value);
  std::vector<std::string> voices;
  for (int frame = 0; frame < 30 && voices.empty(); ++frame) {
    random().TakeRecordedDraws();
    random().StartRecording();
    engine().runFrames(1);
    voices = VoicesPlayed();
  }
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_NE(voices[0].find(c.voice), std::string::npos) << voices[0];
  EXPECT_EQ(random().ScriptedIntsLeft(), 0u);
  std::vector<CRandom::Draw> forms;
  for (const VoiceDraw& d : c.draws) forms.push_back({false, double(d.low), double(d.high)});
  EXPECT_EQ(random().TakeRecordedDraws(), forms);
}

TEST_F(AmbientVoiceTest, AVoiceComesEveryThirtySeconds) {
  Store("helpEnd", 1);
  RunGame();  // frame 1
  std::vector<int> voiceFrames;
  for (int frame = 2; frame <= 3 * 1800 + 5; ++frame) {
    engine().audio().clear();
    engine().runFrames(1);
    if (!VoicesPlayed().empty()) voiceFrames.push_back(frame);
  }
  // The timer counts 30 s of frame time down from set-up and is checked before each step.
  ASSERT_EQ(voiceFrames.size(), 3u);
  EXPECT_GE(voiceFrames[0], 1800);
  EXPECT_LE(voiceFrames[0], 1802);
  for (std::size_t i = 1; i < voiceFrames.size(); ++i) {
    EXPECT_GE(voiceFrames[i] - voiceFrames[i - 1], 1800);
    EXPECT_LE(voiceFrames[i] - voiceFrames[i - 1], 1802);
  }
}

// 60 of 101 draws of the second draw lead to the crowd test.
INSTANTIATE_TEST_SUITE_P(
    Choices, AmbientVoiceTest,
    ::testing::Values(
        VoiceCase{"FrontChoice0", true, 0, 0, {{0, 3, 0}, {0, 100, 100}}, "SE_006.mp3"},
        VoiceCase{"FrontChoice1", true, 0, 0, {{0, 3, 1}, {0, 100, 60}}, "SE_010.mp3"},
        VoiceCase{"FrontChoice2", true, 0, 0, {{0, 3, 2}, {0, 100, 100}}, "SE_001.mp3"},
        VoiceCase{"FrontCrowd", true, 16, 0, {{0, 3, 0}, {0, 100, 59}}, "SE_007.mp3"},
        VoiceCase{"FrontFifteenIsNoCrowd",
                  true,
                  15,
                  0,
                  {{0, 3, 3}, {0, 100, 100}, {0, 2, 1}},
                  "SE_010.mp3"},
        VoiceCase{"StreetVoice", false, 0, 0, {{0, 7, 4}, {0, 100, 100}}, "SE_002.mp3"},
        VoiceCase{"StreetVoiceLast", false, 0, 0, {{0, 7, 7}, {0, 100, 100}}, "SE_005.mp3"},
        VoiceCase{"StreetCrowd", false, 16, 16, {{0, 7, 5}, {0, 100, 0}}, "SE_007.mp3"},
        VoiceCase{
            "StreetNoCrowd", false, 16, 15, {{0, 7, 5}, {0, 100, 0}, {0, 2, 2}}, "SE_001.mp3"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
