// The nend ad network's module as the adaptors call it: one banner view, one set of icon
// views and one interstitial. The phone build links the network's own module; NendModule.cpp
// is the headless stand-in, which only records the calls.
#pragma once

#include <string>
#include <vector>

#include "engine/types.h"

class NendModule {
 public:
  static void createNADViewTop(const char* first, const char* second);
  static void createNADViewBottom(const char* first, const char* second);
  static void showNADView();
  static void hideNADView();
};

class NendIconModule {
 public:
  static void createNADIconLoader(const char* first, const char* second);
  static void createNADIconView(engine::point position);
  static void load();
  static void showNADIconView();
  static void hideNADIconView();
  // Added by the library (AdNend.cpp): a single icon at (x, y), and a row of count icons
  // at y design units from the bottom, placed by the network's Java class.
  static void createNADIconViewSingle(float x, float y);
  static void createNADIconViewMulti(float y, int count);
};

class NendInterstitialModule {
 public:
  static void createNADInterstitial(const char* first, const char* second);
  static void showNADInterstitialView();
};

namespace velta::nend_standin {
// Every call the stand-in received, as "function(arguments)", oldest first.
std::vector<std::string>& calls();
}  // namespace velta::nend_standin
