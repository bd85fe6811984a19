// AdMob: a banner at the top or bottom, and an interstitial.
#pragma once

#include <string>

#include "engine/java_bridge.h"
#include "velta/ads/AdBaseAdaptor.h"

class AdAdMobAdaptor final : public velta::AdBaseAdaptor {
 public:
  AdAdMobAdaptor(std::string unitId, int position);  // position 0: top, any other: bottom
  void prepare() override;
  void show() override;
  void hide() override;

 private:
  std::string unitId;
  int position;
};

class AdAdMobInterstitial final : public velta::AdBaseIntestitialAdaptor {
 public:
  explicit AdAdMobInterstitial(std::string unitId);
  void prepare() override;
  void show() override;
  void hide() override {}

 private:
  std::string unitId;
};

extern "C" JNIEXPORT void JNICALL Java_morvo_tilvaneck_adaptors_AdAdMobAdaptor_onClosedInterstitial(
    JNIEnv* env, jobject object, jint adaptor, jint listener);
