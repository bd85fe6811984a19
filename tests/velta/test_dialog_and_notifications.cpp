/*
 * Checks that dialogs and local notifications hand their arguments to the Java host in order, and
 * that a click finds its way back. A delegate crosses to Java as an integer handle, which the
 * native click callback later turns back into the object to call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host_fixture.h"
#include "support/velta_recorders.h"
#include "velta/Dialog.h"
#include "velta/LocalNotification.h"

namespace {

using engine::JavaValue;

constexpr const char* kDialog = "morvo/veltabase/Dialog";
constexpr const char* kShowConfirm = "(Ljava/lang/String;Ljava/lang/String;II)V";
constexpr const char* kActivity = "morvo/tilvaneck/VeltaMainActivity";

using DialogTest = HostTest;

TEST_F(DialogTest, TheClickReachesTheDelegateWhoseHandleWasPassed) {
  host(kDialog, "showConfirm", kShowConfirm);
  ConfirmRecorder delegate;
  velta::Dialog dialog;
  dialog.showConfirm("Quit?", "Progress is saved.", &delegate);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args[0], JavaValue{std::string("Quit?")});
  EXPECT_EQ(calls[0].args[1], JavaValue{std::string("Progress is saved.")});
  const int dialogHandle = intArg(0, 2), delegateHandle = intArg(0, 3);
  EXPECT_NE(dialogHandle, 0);
  EXPECT_NE(delegateHandle, 0);
  EXPECT_NE(dialogHandle, delegateHandle);

  // Zero, negative and largest int results must all arrive unchanged, so no value is reserved.
  for (int result : {1, 0, -3, 2147483647})
    Java_morvo_veltabase_Dialog_onConfirmClickListener(nullptr, nullptr, result, 0, delegateHandle);
  // Neither call may reach the delegate: the first passes no delegate handle, the second puts the
  // dialog's handle in its place. Results 5 and 6 are used nowhere else, so a leak would show in
  // the list below.
  Java_morvo_veltabase_Dialog_onConfirmClickListener(nullptr, nullptr, 5, dialogHandle, 0);
  Java_morvo_veltabase_Dialog_onConfirmClickListener(nullptr, nullptr, 6, 0, dialogHandle);
  EXPECT_EQ(delegate.results, (std::vector<int>{1, 0, -3, 2147483647}));
}

TEST_F(DialogTest, NullDelegatePassesZeroAndAMissingHostStillStoresTheDelegate) {
  ConfirmRecorder delegate;
  velta::Dialog dialog;
  dialog.showConfirm("a", "b", &delegate);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(dialog.getDelegate(), &delegate);

  host(kDialog, "showConfirm", kShowConfirm);
  dialog.showConfirm("a", "b", nullptr);
  // Index 0 is this second call, as the first one found no host method and was not recorded.
  EXPECT_EQ(intArg(0, 3), 0);
  EXPECT_EQ(dialog.getDelegate(), nullptr);
}

TEST_F(DialogTest, LocalNotificationsPassTheirArgumentsInOrder) {
  LocalNotification::show("The shop misses you", 3600, 7);
  LocalNotification::cancel(7);
  EXPECT_TRUE(calls.empty());  // missing host methods: nothing
  host(kActivity, "showLocalNotification", "(Ljava/lang/String;II)V");
  host(kActivity, "cancelLocalNotification", "(I)V");
  LocalNotification::show("The shop misses you", 3600, 7);
  LocalNotification::cancel(7);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].args, (std::vector<JavaValue>{std::string("The shop misses you"), 3600, 7}));
  EXPECT_EQ(calls[1].args, std::vector<JavaValue>{7});
  // The string made for the message must be released once the host call returns.
  EXPECT_EQ(registry->liveRefCount(), 0u);
}

}  // namespace
