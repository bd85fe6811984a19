/*
 * Turns the adaptor calls prepare, show and hide into calls on the nend module. Each prepare
 * creates its view from the two stored strings, and for banners and icons it then hides that view,
 * so show must come after prepare. The module's functions are static and take no handle, so the
 * banner adaptors act on one shared view and the icon adaptors on one shared set: hiding through
 * one adaptor also hides what another showed.
 */
#include "velta/ads/AdNend.h"

#include "velta/HostCall.h"
#include "velta/ads/NendModule.h"

// --- the library's additions to the nend icon module -----------------------------

void NendIconModule::createNADIconViewSingle(float x, float y) {
  createNADIconView(engine::point(x, y));
}

// The signature (FI)V takes a float and then an int and returns nothing, so deviceY must stay
// before count and keep its float type. The call goes straight to the Java class, so
// NendModule.cpp's record gets no entry from it.
void NendIconModule::createNADIconViewMulti(float y, int count) {
  const float deviceY = velta::iconRowDeviceY(y);
  velta::HostCall::callVoid(
      {"net/nend/NendModule/NendIconModule", "createNADIconViewMulti", "(FI)V"}, {},
      {deviceY, count});
}

// --- banners ------------------------------------------------------------------------

AdNend::AdNend(std::string first, std::string second, const char* displayName)
    : AdBaseAdaptor(displayName), first(std::move(first)), second(std::move(second)) {}

void AdNend::show() {
  NendModule::showNADView();
}

void AdNend::hide() {
  NendModule::hideNADView();
}

AdNendBannerTop::AdNendBannerTop(std::string first, std::string second)
    : AdNend(std::move(first), std::move(second), "nend(top)") {}

void AdNendBannerTop::prepare() {
  NendModule::createNADViewTop(first.c_str(), second.c_str());
  NendModule::hideNADView();
}

AdNendBannerBottom::AdNendBannerBottom(std::string first, std::string second)
    : AdNend(std::move(first), std::move(second), "nend(bottom)") {}

void AdNendBannerBottom::prepare() {
  NendModule::createNADViewBottom(first.c_str(), second.c_str());
  NendModule::hideNADView();
}

// --- icons ----------------------------------------------------------------------------

AdNendIcon::AdNendIcon(std::string first, std::string second)
    : AdNendIcon(std::move(first), std::move(second), "nend(icon)") {}

AdNendIcon::AdNendIcon(std::string first, std::string second, const char* displayName)
    : AdBaseAdaptor(displayName), first(std::move(first)), second(std::move(second)) {}

void AdNendIcon::addIconPos(const engine::point& position) {
  iconPositions.push_back(position);
}

// Views are created between the loader and load, and the hide comes last. With two points the
// order is loader, view, view, load, hide; with none, the loader is still created and loaded.
// Points added afterwards have no effect until prepare runs again.
void AdNendIcon::prepare() {
  NendIconModule::createNADIconLoader(first.c_str(), second.c_str());
  for (const engine::point& position : iconPositions) NendIconModule::createNADIconView(position);
  NendIconModule::load();
  NendIconModule::hideNADIconView();
}

void AdNendIcon::show() {
  NendIconModule::showNADIconView();
}

void AdNendIcon::hide() {
  NendIconModule::hideNADIconView();
}

AdNendIconSingle::AdNendIconSingle(std::string first, std::string second, int x, int y)
    : AdNendIcon(std::move(first), std::move(second), "nend(icon single)"), x(x), y(y) {}

// Works from x and y alone; points stored by addIconPos are not read here.
void AdNendIconSingle::prepare() {
  NendIconModule::createNADIconLoader(first.c_str(), second.c_str());
  NendIconModule::createNADIconViewSingle(static_cast<float>(x), static_cast<float>(y));
  NendIconModule::load();
  NendIconModule::hideNADIconView();
}

AdNendIconMulti::AdNendIconMulti(std::string first, std::string second, int y, int count)
    : AdNendIcon(std::move(first), std::move(second), "nend(icon multi)"), y(y), count(count) {}

void AdNendIconMulti::prepare() {
  NendIconModule::createNADIconLoader(first.c_str(), second.c_str());
  NendIconModule::createNADIconViewMulti(static_cast<float>(y), count);
  NendIconModule::load();
  NendIconModule::hideNADIconView();
}

// --- interstitial -------------------------------------------------------------------

AdNendInterstitial::AdNendInterstitial(std::string first, std::string second)
    : AdBaseIntestitialAdaptor(""), first(std::move(first)), second(std::move(second)) {}

// No hide follows, unlike for banners and icons: display is a separate request made by show.
void AdNendInterstitial::prepare() {
  NendInterstitialModule::createNADInterstitial(first.c_str(), second.c_str());
}

void AdNendInterstitial::show() {
  NendInterstitialModule::showNADInterstitialView();
}
