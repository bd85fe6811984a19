// nend: top and bottom banners, icons at given points, a single icon, a row of icons and
// an interstitial, through the network's module. The module's views stay hidden after
// prepare until shown.
#pragma once

#include <string>
#include <vector>

#include "engine/types.h"
#include "velta/ads/AdBaseAdaptor.h"

class AdNend : public velta::AdBaseAdaptor {
 public:
  void show() override;
  void hide() override;

 protected:
  AdNend(std::string first, std::string second, const char* displayName);
  std::string first;
  std::string second;
};

class AdNendBannerTop final : public AdNend {
 public:
  AdNendBannerTop(std::string first, std::string second);
  void prepare() override;
};

class AdNendBannerBottom final : public AdNend {
 public:
  AdNendBannerBottom(std::string first, std::string second);
  void prepare() override;
};

class AdNendIcon : public velta::AdBaseAdaptor {
 public:
  AdNendIcon(std::string first, std::string second);
  void addIconPos(const engine::point& position);  // before prepare
  void prepare() override;
  void show() override;
  void hide() override;

 protected:
  AdNendIcon(std::string first, std::string second, const char* displayName);
  std::string first;
  std::string second;
  std::vector<engine::point> iconPositions;
};

class AdNendIconSingle final : public AdNendIcon {
 public:
  AdNendIconSingle(std::string first, std::string second, int x, int y);
  void prepare() override;

 private:
  int x;
  int y;
};

class AdNendIconMulti final : public AdNendIcon {
 public:
  // y: design units from the bottom; count: icons in the row.
  AdNendIconMulti(std::string first, std::string second, int y, int count);
  void prepare() override;

 private:
  int y;
  int count;
};

class AdNendInterstitial final : public velta::AdBaseIntestitialAdaptor {
 public:
  AdNendInterstitial(std::string first, std::string second);
  void prepare() override;
  void show() override;
  void hide() override {}

 private:
  std::string first;
  std::string second;
};
