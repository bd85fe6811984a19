// The commands the game sends to the host's activity, and the host's codes back, through
// the game itself: the entry hook and launch, the title, the game scene and its Back key.
#include <string>

#include "core/CTitle.h"
#include "core/GameApplication.h"
#include "engine/engine.h"
#include "jvm_fixture.h"
#include "porting/Kivmanager.h"

namespace {

constexpr engine::point kAnywhere{320.0f, 700.0f};
constexpr engine::point kNorvixCentre{590.0f, 224.0f};      // 100 wide: (640 - 50, 1136 / 4 - 60)
constexpr engine::point kVideoButtonCentre{90.0f, 840.0f};  // 180 x 100, slid in
constexpr engine::point kShowVideoCentre{100.0f, 648.0f};   // 200 x 100, flush left
constexpr float kFirstButtonSeconds = 30.0f;                // the first start's cooldown
constexpr float kSlideInSeconds = 2.5f;

std::string Command(const char* command) {
  return std::string("morvo.zorbet.VeltaMainActivity.KivCallJava(\"") + command + "\")";
}

class JvmGame : public JvmTest {
 protected:
  JvmGame() {
    Kivmanager::ResetForTests();
    isLogoFirst = true;
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    textures->setManualAsync(true);
    for (const char* image : {"texture1.png", "texture2.png", "texture3.png"})
      textures->registerImageSize(image, {64, 64});
    textures->registerImageSize("Kivres/Kivnorvix.png", {100, 80});
    textures->registerImageSize("Kivres/KivADBTN.png", {180, 100});
    textures->registerImageSize("Kivres/KivADLayerBG.png", {320, 200});
    textures->registerImageSize("Kivres/KivShowADOff.png", {200, 100});
    textures->registerImageSize("Kivres/KivNoShowADOff.png", {200, 100});
    engine::UserDefault::getInstance()->setIntegerForKey("helpEnd", 1);  // no opening pages
  }

  void LoadTheAtlases() {
    for (int k = 0; k < 3; ++k) engine::TextureCache::getInstance()->completeAsync(0);
    engine().runFrames(1);
  }
};

TEST_F(JvmGame, CommandsReachTheActivityAndItsCodesReachTheGame) {
  CreateGameApplication()->applicationDidFinishLaunching();
  engine().runFrames(1);
  EXPECT_EQ(Calls(), (Lines{Command("start"), Command("ShowSplash")}));

  jvm.harness("kivCode", "(I)V", 98);  // the title's extra button
  LoadTheAtlases();
  engine().runSeconds(3.5f);  // the logo's time, then the title art with the button
  engine().tap(kNorvixCentre);
  engine().runFrames(1);
  EXPECT_EQ(Calls(), Lines{Command("Norvix")});

  engine().tap(kAnywhere);  // into the game
  engine().runSeconds(kFirstButtonSeconds + kSlideInSeconds);
  engine().tap(kVideoButtonCentre);
  engine().runFrames(1);
  engine().tap(kShowVideoCentre);
  engine().runFrames(1);
  EXPECT_EQ(Calls(), Lines{Command("ShowVideo")});

  jvm.harness("kivCode", "(I)V", 99);  // the host takes the Back key
  engine().pressBack();
  EXPECT_EQ(Calls(), Lines{Command("Quit")});

  Kivmanager* kiv = Kivmanager::getInstance();
  EXPECT_FALSE(kiv->isVideoBonus);
  jvm.harness("kivCode", "(I)V", 1);
  EXPECT_TRUE(kiv->isVideoBonus);
  EXPECT_FALSE(kiv->javaFlag100);
  jvm.harness("kivCode", "(I)V", 100);
  EXPECT_TRUE(kiv->javaFlag100);
}

TEST_F(JvmGame, QuitCodeFromAHostThreadSavesOnTheEnginesThreadThenEnds) {
  CreateGameApplication()->applicationDidFinishLaunching();
  LoadTheAtlases();
  engine().runSeconds(3.5f);
  engine().tap(kAnywhere);
  engine().runFrames(2);
  ASSERT_TRUE(game().GetIsGameMain());
  const int flushes = engine().settings().flushCount();

  jvm.harness("kivCodeOnHostThread", "(I)V", 50);
  engine::Director* director = engine::Director::getInstance();
  EXPECT_FALSE(director->isEnded());  // nothing ran on the host's thread
  engine().runFrames(1);
  EXPECT_GT(engine().settings().flushCount(), flushes);
  EXPECT_TRUE(director->isEnded());
}

}  // namespace
