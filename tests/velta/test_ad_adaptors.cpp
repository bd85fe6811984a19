/*
 * Drives the ad adaptors against a recording host and checks which static Java methods they call,
 * with which arguments, and how the host's close callbacks reach a listener. A test registers the
 * host methods it needs, works an adaptor, then compares two logs: the fixture's calls and the
 * nend() list. Registration must come before the adaptor acts, since a call to an unregistered
 * method leaves no record. For the callbacks the tests play the host themselves and hand recorded
 * integer handles to the Java_ functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_fixture.h"
#include "support/velta_recorders.h"
#include "velta/ads/AdAdMobAdaptor.h"
#include "velta/ads/AdAdcropsAdaptor.h"
#include "velta/ads/AdAppliPromotionWall.h"
#include "velta/ads/AdIMobile.h"
#include "velta/ads/AdNend.h"
#include "velta/ads/NendModule.h"

namespace {

using engine::JavaValue;
using Names = std::vector<std::string>;

// A host method is found by class path, name and signature together, so these strings must equal
// the ones the adaptors ask for; a mismatch shows up as a missing record, not as an error.
constexpr const char* kAdMob = "morvo/tilvaneck/adaptors/AdAdMobAdaptor";
constexpr const char* kAdcrops = "morvo/tilvaneck/adaptors/AdAdcropsAdaptor";
constexpr const char* kWall = "morvo/tilvaneck/adaptors/AdAppliPromotionWallAdaptor";
constexpr const char* kIMobile = "morvo/tilvaneck/adaptors/AdIMobileAdaptor";

class AdaptorTest : public HostTest {
 protected:
  // The nend list is reached through a static function and outlives the fixture, so entries from
  // an earlier test would spoil the exact comparisons without this clear.
  AdaptorTest() { velta::nend_standin::calls().clear(); }
  void hostAdMob() {
    for (const char* name :
         {"prepareAdMobBannerTop", "prepareAdMobBannerBottom", "prepareInterstitial"})
      host(kAdMob, name, "(Ljava/lang/String;)V");
    for (const char* name : {"showTop", "showBottom", "hideTop", "hideBottom"})
      host(kAdMob, name, "()V");
    // The two ints are handles: first the adaptor's own, then its listener's, or 0 when no
    // listener is set.
    host(kAdMob, "showInterstitial", "(II)V");
  }
  static const Names& nend() { return velta::nend_standin::calls(); }
};

// Position -7 goes to the bottom like 1, which shows that the choice is a comparison with 0 and
// not a test of sign. The position picks the method name in prepare, show and hide alike.
TEST_F(AdaptorTest, AdMobBannerPositionZeroIsTopAnyOtherIsBottom) {
  hostAdMob();
  const struct {
    int position;
    Names expected;
  } cases[] = {{0, {"prepareAdMobBannerTop", "showTop", "hideTop"}},
               {1, {"prepareAdMobBannerBottom", "showBottom", "hideBottom"}},
               {-7, {"prepareAdMobBannerBottom", "showBottom", "hideBottom"}}};
  for (const auto& c : cases) {
    calls.clear();
    AdAdMobAdaptor banner("unit-1", c.position);
    EXPECT_EQ(banner.name, "AdMob");
    banner.prepare();
    banner.show();
    banner.hide();
    EXPECT_EQ(methodNames(), c.expected) << "position " << c.position;
    // Record 0 is the prepare call, the one of the three whose signature takes the unit id.
    EXPECT_EQ(calls[0].args, std::vector<JavaValue>{std::string("unit-1")});
  }
}

TEST_F(AdaptorTest, EachAdaptorCarriesItsDisplayName) {
  AdAdMobAdaptor admob("u", 0);
  AdAdMobInterstitial admobInterstitial("u");
  AdAdcropsWall adcrops;
  AdAppliPromotionWall wall("w", nullptr);
  AdIMobileBannerTop imobileTop(1, 2, 3);
  AdIMobileBannerBottom imobileBottom(1, 2, 3);
  AdIMobileIconMulti imobileIcons(1, 2, 3, 0, 1);
  AdIMobileInterstitial imobileInterstitial(1, 2, 3);
  AdNendBannerTop nendTop("a", "b");
  AdNendBannerBottom nendBottom("a", "b");
  AdNendIcon nendIcon("a", "b");
  AdNendIconSingle nendSingle("a", "b", 0, 0);
  AdNendIconMulti nendMulti("a", "b", 0, 1);
  AdNendInterstitial nendInterstitial("a", "b");
  const struct {
    const velta::AdBaseAdaptor* adaptor;
    const char* name;
  } cases[] = {{&admob, "AdMob"},
               {&admobInterstitial, "admob(interstitial)"},
               {&adcrops, "Adcrops (wall)"},
               {&wall, "applipromotion (wall)"},
               {&imobileTop, "imobile(top)"},
               {&imobileBottom, "imobile(bottom)"},
               {&imobileIcons, "imobile(icon multi)"},
               {&imobileInterstitial, "imobile(interstitial)"},
               {&nendTop, "nend(top)"},
               {&nendBottom, "nend(bottom)"},
               {&nendIcon, "nend(icon)"},
               {&nendSingle, "nend(icon single)"},
               {&nendMulti, "nend(icon multi)"},
               {&nendInterstitial, ""}};
  // Compared through the base pointer, so the name must already be set when the constructor ends;
  // no adaptor here has been prepared or shown.
  for (const auto& c : cases) EXPECT_EQ(c.adaptor->name, c.name);
}

// The host methods are registered although none should be called: an unregistered method is
// silently skipped, so without them an empty log would prove nothing.
TEST_F(AdaptorTest, OperationsWithoutHostEffectCallNothing) {
  hostAdMob();
  for (const char* name : {"show", "startTask", "stopTask"}) host(kAdcrops, name, "()V");
  host(kWall, "prepare", "(Ljava/lang/String;)V");
  host(kIMobile, "prepareAdIMobileInterstitial", "(III)V");
  host(kIMobile, "showAdIMobileInterstitial", "(III)V");

  AdAdMobInterstitial admob("unit");
  AdIMobileInterstitial imobile(1, 2, 3);
  AdNendInterstitial nendInterstitial("a", "b");
  AdAdcropsWall adcrops;
  AdAppliPromotionWall wall("wall", nullptr);
  admob.hide();
  imobile.hide();
  nendInterstitial.hide();
  adcrops.prepare();
  adcrops.hide();
  wall.hide();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(nend().empty());

  // The same registrations do record once show and the task calls are made, so the silence above
  // came from the adaptors and not from a wrong path or signature.
  adcrops.show();
  AdAdcropsTaskControll::startTask();
  AdAdcropsTaskControll::stopTask();
  EXPECT_EQ(methodNames(), (Names{"show", "startTask", "stopTask"}));
}

// Nothing is registered here, so each method lookup fails. The adaptors must carry on without a
// crash.
TEST_F(AdaptorTest, MissingHostMethodsDoNothing) {
  AdAdMobAdaptor banner("unit", 0);
  AdIMobileIconMulti icons(1, 2, 3, 100, 4);
  AdAppliPromotionWall wall("wall", nullptr);
  banner.prepare();
  banner.show();
  icons.prepare();
  wall.show();
  wall.dispTrigger("t", 0, 0, 10, 10);
  AdImobileCommon::pause();
  EXPECT_TRUE(calls.empty());
  // A failed lookup must also give back the references it took on the way, or they would pile up
  // with repeated calls.
  EXPECT_EQ(registry->liveRefCount(), 0u);
}

TEST_F(AdaptorTest, IMobileCallsPassTheirIdsAndTheRowsDeviceY) {
  host(kIMobile, "prepareAdIMobileIconMulti", "(IIIII)V");
  for (const char* name : {"prepareAdIMobileBannerTop", "showAdIMobileBannerBottom",
                           "hideAdIMobileIconMulti", "showAdIMobileInterstitial"})
    host(kIMobile, name, "(III)V");
  host(kIMobile, "pause", "()V");
  host(kIMobile, "resume", "()V");
  setFrameSize(1080, 1920);  // window height 1136 design units

  // Design y grows upwards and device y downwards, so the row is flipped before scaling by 1920 /
  // 1136 = 1.690. For y = 568: (1136 - 568) * 1.690 = 960.
  const struct {
    int y;
    int deviceY;
  } rows[] = {{0, 1920}, {1136, 0}, {568, 960}};
  for (const auto& row : rows) {
    calls.clear();
    AdIMobileIconMulti icons(11, 22, 33, row.y, 5);
    icons.prepare();
    ASSERT_EQ(calls.size(), 1u);
    // The device y takes the place of the design y between the three ids and the icon count; the
    // count is passed on unscaled.
    EXPECT_EQ(calls[0].args, (std::vector<JavaValue>{11, 22, 33, row.deviceY, 5})) << row.y;
  }

  // The log still holds the last row's prepare, which would shift the indexes used below.
  calls.clear();
  AdIMobileBannerTop top(1, 2, 3);
  AdIMobileBannerBottom bottom(4, 5, 6);
  AdIMobileIconMulti icons(7, 8, 9, 0, 1);
  top.prepare();
  bottom.show();
  icons.hide();
  AdImobileCommon::pause();
  AdImobileCommon::resume();
  EXPECT_EQ(methodNames(), (Names{"prepareAdIMobileBannerTop", "showAdIMobileBannerBottom",
                                  "hideAdIMobileIconMulti", "pause", "resume"}));
  // Record 1 is the bottom banner's show; its distinct ids prove that the values come from that
  // object and in constructor order.
  EXPECT_EQ(calls[1].args, (std::vector<JavaValue>{4, 5, 6}));
  EXPECT_EQ(top.name, "imobile(top)");
  EXPECT_EQ(icons.name, "imobile(icon multi)");
}

// A position gets the side bar's offset while width and height are only scaled. In the second case
// s = 2048 / 1136, the bars are (1536 - 640 * s) / 2 = 191.1 and X = 191.1 + 10 * s = 209.1,
// passed as 209. Y = (1136 - 100) * s = 1867.7 becomes 1867, so fractions are cut off, not
// rounded.
TEST_F(AdaptorTest, TriggerRectangleInDevicePixelsFromTheTopLeft) {
  host(kWall, "dispTrigger", "(Ljava/lang/String;Ljava/lang/String;IIII)V");
  host(kWall, "showTrigger", "(Ljava/lang/String;Ljava/lang/String;)V");
  const struct {
    float frameWidth, frameHeight;
    std::vector<JavaValue> expected;
  } cases[] = {
      // the design's aspect ratio at twice the size: X = x * s, Y = (wh - y) * s
      {1280, 2272, {std::string("wall"), std::string("t1"), 20, 2072, 100, 40}},
      // side bars of 191.1 pixels, s = 1.8028
      {1536, 2048, {std::string("wall"), std::string("t1"), 209, 1867, 90, 36}},
  };
  for (const auto& c : cases) {
    calls.clear();
    setFrameSize(c.frameWidth, c.frameHeight);
    AdAppliPromotionWall wall("wall", nullptr);
    wall.dispTrigger("t1", 10, 100, 50, 20);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, c.expected) << c.frameWidth << "x" << c.frameHeight;
  }
  AdAppliPromotionWall wall("wall", nullptr);
  wall.showTrigger("t2");
  // The wall id and trigger id suffice here; no rectangle is sent again. The last record is read
  // because the loop's final dispTrigger is still in the log.
  EXPECT_EQ(calls.back().args, (std::vector<JavaValue>{std::string("wall"), std::string("t2")}));
}

// The banner and icon adaptors end prepare with a hide call, so a view appears once show is
// called. The interstitial's prepare just creates it.
TEST_F(AdaptorTest, NendViewsStayHiddenAfterPrepare) {
  AdNendBannerTop top("k1", "s1");
  top.prepare();
  top.show();
  // Without positions the loader is still created and loaded, but no icon view is made.
  AdNendIcon noPositions("k2", "s2");
  noPositions.prepare();
  AdNendIcon icons("k3", "s3");
  // Views are created in the order the positions were added, after the loader exists and before
  // load().
  icons.addIconPos(engine::point(10, 20));
  icons.addIconPos(engine::point(30, 40));
  icons.prepare();
  AdNendIconSingle single("k4", "s4", 5, 6);
  single.prepare();
  AdNendInterstitial interstitial("k5", "s5");
  interstitial.prepare();
  interstitial.show();
  EXPECT_EQ(nend(), (Names{"createNADViewTop(k1,s1)", "hideNADView()", "showNADView()",
                           "createNADIconLoader(k2,s2)", "load()", "hideNADIconView()",
                           "createNADIconLoader(k3,s3)", "createNADIconView(10,20)",
                           "createNADIconView(30,40)", "load()", "hideNADIconView()",
                           "createNADIconLoader(k4,s4)", "createNADIconView(5,6)", "load()",
                           "hideNADIconView()", "createNADInterstitial(k5,s5)",
                           "showNADInterstitialView()"}));
  EXPECT_EQ(icons.name, "nend(icon)");
  EXPECT_EQ(single.name, "nend(icon single)");
}

// The row creates its views by one host call in place of a createNADIconView for each position, so
// the two logs are checked separately.
TEST_F(AdaptorTest, NendIconRowAsksTheNetworksJavaClassWithAFloatDeviceY) {
  host("net/nend/NendModule/NendIconModule", "createNADIconViewMulti", "(FI)V");
  setFrameSize(1080, 1920);
  AdNendIconMulti row("k", "s", 568, 4);
  row.addIconPos(engine::point(1, 1));  // not used by a row
  row.prepare();
  EXPECT_EQ(nend(), (Names{"createNADIconLoader(k,s)", "load()", "hideNADIconView()"}));
  ASSERT_EQ(calls.size(), 1u);
  // 960.0f must be recorded as a float to match the F in the signature; an int 960 would be a
  // different JavaValue.
  EXPECT_EQ(calls[0].args, (std::vector<JavaValue>{960.0f, 4}));
}

// The host hands back the handles an adaptor passed; each close callback reads its last one.
TEST_F(AdaptorTest, CloseCallbacksMapHandlesBackAndIgnoreZeroOrForeignOnes) {
  hostAdMob();
  host(kIMobile, "showAdIMobileInterstitial", "(III)V");
  host(kWall, "disp", "(Ljava/lang/String;II)V");
  // Declared before the adaptors that keep a pointer to it, so it is destroyed after them.
  ClosedRecorder recorder;
  AdAdMobInterstitial admob("unit");
  AdIMobileInterstitial imobile(1, 2, 3);
  AdAppliPromotionWall wall("wall", &recorder);
  admob.listener = &recorder;
  imobile.listener = &recorder;
  admob.show();
  imobile.show();
  wall.show();
  ASSERT_EQ(calls.size(), 3u);
  // The handle pair sits at 0 and 1 for AdMob, but at 1 and 2 for the other two, whose first
  // argument is an id.
  const int admobHandle = intArg(0, 0), admobListener = intArg(0, 1);
  const int imobileHandle = intArg(1, 1), imobileListener = intArg(1, 2);
  const int wallHandle = intArg(2, 1), wallDelegate = intArg(2, 2);
  EXPECT_EQ(intArg(1, 0), 3);
  EXPECT_NE(admobHandle, 0);
  EXPECT_NE(admobHandle, imobileHandle);
  EXPECT_EQ(admobListener, imobileListener);  // one object, one handle

  // None of these may reach the recorder: a valid adaptor handle in the first place does not make
  // up for a zero listener, and an adaptor's handle in the second place names an object of the
  // wrong kind.
  Java_morvo_tilvaneck_adaptors_AdAdMobAdaptor_onClosedInterstitial(nullptr, nullptr, admobHandle,
                                                                    0);
  Java_morvo_veltabase_adaptors_AdIMobileAdaptor_onClosedInterstitial(nullptr, nullptr, 0, 0);
  Java_morvo_veltabase_adaptors_AdAppliPromotionWallAdaptor_onClosedAdAppliPromotionWall(
      nullptr, nullptr, wallHandle, 0);
  Java_morvo_tilvaneck_adaptors_AdAdMobAdaptor_onClosedInterstitial(nullptr, nullptr, 0,
                                                                    admobHandle);  // an adaptor
  EXPECT_EQ(recorder.interstitials, 0);
  EXPECT_EQ(recorder.walls, 0);

  // Now the adaptor handle is 0 and the listener handle is valid, which is enough. AdMob and
  // iMobile share one counter, hence 2 interstitials and 1 wall.
  Java_morvo_tilvaneck_adaptors_AdAdMobAdaptor_onClosedInterstitial(nullptr, nullptr, 0,
                                                                    admobListener);
  Java_morvo_veltabase_adaptors_AdIMobileAdaptor_onClosedInterstitial(nullptr, nullptr, 0,
                                                                      imobileListener);
  Java_morvo_veltabase_adaptors_AdAppliPromotionWallAdaptor_onClosedAdAppliPromotionWall(
      nullptr, nullptr, 0, wallDelegate);
  EXPECT_EQ(recorder.interstitials, 2);
  EXPECT_EQ(recorder.walls, 1);
}

TEST_F(AdaptorTest, UnsetListenerPassesZeroAndAGoneListenerIsNotReached) {
  hostAdMob();
  AdAdMobInterstitial admob("unit");
  admob.show();
  EXPECT_EQ(intArg(0, 1), 0);
  int handle = 0;
  {
    ClosedRecorder gone;
    admob.listener = &gone;
    admob.show();
    handle = intArg(1, 1);
    // Cleared before the recorder goes out of scope, or the adaptor would keep a pointer to a
    // destroyed object.
    admob.listener = nullptr;
  }
  // A new listener, perhaps at the gone one's address, gets a handle of its own; the host's
  // late answer with the gone one's handle reaches nobody, the new one's reaches it.
  ClosedRecorder next;
  admob.listener = &next;
  admob.show();
  const int nextHandle = intArg(2, 1);
  EXPECT_NE(nextHandle, 0);
  EXPECT_NE(nextHandle, handle);
  // Both callbacks get the stale handle, since one listener has the same handle with either
  // network.
  Java_morvo_tilvaneck_adaptors_AdAdMobAdaptor_onClosedInterstitial(nullptr, nullptr, 0, handle);
  Java_morvo_veltabase_adaptors_AdIMobileAdaptor_onClosedInterstitial(nullptr, nullptr, 0, handle);
  EXPECT_EQ(next.interstitials, 0);
  Java_morvo_tilvaneck_adaptors_AdAdMobAdaptor_onClosedInterstitial(nullptr, nullptr, 0,
                                                                    nextHandle);
  EXPECT_EQ(next.interstitials, 1);
}

}  // namespace
