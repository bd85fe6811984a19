/*
 * Routes static Java method calls through one installed backend, and provides a registry that
 * answers the same calls in-process with host functions. A call starts with a lookup that fills a
 * JavaMethodInfo, which is then passed with the arguments to the call function matching the result
 * type. Strings travel as references that stay in the registry's table until deleted. The registry
 * guards its tables with one mutex, while the free functions return false, zero, null or empty
 * when no backend is installed.
 */
#include "engine/java_bridge.h"

#include <utility>

namespace engine {

namespace {

std::unique_ptr<JavaBackend>& installedBackend() {
  static std::unique_ptr<JavaBackend> backend;
  return backend;
}

// There is no conversion between types: a host method that returns a float gives 0 through
// callInt.
template <class T>
T valueOr(const JavaValue& value, T fallback) {
  const T* held = std::get_if<T>(&value);
  return held ? *held : fallback;
}

}  // namespace

// --- in-process registry ---------------------------------------------------

void JavaRegistry::registerStaticMethod(const std::string& classPath, const std::string& name,
                                        const std::string& signature, JavaHostMethod method) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Registering a known key again keeps its id and replaces only the method, so a JavaMethodInfo
  // looked up earlier calls the new one.
  auto [id, added] = methodIds_.try_emplace(Key(classPath, name, signature), nextMethodId_);
  if (added) ++nextMethodId_;
  methods_[id->second] = std::move(method);
}

void JavaRegistry::unregisterStaticMethod(const std::string& classPath, const std::string& name,
                                          const std::string& signature) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto id = methodIds_.find(Key(classPath, name, signature));
  if (id == methodIds_.end()) return;
  // An info that still holds this id now gets an empty result from invoke; registering the key
  // again draws a new id and does not revive it.
  methods_.erase(id->second);
  methodIds_.erase(id);
}

std::size_t JavaRegistry::liveRefCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return refs_.size();
}

bool JavaRegistry::findStaticMethod(JavaMethodInfo& info, const char* classPath, const char* name,
                                    const char* signature) {
  info = JavaMethodInfo{};
  if (!classPath || !name || !signature) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  auto id = methodIds_.find(Key(classPath, name, signature));
  if (id == methodIds_.end()) return false;
  // Each successful lookup adds a class reference, counted by liveRefCount until deleteLocalRef is
  // called on it.
  info.classRef = addRef(classPath);
  info.methodId = id->second;
  return true;
}

JavaRef JavaRegistry::newString(const char* utf8) {
  std::lock_guard<std::mutex> lock(mutex_);
  return addRef(utf8 ? utf8 : "");
}

// An unknown or already deleted reference reads as "".
std::string JavaRegistry::toString(JavaRef string) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = refs_.find(static_cast<std::uintptr_t>(string));
  return found == refs_.end() ? std::string() : found->second;
}

void JavaRegistry::deleteLocalRef(JavaRef ref) {
  std::lock_guard<std::mutex> lock(mutex_);
  refs_.erase(static_cast<std::uintptr_t>(ref));
}

// The caller must hold mutex_; locking it again here would deadlock. Equal strings get separate
// references, each deleted on its own.
JavaRef JavaRegistry::addRef(std::string value) {
  const std::uintptr_t id = nextRef_++;
  refs_[id] = std::move(value);
  return static_cast<JavaRef>(id);
}

// Works in two steps: under the lock it copies the method and turns the arguments into values,
// then it runs the copy unlocked. The copy stays valid even if the method unregisters itself while
// running.
JavaValue JavaRegistry::invoke(const JavaMethodInfo& info, const std::vector<JavaArg>& args) {
  JavaHostMethod method;
  std::vector<JavaValue> values;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = methods_.find(info.methodId);
    if (found == methods_.end()) return {};  // unregistered since the lookup
    method = found->second;
    values.reserve(args.size());
    for (const JavaArg& arg : args) {
      if (const int* i = std::get_if<int>(&arg)) {
        values.emplace_back(*i);
      } else if (const float* f = std::get_if<float>(&arg)) {
        values.emplace_back(*f);
      } else {
        // Host methods receive the string itself and not the reference; one that is not in the
        // table arrives as "".
        auto ref = refs_.find(static_cast<std::uintptr_t>(std::get<JavaRef>(arg)));
        values.emplace_back(ref == refs_.end() ? std::string() : ref->second);
      }
    }
  }
  // Unlocked: a host method may call back into the bridge.
  return method ? method(values) : JavaValue{};
}

void JavaRegistry::callVoid(const JavaMethodInfo& info, const std::vector<JavaArg>& args) {
  invoke(info, args);
}

bool JavaRegistry::callBoolean(const JavaMethodInfo& info, const std::vector<JavaArg>& args) {
  return valueOr(invoke(info, args), false);
}

int JavaRegistry::callInt(const JavaMethodInfo& info, const std::vector<JavaArg>& args) {
  return valueOr(invoke(info, args), 0);
}

// A result that is not a string, including that of an unregistered method, gives null. The lock is
// taken only after invoke, which locks the same mutex itself. The new reference is the caller's to
// delete.
JavaRef JavaRegistry::callObject(const JavaMethodInfo& info, const std::vector<JavaArg>& args) {
  JavaValue result = invoke(info, args);
  const std::string* text = std::get_if<std::string>(&result);
  if (!text) return JavaRef::null;
  std::lock_guard<std::mutex> lock(mutex_);
  return addRef(*text);
}

// --- the installed backend -------------------------------------------------

namespace java {

// Destroys the backend installed before, so pointers from backend() must not be kept across this
// call. A null argument leaves none installed.
void setBackend(std::unique_ptr<JavaBackend> backend) {
  installedBackend() = std::move(backend);
}

JavaBackend* backend() {
  return installedBackend().get();
}

bool getStaticMethodInfo(JavaMethodInfo& info, const char* classPath, const char* name,
                         const char* signature) {
  // Cleared here as well, so that info holds no stale ids when there is no backend to do it.
  info = JavaMethodInfo{};
  JavaBackend* bridge = backend();
  return bridge && bridge->findStaticMethod(info, classPath, name, signature);
}

JavaRef newStringUTF(const char* utf8) {
  JavaBackend* bridge = backend();
  return bridge ? bridge->newString(utf8 ? utf8 : "") : JavaRef::null;
}

std::string toStdString(JavaRef string) {
  JavaBackend* bridge = backend();
  return bridge && string != JavaRef::null ? bridge->toString(string) : std::string();
}

void deleteLocalRef(JavaRef ref) {
  JavaBackend* bridge = backend();
  if (bridge && ref != JavaRef::null) bridge->deleteLocalRef(ref);
}

void callStaticVoidMethod(const JavaMethodInfo& info, JavaArgs args) {
  if (JavaBackend* bridge = backend()) bridge->callVoid(info, args);
}

bool callStaticBooleanMethod(const JavaMethodInfo& info, JavaArgs args) {
  JavaBackend* bridge = backend();
  return bridge && bridge->callBoolean(info, args);
}

int callStaticIntMethod(const JavaMethodInfo& info, JavaArgs args) {
  JavaBackend* bridge = backend();
  return bridge ? bridge->callInt(info, args) : 0;
}

std::string callStaticStringMethod(const JavaMethodInfo& info, JavaArgs args) {
  JavaBackend* bridge = backend();
  if (!bridge) return std::string();
  // The text is copied out before the reference is deleted, so callers have nothing to release. A
  // null result passes through both helpers without reaching the backend and comes back as "", the
  // same as an empty string.
  const JavaRef result = bridge->callObject(info, args);
  std::string text = toStdString(result);
  deleteLocalRef(result);
  return text;
}

}  // namespace java

}  // namespace engine
