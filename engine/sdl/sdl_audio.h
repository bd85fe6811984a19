// The desktop audio backend over SDL_mixer: streamed looped music and decoded effects.
// Pitch is not supported by the mixer and is ignored.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::sdl {

class SdlAudio final : public AudioBackend {
 public:
  static std::unique_ptr<SdlAudio> open();  // null, with one log line, when there is no device
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void playMusic(const std::string& path, bool loop, float volume) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain,
                      float volume) override;
  void stopEffect(unsigned id) override;
  void setEffectsVolume(float volume) override;
  void preloadEffect(const std::string& path) override;
  void preloadMusic(const std::string& path) override;

 private:
  SdlAudio();
  Mix_Chunk* chunkFor(const std::string& path);  // null when unreadable (logged once)
  bool usable(const std::string& path);          // false for a missing file (logged once)

  Mix_Music* music_ = nullptr;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> failed_;
  std::vector<unsigned> channelIds_;  // the effect id each channel last played
  std::vector<float> channelGains_;
  unsigned lastId_ = 0;
};

}  // namespace engine::sdl
