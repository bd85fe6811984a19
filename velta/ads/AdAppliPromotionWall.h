// AppliPromotion: a wall, with trigger buttons placed on the screen by the host.
#pragma once

#include <string>

#include "engine/java_bridge.h"
#include "velta/ads/AdBaseAdaptor.h"

class AdAppliPromotionWallDelegate {
 public:
  virtual ~AdAppliPromotionWallDelegate();
  virtual void onWallClosed() = 0;
};

class AdAppliPromotionWall final : public velta::AdBaseAdaptor {
 public:
  AdAppliPromotionWall(std::string wallId, AdAppliPromotionWallDelegate* delegate);
  void prepare() override;
  void show() override;
  void hide() override {}

  // x, y, width, height in design units, y from the bottom.
  void dispTrigger(const std::string& triggerId, int x, int y, int width, int height);
  void showTrigger(const std::string& triggerId);
  void hideTrigger(const std::string& triggerId);

 private:
  std::string wallId;
  AdAppliPromotionWallDelegate* delegate;
};

extern "C" JNIEXPORT void JNICALL
Java_morvo_veltabase_adaptors_AdAppliPromotionWallAdaptor_onClosedAdAppliPromotionWall(
    JNIEnv* env, jobject object, jint wall, jint delegate);
