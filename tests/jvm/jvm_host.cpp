/*
 * Starts the JVM inside the test process and runs the tests against it. The entry point stores the
 * class path and library through configure(), and the first get() builds the host from them: it
 * creates the JVM, makes a class loader over the given folders, loads the two helper classes
 * through it and has the harness class load the native library. Later calls go through the class
 * references kept from that start. Each call into Java is followed by failOnException(), which
 * turns a Java exception into a test failure.
 */
#include "jvm_host.h"

#include <dlfcn.h>

#include <sstream>
#include <utility>

namespace {

std::string& configuredClassPath() {
  static std::string classPath;
  return classPath;
}

std::string& configuredLibrary() {
  static std::string library;
  return library;
}

// dladdr() finds the loaded object that contains an address, so the address of a function defined
// here yields the path of this library. If the lookup fails, the zeroed info leaves the name null
// and the result is empty.
std::string thisLibrary() {
  Dl_info info{};
  dladdr(reinterpret_cast<void*>(&configuredLibrary), &info);
  return info.dli_fname ? info.dli_fname : "";
}

}  // namespace

// Takes effect only before the first get(), because the strings are read once, in the constructor.
void JvmHost::configure(std::string classPath, std::string library) {
  configuredClassPath() = std::move(classPath);
  configuredLibrary() = std::move(library);
}

JvmHost& JvmHost::get() {
  static JvmHost host;
  return host;
}

// The thread that makes the first get() call becomes the JVM's main thread. A JNIEnv belongs to
// one thread, so env_ may be used only from this one.
JvmHost::JvmHost() {
  JavaVMOption options[2];
  options[0].optionString = const_cast<char*>("-Xrs");  // leave the process's signals alone
  options[1].optionString = const_cast<char*>("-Xcheck:jni");
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_6;
  args.nOptions = 2;
  args.options = options;
  if (JNI_CreateJavaVM(&vm_, reinterpret_cast<void**>(&env_), &args) != JNI_OK) {
    ADD_FAILURE() << "no JVM";
    return;
  }

  // new URLClassLoader(folders as file URLs), made the main thread's context class
  // loader as the host's start-up thread has it.
  std::vector<std::string> folders;
  std::stringstream split(configuredClassPath());
  for (std::string folder; std::getline(split, folder, ':');) folders.push_back(folder);
  jclass fileClass = env_->FindClass("java/io/File");
  jclass urlClass = env_->FindClass("java/net/URL");
  jmethodID newFile = env_->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V");
  jmethodID toUri = env_->GetMethodID(fileClass, "toURI", "()Ljava/net/URI;");
  jmethodID toUrl = env_->GetMethodID(env_->FindClass("java/net/URI"), "toURL", "()Ljava/net/URL;");
  jobjectArray urls = env_->NewObjectArray(static_cast<jsize>(folders.size()), urlClass, nullptr);
  for (std::size_t k = 0; k < folders.size(); ++k) {
    jobject file = env_->NewObject(fileClass, newFile, env_->NewStringUTF(folders[k].c_str()));
    // For an existing folder, File.toURI() ends the address with a slash. URLClassLoader needs
    // that slash: without it, it would take the address for a jar file.
    jobject uri = env_->CallObjectMethod(file, toUri);
    failOnException("File.toURI");
    jobject url = env_->CallObjectMethod(uri, toUrl);
    failOnException("URI.toURL");
    env_->SetObjectArrayElement(urls, static_cast<jsize>(k), url);
  }
  jclass loaderClass = env_->FindClass("java/net/URLClassLoader");
  jobject loader = env_->NewObject(
      loaderClass, env_->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;)V"), urls);
  failOnException("new URLClassLoader");
  jclass threadClass = env_->FindClass("java/lang/Thread");
  jobject thread = env_->CallStaticObjectMethod(
      threadClass, env_->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;"));
  failOnException("Thread.currentThread");
  env_->CallVoidMethod(
      thread, env_->GetMethodID(threadClass, "setContextClassLoader", "(Ljava/lang/ClassLoader;)V"),
      loader);
  failOnException("Thread.setContextClassLoader");

  // FindClass, called from native code with no Java caller, asks the system class loader, which
  // does not see these folders. Hence the explicit loader.
  harness_ = loadClass(loader, "jvmtest.Harness");
  calls_ = loadClass(loader, "jvmtest.Calls");
  library_ = configuredLibrary().empty() ? thisLibrary() : configuredLibrary();
  jstring path = env_->NewStringUTF(library_.c_str());
  // Comes last because it calls through harness_, which has to be loaded first.
  harness("load", "(Ljava/lang/String;)V", path);
}

// Takes the name with dots, as ClassLoader.loadClass() expects, not the slashes of FindClass.
jclass JvmHost::loadClass(jobject loader, const char* binaryName) {
  jclass loaderClass = env_->GetObjectClass(loader);
  jmethodID load =
      env_->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  jobject found = env_->CallObjectMethod(loader, load, env_->NewStringUTF(binaryName));
  failOnException(binaryName);
  return found ? static_cast<jclass>(env_->NewGlobalRef(found)) : nullptr;
}

jmethodID JvmHost::harnessMethod(const char* name, const char* signature) {
  jmethodID method = harness_ ? env_->GetStaticMethodID(harness_, name, signature) : nullptr;
  failOnException(name);
  return method;
}

// Clearing matters as much as reporting: most JNI functions must not be called while an exception
// is pending. The failure is non-fatal, so the test goes on.
void JvmHost::failOnException(const char* what) {
  if (!env_->ExceptionCheck()) return;
  env_->ExceptionDescribe();  // prints the Java stack and clears it
  ADD_FAILURE() << "Java exception in " << what;
}

// The calls arrive as one string with a line for each, so a call whose text held a line break
// would be split in two. A null string gives an empty list.
std::vector<std::string> JvmHost::takeCalls() {
  jmethodID take = env_->GetStaticMethodID(calls_, "take", "()Ljava/lang/String;");
  auto text = static_cast<jstring>(env_->CallStaticObjectMethod(calls_, take));
  failOnException("Calls.take");
  std::vector<std::string> calls;
  if (!text) return calls;
  const char* chars = env_->GetStringUTFChars(text, nullptr);
  std::stringstream lines(chars);
  for (std::string line; std::getline(lines, line);) calls.push_back(line);
  env_->ReleaseStringUTFChars(text, chars);
  // The main thread does not return to Java, which is what would free local references, so this
  // one would otherwise stay for the rest of the run.
  env_->DeleteLocalRef(text);
  return calls;
}

bool JvmHost::lastCallerAlive() {
  jmethodID alive = env_->GetStaticMethodID(calls_, "lastCallerAlive", "()Z");
  const jboolean result = env_->CallStaticBooleanMethod(calls_, alive);
  failOnException("Calls.lastCallerAlive");
  return result == JNI_TRUE;
}

// The launcher's entry: gtest lives in this library, beside the code under test.
extern "C" JNIEXPORT int candyshop_jvm_tests_main(int argc, char** argv, const char* classPath,
                                                  const char* library, const char* filter) {
  // Must come before the tests run, since the first JvmTest fixture calls get() and so starts the
  // JVM.
  JvmHost::configure(classPath, library);
  ::testing::GTEST_FLAG(filter) = filter;  // a --gtest_filter argument replaces it
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
