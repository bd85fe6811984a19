// The library's native callbacks, called from Java and resolved by the JVM in the loaded
// library by their exported names: each reaches only the listener or delegate whose handle
// it is given, and a zero or stale handle reaches nobody.
#include <memory>

#include "jvm_fixture.h"
#include "support/velta_recorders.h"
#include "velta/Dialog.h"
#include "velta/Handles.h"
#include "velta/RankingController.h"
#include "velta/ads/AdAppliPromotionWall.h"
#include "velta/ads/AdBaseAdaptor.h"

namespace {

using JvmCallbacks = JvmTest;

// ClosedRecorder serves both as interstitial listener and as wall delegate; the type given to
// Handles decides which of the two roles the handle stands for.
int interstitialHandle(const velta::AdInterstitialDelegate* listener) {
  return velta::Handles<velta::AdInterstitialDelegate>::of(listener);
}

// Of the four calls, the first two carry the listener's handle in last place and count, giving 2.
// The last two end in 0 and reach nobody, even when a valid handle stands first.
TEST_F(JvmCallbacks, InterstitialClosesReachTheListenerOfTheirLastHandle) {
  ClosedRecorder closed;
  ClosedRecorder other;
  const int listener = interstitialHandle(&closed);
  const int otherListener = interstitialHandle(&other);
  jvm.harness("adMobInterstitialClosed", "(II)V", otherListener, listener);  // first one unused
  jvm.harness("iMobileInterstitialClosed", "(II)V", 0, listener);
  jvm.harness("adMobInterstitialClosed", "(II)V", listener, 0);
  jvm.harness("iMobileInterstitialClosed", "(II)V", 0, 0);
  EXPECT_EQ(closed.interstitials, 2);
  EXPECT_EQ(other.interstitials, 0);
  EXPECT_EQ(closed.walls, 0);
}

TEST_F(JvmCallbacks, WallCloseReachesItsDelegate) {
  ClosedRecorder closed;
  const int delegate = velta::Handles<AdAppliPromotionWallDelegate>::of(&closed);
  // Only the second argument picks the delegate, so the swapped call that follows adds nothing and
  // the count stays at 1.
  jvm.harness("wallClosed", "(II)V", 0, delegate);
  jvm.harness("wallClosed", "(II)V", delegate, 0);
  EXPECT_EQ(closed.walls, 1);
  EXPECT_EQ(closed.interstitials, 0);
}

TEST_F(JvmCallbacks, ConfirmClickHandsItsResultUnchangedToTheDelegate) {
  ConfirmRecorder delegate;
  velta::Dialog dialog;
  dialog.showConfirm("はい", "いいえ", &delegate);
  const int dialogHandle = velta::Handles<velta::Dialog>::of(&dialog);
  const int delegateHandle = velta::Handles<velta::DialogConfirmDelegate>::of(&delegate);
  jvm.harness("confirmClicked", "(III)V", -2, dialogHandle, delegateHandle);
  // The largest 32-bit int passes through unclipped, and a dialog handle of 0 does not stop the
  // answer from reaching the delegate. The next call has no delegate, so its 5 is missing from the
  // results.
  jvm.harness("confirmClicked", "(III)V", 2147483647, 0, delegateHandle);
  jvm.harness("confirmClicked", "(III)V", 5, dialogHandle, 0);
  EXPECT_EQ(delegate.results, (std::vector<int>{-2, 2147483647}));
}

TEST_F(JvmCallbacks, RankingAnswersReachTheDelegateAndPreparedIsSetWhateverTheFlag) {
  RankingRecorder delegate;
  const int handle = velta::Handles<velta::RankingControllerDelegate>::of(&delegate);
  jvm.harness("rankingClosed", "(I)V", handle);
  jvm.harness("rankingClosed", "(I)V", 0);
  // A negative score is handed on as it is, not taken as a sign of failure.
  jvm.harness("highScoreFetched", "(II)V", handle, -31);
  jvm.harness("highScoreFetched", "(II)V", 0, 5);
  EXPECT_EQ(delegate.closed, 1);
  EXPECT_EQ(delegate.scores, std::vector<int>{-31});

  // Holds only if no earlier test has left the state prepared: the JVM and its library live on
  // from test to test, and the fixture calls resetVeltaState() before each one.
  EXPECT_FALSE(velta::RankingInitializer::isPrepared());
  jvm.harness("rankingPrepared", "(Z)V", JNI_FALSE);
  EXPECT_TRUE(velta::RankingInitializer::isPrepared());
}

// The handles are taken while the objects live and used after they are destroyed. There is no
// expectation in the body: the test passes if no call crashes and none raises a Java exception,
// which harness() would report.
TEST_F(JvmCallbacks, AHandleOfAGoneObjectReachesNobody) {
  auto confirm = std::make_unique<ConfirmRecorder>();
  auto ranking = std::make_unique<RankingRecorder>();
  auto closed = std::make_unique<ClosedRecorder>();
  const int confirmHandle = velta::Handles<velta::DialogConfirmDelegate>::of(confirm.get());
  const int rankingHandle = velta::Handles<velta::RankingControllerDelegate>::of(ranking.get());
  const int listener = interstitialHandle(closed.get());
  const int wall = velta::Handles<AdAppliPromotionWallDelegate>::of(closed.get());
  confirm.reset();
  ranking.reset();
  // Makes two handles stale at once, the interstitial one and the wall one.
  closed.reset();
  // Under the address sanitizer a call on a freed object would end the test.
  jvm.harness("confirmClicked", "(III)V", 1, 0, confirmHandle);
  jvm.harness("rankingClosed", "(I)V", rankingHandle);
  jvm.harness("highScoreFetched", "(II)V", rankingHandle, 9);
  jvm.harness("adMobInterstitialClosed", "(II)V", 0, listener);
  jvm.harness("iMobileInterstitialClosed", "(II)V", 0, listener);
  jvm.harness("wallClosed", "(II)V", 0, wall);
}

}  // namespace
