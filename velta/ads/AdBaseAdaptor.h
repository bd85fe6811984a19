// One ad network's banner, icon, wall or interstitial behind prepare, show and hide.
#pragma once

#include <string>

namespace velta {

class AdInterstitialDelegate {
 public:
  virtual ~AdInterstitialDelegate();
  virtual void onInterstitialClosed() = 0;
};

class AdBaseAdaptor {
 public:
  virtual ~AdBaseAdaptor();
  AdBaseAdaptor(const AdBaseAdaptor&) = delete;
  AdBaseAdaptor& operator=(const AdBaseAdaptor&) = delete;
  virtual void prepare() = 0;
  virtual void show() = 0;
  virtual void hide() = 0;

  std::string name;  // display name

 protected:
  explicit AdBaseAdaptor(std::string displayName) : name(std::move(displayName)) {}
};

class AdBaseIntestitialAdaptor : public AdBaseAdaptor {
 public:
  AdInterstitialDelegate* listener = nullptr;  // set by the adaptor's owner; told of the close

 protected:
  using AdBaseAdaptor::AdBaseAdaptor;
};

// Device y in pixels from the top of the frame for a row of icons at y design units from
// the bottom of the window; the letterbox margins are not taken into account.
float iconRowDeviceY(float y);

}  // namespace velta
