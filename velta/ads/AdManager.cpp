/*
 * Fetches the core's controller slot for a banner or icon request and keeps the wall's state as a
 * count of 0 or 1, with flag holding back everything except the bottom banner.
 */
#include "velta/ads/AdManager.h"

#include "velta/VeltaCore.h"

AdManager* AdManager::mySingleton = nullptr;

AdManager* AdManager::GetInstance() {
  if (!mySingleton) mySingleton = new AdManager();
  return mySingleton;
}

void AdManager::ResetInstance() {
  delete mySingleton;
  mySingleton = nullptr;
}

// The controllers are only fetched: showing through them is left to the library's users.
void AdManager::ShowBanner(POSITION position) const {
  velta::VeltaCore* core = velta::VeltaCore::getInstance();
  if (position == POSITION_TOP && !flag)
    core->getAdIconZoneContoller1();
  else if (position == POSITION_BOTTOM)
    core->getAdBottomContoller();
}

void AdManager::ShowIcon(float, float) const {
  if (!flag) velta::VeltaCore::getInstance()->getAdIconZoneContoller2();
}

// Sets the count rather than adding to it, so two shows followed by one hide leave 0.
void AdManager::ShowApplipromotion() {
  if (!flag) wallCount = 1;
}

void AdManager::HideApplipromotion() {
  if (!flag) wallCount = 0;
}
