/*
 * Checks the ranking bridge in both directions. Outgoing calls reach static Java methods, and two
 * of them carry an integer handle for the delegate; the host later passes that handle back through
 * exported JNI functions, which the tests call directly in the host's place. A separate prepared
 * flag is set by its own callback and cleared only with the library's state.
 */
#include "velta/RankingController.h"

#include <gtest/gtest.h>

#include <vector>

#include "host_fixture.h"
#include "support/velta_recorders.h"

namespace {

using engine::JavaValue;

constexpr const char* kRanking = "morvo/tilvaneck/adaptors/RankingController";
constexpr const char* kIdAndInt = "(Ljava/lang/String;I)V";

class RankingTest : public HostTest {
 protected:
  RankingTest() {
    host(kRanking, "prepare", "(Ljava/lang/String;)V");
    // These three share one signature, but the integer is the handle for two of them and the score
    // for postScore.
    for (const char* name : {"showRanking", "postScore", "fetchHighScore"})
      host(kRanking, name, kIdAndInt);
  }
};

TEST_F(RankingTest, CallbacksReachTheDelegateWhoseHandleWasPassed) {
  RankingRecorder delegate;
  velta::RankingController controller;
  controller.showRanking("weekly");  // before any delegate: 0
  controller.setDelegate(&delegate);
  controller.showRanking("weekly");
  controller.fetchHighScore("weekly");
  controller.postScore("weekly", 1234);
  EXPECT_EQ(methodNames(), (std::vector<std::string>{"showRanking", "showRanking", "fetchHighScore",
                                                     "postScore"}));
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].args, (std::vector<JavaValue>{std::string("weekly"), 0}));
  // The handle's value is not fixed, so it is read from the second call's second argument and then
  // expected again in fetchHighScore.
  const int handle = intArg(1, 1);
  EXPECT_NE(handle, 0);
  EXPECT_EQ(calls[1].args, (std::vector<JavaValue>{std::string("weekly"), handle}));
  EXPECT_EQ(calls[2].args, (std::vector<JavaValue>{std::string("weekly"), handle}));
  EXPECT_EQ(calls[3].args, (std::vector<JavaValue>{std::string("weekly"), 1234}));

  // Handle 0 means no delegate, so these answers must reach nobody.
  Java_morvo_veltabase_adaptors_RankingController_onClosedRanking(nullptr, nullptr, 0);
  Java_morvo_veltabase_adaptors_RankingController_rankingFetchHighScore(nullptr, nullptr, 0, 9);
  EXPECT_EQ(delegate.closed, 0);
  EXPECT_TRUE(delegate.scores.empty());

  Java_morvo_veltabase_adaptors_RankingController_onClosedRanking(nullptr, nullptr, handle);
  // Zero and negative scores are passed on unchanged, in the order they came.
  for (int score : {0, -5, 987654})
    Java_morvo_veltabase_adaptors_RankingController_rankingFetchHighScore(nullptr, nullptr, handle,
                                                                          score);
  EXPECT_EQ(delegate.closed, 1);
  EXPECT_EQ(delegate.scores, (std::vector<int>{0, -5, 987654}));
}

TEST_F(RankingTest, PreparedOnceTheHostSaysSoWhateverTheFlag) {
  velta::RankingInitializer::prepare("board");
  EXPECT_EQ(methodNames(), std::vector<std::string>{"prepare"});
  EXPECT_EQ(calls.at(0).args, std::vector<JavaValue>{std::string("board")});
  for (jboolean flag : {JNI_FALSE, JNI_TRUE}) {
    SCOPED_TRACE(static_cast<int>(flag));
    // Clears the prepared state left by the round before; otherwise the second round would start
    // out prepared.
    resetLibrary();
    EXPECT_FALSE(velta::RankingInitializer::isPrepared());
    Java_morvo_veltabase_adaptors_RankingController_rankingPrepared(nullptr, nullptr, flag);
    EXPECT_TRUE(velta::RankingInitializer::isPrepared());
    Java_morvo_veltabase_adaptors_RankingController_rankingPrepared(nullptr, nullptr, !flag);
    EXPECT_TRUE(velta::RankingInitializer::isPrepared());  // never cleared
  }
}

}  // namespace
