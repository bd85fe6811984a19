/*
 * Passes the game's music and effect calls to one replaceable backend. AudioPlayer turns file
 * names into paths, keeps the volumes and tracks whether music plays or is paused, so the backend
 * receives ready values. AudioRecorder has the methods the player calls on a backend, but it
 * stores each call in a list that callsOf() can filter.
 */
#include "engine/audio.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/file_utils.h"

namespace engine {

namespace {

// Holds the single player. It is empty until getInstance() is first called and again after
// reset(), which makes pointers obtained earlier invalid.
std::unique_ptr<AudioPlayer>& instance() {
  static std::unique_ptr<AudioPlayer> player;
  return player;
}

// A name that cannot be found is passed on unchanged, so the backend still learns what was asked
// for.
std::string resolve(const std::string& file) {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(file);
  return full.empty() ? file : full;
}

// Limits a volume to 0 through 1: 1.5 becomes 1 and -0.2 becomes 0.
float clampVolume(float volume) {
  return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

// Fills the fields common to all calls. Callers with more to store change calls_.back() right
// afterwards, before another call is added.
void AudioRecorder::record(const std::string& op, const std::string& path, float volume) {
  Call call;
  call.op = op;
  call.path = path;
  call.volume = volume;
  calls_.push_back(std::move(call));
}

void AudioRecorder::playMusic(const std::string& path, bool loop, float volume) {
  musicVolume_ = volume;
  record("playMusic", path, volume);
  calls_.back().loop = loop;
}

void AudioRecorder::stopMusic() {
  // Calls that bring no volume are stored with the last one received for music.
  record("stopMusic", "", musicVolume_);
}

void AudioRecorder::pauseMusic() {
  record("pauseMusic", "", musicVolume_);
}

void AudioRecorder::resumeMusic() {
  record("resumeMusic", "", musicVolume_);
}

void AudioRecorder::setMusicVolume(float volume) {
  musicVolume_ = volume;
  record("musicVolume", "", volume);
}

unsigned AudioRecorder::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                   float gain, float volume) {
  effectsVolume_ = volume;
  record("playEffect", path, volume);
  Call& call = calls_.back();
  call.loop = loop;
  call.pitch = pitch;
  call.pan = pan;
  call.gain = gain;
  // Each effect gets a new number, so two plays of the same file can be told apart.
  return ++lastId_;
}

// The id is not stored; the entry shows only that a stop was asked for.
void AudioRecorder::stopEffect(unsigned) {
  record("stopEffect", "", effectsVolume_);
}

void AudioRecorder::setEffectsVolume(float volume) {
  effectsVolume_ = volume;
  record("effectsVolume", "", volume);
}

void AudioRecorder::preloadEffect(const std::string& path) {
  record("preloadEffect", path, effectsVolume_);
}

void AudioRecorder::preloadMusic(const std::string& path) {
  record("preloadMusic", path, musicVolume_);
}

std::vector<AudioRecorder::Call> AudioRecorder::callsOf(const std::string& op) const {
  std::vector<Call> matching;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(matching),
               [&op](const Call& call) { return call.op == op; });
  return matching;
}

AudioPlayer* AudioPlayer::getInstance() {
  if (!instance()) instance().reset(new AudioPlayer());
  return instance().get();
}

void AudioPlayer::reset() {
  instance().reset();
}

// Starts with a silent backend, and setBackend() puts one back for null, so the other methods can
// use backend_ without a check.
AudioPlayer::AudioPlayer() : backend_(std::make_unique<SilentAudio>()) {}

void AudioPlayer::setBackend(std::unique_ptr<AudioBackend> backend) {
  // The old backend is destroyed here. Volumes and music flags stay, and later play calls hand the
  // kept volume to the new backend.
  backend_ = backend ? std::move(backend) : std::make_unique<SilentAudio>();
}

void AudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
  backend_->playMusic(resolve(file), loop, musicVolume_);
  // Set on each play, so new music clears an earlier pause.
  musicPlaying_ = true;
  musicPaused_ = false;
}

void AudioPlayer::stopBackgroundMusic() {
  backend_->stopMusic();
  musicPlaying_ = false;
  musicPaused_ = false;
}

void AudioPlayer::pauseBackgroundMusic() {
  // musicPlaying_ stays true during a pause. A second pause, or one without music, does not reach
  // the backend.
  if (!musicPlaying_ || musicPaused_) return;
  backend_->pauseMusic();
  musicPaused_ = true;
}

void AudioPlayer::resumeBackgroundMusic() {
  // Only paused music resumes, so an unmatched resume has no effect.
  if (!musicPlaying_ || !musicPaused_) return;
  backend_->resumeMusic();
  musicPaused_ = false;
}

void AudioPlayer::setBackgroundMusicVolume(float volume) {
  // The limited value is kept, so music started later uses the same volume.
  musicVolume_ = clampVolume(volume);
  backend_->setMusicVolume(musicVolume_);
}

void AudioPlayer::preloadBackgroundMusic(const std::string& file) {
  backend_->preloadMusic(resolve(file));
}

unsigned AudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                 float gain) {
  // Pitch, pan and gain go through as given; only the shared effects volume is limited.
  return backend_->playEffect(resolve(file), loop, pitch, pan, gain, effectsVolume_);
}

void AudioPlayer::stopEffect(unsigned id) {
  // The id must come from playEffect() on the current backend, since each backend hands out its
  // own.
  backend_->stopEffect(id);
}

void AudioPlayer::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  backend_->setEffectsVolume(effectsVolume_);
}

void AudioPlayer::preloadEffect(const std::string& file) {
  backend_->preloadEffect(resolve(file));
}

}  // namespace engine
