/*
 * Forwards both requests to static methods of one host activity class; HostCall skips a missing
 * method silently, so the caller gets no sign of it.
 */
#include "velta/LocalNotification.h"

#include "velta/HostCall.h"

namespace {
constexpr const char* kActivityClass = "morvo/tilvaneck/VeltaMainActivity";
}  // namespace

void LocalNotification::show(const std::string& text, int a, int b) {
  velta::HostCall::callVoid({kActivityClass, "showLocalNotification", "(Ljava/lang/String;II)V"},
                            {text}, {a, b});
}

void LocalNotification::cancel(int a) {
  velta::HostCall::callVoid({kActivityClass, "cancelLocalNotification", "(I)V"}, {}, {a});
}
