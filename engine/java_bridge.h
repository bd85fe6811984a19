// Java bridge: static calls into the host's Java side. Every call looks its method up
// by class path, name and signature; a missing method is a normal "not found" answer.
// Backends: an in-process registry of host methods (tests, desktop host) and real JNI
// (Android, and a JVM test), installed with java::setBackend.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/jni_types.h"

namespace engine {

// A Java object reference handed out by the bridge (a local reference under JNI).
enum class JavaRef : std::uintptr_t { null = 0 };

// A looked-up static method; holds a local reference to its class until deleted.
struct JavaMethodInfo {
  JavaRef classRef = JavaRef::null;
  std::uintptr_t methodId = 0;
};

// One argument of a static call: Java int, float or object (strings from newStringUTF).
using JavaArg = std::variant<int, float, JavaRef>;
using JavaArgs = std::initializer_list<JavaArg>;

class JavaBackend {
 public:
  virtual ~JavaBackend() = default;
  // false when the class or the method is missing; info then holds no reference
  virtual bool findStaticMethod(JavaMethodInfo& info, const char* classPath, const char* name,
                                const char* signature) = 0;
  virtual JavaRef newString(const char* utf8) = 0;   // a new local reference
  virtual std::string toString(JavaRef string) = 0;  // "" for null
  virtual void deleteLocalRef(JavaRef ref) = 0;      // null is ignored
  virtual void callVoid(const JavaMethodInfo& info, const std::vector<JavaArg>& args) = 0;
  virtual bool callBoolean(const JavaMethodInfo& info, const std::vector<JavaArg>& args) = 0;
  virtual int callInt(const JavaMethodInfo& info, const std::vector<JavaArg>& args) = 0;
  // a new local reference (null when the method returned null)
  virtual JavaRef callObject(const JavaMethodInfo& info, const std::vector<JavaArg>& args) = 0;
};

// The value a registered host method receives per argument and returns:
// none (void), bool, int, float or string.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string>;
using JavaHostMethod = std::function<JavaValue(const std::vector<JavaValue>& args)>;

// In-process host: static methods registered by class path, name and signature.
// Object arguments reach the method as their strings; a string result becomes a new
// local reference. Thread-safe; a method runs without the registry's lock held.
class JavaRegistry final : public JavaBackend {
 public:
  void registerStaticMethod(const std::string& classPath, const std::string& name,
                            const std::string& signature,
                            JavaHostMethod method);  // replaces an earlier one
  void unregisterStaticMethod(const std::string& classPath, const std::string& name,
                              const std::string& signature);
  std::size_t liveRefCount() const;  // local references not yet deleted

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
  using Key = std::tuple<std::string, std::string, std::string>;
  JavaValue invoke(const JavaMethodInfo& info, const std::vector<JavaArg>& args);
  JavaRef addRef(std::string value);  // caller holds mutex_

  mutable std::mutex mutex_;
  std::map<Key, std::uintptr_t> methodIds_;
  std::map<std::uintptr_t, JavaHostMethod> methods_;  // by method id
  std::map<std::uintptr_t, std::string> refs_;        // live local references: class path or string
  std::uintptr_t nextMethodId_ = 1;
  std::uintptr_t nextRef_ = 1;
};

namespace java {
// Installs the backend (null: none, every lookup fails). Set it up before calls start.
void setBackend(std::unique_ptr<JavaBackend> backend);
JavaBackend* backend();  // null when none is installed

bool getStaticMethodInfo(JavaMethodInfo& info, const char* classPath, const char* name,
                         const char* signature);  // false: not found (no log)
JavaRef newStringUTF(const char* utf8);           // null utf8 gives ""
std::string toStdString(JavaRef string);
void deleteLocalRef(JavaRef ref);
void callStaticVoidMethod(const JavaMethodInfo& info, JavaArgs args = {});
bool callStaticBooleanMethod(const JavaMethodInfo& info, JavaArgs args = {});
int callStaticIntMethod(const JavaMethodInfo& info, JavaArgs args = {});
// Converts the returned string and deletes its local reference; "" for null.
std::string callStaticStringMethod(const JavaMethodInfo& info, JavaArgs args = {});
}  // namespace java

}  // namespace engine
