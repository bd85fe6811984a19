// A Java bridge backend for tests of reference handling: forwards to an in-process host and
// notes, in order, every string made ("make TEXT"), every call ("call") and every local
// reference deleted ("delete TEXT", "delete class", "delete result").
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/java_bridge.h"

// Sits between the bridge and an in-process registry: each request goes on to the registry, while
// strings made, calls and deletions are also appended to the test's event list. A map from
// reference to label, filled when a class is found, a string is made or an object comes back, lets
// a later delete say what it deletes. Lookups and toString add no event.
class RefOrderBackend final : public engine::JavaBackend {
 public:
  explicit RefOrderBackend(std::vector<std::string>* events) : events_(events) {}

  bool findStaticMethod(engine::JavaMethodInfo& info, const char* classPath, const char* name,
                        const char* signature) override {
    const bool found = host.findStaticMethod(info, classPath, name, signature);
    if (found) names_[info.classRef] = "class";
    return found;
  }
  engine::JavaRef newString(const char* utf8) override {
    const engine::JavaRef ref = host.newString(utf8);
    names_[ref] = utf8;
    events_->push_back(std::string("make ") + utf8);
    return ref;
  }
  std::string toString(engine::JavaRef string) override { return host.toString(string); }
  // The label stays in the map until the same reference is handed out again and overwrites it; a
  // reference that never got one is noted as "delete " with nothing after it.
  void deleteLocalRef(engine::JavaRef ref) override {
    events_->push_back("delete " + names_[ref]);
    host.deleteLocalRef(ref);
  }
  void callVoid(const engine::JavaMethodInfo& info,
                const std::vector<engine::JavaArg>& args) override {
    events_->push_back("call");
    host.callVoid(info, args);
  }
  bool callBoolean(const engine::JavaMethodInfo& info,
                   const std::vector<engine::JavaArg>& args) override {
    events_->push_back("call");
    return host.callBoolean(info, args);
  }
  int callInt(const engine::JavaMethodInfo& info,
              const std::vector<engine::JavaArg>& args) override {
    events_->push_back("call");
    return host.callInt(info, args);
  }
  engine::JavaRef callObject(const engine::JavaMethodInfo& info,
                             const std::vector<engine::JavaArg>& args) override {
    events_->push_back("call");
    const engine::JavaRef ref = host.callObject(info, args);
    names_[ref] = "result";
    return ref;
  }

  engine::JavaRegistry host;

 private:
  // Not owned: the list must outlive this backend.
  std::vector<std::string>* events_;
  std::map<engine::JavaRef, std::string> names_;
};
