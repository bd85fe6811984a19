// The services library's process-wide state put back as a fresh process starts it, so a
// test does not depend on running in its own process.
#pragma once

#include "velta/RankingController.h"
#include "velta/VeltaCore.h"
#include "velta/ads/AdInterstitialManager.h"
#include "velta/ads/AdManager.h"

inline void resetVeltaState() {
  velta::VeltaCore::resetInstance();
  AdManager::ResetInstance();
  AdInterstitialManager::ResetInstance();
  velta::RankingInitializer::resetForTests();
}
