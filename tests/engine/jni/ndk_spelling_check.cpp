// Compiled, not run: the bridge's headers and every header that declares an exported
// native function, with <jni.h> resolving to the phone toolchain's spelling of the types.
#include <type_traits>

#include "core/GameApplication.h"
#include "engine/java_bridge.h"
#include "engine/jni/java_bridge_jni.h"
#include "porting/Kivmanager.h"
#include "velta/Dialog.h"
#include "velta/RankingController.h"
#include "velta/ads/AdAdMobAdaptor.h"
#include "velta/ads/AdAppliPromotionWall.h"
#include "velta/ads/AdIMobile.h"

#ifndef CANDYSHOP_NDK_SPELLING_FIXTURE
#error "<jni.h> must resolve to the fixture in tests/engine/jni/ndk"
#endif

static_assert(std::is_same_v<JNIEnv, _JNIEnv>, "JNIEnv as the phone toolchain spells it");
static_assert(std::is_same_v<JavaVM, _JavaVM>, "JavaVM as the phone toolchain spells it");
