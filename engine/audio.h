// Audio player: looped music and sound effects over a replaceable backend
// (a recorder for tests, silent for headless runs, SDL_mixer on desktop).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Paths are full paths, or the name as given when no file was found (backends stay silent then).
  virtual void playMusic(const std::string& path, bool loop, float volume) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual unsigned playEffect(const std::string& path, bool loop, float pitch, float pan,
                              float gain, float volume) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void setEffectsVolume(float volume) = 0;
  virtual void preloadEffect(const std::string& path) = 0;
  virtual void preloadMusic(const std::string& path) = 0;
};

class SilentAudio : public AudioBackend {
 public:
  void playMusic(const std::string&, bool, float) override {}
  void stopMusic() override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  void setMusicVolume(float) override {}
  unsigned playEffect(const std::string&, bool, float, float, float, float) override {
    return ++lastId_;
  }
  void stopEffect(unsigned) override {}
  void setEffectsVolume(float) override {}
  void preloadEffect(const std::string&) override {}
  void preloadMusic(const std::string&) override {}

 private:
  unsigned lastId_ = 0;
};

// Records every call with the volume in force at that moment.
class AudioRecorder : public AudioBackend {
 public:
  struct Call {
    std::string op;  // "playMusic", "stopMusic", "pauseMusic", "resumeMusic", "musicVolume",
                     // "playEffect", "stopEffect", "effectsVolume", "preloadEffect", "preloadMusic"
    std::string path;  // full path, or the name when not found
    bool loop = false;
    float volume = 0.0f;
    float pitch = 1.0f, pan = 0.0f, gain = 1.0f;
  };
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

  const std::vector<Call>& calls() const { return calls_; }
  std::vector<Call> callsOf(const std::string& op) const;
  void clear() { calls_.clear(); }

 private:
  void record(const std::string& op, const std::string& path, float volume);
  std::vector<Call> calls_;
  unsigned lastId_ = 0;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
};

class AudioPlayer {
 public:
  static AudioPlayer* getInstance();
  static void reset();  // tests: silent backend, volumes 1, nothing playing

  void setBackend(std::unique_ptr<AudioBackend> backend);  // null: silent
  AudioBackend* getBackend() const { return backend_.get(); }

  // Names go through the file search paths.
  void playBackgroundMusic(const std::string& file, bool loop = true);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  bool isBackgroundMusicPlaying() const { return musicPlaying_ && !musicPaused_; }
  void setBackgroundMusicVolume(float volume);  // clamped to 0..1
  float getBackgroundMusicVolume() const { return musicVolume_; }
  void preloadBackgroundMusic(const std::string& file);

  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                      float pan = 0.0f, float gain = 1.0f);
  void stopEffect(unsigned id);
  void setEffectsVolume(float volume);  // clamped to 0..1
  float getEffectsVolume() const { return effectsVolume_; }
  void preloadEffect(const std::string& file);

 private:
  AudioPlayer();
  std::unique_ptr<AudioBackend> backend_;  // never null
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
};

}  // namespace engine
