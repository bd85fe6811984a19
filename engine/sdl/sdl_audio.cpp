/*
 * Plays one streamed music track and many overlapping effects through SDL_mixer. Effects go
 * through a cache of decoded chunks that lasts as long as the object, so a playing channel never
 * loses its samples. Two vectors indexed by mixer channel remember which effect id and gain each
 * channel last got; stopping and volume changes work from them. Paths that failed are remembered,
 * so a bad effect costs one log line and no second decode.
 */
#include "engine/sdl/sdl_audio.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/log.h"

namespace engine::sdl {

namespace {

constexpr int kSampleRate = 22050;  // Hz, the rate of the game's sounds
constexpr int kChunkBytes = 1024;
constexpr int kChannels = 32;

// Maps 0..1 to the mixer's integer scale: with a maximum of 128, 0.5 gives 64. The clamp matters
// below zero too, since the mixer takes a negative volume as a query and changes nothing.
int mixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("audio: no audio device (%s); the game stays silent", SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
    log("audio: cannot open the mixer (%s); the game stays silent", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::SdlAudio() {
  const int channels = Mix_AllocateChannels(kChannels);
  // Sized by what the mixer granted, not by what was asked. Id 0 marks a channel not used yet, as
  // the first effect gets id 1.
  channelIds_.assign(static_cast<std::size_t>(channels), 0);
  channelGains_.assign(static_cast<std::size_t>(channels), 1.0f);
}

SdlAudio::~SdlAudio() {
  // Playback stops before the music and chunks are freed, and they are freed before the mixer
  // closes.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Only absolute paths pass. The insert reports true the first time alone, which limits the log to
// one line a path.
bool SdlAudio::usable(const std::string& path) {
  if (!path.empty() && path[0] == '/') return true;
  if (failed_.insert(path).second) log("audio: sound not found: %s", path.c_str());
  return false;
}

Mix_Chunk* SdlAudio::chunkFor(const std::string& path) {
  if (const auto found = chunks_.find(path); found != chunks_.end()) return found->second;
  if (failed_.count(path) || !usable(path)) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    log("audio: cannot decode %s: %s", path.c_str(), Mix_GetError());
    failed_.insert(path);
    return nullptr;
  }
  chunks_[path] = chunk;
  return chunk;
}

void SdlAudio::playMusic(const std::string& path, bool loop, float volume) {
  stopMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  if (!usable(path)) return;
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) {
    log("audio: cannot decode %s: %s", path.c_str(), Mix_GetError());
    return;
  }
  Mix_VolumeMusic(mixerVolume(volume));
  // The two loop counts differ: music takes 1 for a single play, while a channel takes 0, meaning
  // no repeats.
  Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::stopMusic() {
  Mix_HaltMusic();
}

void SdlAudio::pauseMusic() {
  Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
  Mix_ResumeMusic();
}

void SdlAudio::setMusicVolume(float volume) {
  Mix_VolumeMusic(mixerVolume(volume));
}

unsigned SdlAudio::playEffect(const std::string& path, bool loop, float, float pan, float gain,
                              float volume) {
  // The id is used up even when nothing plays, so the caller gets a fresh one that matches no
  // channel.
  const unsigned id = ++lastId_;
  Mix_Chunk* chunk = chunkFor(path);
  if (!chunk) return id;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channelIds_.size())) return id;  // all busy
  channelIds_[channel] = id;
  channelGains_[channel] = gain;
  Mix_Volume(channel, mixerVolume(volume * gain));
  // Only the side away from the pan is lowered: pan 0.5 gives left 127 and right 255, pan 0 leaves
  // both at 255.
  const float p = std::clamp(pan, -1.0f, 1.0f);
  Mix_SetPanning(channel, static_cast<Uint8>(255 * std::min(1.0f, 1.0f - p)),
                 static_cast<Uint8>(255 * std::min(1.0f, 1.0f + p)));
  return id;
}

void SdlAudio::stopEffect(unsigned id) {
  for (std::size_t channel = 0; channel < channelIds_.size(); ++channel) {
    // A channel keeps its id after its effect ends, hence the check that it still plays.
    if (channelIds_[channel] == id && Mix_Playing(static_cast<int>(channel))) {
      Mix_HaltChannel(static_cast<int>(channel));
    }
  }
}

void SdlAudio::setEffectsVolume(float volume) {
  for (std::size_t channel = 0; channel < channelIds_.size(); ++channel) {
    Mix_Volume(static_cast<int>(channel), mixerVolume(volume * channelGains_[channel]));
  }
}

void SdlAudio::preloadEffect(const std::string& path) {
  chunkFor(path);
}

void SdlAudio::preloadMusic(const std::string&) {}  // music streams from its file when played

}  // namespace engine::sdl
