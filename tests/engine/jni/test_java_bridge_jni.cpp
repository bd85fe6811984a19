#include <jni.h>

#include <gtest/gtest.h>

#include <memory>

#include "engine/java_bridge.h"
#include "engine/jni/java_bridge_jni.h"

namespace {

// The JDK's own static methods stand in for a host: one VM for the whole process.
class JniBridgeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    JavaVMOption options[1];
    options[0].optionString = const_cast<char*>("-Xrs");  // leave the process's signals alone
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = 1;
    args.options = options;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
    engine::java::setBackend(std::make_unique<engine::JniJavaBridge>(vm));
  }

  static JavaVM* vm;
};

JavaVM* JniBridgeTest::vm = nullptr;

TEST_F(JniBridgeTest, CallsStaticMethodsOfEachResultType) {
  using namespace engine;
  JavaMethodInfo info;

  ASSERT_TRUE(
      java::getStaticMethodInfo(info, "java/lang/Integer", "parseInt", "(Ljava/lang/String;)I"));
  JavaRef text = java::newStringUTF("-42");
  EXPECT_EQ(java::callStaticIntMethod(info, {text}), -42);
  java::deleteLocalRef(text);
  java::deleteLocalRef(info.classRef);

  ASSERT_TRUE(java::getStaticMethodInfo(info, "java/lang/Boolean", "parseBoolean",
                                        "(Ljava/lang/String;)Z"));
  text = java::newStringUTF("true");
  EXPECT_TRUE(java::callStaticBooleanMethod(info, {text}));
  java::deleteLocalRef(text);
  java::deleteLocalRef(info.classRef);

  ASSERT_TRUE(
      java::getStaticMethodInfo(info, "java/lang/String", "valueOf", "(F)Ljava/lang/String;"));
  EXPECT_EQ(java::callStaticStringMethod(info, {2.5f}), "2.5");
  java::deleteLocalRef(info.classRef);

  ASSERT_TRUE(java::getStaticMethodInfo(info, "java/lang/Thread", "yield", "()V"));
  java::callStaticVoidMethod(info);
  java::deleteLocalRef(info.classRef);
}

TEST_F(JniBridgeTest, MissingClassOrMethodIsNotFound) {
  engine::JavaMethodInfo info;
  EXPECT_FALSE(engine::java::getStaticMethodInfo(info, "morvo/zorbet/VeltaMainActivity",
                                                 "KivCallJava", "(Ljava/lang/String;)V"));
  EXPECT_FALSE(engine::java::getStaticMethodInfo(info, "java/lang/Integer", "parseInt", "()V"));
  EXPECT_EQ(info.classRef, engine::JavaRef::null);
}

TEST_F(JniBridgeTest, AThrowingMethodAnswersItsDefault) {
  engine::JavaMethodInfo info;
  ASSERT_TRUE(engine::java::getStaticMethodInfo(info, "java/lang/Integer", "parseInt",
                                                "(Ljava/lang/String;)I"));
  const engine::JavaRef text = engine::java::newStringUTF("not a number");
  EXPECT_EQ(engine::java::callStaticIntMethod(info, {text}), 0);
  engine::java::deleteLocalRef(text);
  engine::java::deleteLocalRef(info.classRef);
}

}  // namespace
