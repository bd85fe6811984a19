/*
 * Drops the handles of adaptors and delegates as they are destroyed, and converts an icon row's
 * height to device pixels.
 */
#include "velta/ads/AdBaseAdaptor.h"

#include "engine/director.h"
#include "velta/Handles.h"
#include "velta/ViewFrame.h"

namespace velta {

AdInterstitialDelegate::~AdInterstitialDelegate() {
  Handles<AdInterstitialDelegate>::forget(this);
}

AdBaseAdaptor::~AdBaseAdaptor() {
  Handles<AdBaseAdaptor>::forget(this);
}

float iconRowDeviceY(float y) {
  // For y 240 in a window 960 high the ratio is 0.25, so a frame of 1920 pixels gives 1440.
  const float ratio = y / engine::Director::getInstance()->getWinSize().height;
  const float frameHeight = viewFrameSize().height;
  return frameHeight - frameHeight * ratio;
}

}  // namespace velta
