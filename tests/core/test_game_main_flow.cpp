// The whole road through the engine: launch, title, game scene, autosave, a stay in the
// background and the return.
#include <gtest/gtest.h>

#include <memory>

#include "core/CGameMain.h"
#include "core/CTitle.h"
#include "core/GameApplication.h"
#include "support/game_fixture.h"

namespace {

constexpr engine::point kAnywhere{320.0f, 700.0f};

class GameFlowTest : public GameTest {};

TEST_F(GameFlowTest, TitleThenGameThenAutosaveThenBackgroundAndForeground) {
  auto* textures = engine::TextureCache::getInstance();
  // With manual async on, an atlas load finishes only when the test calls completeAsync, so the
  // sizes registered below are in place before a load can complete.
  textures->setManualAsync(true);
  for (const char* atlas : {"texture1.png", "texture2.png", "texture3.png"}) {
    textures->registerImageSize(atlas, {64, 64});
  }
  GameApplication app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  engine().runFrames(1);
  // Index 0 is passed three times, once per atlas, since a completed load leaves the pending list
  // and the next one moves to the front.
  for (int i = 0; i < 3; ++i) textures->completeAsync(0);
  engine().runSeconds(3.5f);
  ASSERT_FALSE(isLogo);
  engine().tap(kAnywhere);
  engine().runFrames(1);
  ASSERT_NE(gameMainPtr, nullptr);

  engine().runSeconds(1.5f);
  auto& stored = engine().settings();
  ASSERT_EQ(stored.data().at("save"), 1);
  EXPECT_EQ(stored.data().at("money"), 500);
  EXPECT_TRUE(game().GetIsGameMain());

  // The autosave has already written by now, so the count is taken here and only its growth is
  // compared.
  const int flushes = stored.flushCount();
  app.applicationDidEnterBackground();
  EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
  EXPECT_EQ(stored.data().at("inBackGroundTime"), GameManager::GetRealTime());
  EXPECT_EQ(stored.flushCount(), flushes + 1);  // the background stamp and the whole save

  // Only the clock moves here; no frame runs between leaving and returning.
  engine().clock().advanceSeconds(600.0);
  app.applicationWillEnterForeground();
  EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
  engine().runSeconds(1.5f);
  EXPECT_NE(gameMainPtr, nullptr);
  EXPECT_TRUE(engine::AudioPlayer::getInstance()->isBackgroundMusicPlaying());
}

}  // namespace
