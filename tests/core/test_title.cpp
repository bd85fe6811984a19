/*
 * Drives the title scene through its whole run: three atlas loads, the logo and its fade, the
 * blinking sign, the touch that starts the game. The fixture writes the frame lists and holds the
 * loads back; a test then calls RunTitle, finishes the loads with Load or CompleteLoads, and moves
 * time on in frames with taps in between. Progress is read from the process-wide flags isLogo and
 * isLogoFirst, from sprites looked up by image name, and from recorded sounds and host commands.
 * Stored settings and the extra button are set up before RunTitle.
 */
#include "core/CTitle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/CGameMain.h"
#include "core/Common.h"
#include "porting/Kivmanager.h"
#include "support/game_fixture.h"
#include "support/host_recorder.h"
#include "support/touch_probes.h"

namespace {

// Must stay clear of the extra button, which covers x 540 to 640 and y 184 to 264; a tap there
// does not start the game.
constexpr engine::point kAnywhere{320.0f, 700.0f};
constexpr engine::point kNorvixCentre{590.0f, 224.0f};  // 100 wide: (640 - 50, 1136 / 4 - 60)
constexpr const char* kLogo = "logobg.png";
constexpr const char* kTitleArt = "Kivres/KivTitleBG.jpg";
constexpr const char* kSign = "UI_Infomation_02_TOUCH to START.png";
constexpr const char* kStartSound = "SE_010.mp3";

// Builds a format 2 frame list holding one 8 x 8 frame. The name is the sole variable part, so a
// test can tell from the sprite frame cache which list was read.
std::string AtlasList(const std::string& frame) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>frames</key><dict><key>" +
         frame +
         "</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>"
         "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
         "<key>sourceSize</key><string>{8,8}</string></dict></dict>"
         "<key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>";
}

class TitleTest : public GameTest {
 protected:
  TitleTest() {
    // Process-wide state an earlier title leaves behind.
    Kivmanager::ResetForTests();
    // The title clears this flag when its art goes up, so without the reset a later test in the
    // same process would run as a second title, which has no sign.
    isLogoFirst = true;
    assets = std::filesystem::temp_directory_path() /
             ("title_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A parameterized test's name contains a slash, which makes the path one level deeper, so the
    // parent directories have to be created too.
    std::filesystem::create_directories(assets);
    // Frame list n names the frame "listN.png", so the pairing shows in the cache.
    for (int n = 1; n <= 3; ++n) {
      // The temporary stream closes at the end of the statement, so each list is complete on disk
      // before a title reads it.
      std::ofstream(assets / ("texture" + std::to_string(n) + ".plist"))
          << AtlasList("list" + std::to_string(n) + ".png");
      engine::TextureCache::getInstance()->registerImageSize("texture" + std::to_string(n) + ".png",
                                                             {64, 64});
    }
    engine::FileUtils::getInstance()->setAssetRoot(assets.string());
    // Loads now wait for completeAsync, which lets a test choose when, and in which order, the
    // atlases arrive.
    engine::TextureCache::getInstance()->setManualAsync(true);
    engine::TextureCache::getInstance()->registerImageSize("Kivres/Kivnorvix.png", {100, 80});
    for (const char* image : {kLogo, kTitleArt, kSign}) {
      engine::TextureCache::getInstance()->registerImageSize(image, {64, 64});
    }
  }
  ~TitleTest() override {
    // The error_code overload reports a failed removal instead of throwing, which in a destructor
    // would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(assets, ignored);
  }

  void RunTitle() {
    engine::Director::getInstance()->runWithScene(CTitle::createScene());
    engine().runFrames(1);
  }
  // Each index counts among the loads still pending, so it shifts after every completion: {0, 0,
  // 0} finishes them in request order, {2, 0, 0} takes the third first and then the other two.
  void CompleteLoads(std::initializer_list<std::size_t> order) {
    for (std::size_t index : order) engine::TextureCache::getInstance()->completeAsync(index);
    engine().runFrames(1);  // the completions run on the main thread
  }
  void Load() { CompleteLoads({0, 0, 0}); }
  // The title's sprite made from this image file, or null.
  static engine::Sprite* Image(const char* file) {
    // Looks two levels down, at the children of the scene's layers, and returns the first match.
    // Null also tells a test that the sprite has not been created yet.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    for (engine::Node* layer : scene->getChildren()) {
      for (engine::Node* child : layer->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getTexture() && sprite->getTexture()->getPath() == file)
          return sprite;
      }
    }
    return nullptr;
  }
  // Asks the running scene, so a test must run a frame after the tap for the scene change to take
  // effect.
  bool GameStarted() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    for (engine::Node* child : scene->getChildren()) {
      if (dynamic_cast<CGameMain*>(child)) return true;
    }
    return false;
  }

  std::filesystem::path assets;
  // Exists before RunTitle is called, so the ShowSplash sent as the title starts is the first
  // command in its list.
  HostRecorder host;
};

TEST_F(TitleTest, AsksForTheSplashAndTakesNoTouchUntilEveryAtlasIsIn) {
  RunTitle();
  EXPECT_EQ(host.commands, std::vector<std::string>{"ShowSplash"});
  CompleteLoads({0, 0});
  // Longer than the three seconds the logo normally stays, so it is the missing atlas and not the
  // timer that holds it.
  engine().runSeconds(4.0f);
  engine().tap(kAnywhere);
  engine().runFrames(2);
  EXPECT_TRUE(isLogo);  // the tap went nowhere: the logo waits for the third atlas
  EXPECT_FALSE(GameStarted());
}

TEST_F(TitleTest, TakesTouchesAtFixedPriority99AndSwallowsThem) {
  std::vector<int> asked;
  // Both probes are added before the title. At equal priority the probe at 99 is asked first, then
  // the title swallows the touch before 100. An empty list would mean a title below 99; both
  // entries, one that comes later or lets touches through.
  AddTouchProbes(asked, {99, 100});
  RunTitle();
  Load();
  engine().tap(kAnywhere);
  EXPECT_EQ(asked, std::vector<int>{99});
}

TEST_F(TitleTest, WarmsUpItsFourEffectsOnceEveryAtlasIsIn) {
  RunTitle();
  CompleteLoads({0, 0});
  EXPECT_TRUE(engine().audio().callsOf("playEffect").empty());
  CompleteLoads({0});
  std::vector<std::string> played;
  for (const auto& call : engine().audio().callsOf("playEffect")) played.push_back(call.path);
  // The start sound is not among these, so counts of it in other tests are not raised by the
  // warm-up.
  EXPECT_EQ(played, (std::vector<std::string>{"SYS_002.mp3", "SYS_003.mp3", "SYS_004_botu.mp3",
                                              "SYS_006.mp3"}));
}

TEST_F(TitleTest, PairsFrameListsWithLoadsByCompletionOrder) {
  RunTitle();
  CompleteLoads({2, 0, 0});  // texture3 completes first, then texture1, then texture2
  auto* frames = engine::SpriteFrameCache::getInstance();
  ASSERT_NE(frames->getSpriteFrameByName("list1.png"), nullptr);
  EXPECT_EQ(frames->getSpriteFrameByName("list1.png")->getTexture()->getPath(), "texture3.png");
  EXPECT_EQ(frames->getSpriteFrameByName("list2.png")->getTexture()->getPath(), "texture1.png");
  EXPECT_EQ(frames->getSpriteFrameByName("list3.png")->getTexture()->getPath(), "texture2.png");
}

TEST_F(TitleTest, TouchDuringTheLogoStartsTheFadeThenTheNextTouchStartsTheGame) {
  RunTitle();
  Load();
  engine().tap(kAnywhere);
  engine::Sprite* logo = Image(kLogo);
  ASSERT_NE(logo, nullptr);
  engine().runFrames(1, 0.0f);  // the touch set the timer to 3.0, which is not past 3.0
  EXPECT_EQ(logo->getOpacity(), 255);
  // Eight frames take the opacity from 255 down to 15; the next step would give -15, which ends
  // the logo.
  for (int opacity = 225; opacity > 0; opacity -= 30) {  // 30 a frame from 255
    engine().runFrames(1);
    EXPECT_EQ(logo->getOpacity(), opacity);
    EXPECT_TRUE(isLogo);
  }
  engine().runFrames(1);  // the ninth frame would go below 0
  EXPECT_EQ(logo->getOpacity(), 0);
  EXPECT_FALSE(isLogo);
  EXPECT_FALSE(GameStarted());
  engine().tap(kAnywhere);
  engine().runFrames(1);
  EXPECT_TRUE(GameStarted());
  EXPECT_EQ(EffectPlays(kStartSound), 1);
}

TEST_F(TitleTest, TheTitleArtAndTheSignGoBehindTheLogoAfterHalfASecond) {
  RunTitle();
  Load();
  const engine::Sprite* logo = Image(kLogo);
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->getPosition(), engine::point(320.0f, 568.0f));
  EXPECT_EQ(logo->getGlobalZOrder(), 5.0f);
  // Together with the frame run by Load this stays short of 0.5 s; the next 0.2 s go past it.
  engine().runSeconds(0.4f);
  EXPECT_EQ(Image(kTitleArt), nullptr);
  engine().runSeconds(0.2f);
  const engine::Sprite* art = Image(kTitleArt);
  const engine::Sprite* sign = Image(kSign);
  ASSERT_NE(art, nullptr);
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(art->getPosition(), engine::point(320.0f, 568.0f));
  EXPECT_EQ(art->getGlobalZOrder(), 1.0f);
  // The sign sits 80 below the centre: 568 - 80 = 488. Its order 2 puts it over the art at 1, and
  // both stay under the logo at 5.
  EXPECT_EQ(sign->getPosition(), engine::point(320.0f, 488.0f));
  EXPECT_EQ(sign->getGlobalZOrder(), 2.0f);
}

TEST_F(TitleTest, TheLogoStartsFadingOnItsOwnAfterThreeSeconds) {
  RunTitle();
  Load();
  const engine::Sprite* logo = Image(kLogo);
  ASSERT_NE(logo, nullptr);
  engine().runSeconds(2.9f);
  EXPECT_EQ(logo->getOpacity(), 255);
  // Nine frames, the first of which still fall before 3.0 s, so the nine fade steps cannot all fit
  // and the logo must still be up.
  engine().runSeconds(0.15f);
  EXPECT_LT(logo->getOpacity(), 255);
  EXPECT_TRUE(isLogo);
}

TEST_F(TitleTest, TheSignShowsForOnePointSevenSecondsAndHidesForPointThree) {
  RunTitle();
  Load();
  engine().tap(kAnywhere);
  engine().runFrames(9);  // the ninth fade step takes the logo away: the sign's cycle starts
  ASSERT_FALSE(isLogo);
  const engine::Sprite* sign = Image(kSign);
  ASSERT_NE(sign, nullptr);
  // Run-length record of the opacity. It begins with the frame already shown, so the expected
  // lengths add up to 401: that one and the 400 of the loop.
  std::vector<std::pair<int, int>> runs{{sign->getOpacity(), 1}};  // (opacity, frames), in order
  for (int frame = 0; frame < 400; ++frame) {
    engine().runFrames(1);
    const int opacity = sign->getOpacity();
    if (runs.back().first != opacity) runs.emplace_back(opacity, 0);
    ++runs.back().second;
  }
  // At 1/60 s a frame in single precision the timer is under 1.7 for its first 103 frames
  // from 0, under 2.0 for 17 more; the frame that starts it over keeps the sign hidden, and
  // from 1/60 it is under 1.7 for 102 frames.
  const std::vector<std::pair<int, int>> expected = {{255, 103}, {0, 19}, {255, 102}, {0, 19},
                                                     {255, 102}, {0, 19}, {255, 37}};
  EXPECT_EQ(runs, expected);
}

TEST_F(TitleTest, SlowLoadFadesOnTheFirstFrameAfterLoading) {
  RunTitle();
  // The timer runs during loading too. It is past both 0.5 s and 3.0 s when the atlases arrive, so
  // the frame inside Load puts up the art and takes the first fade step; eight more make nine.
  engine().runSeconds(3.5f);
  Load();
  EXPECT_FALSE(isLogoFirst);  // the title art went up on that same frame
  engine().runFrames(8);
  EXPECT_FALSE(isLogo);
}

TEST_F(TitleTest, BurstOfTouchesBeforeTheReplaceStartsOneGame) {
  RunTitle();
  Load();
  engine().runSeconds(3.5f);
  ASSERT_FALSE(isLogo);
  // No frame runs between the taps, so the title is still listening for all five; the sound and
  // GameTime must nevertheless count one start.
  for (int i = 0; i < 5; ++i) engine().tap(kAnywhere, i);
  engine().runFrames(2);
  EXPECT_TRUE(GameStarted());
  EXPECT_EQ(EffectPlays(kStartSound), 1);
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("GameTime"), 1);
}

TEST_F(TitleTest, ExtraButtonSendsNorvixAndDoesNotStartTheGame) {
  Kivmanager::getInstance()->isShowNorvixButton = true;
  RunTitle();
  Load();
  engine().runSeconds(3.5f);
  const engine::Sprite* button = Image("Kivres/Kivnorvix.png");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getPosition(), kNorvixCentre);
  EXPECT_EQ(button->getGlobalZOrder(), 2.0f);
  // 100 x 80 about its centre, edges included.
  for (const engine::point at : {kNorvixCentre, engine::point(540, 184), engine::point(640, 264)}) {
    engine().tap(at);
    engine().runFrames(1);
  }
  EXPECT_EQ(host.commands, (std::vector<std::string>{"ShowSplash", "Norvix", "Norvix", "Norvix"}));
  EXPECT_FALSE(GameStarted());
  engine().tap({590.0f, 183.0f});  // just below it
  engine().runFrames(1);
  EXPECT_EQ(host.commands.size(), 4u);
  EXPECT_TRUE(GameStarted());
}

TEST_F(TitleTest, BackKeyDoesNothing) {
  RunTitle();
  Load();
  // The fade is over after about 3.15 s, so a touch would start the game now; the back key must
  // not.
  engine().runSeconds(3.5f);
  engine().pressBack();
  engine().runFrames(1);
  EXPECT_FALSE(GameStarted());
  EXPECT_EQ(host.commands, std::vector<std::string>{"ShowSplash"});
}

TEST_F(TitleTest, TouchAfterTheTitleWentAwayReachesNothing) {
  RunTitle();
  Load();
  engine().runSeconds(3.5f);
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  engine().runFrames(2);
  engine().tap(kAnywhere);  // would call into the freed title if its listener stayed
  engine().runFrames(1);
  EXPECT_FALSE(GameStarted());
  EXPECT_EQ(EffectPlays(kStartSound), 0);
}

TEST_F(TitleTest, SecondTitleOfTheProcessHasNoSignAndStillRuns) {
  // Has to follow the constructor, which sets the flag to true, and precede RunTitle.
  isLogoFirst = false;
  RunTitle();
  Load();
  // Leaves more than 1.7 s after the fade, so the step that would hide the sign is reached as
  // well.
  engine().runSeconds(5.0f);  // the blink step finds no sign
  EXPECT_FALSE(isLogo);
  EXPECT_TRUE(engine::AudioPlayer::getInstance()->isBackgroundMusicPlaying());
}

// One row of stored settings and the volumes they must lead to. Without a saved game the switches
// do not count: both are off in that row, yet both volumes are the normal ones.
struct VolumeCase {
  bool saved;
  bool onBGM;
  bool onSE;
  float music;
  float effects;
};

class TitleVolumeTest : public TitleTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(TitleVolumeTest, AppliesStoredSwitchesAfterTheWarmUpAndStartsTheMusicOnceTheLogoIsGone) {
  const VolumeCase& c = GetParam();
  auto* store = engine::UserDefault::getInstance();
  store->setIntegerForKey("save", c.saved ? 1 : 0);
  store->setBoolForKey("onBGM", c.onBGM);
  store->setBoolForKey("onSE", c.onSE);
  RunTitle();
  Load();
  auto* audio = engine::AudioPlayer::getInstance();
  EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), c.music);
  EXPECT_FLOAT_EQ(audio->getEffectsVolume(), c.effects);
  // The volume is already set at this point, but the music waits for the logo to go.
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  engine().runSeconds(3.5f);
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  const auto music = engine().audio().callsOf("playMusic");
  // Stops the test here if nothing was recorded, since the next lines read music[0].
  ASSERT_EQ(music.size(), 1u);
  EXPECT_TRUE(music[0].loop);
  EXPECT_NE(music[0].path.find("BGM1_22k.wav"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Switches, TitleVolumeTest,
                         ::testing::Values(VolumeCase{false, false, false, bgmVolume, seVolume},
                                           VolumeCase{true, true, true, bgmVolume, seVolume},
                                           VolumeCase{true, false, true, 0.0f, seVolume},
                                           VolumeCase{true, true, false, bgmVolume, 0.0f}),
                         [](const auto& info) {
                           const VolumeCase& c = info.param;
                           // Named apart because its switches have no effect; googletest needs
                           // names that are unique and made of letters, digits or underscores.
                           if (!c.saved) return std::string("NoSavedGame");
                           return std::string(c.onBGM ? "MusicOn" : "MusicOff") +
                                  (c.onSE ? "EffectsOn" : "EffectsOff");
                         });

}  // namespace
