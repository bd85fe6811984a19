// The in-house library's core: the ad controller slots and the host's ad view heights,
// made on first use.
#pragma once

namespace velta {

class AdController;

class VeltaCore final {
 public:
  static VeltaCore* getInstance();
  static void resetInstance();  // tests: the next getInstance asks the host again

  AdController* getAdBottomContoller() const { return adBottomController; }
  AdController* getAdIconZoneContoller1() const { return adIconZoneController1; }
  AdController* getAdIconZoneContoller2() const { return adIconZoneController2; }
  float getAdBannerHeight() const { return adBannerHeight; }  // design units
  float getAdIconHeight() const { return adIconHeight; }

  // Filled by the library's users; not owned.
  AdController* adBottomController = nullptr;
  AdController* adIconZoneController1 = nullptr;
  AdController* adIconZoneController2 = nullptr;

 private:
  VeltaCore();
  static VeltaCore* _instance;
  float adBannerHeight;
  float adIconHeight;
};

}  // namespace velta
