// The Java bridge over real JNI: Android, and a JVM on the desktop for tests.
#pragma once

#include <jni.h>

#include "engine/java_bridge.h"

namespace engine {

class JniJavaBridge final : public JavaBackend {
 public:
  // classLoader (may be null) finds the host's classes on every thread; the bridge keeps
  // its own global reference. Without one, classes are found by FindClass, which on a
  // thread attached from native code sees only the system class loader.
  explicit JniJavaBridge(JavaVM* vm, jobject classLoader = nullptr);
  ~JniJavaBridge() override;
  JniJavaBridge(const JniJavaBridge&) = delete;
  JniJavaBridge& operator=(const JniJavaBridge&) = delete;

  // The calling thread's context class loader as a new local reference, null when none.
  static jobject contextClassLoader(JNIEnv* env);

  bool findStaticMethod(JavaMethodInfo& info, const char* classPath, const char* name,
                        const char* signature) override;
  JavaRef newString(const char* utf8) override;
  std::string toString(JavaRef string) override;
  void deleteLocalRef(JavaRef ref) override;
  void callVoid(const JavaMethodInfo& info, const std::vector<JavaArg>& args) override;
  bool callBoolean(const JavaMethodInfo& info, const std::vector<JavaArg>& args) override;
  int callInt(const JavaMethodInfo& info, const std::vector<JavaArg>& args) override;
  JavaRef callObject(const JavaMethodInfo& info, const std::vector<JavaArg>& args) override;

 private:
  // This thread's environment. A thread attached here is detached when it ends.
  JNIEnv* env() const;
  bool clearException(JNIEnv* env, const char* what) const;  // true when one was pending
  // An object a call returned, or null (its local reference deleted) when the call threw.
  jobject unlessThrown(JNIEnv* env, jobject result, const char* what) const;
  jclass findClass(JNIEnv* env, const char* classPath) const;  // a new local reference or null

  JavaVM* vm_ = nullptr;
  jobject classLoader_ = nullptr;  // global reference
  jmethodID loadClass_ = nullptr;
};

}  // namespace engine
