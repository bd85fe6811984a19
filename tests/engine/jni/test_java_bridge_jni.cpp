/*
 * Checks the JNI bridge's calls, failed lookups and handling of exceptions. Most tests go through
 * engine::java to a real VM: they look a static method up, call it with the method info this
 * fills, and release the class reference and the strings they made. The last test calls a bridge
 * directly over hand-filled function tables, to produce a result together with an exception.
 */
#include <jni.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/java_bridge.h"
#include "engine/jni/java_bridge_jni.h"

namespace {

// The JDK's own static methods stand in for a host: one VM for the whole process.
class JniBridgeTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. Nothing here takes the VM or the backend down again,
  // so both stay for the rest of the process.
  static void SetUpTestSuite() {
    JavaVMOption options[1];
    options[0].optionString = const_cast<char*>("-Xrs");  // leave the process's signals alone
    // Zeroed, so ignoreUnrecognized is false and an option the VM does not know makes the creation
    // fail.
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = 1;
    args.options = options;
    JNIEnv* env = nullptr;
    // Fills vm, which the bridge on the next line needs; a failure returns before a backend is
    // set.
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
    engine::java::setBackend(std::make_unique<engine::JniJavaBridge>(vm));
  }

  static JavaVM* vm;
};

JavaVM* JniBridgeTest::vm = nullptr;

TEST_F(JniBridgeTest, CallsStaticMethodsOfEachResultType) {
  using namespace engine;
  // Reused for each lookup below, so its class reference is deleted before the next lookup
  // overwrites it.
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
  // 2.5 is exact in binary, so the float's text has no rounding digits.
  EXPECT_EQ(java::callStaticStringMethod(info, {2.5f}), "2.5");
  java::deleteLocalRef(info.classRef);

  ASSERT_TRUE(java::getStaticMethodInfo(info, "java/lang/Thread", "yield", "()V"));
  java::callStaticVoidMethod(info);
  java::deleteLocalRef(info.classRef);
}

// The first lookup fails at the class, the second at the method: Integer has a parseInt, but none
// without arguments. An exception left pending by the first would make the second's JNI calls
// invalid.
TEST_F(JniBridgeTest, MissingClassOrMethodIsNotFound) {
  engine::JavaMethodInfo info;
  EXPECT_FALSE(engine::java::getStaticMethodInfo(info, "morvo/zorbet/VeltaMainActivity",
                                                 "KivCallJava", "(Ljava/lang/String;)V"));
  EXPECT_FALSE(engine::java::getStaticMethodInfo(info, "java/lang/Integer", "parseInt", "()V"));
  EXPECT_EQ(info.classRef, engine::JavaRef::null);
}

TEST_F(JniBridgeTest, AThrowingObjectMethodAnswersAnEmptyStringAndLeavesNoException) {
  engine::JavaMethodInfo info;
  ASSERT_TRUE(engine::java::getStaticMethodInfo(info, "java/lang/System", "getProperty",
                                                "(Ljava/lang/String;)Ljava/lang/String;"));
  const engine::JavaRef key = engine::java::newStringUTF("");  // an empty key throws
  EXPECT_EQ(engine::java::callStaticStringMethod(info, {key}), "");
  engine::java::deleteLocalRef(key);
  engine::java::deleteLocalRef(info.classRef);
  JNIEnv* env = nullptr;
  // Asks the VM itself for this thread's environment, because the bridge's own answer would not
  // show a pending exception.
  ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
  EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniBridgeTest, AThrowingMethodAnswersItsDefault) {
  engine::JavaMethodInfo info;
  ASSERT_TRUE(engine::java::getStaticMethodInfo(info, "java/lang/Integer", "parseInt",
                                                "(Ljava/lang/String;)I"));
  const engine::JavaRef text = engine::java::newStringUTF("not a number");
  // parseInt throws NumberFormatException here, and the caller sees only the 0.
  EXPECT_EQ(engine::java::callStaticIntMethod(info, {text}), 0);
  engine::java::deleteLocalRef(text);
  engine::java::deleteLocalRef(info.classRef);
}

// A VM of function tables whose object call returns a reference and throws at once, as
// nothing forbids a VM to do: the bridge has to drop that reference itself.
struct ThrowingVm {
  // Never dereferenced, only passed along and compared.
  static inline jobject returned = reinterpret_cast<jobject>(0x5a0);
  // The tables hold plain function pointers, so their lambdas can capture nothing and reach their
  // state through static members.
  static inline bool pending = false;
  static inline std::vector<jobject> deleted;

  ThrowingVm() {
    functions.ExceptionCheck = [](JNIEnv*) -> jboolean { return pending ? JNI_TRUE : JNI_FALSE; };
    functions.ExceptionClear = [](JNIEnv*) { pending = false; };
    functions.DeleteLocalRef = [](JNIEnv*, jobject ref) { deleted.push_back(ref); };
    functions.CallStaticObjectMethodA = [](JNIEnv*, jclass, jmethodID, const jvalue*) {
      pending = true;
      return returned;
    };
    invoke.GetEnv = [](JavaVM*, void** out, jint) -> jint {
      *out = &env;
      return JNI_OK;
    };
    env.functions = &functions;
    vm.functions = &invoke;
    // The list is static and outlives the object, so a new fake starts it empty.
    deleted.clear();
  }

  static inline JNIEnv env{};
  // The tables start as null pointers; a bridge that calls a function not set in the constructor
  // would crash here.
  JNINativeInterface_ functions{};
  JNIInvokeInterface_ invoke{};
  JavaVM vm{};
};

TEST(JniBridgeExceptionTest, AReferenceReturnedWithAnExceptionIsDeleted) {
  ThrowingVm fake;
  // Used directly and not set as the backend, so the real VM's bridge stays in place for other
  // tests.
  engine::JniJavaBridge bridge(&fake.vm);
  engine::JavaMethodInfo info;
  info.methodId = 1;
  // Repeated to show that one call's exception does not spoil the next, and that each call drops
  // its own reference: three calls, three deletions.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(bridge.callObject(info, {}), engine::JavaRef::null);
  EXPECT_EQ(ThrowingVm::deleted, std::vector<jobject>(3, ThrowingVm::returned));
  EXPECT_FALSE(ThrowingVm::pending);
}

}  // namespace
