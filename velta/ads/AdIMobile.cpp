/*
 * Turns each adaptor's prepare, show and hide into a static call on one host class, with the ids
 * as integer arguments. Banners and the icon row send all three ids every time, so the host can
 * tell which ad is meant without a handle. The interstitial sends its ids in prepare, then one id
 * and two handles in show, and its close comes back through the JNI callback.
 */
#include "velta/ads/AdIMobile.h"

#include "velta/Handles.h"
#include "velta/HostCall.h"

namespace {

using velta::HostCall;

constexpr const char* kIMobileClass = "morvo/tilvaneck/adaptors/AdIMobileAdaptor";
constexpr const char* kThreeIds = "(III)V";

// Fits host methods that take exactly three integers; the empty braces are the string arguments,
// of which there are none.
void callWithIds(const char* method, int id1, int id2, int id3) {
  HostCall::callVoid({kIMobileClass, method, kThreeIds}, {}, {id1, id2, id3});
}

}  // namespace

AdIMobile::AdIMobile(int id1, int id2, int id3, const char* displayName)
    : AdBaseAdaptor(displayName), id1(id1), id2(id2), id3(id3) {}

AdIMobileBannerTop::AdIMobileBannerTop(int id1, int id2, int id3)
    : AdIMobile(id1, id2, id3, "imobile(top)") {}

void AdIMobileBannerTop::prepare() {
  callWithIds("prepareAdIMobileBannerTop", id1, id2, id3);
}

void AdIMobileBannerTop::show() {
  callWithIds("showAdIMobileBannerTop", id1, id2, id3);
}

void AdIMobileBannerTop::hide() {
  callWithIds("hideAdIMobileBannerTop", id1, id2, id3);
}

AdIMobileBannerBottom::AdIMobileBannerBottom(int id1, int id2, int id3)
    : AdIMobile(id1, id2, id3, "imobile(bottom)") {}

void AdIMobileBannerBottom::prepare() {
  callWithIds("prepareAdIMobileBannerBottom", id1, id2, id3);
}

void AdIMobileBannerBottom::show() {
  callWithIds("showAdIMobileBannerBottom", id1, id2, id3);
}

void AdIMobileBannerBottom::hide() {
  callWithIds("hideAdIMobileBannerBottom", id1, id2, id3);
}

AdIMobileIconMulti::AdIMobileIconMulti(int id1, int id2, int id3, int y, int count)
    : AdIMobile(id1, id2, id3, "imobile(icon multi)"), y(y), count(count) {}

void AdIMobileIconMulti::prepare() {
  // The fraction of a pixel is cut off, since the host method takes integers. Position and count
  // are sent only here, so show and hide rely on prepare having run.
  const int deviceY = static_cast<int>(velta::iconRowDeviceY(static_cast<float>(y)));
  HostCall::callVoid({kIMobileClass, "prepareAdIMobileIconMulti", "(IIIII)V"}, {},
                     {id1, id2, id3, deviceY, count});
}

void AdIMobileIconMulti::show() {
  callWithIds("showAdIMobileIconMulti", id1, id2, id3);
}

void AdIMobileIconMulti::hide() {
  callWithIds("hideAdIMobileIconMulti", id1, id2, id3);
}

AdIMobileInterstitial::AdIMobileInterstitial(int id1, int id2, int id3)
    : AdBaseIntestitialAdaptor("imobile(interstitial)"), id1(id1), id2(id2), id3(id3) {}

void AdIMobileInterstitial::prepare() {
  callWithIds("prepareAdIMobileInterstitial", id1, id2, id3);
}

void AdIMobileInterstitial::show() {
  // Uses the same three-integer signature, but only the first value is an id; the other two are
  // the adaptor's and the listener's handles. The order matters because the callback gets the
  // adaptor first and the listener second.
  callWithIds("showAdIMobileInterstitial", id3, velta::Handles<velta::AdBaseAdaptor>::of(this),
              velta::Handles<velta::AdInterstitialDelegate>::of(listener));
}

void AdImobileCommon::pause() {
  // Takes no ids, so the call is not tied to a single adaptor.
  HostCall::callVoid({kIMobileClass, "pause", "()V"});
}

void AdImobileCommon::resume() {
  HostCall::callVoid({kIMobileClass, "resume", "()V"});
}

extern "C" JNIEXPORT void JNICALL
Java_morvo_veltabase_adaptors_AdIMobileAdaptor_onClosedInterstitial(JNIEnv*, jobject, jint,
                                                                    jint listener) {
  // Nothing happens when the handle no longer leads to a delegate, as after the delegate's
  // destructor has run.
  if (auto* target = velta::Handles<velta::AdInterstitialDelegate>::find(listener))
    target->onInterstitialClosed();
}
