// The shared object's JNI entry, in the libraries the host's Java code loads.
#include <jni.h>

#include <memory>

#include "engine/jni/java_bridge_jni.h"

// The host's Java code loads the library into its VM: from then on host calls go through
// JNI. This runs on the host's loading thread, whose context class loader is the host
// application's: kept, it finds the host's classes also from threads started in native code.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  jobject loader = engine::JniJavaBridge::contextClassLoader(env);
  engine::java::setBackend(std::make_unique<engine::JniJavaBridge>(vm, loader));
  env->DeleteLocalRef(loader);
  return JNI_VERSION_1_6;
}
