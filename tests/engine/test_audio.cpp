/*
 * Checks what AudioPlayer passes on to its backend, and with which volumes. The fixture installs
 * an AudioRecorder, the tests drive the player, and then they read the recorded calls back in
 * order. The player is a singleton, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/file_utils.h"

namespace {

using engine::AudioPlayer;
using engine::AudioRecorder;

class AudioPlayerTest : public ::testing::Test {
 protected:
  AudioPlayerTest() {
    auto backend = std::make_unique<AudioRecorder>();
    // Taken before the move hands ownership to the player; the pointer must not be used once the
    // player is reset.
    recorder = backend.get();
    player().setBackend(std::move(backend));
  }
  ~AudioPlayerTest() override {
    AudioPlayer::reset();
    engine::FileUtils::reset();
  }
  AudioPlayer& player() { return *AudioPlayer::getInstance(); }
  std::vector<std::string> ops() const {
    std::vector<std::string> names;
    for (const auto& call : recorder->calls()) names.push_back(call.op);
    return names;
  }
  AudioRecorder* recorder = nullptr;
};

TEST_F(AudioPlayerTest, RecorderSeesEveryCallWithTheVolumeInForce) {
  player().playBackgroundMusic("BGM1_22k.wav");
  player().setBackgroundMusicVolume(0.25f);
  player().pauseBackgroundMusic();
  player().setEffectsVolume(1.7f);  // clamped
  player().playEffect("SE_010.mp3", true, 1.5f, -0.5f, 0.8f);
  player().setEffectsVolume(-1.0f);
  player().playEffect("SYS_004_botu.mp3");

  EXPECT_EQ(ops(),
            (std::vector<std::string>{"playMusic", "musicVolume", "pauseMusic", "effectsVolume",
                                      "playEffect", "effectsVolume", "playEffect"}));
  const auto& calls = recorder->calls();
  EXPECT_EQ(calls[0].path, "BGM1_22k.wav");  // no file: the name as given
  EXPECT_TRUE(calls[0].loop);
  EXPECT_FLOAT_EQ(calls[0].volume, 1.0f);
  // Entry 2 is the pause: it carries the volume set just before it, not the one the music started
  // with.
  EXPECT_FLOAT_EQ(calls[2].volume, 0.25f);
  const auto effects = recorder->callsOf("playEffect");
  ASSERT_EQ(effects.size(), 2u);
  // 1.7 was clamped to 1 before this effect, and -1 to 0 before the next. The gain of 0.8 is
  // recorded separately and not multiplied in.
  EXPECT_FLOAT_EQ(effects[0].volume, 1.0f);
  EXPECT_TRUE(effects[0].loop);
  EXPECT_FLOAT_EQ(effects[0].pitch, 1.5f);
  EXPECT_FLOAT_EQ(effects[0].pan, -0.5f);
  EXPECT_FLOAT_EQ(effects[0].gain, 0.8f);
  EXPECT_FLOAT_EQ(effects[1].volume, 0.0f);
  EXPECT_FALSE(effects[1].loop);
}

TEST_F(AudioPlayerTest, PauseAndResumeFollowThePlayingState) {
  player().pauseBackgroundMusic();  // nothing playing: ignored
  player().resumeBackgroundMusic();
  EXPECT_FALSE(player().isBackgroundMusicPlaying());

  player().playBackgroundMusic("BGM1_22k.wav");
  EXPECT_TRUE(player().isBackgroundMusicPlaying());
  player().pauseBackgroundMusic();
  player().pauseBackgroundMusic();
  EXPECT_FALSE(player().isBackgroundMusicPlaying());
  player().resumeBackgroundMusic();
  EXPECT_TRUE(player().isBackgroundMusicPlaying());
  player().stopBackgroundMusic();
  EXPECT_FALSE(player().isBackgroundMusicPlaying());

  // One pauseMusic for three pauses: the one with nothing playing and the repeated one never reach
  // the backend, nor does the early resume.
  EXPECT_EQ(ops(),
            (std::vector<std::string>{"playMusic", "pauseMusic", "resumeMusic", "stopMusic"}));
}

}  // namespace
