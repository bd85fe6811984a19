#include "engine/jni/java_bridge_jni.h"

#include <memory>

#include "engine/log.h"

namespace engine {

namespace {

jobject toJava(JavaRef ref) {
  return reinterpret_cast<jobject>(static_cast<std::uintptr_t>(ref));
}

JavaRef fromJava(jobject object) {
  return static_cast<JavaRef>(reinterpret_cast<std::uintptr_t>(object));
}

jclass classOf(const JavaMethodInfo& info) {
  return static_cast<jclass>(toJava(info.classRef));
}

jmethodID methodOf(const JavaMethodInfo& info) {
  return reinterpret_cast<jmethodID>(info.methodId);
}

std::vector<jvalue> toValues(const std::vector<JavaArg>& args) {
  std::vector<jvalue> values(args.size());
  for (std::size_t k = 0; k < args.size(); ++k) {
    if (const int* i = std::get_if<int>(&args[k])) {
      values[k].i = *i;
    } else if (const float* f = std::get_if<float>(&args[k])) {
      values[k].f = *f;
    } else {
      values[k].l = toJava(std::get<JavaRef>(args[k]));
    }
  }
  return values;
}

}  // namespace

JNIEnv* JniJavaBridge::env() const {
  JNIEnv* env = nullptr;
  const jint status = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (status == JNI_OK) return env;
  if (status != JNI_EDETACHED) {
    log("java: no JNI environment (%d)", static_cast<int>(status));
    return nullptr;
  }
#ifdef __ANDROID__
  if (vm_->AttachCurrentThread(&env, nullptr) == JNI_OK) return env;
#else
  if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) return env;
#endif
  log("java: cannot attach this thread to the VM");
  return nullptr;
}

bool JniJavaBridge::clearException(JNIEnv* env, const char* what) const {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  if (what) log("java: exception in %s", what);
  return true;
}

bool JniJavaBridge::findStaticMethod(JavaMethodInfo& info, const char* classPath, const char* name,
                                     const char* signature) {
  info = JavaMethodInfo{};
  JNIEnv* e = env();
  if (!e || !classPath || !name || !signature) return false;
  jclass found = e->FindClass(classPath);
  // A missing class or method is an ordinary answer: no log.
  if (clearException(e, nullptr) || !found) return false;
  jmethodID method = e->GetStaticMethodID(found, name, signature);
  if (clearException(e, nullptr) || !method) {
    e->DeleteLocalRef(found);
    return false;
  }
  info.classRef = fromJava(found);
  info.methodId = reinterpret_cast<std::uintptr_t>(method);
  return true;
}

JavaRef JniJavaBridge::newString(const char* utf8) {
  JNIEnv* e = env();
  if (!e) return JavaRef::null;
  jstring string = e->NewStringUTF(utf8 ? utf8 : "");
  clearException(e, "NewStringUTF");
  return fromJava(string);
}

std::string JniJavaBridge::toString(JavaRef string) {
  JNIEnv* e = env();
  if (!e || string == JavaRef::null) return std::string();
  auto* java = static_cast<jstring>(toJava(string));
  const char* chars = e->GetStringUTFChars(java, nullptr);
  if (!chars) {
    clearException(e, "GetStringUTFChars");
    return std::string();
  }
  std::string text(chars);
  e->ReleaseStringUTFChars(java, chars);
  return text;
}

void JniJavaBridge::deleteLocalRef(JavaRef ref) {
  JNIEnv* e = env();
  if (e && ref != JavaRef::null) e->DeleteLocalRef(toJava(ref));
}

void JniJavaBridge::callVoid(const JavaMethodInfo& info, const std::vector<JavaArg>& args) {
  JNIEnv* e = env();
  if (!e || !info.methodId) return;
  const std::vector<jvalue> values = toValues(args);
  e->CallStaticVoidMethodA(classOf(info), methodOf(info), values.data());
  clearException(e, "a static void call");
}

bool JniJavaBridge::callBoolean(const JavaMethodInfo& info, const std::vector<JavaArg>& args) {
  JNIEnv* e = env();
  if (!e || !info.methodId) return false;
  const std::vector<jvalue> values = toValues(args);
  const jboolean result = e->CallStaticBooleanMethodA(classOf(info), methodOf(info), values.data());
  return !clearException(e, "a static boolean call") && result == JNI_TRUE;
}

int JniJavaBridge::callInt(const JavaMethodInfo& info, const std::vector<JavaArg>& args) {
  JNIEnv* e = env();
  if (!e || !info.methodId) return 0;
  const std::vector<jvalue> values = toValues(args);
  const jint result = e->CallStaticIntMethodA(classOf(info), methodOf(info), values.data());
  return clearException(e, "a static int call") ? 0 : static_cast<int>(result);
}

JavaRef JniJavaBridge::callObject(const JavaMethodInfo& info, const std::vector<JavaArg>& args) {
  JNIEnv* e = env();
  if (!e || !info.methodId) return JavaRef::null;
  const std::vector<jvalue> values = toValues(args);
  jobject result = e->CallStaticObjectMethodA(classOf(info), methodOf(info), values.data());
  if (clearException(e, "a static object call")) return JavaRef::null;
  return fromJava(result);
}

}  // namespace engine

// Android loads the library into a running VM: from then on host calls go through JNI.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  engine::java::setBackend(std::make_unique<engine::JniJavaBridge>(vm));
  return JNI_VERSION_1_6;
}
