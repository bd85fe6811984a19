// The phone library itself, loaded by the host's doubles: its JNI_OnLoad installs the
// bridge, its exported entry hook starts the game, whose first commands reach the
// activity, and the JVM finds every native method of the host's classes in it.
#include <dlfcn.h>

#include <string>

#include "core/GameApplication.h"
#include "engine/application.h"
#include "jvm_host.h"

namespace {

class PhoneLibrary : public ::testing::Test {
 protected:
  JvmHost& jvm = JvmHost::get();
};

TEST_F(PhoneLibrary, EntryHookStartsTheGameAndItsNativesResolve) {
  void* library = dlopen(jvm.library().c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr) << "the JVM has loaded the phone library";
  auto entryHook = reinterpret_cast<decltype(&CreateGameApplication)>(
      dlsym(library, "_Z21CreateGameApplicationv"));
  ASSERT_NE(entryHook, nullptr);
  // Read back through a volatile pointer, the object's class is unknown here: the call goes
  // through its vtable to the phone library's code, never straight to this library's copy.
  engine::Application* volatile application = entryHook();
  EXPECT_EQ(entryHook(), application);  // one object for the process
  jvm.takeCalls();
  application->applicationDidFinishLaunching();
  EXPECT_EQ(jvm.takeCalls(), (std::vector<std::string>{
                                 "morvo.zorbet.VeltaMainActivity.KivCallJava(\"start\")",
                                 "morvo.zorbet.VeltaMainActivity.KivCallJava(\"ShowSplash\")"}));

  // Codes and zero handles change nothing that could be seen here; an unresolved native
  // would throw UnsatisfiedLinkError, which fails the test.
  for (int code : {7, 98, 99, 100, 1}) jvm.harness("kivCode", "(I)V", code);
  jvm.harness("adMobInterstitialClosed", "(II)V", 0, 0);
  jvm.harness("iMobileInterstitialClosed", "(II)V", 0, 0);
  jvm.harness("wallClosed", "(II)V", 0, 0);
  jvm.harness("confirmClicked", "(III)V", 1, 0, 0);
  jvm.harness("rankingClosed", "(I)V", 0);
  jvm.harness("rankingPrepared", "(Z)V", JNI_TRUE);
  jvm.harness("highScoreFetched", "(II)V", 0, 1);
  dlclose(library);
}

}  // namespace
