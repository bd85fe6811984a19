/*
 * Drives the real game scene with frames, touches and the Back key, and checks the opening pages,
 * autosave, touch gates, exit layer and ambient voices. Stored settings go in before RunGame,
 * which builds the scene and runs one frame. Tests of touches, keys and voices store "helpEnd" as
 * 1, the mark written when the last opening page is left. Results are read from the scene's
 * children, the game manager, recorded sounds and settings, and the commands sent to the host.
 */
#include "core/CGameMain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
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
constexpr int kSettleFrames = 150;  // enough for a page to ease into place
constexpr engine::point kOkashiIcon{190.0f, 170.0f};
constexpr engine::point kUraguchiButton{110.0f, 930.0f};
constexpr engine::point kEmptyFloor{320.0f, 620.0f};

class GameMainTest : public GameTest {
 protected:
  GameMainTest() {
    Kivmanager::ResetForTests();  // an earlier scene may have left the exit layer flagged
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const char* frame : {"UI_Icon_01_okashi.png", "UI_button_06_uraguchi.png"}) {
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
    // A failed ASSERT returns from this helper alone; the test itself goes on.
    ASSERT_NE(gameMainPtr, nullptr);
  }
  // The opening images, told from other pictures of their depth by their files.
  std::vector<engine::Node*> OpeningSprites() const {
    // The order of the scene's children is kept, as SettledPage and the first-run test take
    // element 0 for the opening image.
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
    // Pages are 640 wide and page 1 is centred at 320: (960 - 320) / 640 = 1. At -320 the result
    // is 2, at -1600 it is 4. With the sprites gone the function returns 0.
    return static_cast<int>(std::lround((960.0f - sprites[0]->getPositionX()) / 640.0f));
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
  // Sounds played while the scene started are dropped, so the count below belongs to the swipe.
  engine().audio().clear();
  // 30 units to the right is enough for a swipe, as the gesture table shows, but page 1 has no
  // page before it: the page stays and its sound is not played.
  Swipe(300.0f, 330.0f);
  EXPECT_EQ(SettledPage(), 1);
  EXPECT_EQ(EffectPlays(sound[20]), 0);
}

struct Gesture {
  const char* name;
  std::vector<float> xs;  // began, moves..., ended
  int pageAfter;          // starting from page 2
};

class OpeningGestureTest : public GameMainTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(OpeningGestureTest, PagesFromTheSecondPage) {
  RunGame();
  // A tap turns to page 2, the first page from which a gesture can lead either way.
  engine().tap({320.0f, 500.0f});
  ASSERT_EQ(SettledPage(), 2);
  engine().audio().clear();
  const std::vector<float>& xs = GetParam().xs;
  engine().touchBegan({xs.front(), 500.0f});
  // The first and last entries are the press and the release; a gesture with two entries sends no
  // moves.
  for (std::size_t i = 1; i + 1 < xs.size(); ++i) engine().touchMoved({xs[i], 500.0f});
  engine().touchEnded({xs.back(), 500.0f});
  EXPECT_EQ(SettledPage(), GetParam().pageAfter);
  EXPECT_EQ(EffectPlays(sound[20]), 1);
}

// Going back takes more than 20 units to the right: 300 to 325 does it, while 300 to 320 counts as
// a tap and pages on. Small moves carry the start along. In SlowDragRight it has reached 360, so
// the release at 365 is just 5 ahead. In DragThenSwipe it has reached 310, so 340 is 30 ahead and
// pages back.
INSTANTIATE_TEST_SUITE_P(
    Gestures, OpeningGestureTest,
    ::testing::Values(Gesture{"Tap", {300, 300}, 3}, Gesture{"RightSwipe", {300, 325}, 1},
                      Gesture{"RightByExactly20", {300, 320}, 3},
                      Gesture{"LeftSwipe", {400, 100}, 3},
                      // the start follows a finger that never gets 20 units ahead of it
                      Gesture{"SlowDragRight", {300, 310, 320, 330, 340, 350, 360, 365}, 3},
                      Gesture{"DragThenSwipe", {300, 310, 340}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameMainTest, LeavingPageFourStoresHelpEndAndTheOpeningEnds) {
  RunGame();
  // Three taps lead from page 1 to page 4; they need no settling in between.
  for (int i = 0; i < 3; ++i) engine().tap({320.0f, 500.0f});
  ASSERT_EQ(SettledPage(), 4);
  EXPECT_FALSE(engine().settings().data().count("helpEnd"));
  engine().tap({320.0f, 500.0f});
  EXPECT_EQ(engine().settings().data().at("helpEnd"), 1);  // flushed at once
  // A right swipe during the slide-out brings page 4 back.
  engine().runFrames(2);
  Swipe(300.0f, 400.0f);
  EXPECT_EQ(SettledPage(), 4);
  // The right swipe cancelled the first leaving, so page 4 has to be left again, this time with
  // enough frames for the slide to finish.
  engine().tap({320.0f, 500.0f});
  engine().runFrames(kSettleFrames);
  EXPECT_TRUE(OpeningSprites().empty());
}

TEST_F(GameMainTest, AutosavesEverySecondShopFirstAlsoDuringTheOpening) {
  RunGame();
  // With the frame from RunGame this makes 56, still short of the one-second save; the 10 frames
  // below go past it.
  engine().runFrames(55);
  EXPECT_FALSE(engine().settings().data().count("save"));
  engine().runFrames(10);
  const auto& data = engine().settings().data();
  ASSERT_TRUE(data.count("save"));
  EXPECT_EQ(data.at("money"), 500);
  EXPECT_EQ(data.at("okashiLV"), 1);
  const auto& writes = engine().settings().writes();
  const auto first = [&](const char* key) {
    return std::find_if(writes.begin(), writes.end(),
                        [&](const auto& w) { return w.first == key; });
  };
  // "save" is written after the shop's money and the save time, so a store that holds it already
  // holds those values. Its presence in the data was asserted above, which keeps the last
  // comparison from passing on a missing key.
  EXPECT_LT(first("money"), first("saveTime"));
  EXPECT_LT(first("saveTime"), first("save"));
  EXPECT_TRUE(game().GetIsGameMain());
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

// Pressing a window icon closes both gates, but only while icons accept touches. With icons
// locked, on the move button and on the empty floor, both stay open.
INSTANTIATE_TEST_SUITE_P(
    Gates, TouchGateTest,
    ::testing::Values(GateCase{"WindowIcon", kOkashiIcon, true, false, false},
                      GateCase{"WindowIconWhileIconsLocked", kOkashiIcon, false, true, true},
                      GateCase{"MoveButton", kUraguchiButton, true, true, true},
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
  // No frame runs between the two presses, so the second must be turned down before the first
  // layer has had a frame of its own.
  engine().pressBack();
  engine().runFrames(1);
  EXPECT_EQ(EscLayers(), 1);
  EXPECT_TRUE(Kivmanager::getInstance()->isEscLayerShown);
  EXPECT_TRUE(host.commands.empty());
}

TEST_F(GameMainTest, BackKeySendsQuitEachTimeOnceTheHostHasTheKey) {
  Store("helpEnd", 1);
  RunGame();
  // The same change JavaCallBack makes for code 99.
  Kivmanager::getInstance()->useEscLayer = false;
  engine().pressBack();
  engine().pressBack();
  EXPECT_EQ(EscLayers(), 0);
  EXPECT_EQ(host.commands, (std::vector<std::string>{"Quit", "Quit"}));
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

// The draws are the random numbers handed out in order, and soundEntry is the index in sound of
// the voice they must lead to.
struct VoiceCase {
  const char* name;
  bool shopFront;
  int kidsInShop;
  int kidsOnStreet;
  std::vector<int> draws;
  int soundEntry;
};

class AmbientVoiceTest : public GameMainTest, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(AmbientVoiceTest, ChoosesOneVoiceFromTheDraws) {
  Store("helpEnd", 1);
  RunGame();
  const VoiceCase& c = GetParam();
  if (!c.shopFront) game().OffShopFocus();
  game().AddGakiShopNumNow(0, c.kidsInShop);
  // The second counter takes the total, so the kids on the street are this total less those in the
  // shop.
  game().AddGakiNumNow(c.kidsInShop + c.kidsOnStreet);
  // Stops just short of the voice due at about 30 s. The script is filled only then, so draws made
  // earlier by the running game cannot use up its numbers.
  engine().runSeconds(29.8f);
  engine().audio().clear();
  random().ClearScript();
  for (int v : c.draws) random().PushInt(v);
  std::vector<std::string> voices;
  // Up to 30 frames cross the due moment, and the loop ends at the first frame with a voice, so
  // recorded calls are not collected twice.
  for (int frame = 0; frame < 30 && voices.empty(); ++frame) {
    engine().runFrames(1);
    for (const auto& call : engine().audio().callsOf("playEffect")) {
      if (call.path.find("SE_0") != std::string::npos) voices.push_back(call.path);
    }
  }
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_NE(voices[0].find(sound[c.soundEntry]), std::string::npos) << voices[0];
  // An empty script shows that the choice took as many draws as the case lists, no fewer.
  EXPECT_EQ(random().ScriptedIntsLeft(), 0u);
}

// With 16 kids a second draw of 59 gives the crowd voice, entry 8; a 60 leaves the first choice
// standing. Fifteen are no crowd: a third number is then drawn and picks the voice, so {3, 100, 1}
// ends at entry 1, as FrontChoice1 does. In the street view the kids outside decide: 16 in the
// shop and 15 outside are no crowd, and the third number 2 gives entry 7.
INSTANTIATE_TEST_SUITE_P(
    Choices, AmbientVoiceTest,
    ::testing::Values(VoiceCase{"FrontChoice0", true, 0, 0, {0, 100}, 6},
                      VoiceCase{"FrontChoice1", true, 0, 0, {1, 60}, 1},
                      VoiceCase{"FrontChoice2", true, 0, 0, {2, 100}, 7},
                      VoiceCase{"FrontCrowd", true, 16, 0, {0, 59}, 8},
                      VoiceCase{"FrontFifteenIsNoCrowd", true, 15, 0, {3, 100, 1}, 1},
                      VoiceCase{"StreetVoice", false, 0, 0, {4, 100}, 2},
                      VoiceCase{"StreetVoiceLast", false, 0, 0, {7, 100}, 5},
                      VoiceCase{"StreetCrowd", false, 16, 16, {5, 0}, 8},
                      VoiceCase{"StreetNoCrowd", false, 16, 15, {5, 0, 2}, 7}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
