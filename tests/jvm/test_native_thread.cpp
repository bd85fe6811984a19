// A thread started in native code calls the host: the bridge attaches it, finds the host's
// classes through the class loader kept at JNI_OnLoad (the thread's own lookups would see
// only the system class loader) and detaches it as it ends.
#include <thread>

#include "jvm_fixture.h"
#include "porting/Kivmanager.h"
#include "velta/Util.h"

namespace {

using JvmNativeThread = JvmTest;

TEST_F(JvmNativeThread, FindsTheHostsClassesAndIsDetachedWhenItEnds) {
  bool network = false;
  std::thread worker([&network] {
    network = velta::Util::isEnableUseNetwork();
    KivCallJava("スレッド");
  });
  worker.join();
  EXPECT_TRUE(network);
  EXPECT_EQ(Calls(), (Lines{"morvo.tilvaneck.UtilImpl.isEnableUseNetwork()",
                            "morvo.zorbet.VeltaMainActivity.KivCallJava(\"スレッド\")"}));
  EXPECT_FALSE(jvm.lastCallerAlive());
}

}  // namespace
