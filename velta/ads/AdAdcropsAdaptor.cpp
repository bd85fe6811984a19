/*
 * Forwards the wall's show and the task's start and stop to host methods without arguments,
 * through one helper that fixes class and signature.
 */
#include "velta/ads/AdAdcropsAdaptor.h"

#include "velta/HostCall.h"

namespace {

constexpr const char* kAdcropsClass = "morvo/tilvaneck/adaptors/AdAdcropsAdaptor";

void callAdcrops(const char* method) {
  velta::HostCall::callVoid({kAdcropsClass, method, "()V"});
}

}  // namespace

AdAdcropsWall::AdAdcropsWall() : AdBaseAdaptor("Adcrops (wall)") {}

void AdAdcropsWall::show() {
  callAdcrops("show");
}

void AdAdcropsTaskControll::startTask() {
  callAdcrops("startTask");
}

void AdAdcropsTaskControll::stopTask() {
  callAdcrops("stopTask");
}
