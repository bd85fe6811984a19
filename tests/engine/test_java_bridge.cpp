/*
 * Runs the calls of engine::java against a registry of C++ lambdas, so the bridge is exercised
 * without a JVM. A test registers a lambda under class, name and signature, looks it up into a
 * JavaMethodInfo and calls through that info. A successful lookup creates a class reference that
 * the caller has to delete, and the registry's count of live references shows whether the books
 * balance. The backend is one process-wide slot, so the fixture installs a registry before a test
 * and clears the slot after it.
 */
#include "engine/java_bridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::JavaMethodInfo;
using engine::JavaRef;
using engine::JavaValue;
namespace java = engine::java;

constexpr const char* kClass = "morvo/tilvaneck/UtilImpl";

class JavaBridgeTest : public ::testing::Test {
 protected:
  JavaBridgeTest() {
    auto owned = std::make_unique<engine::JavaRegistry>();
    // The raw pointer is taken before the move: the backend slot owns the registry afterwards, but
    // tests still register methods and read counts through it.
    registry = owned.get();
    java::setBackend(std::move(owned));
  }
  ~JavaBridgeTest() override { java::setBackend(nullptr); }

  engine::JavaRegistry* registry = nullptr;
};

TEST_F(JavaBridgeTest, LookupMatchesClassNameAndSignature) {
  registry->registerStaticMethod(kClass, "isInstalled", "(Ljava/lang/String;)Z",
                                 [](const std::vector<JavaValue>&) { return JavaValue{true}; });
  JavaMethodInfo info;
  // Three near misses, each with one part of the key changed: the signature, the class, then the
  // letter case of the name.
  EXPECT_FALSE(java::getStaticMethodInfo(info, kClass, "isInstalled", "()Z"));
  EXPECT_FALSE(
      java::getStaticMethodInfo(info, "morvo/Other", "isInstalled", "(Ljava/lang/String;)Z"));
  EXPECT_FALSE(java::getStaticMethodInfo(info, kClass, "isinstalled", "(Ljava/lang/String;)Z"));
  // A failed lookup must leave no reference behind, since a caller that gets false has nothing to
  // delete.
  EXPECT_EQ(registry->liveRefCount(), 0u);

  ASSERT_TRUE(java::getStaticMethodInfo(info, kClass, "isInstalled", "(Ljava/lang/String;)Z"));
  EXPECT_EQ(registry->liveRefCount(), 1u);  // the class reference
  java::deleteLocalRef(info.classRef);
  EXPECT_EQ(registry->liveRefCount(), 0u);
}

TEST_F(JavaBridgeTest, CallsPassConvertedArgumentsAndReturnEachType) {
  std::vector<JavaValue> received;
  registry->registerStaticMethod(kClass, "disp", "(Ljava/lang/String;IF)V",
                                 [&](const std::vector<JavaValue>& args) {
                                   received = args;
                                   return JavaValue{};
                                 });
  registry->registerStaticMethod(kClass, "getAdBannerHeight", "()I",
                                 [](const std::vector<JavaValue>&) { return JavaValue{50}; });
  registry->registerStaticMethod(kClass, "getAppName", "()Ljava/lang/String;",
                                 [](const std::vector<JavaValue>&) { return JavaValue{"Shop"}; });
  registry->registerStaticMethod(kClass, "isEnableUseNetwork", "()Z",
                                 [](const std::vector<JavaValue>&) { return JavaValue{true}; });

  JavaMethodInfo info;
  ASSERT_TRUE(java::getStaticMethodInfo(info, kClass, "disp", "(Ljava/lang/String;IF)V"));
  const JavaRef text = java::newStringUTF("wall");
  EXPECT_EQ(java::toStdString(text), "wall");
  // The string goes in as a reference, but the lambda receives the text "wall": string references
  // are resolved on the way, while 7 and 1.5f pass unchanged.
  java::callStaticVoidMethod(info, {text, 7, 1.5f});
  EXPECT_EQ(received, (std::vector<JavaValue>{std::string("wall"), 7, 1.5f}));
  // The call does not consume its argument, so the caller deletes the string as well as the class
  // reference; otherwise the zero count at the end would fail.
  java::deleteLocalRef(text);
  java::deleteLocalRef(info.classRef);

  ASSERT_TRUE(java::getStaticMethodInfo(info, kClass, "getAdBannerHeight", "()I"));
  EXPECT_EQ(java::callStaticIntMethod(info), 50);
  java::deleteLocalRef(info.classRef);
  ASSERT_TRUE(java::getStaticMethodInfo(info, kClass, "getAppName", "()Ljava/lang/String;"));
  EXPECT_EQ(java::callStaticStringMethod(info), "Shop");
  java::deleteLocalRef(info.classRef);
  ASSERT_TRUE(java::getStaticMethodInfo(info, kClass, "isEnableUseNetwork", "()Z"));
  EXPECT_TRUE(java::callStaticBooleanMethod(info));
  java::deleteLocalRef(info.classRef);

  EXPECT_EQ(registry->liveRefCount(), 0u);  // the string result was converted and freed
}

TEST_F(JavaBridgeTest, AResultOfAnotherTypeGivesTheDefault) {
  // The signature promises an int, but the lambda returns an empty value.
  registry->registerStaticMethod(kClass, "getAdIconHeight", "()I",
                                 [](const std::vector<JavaValue>&) { return JavaValue{}; });
  JavaMethodInfo info;
  ASSERT_TRUE(java::getStaticMethodInfo(info, kClass, "getAdIconHeight", "()I"));
  EXPECT_EQ(java::callStaticIntMethod(info), 0);
  // The call function chosen here decides the default, not the signature in info: false for a
  // boolean, an empty text for a string.
  EXPECT_FALSE(java::callStaticBooleanMethod(info));
  EXPECT_EQ(java::callStaticStringMethod(info), "");
  java::deleteLocalRef(info.classRef);
}

TEST_F(JavaBridgeTest, UnregisteredMethodIsNotFoundAndStaleCallsDoNothing) {
  int calls = 0;
  registry->registerStaticMethod(kClass, "removeFile", "(Ljava/lang/String;)V",
                                 [&](const std::vector<JavaValue>&) {
                                   ++calls;
                                   return JavaValue{};
                                 });
  JavaMethodInfo info;
  ASSERT_TRUE(java::getStaticMethodInfo(info, kClass, "removeFile", "(Ljava/lang/String;)V"));
  // Done after the lookup on purpose: info is still filled in, so the call has to notice by itself
  // that the method is gone.
  registry->unregisterStaticMethod(kClass, "removeFile", "(Ljava/lang/String;)V");
  java::callStaticVoidMethod(info, {java::newStringUTF("x")});
  EXPECT_EQ(calls, 0);
  JavaMethodInfo again;
  EXPECT_FALSE(java::getStaticMethodInfo(again, kClass, "removeFile", "(Ljava/lang/String;)V"));
}

TEST(JavaBridgeWithoutBackend, EveryLookupFailsAndCallsAnswerDefaults) {
  // This test has no fixture, so it clears the slot itself and does not depend on which test ran
  // before.
  java::setBackend(nullptr);
  JavaMethodInfo info;
  EXPECT_FALSE(java::getStaticMethodInfo(info, kClass, "getAppName", "()Ljava/lang/String;"));
  EXPECT_EQ(java::newStringUTF("x"), JavaRef::null);
  // info comes from a failed lookup; calling through it must still be harmless.
  EXPECT_EQ(java::callStaticIntMethod(info), 0);
  EXPECT_EQ(java::callStaticStringMethod(info), "");
}

}  // namespace
