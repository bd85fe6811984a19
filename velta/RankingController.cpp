/*
 * Sends ranking requests to the host and brings its answers back through exported JNI functions.
 * showRanking and fetchHighScore pass the delegate's handle, which the host returns with its
 * answer and which is looked up again there. Preparation is tracked separately, by one
 * process-wide flag that the host's callback sets.
 */
#include "velta/RankingController.h"

#include "velta/Handles.h"
#include "velta/HostCall.h"

namespace velta {

namespace {
constexpr const char* kRankingClass = "morvo/tilvaneck/adaptors/RankingController";
constexpr const char* kIdAndInt = "(Ljava/lang/String;I)V";

// The host strings are std::string, which must not be built from a null pointer.
const char* orEmpty(const char* text) {
  return text ? text : "";
}
}  // namespace

std::atomic<bool> RankingInitializer::_isPrepared{false};

void RankingInitializer::prepare(const char* id) {
  HostCall::callVoid({kRankingClass, "prepare", "(Ljava/lang/String;)V"}, {orEmpty(id)});
}

RankingControllerDelegate::~RankingControllerDelegate() {
  // After this the handle maps to null, so an answer that comes later is dropped.
  Handles<RankingControllerDelegate>::forget(this);
}

void RankingController::showRanking(const char* id) {
  HostCall::callVoid({kRankingClass, "showRanking", kIdAndInt}, {orEmpty(id)},
                     {Handles<RankingControllerDelegate>::of(delegate)});
}

void RankingController::postScore(const char* id, int score) {
  // The number here is the score, not a delegate handle, so no delegate is tied to a post.
  HostCall::callVoid({kRankingClass, "postScore", kIdAndInt}, {orEmpty(id)}, {score});
}

void RankingController::fetchHighScore(const char* id) {
  HostCall::callVoid({kRankingClass, "fetchHighScore", kIdAndInt}, {orEmpty(id)},
                     {Handles<RankingControllerDelegate>::of(delegate)});
}

}  // namespace velta

using velta::Handles;
using velta::RankingControllerDelegate;

extern "C" {

// The JVM finds these functions by name, which spells out package, class and method, so renaming
// one breaks its callback.
JNIEXPORT void JNICALL
Java_morvo_veltabase_adaptors_RankingController_onClosedRanking(JNIEnv*, jobject, jint delegate) {
  // Null when the request was made without a delegate, since that sent handle 0, or when the
  // delegate has been destroyed.
  if (auto* target = Handles<RankingControllerDelegate>::find(delegate)) target->rankingClosed();
}

JNIEXPORT void JNICALL Java_morvo_veltabase_adaptors_RankingController_rankingPrepared(JNIEnv*,
                                                                                       jobject,
                                                                                       jboolean) {
  velta::RankingInitializer::setPrepared();
}

JNIEXPORT void JNICALL Java_morvo_veltabase_adaptors_RankingController_rankingFetchHighScore(
    JNIEnv*, jobject, jint delegate, jint score) {
  if (auto* target = Handles<RankingControllerDelegate>::find(delegate))
    target->highScoreFetched(score);
}

}  // extern "C"
