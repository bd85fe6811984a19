// The ad facade: show and hide operations for banners, icons, interstitials and the
// AppliPromotion wall over the core's controller slots.
#pragma once

class AdManager final {
 public:
  enum POSITION { POSITION_TOP = 0, POSITION_BOTTOM = 1 };

  static AdManager* GetInstance();  // made on first use
  static void ResetInstance();      // tests: the next GetInstance makes a fresh object

  void ShowBanner(POSITION position) const;
  void HideBanner() const {}
  void ShowIcon(float x, float y) const;
  void HideIcon() const {}
  void ShowInterstitial() const {}
  void HideInterstitial() const {}
  void ShowApplipromotion();
  void HideApplipromotion();

  int GetWallCount() const { return wallCount; }

 private:
  AdManager() = default;
  static AdManager* mySingleton;
  int wallCount = 0;
  bool flag = false;
};
