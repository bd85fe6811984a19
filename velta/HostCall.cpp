/*
 * Runs one static host method per call through a shared template, invoke, which does the lookup,
 * builds the arguments and releases the references. The four public functions differ only in the
 * backend call they pass in and in the fallback returned when the lookup fails. Nothing is cached
 * between calls.
 */
#include "velta/HostCall.h"

#include <vector>

namespace velta {

namespace {

using engine::JavaArg;
using engine::JavaBackend;
using engine::JavaMethodInfo;
using engine::JavaRef;

// Looks the method up, makes the strings, runs call(backend, info, args) and deletes the
// references in the host's order; fallback when the method is missing.
template <class Result, class Call>
Result invoke(const HostMethod& method, HostStrings strings, engine::JavaArgs numbers,
              Result fallback, Call call) {
  JavaMethodInfo info;
  if (!engine::java::getStaticMethodInfo(info, method.classPath, method.name, method.signature))
    return fallback;
  JavaBackend* backend = engine::java::backend();
  // Kept apart from args, which also holds the numbers, so that just the string references are
  // deleted after the call.
  std::vector<JavaRef> made;
  std::vector<JavaArg> args;
  for (const std::string& text : strings) {
    made.push_back(engine::java::newStringUTF(text.c_str()));
    args.emplace_back(made.back());
  }
  // The order must match the signature: two strings and the numbers 5 and 7 need a parameter list
  // of String, String, int, int.
  args.insert(args.end(), numbers.begin(), numbers.end());
  Result result = call(*backend, info, args);
  engine::java::deleteLocalRef(info.classRef);
  for (JavaRef ref : made) engine::java::deleteLocalRef(ref);
  return result;
}

}  // namespace

void HostCall::callVoid(const HostMethod& method, HostStrings strings, engine::JavaArgs numbers) {
  // invoke stores its result in a variable, so Result cannot be void; the false here is a filler
  // that is dropped.
  invoke(method, strings, numbers, false,
         [](JavaBackend& backend, const JavaMethodInfo& info, const std::vector<JavaArg>& args) {
           backend.callVoid(info, args);
           return false;
         });
}

bool HostCall::callBoolean(const HostMethod& method, HostStrings strings,
                           engine::JavaArgs numbers) {
  return invoke(method, strings, numbers, false,
                [](JavaBackend& backend, const JavaMethodInfo& info,
                   const std::vector<JavaArg>& args) { return backend.callBoolean(info, args); });
}

int HostCall::callInt(const HostMethod& method, HostStrings strings, engine::JavaArgs numbers) {
  return invoke(method, strings, numbers, 0,
                [](JavaBackend& backend, const JavaMethodInfo& info,
                   const std::vector<JavaArg>& args) { return backend.callInt(info, args); });
}

std::string HostCall::callString(const HostMethod& method, HostStrings strings,
                                 engine::JavaArgs numbers) {
  // invoke releases the class and string references but not an object it returns, so that one is
  // released here, after its text has been copied. A missing method sends the null reference down
  // the same path.
  const JavaRef returned =
      invoke(method, strings, numbers, JavaRef::null,
             [](JavaBackend& backend, const JavaMethodInfo& info,
                const std::vector<JavaArg>& args) { return backend.callObject(info, args); });
  // The returned reference goes after the class reference and the strings.
  std::string result = engine::java::toStdString(returned);
  engine::java::deleteLocalRef(returned);
  return result;
}

}  // namespace velta
