#include "core/CTitle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CGameMain.h"
#include "core/Common.h"
#include "porting/Kivmanager.h"
#include "support/game_fixture.h"
#include "support/host_recorder.h"

namespace {

constexpr engine::point kAnywhere{320.0f, 700.0f};
constexpr engine::point kNorvixCentre{590.0f, 224.0f};  // 100 wide: (640 - 50, 1136 / 4 - 60)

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
    isLogoFirst = true;
    assets = std::filesystem::temp_directory_path() /
             ("title_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(assets);
    // Frame list n names the frame "listN.png", so the pairing shows in the cache.
    for (int n = 1; n <= 3; ++n) {
      std::ofstream(assets / ("texture" + std::to_string(n) + ".plist"))
          << AtlasList("list" + std::to_string(n) + ".png");
      engine::TextureCache::getInstance()->registerImageSize("texture" + std::to_string(n) + ".png",
                                                             {64, 64});
    }
    engine::FileUtils::getInstance()->setAssetRoot(assets.string());
    engine::TextureCache::getInstance()->setManualAsync(true);
    engine::TextureCache::getInstance()->registerImageSize("Kivres/Kivnorvix.png", {100, 80});
  }
  ~TitleTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(assets, ignored);
  }

  void RunTitle() {
    engine::Director::getInstance()->runWithScene(CTitle::createScene());
    engine().runFrames(1);
  }
  void CompleteLoads(std::initializer_list<std::size_t> order) {
    for (std::size_t index : order) engine::TextureCache::getInstance()->completeAsync(index);
    engine().runFrames(1);  // the completions run on the main thread
  }
  void Load() { CompleteLoads({0, 0, 0}); }
  bool GameStarted() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    for (engine::Node* child : scene->getChildren()) {
      if (dynamic_cast<CGameMain*>(child)) return true;
    }
    return false;
  }

  std::filesystem::path assets;
  HostRecorder host;
};

TEST_F(TitleTest, AsksForTheSplashAndTakesNoTouchUntilEveryAtlasIsIn) {
  RunTitle();
  EXPECT_EQ(host.commands, std::vector<std::string>{"ShowSplash"});
  CompleteLoads({0, 0});
  engine().runSeconds(4.0f);
  engine().tap(kAnywhere);
  engine().runFrames(2);
  EXPECT_TRUE(isLogo);  // the tap went nowhere: the logo waits for the third atlas
  EXPECT_FALSE(GameStarted());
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
  engine().runFrames(8);
  EXPECT_TRUE(isLogo);  // 255 fades by 30 a frame: gone on the ninth frame
  engine().runFrames(1);
  EXPECT_FALSE(isLogo);
  EXPECT_FALSE(GameStarted());
  engine().tap(kAnywhere);
  engine().runFrames(1);
  EXPECT_TRUE(GameStarted());
  EXPECT_EQ(EffectPlays(sound[1]), 1);
}

TEST_F(TitleTest, SlowLoadFadesOnTheFirstFrameAfterLoading) {
  RunTitle();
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
  for (int i = 0; i < 5; ++i) engine().tap(kAnywhere, i);
  engine().runFrames(2);
  EXPECT_TRUE(GameStarted());
  EXPECT_EQ(EffectPlays(sound[1]), 1);
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("GameTime"), 1);
}

TEST_F(TitleTest, ExtraButtonSendsNorvixAndDoesNotStartTheGame) {
  Kivmanager::getInstance()->isShowNorvixButton = true;
  RunTitle();
  Load();
  engine().runSeconds(3.5f);
  engine().tap(kNorvixCentre);
  engine().runFrames(1);
  EXPECT_EQ(host.commands, (std::vector<std::string>{"ShowSplash", "Norvix"}));
  EXPECT_FALSE(GameStarted());
}

TEST_F(TitleTest, BackKeyDoesNothing) {
  RunTitle();
  Load();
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
  EXPECT_EQ(EffectPlays(sound[1]), 0);
}

TEST_F(TitleTest, SecondTitleOfTheProcessHasNoSignAndStillRuns) {
  isLogoFirst = false;
  RunTitle();
  Load();
  engine().runSeconds(5.0f);  // the blink step finds no sign
  EXPECT_FALSE(isLogo);
  EXPECT_TRUE(engine::AudioPlayer::getInstance()->isBackgroundMusicPlaying());
}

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
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  engine().runSeconds(3.5f);
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  const auto music = engine().audio().callsOf("playMusic");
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
                           if (!c.saved) return std::string("NoSave");
                           return std::string(c.onBGM ? "MusicOn" : "MusicOff") +
                                  (c.onSE ? "EffectsOn" : "EffectsOff");
                         });

}  // namespace
