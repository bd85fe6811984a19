// One static call into the host: the method is looked up on every call, a missing one
// gives the default result silently; string arguments come first in every host signature,
// then the numbers. Local references are deleted after the call: the class reference
// first, then the strings in the order they were made, then a returned string.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/java_bridge.h"

namespace velta {

struct HostMethod {
  const char* classPath;
  const char* name;
  const char* signature;
};

using HostStrings = std::initializer_list<std::string>;

class HostCall final {
 public:
  HostCall() = delete;
  static void callVoid(const HostMethod& method, HostStrings strings = {},
                       engine::JavaArgs numbers = {});
  static bool callBoolean(const HostMethod& method, HostStrings strings = {},
                          engine::JavaArgs numbers = {});  // false when missing
  static int callInt(const HostMethod& method, HostStrings strings = {},
                     engine::JavaArgs numbers = {});  // 0 when missing
  static std::string callString(const HostMethod& method, HostStrings strings = {},
                                engine::JavaArgs numbers = {});  // "" when missing
};

}  // namespace velta
