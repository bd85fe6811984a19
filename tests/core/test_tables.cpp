#include <string>
#include <vector>

#include "support/game_fixture.h"

#include "core/Common.h"
#include "engine/audio.h"

namespace {

struct WarmUpRow {
  int group;
  std::size_t plays;
};

class LoadSoundTest : public GameTest, public ::testing::WithParamInterface<WarmUpRow> {};

TEST_P(LoadSoundTest, PlaysTheGroupSilentlyThenRestoresTheEffectsVolume) {
  engine::AudioPlayer::getInstance()->setEffectsVolume(0.0f);  // effects switched off
  engine().audio().clear();
  game().LoadSound(GetParam().group);
  const auto& calls = engine().audio().calls();
  // Each warm-up effect is stopped again before the volume comes back.
  const std::size_t plays = GetParam().plays;
  ASSERT_EQ(calls.size(), 2 * plays + 2);
  EXPECT_EQ(calls.front().op, "effectsVolume");
  EXPECT_FLOAT_EQ(calls.front().volume, 0.0f);
  for (std::size_t i = 1; i + 1 < calls.size(); ++i) {
    EXPECT_EQ(calls[i].op, i <= plays ? "playEffect" : "stopEffect");
    EXPECT_FALSE(calls[i].loop);
    EXPECT_FLOAT_EQ(calls[i].volume, 0.0f);
    EXPECT_FLOAT_EQ(calls[i].pitch, 1.0f);
    EXPECT_FLOAT_EQ(calls[i].pan, 0.0f);
    EXPECT_FLOAT_EQ(calls[i].gain, 1.0f);
  }
  EXPECT_EQ(calls.back().op, "effectsVolume");
  EXPECT_FLOAT_EQ(engine::AudioPlayer::getInstance()->getEffectsVolume(), seVolume);
}

INSTANTIATE_TEST_SUITE_P(Groups, LoadSoundTest,
                         ::testing::Values(WarmUpRow{0, 15}, WarmUpRow{1, 4}, WarmUpRow{2, 1},
                                           WarmUpRow{3, 0}),
                         [](const auto& info) {
                           return "Group" + std::to_string(info.param.group);
                         });

using LoadSoundOrderTest = GameTest;

TEST_F(LoadSoundOrderTest, TitleGroupPlaysInTableOrder) {
  game().LoadSound(1);
  std::vector<std::string> played;
  for (const auto& call : engine().audio().callsOf("playEffect")) played.push_back(call.path);
  const std::vector<std::string> expected = {"SYS_002.mp3", "SYS_003.mp3", "SYS_004_botu.mp3",
                                             "SYS_006.mp3"};
  ASSERT_EQ(played.size(), expected.size());
  for (std::size_t i = 0; i < played.size(); ++i) {
    // The recorder gives the full path when the file is found, else the name.
    EXPECT_GE(played[i].size(), expected[i].size());
    EXPECT_EQ(played[i].substr(played[i].size() - expected[i].size()), expected[i]);
  }
}

}  // namespace
