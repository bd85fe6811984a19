// The JVM of a test process, made on first use. The host's Java doubles live in a class
// loader of their own, as the host's classes do on the phone (the system class loader does
// not see them); a Java double loads the native library under test through that loader, so
// that the JVM resolves the doubles' native methods in it by their exported names and its
// JNI_OnLoad installs the Java bridge.
#pragma once

#include <jni.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class JvmHost final {
 public:
  // The launcher's choice, before the first get(): the doubles' class folders (separated
  // by ':') and the library to load, empty for this test library itself.
  static void configure(std::string classPath, std::string library);
  static JvmHost& get();

  const std::string& library() const { return library_; }  // the one the JVM loaded
  JNIEnv* env() const { return env_; }                     // the main thread's
  std::vector<std::string> takeCalls();  // the doubles' calls since the last take, oldest first
  bool lastCallerAlive();                // the thread of the last call is still attached
  bool exceptionPending() const { return env_->ExceptionCheck() == JNI_TRUE; }

  // jvmtest.Harness.method(args): the host's code calling into the library. A Java
  // exception fails the test.
  template <class... Args>
  void harness(const char* method, const char* signature, Args... args) {
    env_->CallStaticVoidMethod(harness_, harnessMethod(method, signature), args...);
    failOnException(method);
  }

 private:
  JvmHost();
  jclass loadClass(jobject loader, const char* binaryName);  // a global reference
  jmethodID harnessMethod(const char* name, const char* signature);
  void failOnException(const char* what);

  std::string library_;
  JavaVM* vm_ = nullptr;
  JNIEnv* env_ = nullptr;
  jclass harness_ = nullptr;  // global references
  jclass calls_ = nullptr;
};
