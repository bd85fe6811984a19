// The Java bridge over real JNI: Android, and a JVM on the desktop for tests.
#pragma once

#include <jni.h>

#include "engine/java_bridge.h"

namespace engine {

class JniJavaBridge final : public JavaBackend {
 public:
  explicit JniJavaBridge(JavaVM* vm) : vm_(vm) {}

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
  JNIEnv* env() const;  // this thread's environment; attaches the thread when needed
  bool clearException(JNIEnv* env, const char* what) const;  // true when one was pending

  JavaVM* vm_;
};

}  // namespace engine
