/*
 * Drives the wall and its trigger buttons through static host methods, naming the wall by its id
 * in each call. dispTrigger converts a rectangle from design units to device pixels before sending
 * it, while showTrigger and hideTrigger need only the trigger's id. show hands out handles for the
 * wall and its delegate, and the callback at the end uses the delegate's handle to report the
 * close.
 */
#include "velta/ads/AdAppliPromotionWall.h"

#include "engine/director.h"
#include "velta/Handles.h"
#include "velta/HostCall.h"
#include "velta/Util.h"
#include "velta/ViewFrame.h"

namespace {

using velta::HostCall;

constexpr const char* kWallClass = "morvo/tilvaneck/adaptors/AdAppliPromotionWallAdaptor";
constexpr const char* kWallAndTrigger = "(Ljava/lang/String;Ljava/lang/String;)V";

}  // namespace

AdAppliPromotionWallDelegate::~AdAppliPromotionWallDelegate() {
  // Drops the handle that show gave to the host, so a close arriving later does not reach a dead
  // object.
  velta::Handles<AdAppliPromotionWallDelegate>::forget(this);
}

AdAppliPromotionWall::AdAppliPromotionWall(std::string wallId,
                                           AdAppliPromotionWallDelegate* delegate)
    : AdBaseAdaptor("applipromotion (wall)"), wallId(std::move(wallId)), delegate(delegate) {}

void AdAppliPromotionWall::prepare() {
  HostCall::callVoid({kWallClass, "prepare", "(Ljava/lang/String;)V"}, {wallId});
}

void AdAppliPromotionWall::show() {
  HostCall::callVoid({kWallClass, "disp", "(Ljava/lang/String;II)V"}, {wallId},
                     {velta::Handles<velta::AdBaseAdaptor>::of(this),
                      velta::Handles<AdAppliPromotionWallDelegate>::of(delegate)});
}

void AdAppliPromotionWall::dispTrigger(const std::string& triggerId, int x, int y, int width,
                                       int height) {
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  const engine::Size frame = velta::viewFrameSize();
  const engine::Size blank = velta::Util::getBlankSize();
  // Pixels per design unit, taken from the width left between the side margins. With a 640 x 960
  // window, a 1080 x 1920 frame and no side margin it is 1080 / 640 = 1.6875, and offset becomes
  // (1920 - 1620) / 2 = 150.
  const float scale = (frame.width - 2 * blank.width) / window.width;
  // From here on in double precision, except the flipped y.
  const double offset = (frame.height - static_cast<double>(window.height) * scale) / 2;
  // Design y counts up from the bottom and device y down from the top. In the same example y 200
  // flips to 760, and deviceY is 1282.5 + 150, cut to 1432.
  const float flippedY = window.height - static_cast<float>(y);
  const int deviceX = static_cast<int>(blank.width + static_cast<double>(x) * scale);
  const int deviceY = static_cast<int>(static_cast<double>(flippedY) * scale + offset);
  const int deviceWidth = static_cast<int>(static_cast<double>(width) * scale);
  const int deviceHeight = static_cast<int>(static_cast<double>(height) * scale);
  HostCall::callVoid({kWallClass, "dispTrigger", "(Ljava/lang/String;Ljava/lang/String;IIII)V"},
                     {wallId, triggerId}, {deviceX, deviceY, deviceWidth, deviceHeight});
}

void AdAppliPromotionWall::showTrigger(const std::string& triggerId) {
  HostCall::callVoid({kWallClass, "showTrigger", kWallAndTrigger}, {wallId, triggerId});
}

void AdAppliPromotionWall::hideTrigger(const std::string& triggerId) {
  HostCall::callVoid({kWallClass, "hideTrigger", kWallAndTrigger}, {wallId, triggerId});
}

extern "C" JNIEXPORT void JNICALL
Java_morvo_veltabase_adaptors_AdAppliPromotionWallAdaptor_onClosedAdAppliPromotionWall(
    JNIEnv*, jobject, jint, jint delegate) {
  // Only the delegate's handle is looked up; the wall's own handle is not used.
  if (auto* target = velta::Handles<AdAppliPromotionWallDelegate>::find(delegate))
    target->onWallClosed();
}
