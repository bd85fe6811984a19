/*
 * Runs class lookups, string conversions and static calls against a real VM and turns Java
 * exceptions into plain results. The backend methods first ask env() for the calling thread's
 * environment, which attaches the thread if necessary, and give an empty answer when there is
 * none. findStaticMethod fills a JavaMethodInfo that the call methods then use, and its class
 * reference stays with the caller until deleteLocalRef. A pending exception is cleared before
 * control returns, by clearException or unlessThrown, because only a few JNI functions may run
 * while one is pending.
 */
#include "engine/jni/java_bridge_jni.h"

#include <pthread.h>

#include <algorithm>
#include <string>

#include "engine/log.h"

namespace engine {

namespace {

// Only the bits are converted, here and in fromJava: no reference is created or freed, so
// ownership moves with the value.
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

// A jvalue is a union without a type tag, and the VM reads the field that the method's signature
// names. The arguments must therefore match the signature in order and type: for "(IF)V" the first
// must hold an int and the second a float.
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

// Android aborts the process when a thread ends while attached to the VM, so a thread
// the bridge attached is detached by this key's destructor as it ends.
void detachThread(void* vm) {
  static_cast<JavaVM*>(vm)->DetachCurrentThread();
}

// The static initialiser makes one key for the whole process, even when several threads arrive
// here together.
pthread_key_t detachOnExitKey() {
  static const pthread_key_t key = [] {
    pthread_key_t made{};
    pthread_key_create(&made, detachThread);
    return made;
  }();
  return key;
}

}  // namespace

// Any early return leaves classLoader_ null, and findClass then falls back to FindClass.
// classLoader_ is set last, so a non-null one implies a valid loadClass_.
JniJavaBridge::JniJavaBridge(JavaVM* vm, jobject classLoader) : vm_(vm) {
  JNIEnv* e = env();
  if (!e || !classLoader) return;
  jclass loaderClass = e->GetObjectClass(classLoader);
  loadClass_ = e->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  e->DeleteLocalRef(loaderClass);
  if (clearException(e, "ClassLoader.loadClass") || !loadClass_) return;
  // The caller's reference may be local, valid only in its own thread and native call; the global
  // one serves later lookups on other threads.
  classLoader_ = e->NewGlobalRef(classLoader);
}

JniJavaBridge::~JniJavaBridge() {
  // Only from a thread that has an environment: never attach one on the way out.
  JNIEnv* e = nullptr;
  if (classLoader_ && vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_OK)
    e->DeleteGlobalRef(classLoader_);
}

jobject JniJavaBridge::contextClassLoader(JNIEnv* e) {
  // Each step only after the last one succeeded: no JNI call with an exception pending.
  jclass threadClass = e->FindClass("java/lang/Thread");
  jmethodID current = nullptr;
  jmethodID loaderOf = nullptr;
  if (threadClass)
    current = e->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
  if (current)
    loaderOf = e->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
  // A null loaderOf means an earlier step failed, perhaps with an exception still pending, so the
  // call is skipped.
  jobject thread = loaderOf ? e->CallStaticObjectMethod(threadClass, current) : nullptr;
  jobject loader = nullptr;
  if (thread && !e->ExceptionCheck()) loader = e->CallObjectMethod(thread, loaderOf);
  // Collects a failure from any step above, since the later steps were skipped after it.
  if (e->ExceptionCheck()) {
    e->ExceptionClear();
    e->DeleteLocalRef(loader);
    loader = nullptr;
  }
  e->DeleteLocalRef(thread);
  e->DeleteLocalRef(threadClass);
  return loader;
}

JNIEnv* JniJavaBridge::env() const {
  JNIEnv* env = nullptr;
  const jint status = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (status == JNI_OK) return env;
  if (status != JNI_EDETACHED) {
    log("java: no JNI environment (%d)", static_cast<int>(status));
    return nullptr;
  }
#ifdef __ANDROID__
  // The NDK declares this parameter as JNIEnv**, the JDK as void**.
  const jint attached = vm_->AttachCurrentThread(&env, nullptr);
#else
  const jint attached = vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
  if (attached != JNI_OK) {
    log("java: cannot attach this thread to the VM");
    return nullptr;
  }
  // A pthread key's destructor runs only for threads whose value is not null. Storing vm_ here,
  // after a successful attach, marks just the threads the bridge attached; a thread that already
  // had an environment returned earlier and is left attached.
  pthread_setspecific(detachOnExitKey(), vm_);
  return env;
}

bool JniJavaBridge::clearException(JNIEnv* env, const char* what) const {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  if (what) log("java: exception in %s", what);
  return true;
}

jobject JniJavaBridge::unlessThrown(JNIEnv* e, jobject result, const char* what) const {
  if (!clearException(e, what)) return result;
  // Dropped otherwise: on a thread attached from native code local references are freed
  // only by the bridge, and repeated failures would fill the table.
  if (result) e->DeleteLocalRef(result);
  return nullptr;
}

jclass JniJavaBridge::findClass(JNIEnv* e, const char* classPath) const {
  if (!classLoader_) {
    jclass found = e->FindClass(classPath);
    return static_cast<jclass>(unlessThrown(e, found, nullptr));
  }
  std::string binaryName(classPath);
  // loadClass takes a binary name with dots, while FindClass takes slashes: "java/lang/String"
  // becomes "java.lang.String".
  std::replace(binaryName.begin(), binaryName.end(), '/', '.');
  jstring name = e->NewStringUTF(binaryName.c_str());
  if (!unlessThrown(e, name, "NewStringUTF")) return nullptr;
  jobject found = e->CallObjectMethod(classLoader_, loadClass_, name);
  e->DeleteLocalRef(name);
  // loadClass reports a missing class by throwing; the null label clears that without a log line.
  return static_cast<jclass>(unlessThrown(e, found, nullptr));
}

bool JniJavaBridge::findStaticMethod(JavaMethodInfo& info, const char* classPath, const char* name,
                                     const char* signature) {
  // Reset first, so that every failure below leaves info without a reference or a method id.
  info = JavaMethodInfo{};
  JNIEnv* e = env();
  if (!e || !classPath || !name || !signature) return false;
  // A missing class or method is an ordinary answer: no log.
  jclass found = findClass(e, classPath);
  if (!found) return false;
  jmethodID method = e->GetStaticMethodID(found, name, signature);
  // GetStaticMethodID throws when the method is missing. The class reference is deleted here
  // because info never receives it.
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
  return fromJava(unlessThrown(e, e->NewStringUTF(utf8 ? utf8 : ""), "NewStringUTF"));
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
  // JNI's modified UTF-8 writes U+0000 as two non-zero bytes, so the first zero byte is the real
  // end of the text. The copy must be made before the release, after which chars is no longer
  // valid.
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
  // A zero methodId is what a failed lookup leaves, so calling with it does nothing.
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
  // The exception test comes first so that it runs whatever the result is: a throwing call gives
  // false and leaves nothing pending.
  return !clearException(e, "a static boolean call") && result == JNI_TRUE;
}

int JniJavaBridge::callInt(const JavaMethodInfo& info, const std::vector<JavaArg>& args) {
  JNIEnv* e = env();
  if (!e || !info.methodId) return 0;
  const std::vector<jvalue> values = toValues(args);
  const jint result = e->CallStaticIntMethodA(classOf(info), methodOf(info), values.data());
  // A throwing call gives 0, which the caller can't tell from a method that returned 0.
  return clearException(e, "a static int call") ? 0 : static_cast<int>(result);
}

JavaRef JniJavaBridge::callObject(const JavaMethodInfo& info, const std::vector<JavaArg>& args) {
  JNIEnv* e = env();
  if (!e || !info.methodId) return JavaRef::null;
  const std::vector<jvalue> values = toValues(args);
  jobject result = e->CallStaticObjectMethodA(classOf(info), methodOf(info), values.data());
  return fromJava(unlessThrown(e, result, "a static object call"));
}

}  // namespace engine
