// The sound warm-up is silent also on a backend that, like the desktop mixer, applies a
// new effects volume to the effects still playing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "core/Common.h"
#include "engine/audio.h"
#include "support/game_fixture.h"

namespace {

// Effects play until stopped; every volume change reaches the ones still playing.
class MixerLikeAudio final : public engine::SilentAudio {
 public:
  unsigned playEffect(const std::string&, bool, float, float, float gain, float volume) override {
    const unsigned id = static_cast<unsigned>(effects.size()) + 1;
    effects[id] = {gain, gain * volume, true};
    return id;
  }
  void stopEffect(unsigned id) override {
    if (auto found = effects.find(id); found != effects.end()) found->second.playing = false;
  }
  void setEffectsVolume(float volume) override {
    for (auto& [id, effect] : effects) {
      if (effect.playing) effect.loudest = std::max(effect.loudest, effect.gain * volume);
    }
  }

  int Played() const { return static_cast<int>(effects.size()); }
  float Loudest() const {
    float loudest = 0.0f;
    for (const auto& [id, effect] : effects) loudest = std::max(loudest, effect.loudest);
    return loudest;
  }

 private:
  struct Effect {
    float gain;
    float loudest;  // the highest volume at which it was heard
    bool playing;
  };
  std::map<unsigned, Effect> effects;
};

struct GroupCase {
  int group;
  int plays;
};

class SoundWarmUpTest : public GameTest, public ::testing::WithParamInterface<GroupCase> {
 protected:
  SoundWarmUpTest() {
    auto backend = std::make_unique<MixerLikeAudio>();
    mixer = backend.get();
    engine::AudioPlayer::getInstance()->setBackend(std::move(backend));
  }
  MixerLikeAudio* mixer = nullptr;  // owned by the audio player
};

TEST_P(SoundWarmUpTest, NoWarmUpEffectIsHeardWhenTheVolumeComesBack) {
  game().LoadSound(GetParam().group);
  EXPECT_EQ(mixer->Played(), GetParam().plays);
  EXPECT_EQ(mixer->Loudest(), 0.0f);

  // The restored volume is in force for the next effect.
  engine::AudioPlayer::getInstance()->playEffect(sound[11]);
  EXPECT_FLOAT_EQ(mixer->Loudest(), 0.405f);
}

// Group 1: the title's four effects; group 2: the game scene's one.
INSTANTIATE_TEST_SUITE_P(Callers, SoundWarmUpTest,
                         ::testing::Values(GroupCase{1, 4}, GroupCase{2, 1}), [](const auto& info) {
                           return "Group" + std::to_string(info.param.group);
                         });

}  // namespace
