/*
 * Sends banner and interstitial requests to static methods of one host class and receives the
 * interstitial's close through a JNI callback. A banner's position selects the host method names,
 * so its prepare, show and hide all address the same slot. The interstitial passes integer handles
 * instead of pointers, and the callback turns the listener's handle back into an object.
 */
#include "velta/ads/AdAdMobAdaptor.h"

#include "velta/Handles.h"
#include "velta/HostCall.h"

namespace {

using velta::HostCall;

constexpr const char* kAdMobClass = "morvo/tilvaneck/adaptors/AdAdMobAdaptor";
constexpr const char* kUnitId = "(Ljava/lang/String;)V";
constexpr const char* kNoArguments = "()V";

}  // namespace

AdAdMobAdaptor::AdAdMobAdaptor(std::string unitId, int position)
    : AdBaseAdaptor("AdMob"), unitId(std::move(unitId)), position(position) {}

void AdAdMobAdaptor::prepare() {
  HostCall::callVoid(
      {kAdMobClass, position == 0 ? "prepareAdMobBannerTop" : "prepareAdMobBannerBottom", kUnitId},
      {unitId});
}

void AdAdMobAdaptor::show() {
  HostCall::callVoid({kAdMobClass, position == 0 ? "showTop" : "showBottom", kNoArguments});
}

void AdAdMobAdaptor::hide() {
  HostCall::callVoid({kAdMobClass, position == 0 ? "hideTop" : "hideBottom", kNoArguments});
}

AdAdMobInterstitial::AdAdMobInterstitial(std::string unitId)
    : AdBaseIntestitialAdaptor("admob(interstitial)"), unitId(std::move(unitId)) {}

void AdAdMobInterstitial::prepare() {
  HostCall::callVoid({kAdMobClass, "prepareInterstitial", kUnitId}, {unitId});
}

void AdAdMobInterstitial::show() {
  // The handles are made under the base types because the destructors of those types forget them
  // there.
  HostCall::callVoid({kAdMobClass, "showInterstitial", "(II)V"}, {},
                     {velta::Handles<velta::AdBaseAdaptor>::of(this),
                      velta::Handles<velta::AdInterstitialDelegate>::of(listener)});
}

extern "C" JNIEXPORT void JNICALL Java_morvo_tilvaneck_adaptors_AdAdMobAdaptor_onClosedInterstitial(
    JNIEnv*, jobject, jint, jint listener) {
  // The delegate may have been destroyed while the ad was open, so the lookup result is tested
  // before use.
  if (auto* target = velta::Handles<velta::AdInterstitialDelegate>::find(listener))
    target->onInterstitialClosed();
}
