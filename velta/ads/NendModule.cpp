// Headless stand-in for the nend ad network's module: shows nothing, records every call.
#include "velta/ads/NendModule.h"

namespace velta::nend_standin {

// The list is built on the first call, so it is ready even for code that runs during static
// initialisation. Callers get the list itself, not a copy, so clearing it through the reference
// empties the record for later checks.
std::vector<std::string>& calls() {
  static std::vector<std::string> recorded;
  return recorded;
}

}  // namespace velta::nend_standin

namespace {

void record(std::string call) {
  velta::nend_standin::calls().push_back(std::move(call));
}

// A null argument is written as an empty one, since building a string from null is undefined: "a"
// and null give "function(a,)", the same text as "a" and "".
std::string pair(const char* function, const char* first, const char* second) {
  return std::string(function) + "(" + (first ? first : "") + "," + (second ? second : "") + ")";
}

}  // namespace

void NendModule::createNADViewTop(const char* first, const char* second) {
  record(pair("createNADViewTop", first, second));
}

void NendModule::createNADViewBottom(const char* first, const char* second) {
  record(pair("createNADViewBottom", first, second));
}

void NendModule::showNADView() {
  record("showNADView()");
}

void NendModule::hideNADView() {
  record("hideNADView()");
}

void NendIconModule::createNADIconLoader(const char* first, const char* second) {
  record(pair("createNADIconLoader", first, second));
}

// Coordinates are cut toward zero before being written, so 12.9 is recorded as 12, without the
// decimals to_string would add for a float.
void NendIconModule::createNADIconView(engine::point position) {
  record("createNADIconView(" + std::to_string(static_cast<int>(position.x)) + "," +
         std::to_string(static_cast<int>(position.y)) + ")");
}

void NendIconModule::load() {
  record("load()");
}

void NendIconModule::showNADIconView() {
  record("showNADIconView()");
}

void NendIconModule::hideNADIconView() {
  record("hideNADIconView()");
}

void NendInterstitialModule::createNADInterstitial(const char* first, const char* second) {
  record(pair("createNADInterstitial", first, second));
}

void NendInterstitialModule::showNADInterstitialView() {
  record("showNADInterstitialView()");
}
