// Ranking bridge: the host's ranking service prepared, shown, posted to and asked for the
// high score; the host answers through three exported callbacks.
#pragma once

#include <atomic>

#include "engine/java_bridge.h"

namespace velta {

class RankingInitializer final {
 public:
  RankingInitializer() = delete;
  static void prepare(const char* id);
  static bool isPrepared() { return _isPrepared.load(); }
  static void setPrepared() { _isPrepared.store(true); }     // set from the host's thread, once
  static void resetForTests() { _isPrepared.store(false); }  // not prepared, as at start

 private:
  static std::atomic<bool> _isPrepared;
};

class RankingControllerDelegate {
 public:
  virtual ~RankingControllerDelegate();
  virtual void rankingClosed() = 0;
  virtual void highScoreFetched(int score) = 0;
};

class RankingController {
 public:
  RankingController() = default;
  virtual ~RankingController() = default;
  RankingController(const RankingController&) = delete;
  RankingController& operator=(const RankingController&) = delete;

  // The delegate must outlive the host's answer to showRanking or fetchHighScore.
  void setDelegate(RankingControllerDelegate* delegate) { this->delegate = delegate; }
  RankingControllerDelegate* getDelegate() const { return delegate; }
  void showRanking(const char* id);
  void postScore(const char* id, int score);
  void fetchHighScore(const char* id);

 private:
  RankingControllerDelegate* delegate = nullptr;
};

}  // namespace velta

extern "C" {
JNIEXPORT void JNICALL Java_morvo_veltabase_adaptors_RankingController_onClosedRanking(
    JNIEnv* env, jobject object, jint delegate);
JNIEXPORT void JNICALL Java_morvo_veltabase_adaptors_RankingController_rankingPrepared(
    JNIEnv* env, jobject object, jboolean prepared);
JNIEXPORT void JNICALL Java_morvo_veltabase_adaptors_RankingController_rankingFetchHighScore(
    JNIEnv* env, jobject object, jint delegate, jint score);
}
