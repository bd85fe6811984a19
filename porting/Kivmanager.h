// The porting module's singleton: the flags the host sets through its numeric callback,
// the game layer that receives the module's button and layers, and the video-reward
// cooldown, persisted as "VeltaCDtime". Commands go to the host through KivCallJava.
#pragma once

#include <atomic>

#include "engine/engine.h"
#include "engine/java_bridge.h"

class KivUpdateNode;

class Kivmanager final {
 public:
  static Kivmanager* getInstance();  // made on first use, never destroyed
  static void ResetForTests();       // every field back to its initial value

  Kivmanager(const Kivmanager&) = delete;
  Kivmanager& operator=(const Kivmanager&) = delete;

  void initJni();  // registers for host callbacks, then sends "start"
  void KivManagerCallJni(const char* command);
  // May run on any thread: sets flags only; the quit code is posted to the main thread.
  void JavaCallBack(int code);

  void CreatADVideoBTN();    // the video-reward button, global z 999, into gameLayer
  void CreatADVideoLayer();  // the video-offer layer, global z 1000, into gameLayer

  void reStartCD();       // a full cooldown from now, stored
  void setCD();           // resumes the cooldown from cdSaveTime
  void LoadCDDB();        // cdSaveTime = stored "VeltaCDtime"
  void SavaCDDB();        // stores now as "VeltaCDtime" (no flush: the game's next save does it)
  void LoadDBAndSetCD();  // at each game-scene start, after gameLayer and updateNode are set
  int getGameTime();      // game-scene starts before this one (0..1000000); counts this one
  unsigned getNowTime();  // wall-clock whole seconds
  // Hooks of the host edition that take nothing and do nothing here.
  void TesTjl();
  void SetNeetCreateTiming();

  // The application's enter-background handler (it saves), then the engine's loop ends.
  // Main thread only.
  static void QuitGame();

  std::atomic<bool> javaFlag100{false};
  std::atomic<bool> useEscLayer{true};    // false: the Back key sends "Quit" to the host
  engine::Layer* gameLayer = nullptr;     // the game scene's layer; not owned
  int cdSaveTime = 0;                     // wall-clock seconds of the last cooldown restart
  std::atomic<bool> isBtnShown{false};    // a video button is out: the cooldown is paused
  float cdTime = 150.0f;                  // cooldown length, seconds
  KivUpdateNode* updateNode = nullptr;    // held by gameLayer
  std::atomic<bool> isVideoBonus{false};  // a watched video: a rush of children is due
  int videoBonusCount = 0;                // arrivals counted during the rush
  std::atomic<bool> isEscLayerShown{false};
  std::atomic<bool> isShowNorvixButton{false};

 private:
  Kivmanager() = default;
  bool HasUpdateNode() const;  // logs when the game scene has not handed one over
};

// The manager registered for host callbacks (null until initJni runs).
extern Kivmanager* mKivmanager;

void initKivmanager(Kivmanager* manager);
// Sends a command to the host's static KivCallJava, looked up on every call.
void KivCallJava(const char* command);

// Called by the host, on a thread of its choosing, with one of its codes.
extern "C" JNIEXPORT void JNICALL Java_morvo_zorbet_VeltaMainActivity_KivCallC(JNIEnv* env,
                                                                               jobject object,
                                                                               jint code);
