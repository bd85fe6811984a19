/*
 * Runs the ad adaptors against an in-process Java host and checks what crosses the bridge in both
 * directions. Outgoing calls to a registered static method land in the fixture's calls, while the
 * nend module's own functions write to a separate log read through nend(). Comparing a whole log
 * in order makes a missing, extra or reordered call fail. Tests of screen positions set a frame
 * size first, because the device coordinates follow from it. The close tests go the other way:
 * they take the integer handles an adaptor passed out, feed them to the exported Java_ functions
 * and look at which ClosedRecorder was told.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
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

// Class paths as the bridge looks them up, with slashes. A method registered under one path is not
// found under another, so a call sent to the wrong class is not recorded.
constexpr const char* kAdMob = "morvo/tilvaneck/adaptors/AdAdMobAdaptor";
constexpr const char* kAdcrops = "morvo/tilvaneck/adaptors/AdAdcropsAdaptor";
constexpr const char* kWall = "morvo/tilvaneck/adaptors/AdAppliPromotionWallAdaptor";
constexpr const char* kIMobile = "morvo/tilvaneck/adaptors/AdIMobileAdaptor";

// Adds the nend log and a readable form of the recorded calls to HostTest. Registration is left to
// each test, because one of them needs a host with no methods at all.
class AdaptorTest : public HostTest {
 protected:
  // The nend log is not a member of the fixture, unlike calls, so entries of an earlier test in
  // the same process would still be in it.
  AdaptorTest() { velta::nend_standin::calls().clear(); }
  // Every static method of the host's adaptor classes, so that a call to the wrong one of
  // them is seen as well as a call to none.
  void hostAdaptors() {
    const char* unitId = "(Ljava/lang/String;)V";
    const char* none = "()V";
    for (const char* name :
         {"prepareAdMobBannerTop", "prepareAdMobBannerBottom", "prepareInterstitial"})
      host(kAdMob, name, unitId);
    for (const char* name : {"showTop", "showBottom", "hideTop", "hideBottom"})
      host(kAdMob, name, none);
    // The two ints are the handles of the adaptor and of its listener, which the close callback
    // later gets back.
    host(kAdMob, "showInterstitial", "(II)V");
    for (const char* name : {"show", "startTask", "stopTask"}) host(kAdcrops, name, none);
    host(kWall, "prepare", "(Ljava/lang/String;)V");
    // Wall name, then the handles of the adaptor and of its delegate.
    host(kWall, "disp", "(Ljava/lang/String;II)V");
    // Wall name and trigger name, then x, y, width and height in device pixels.
    host(kWall, "dispTrigger", "(Ljava/lang/String;Ljava/lang/String;IIII)V");
    for (const char* name : {"showTrigger", "hideTrigger"})
      host(kWall, name, "(Ljava/lang/String;Ljava/lang/String;)V");
    for (const char* name : {"pause", "resume"}) host(kIMobile, name, none);
    for (const char* name :
         {"prepareAdIMobileBannerTop", "showAdIMobileBannerTop", "hideAdIMobileBannerTop",
          "prepareAdIMobileBannerBottom", "showAdIMobileBannerBottom", "hideAdIMobileBannerBottom",
          "showAdIMobileIconMulti", "hideAdIMobileIconMulti", "prepareAdIMobileInterstitial",
          "showAdIMobileInterstitial"})
      host(kIMobile, name, "(III)V");
    // Preparing the icon row takes two ints more than the other calls: after the three ids come
    // the device y and the number of icons.
    host(kIMobile, "prepareAdIMobileIconMulti", "(IIIII)V");
  }
  // The host calls so far as "method(arguments)", strings quoted: showTop(), hideX(1, 2).
  Names described() const {
    Names lines;
    for (const HostCallRecord& call : calls) {
      std::ostringstream line;
      line << call.method << "(";
      for (std::size_t i = 0; i < call.args.size(); ++i) {
        if (i) line << ", ";
        // Tries string, then int, and takes what is left as a float; std::get throws on any other
        // alternative, so a new argument type needs a branch of its own here.
        if (const auto* text = std::get_if<std::string>(&call.args[i]))
          line << '"' << *text << '"';
        else if (const auto* number = std::get_if<int>(&call.args[i]))
          line << *number;
        else
          line << std::get<float>(call.args[i]);
      }
      line << ")";
      lines.push_back(line.str());
    }
    return lines;
  }
  // A reference to the live log, not a copy: what it shows changes with the next nend call or
  // clear.
  static const Names& nend() { return velta::nend_standin::calls(); }
};

TEST_F(AdaptorTest, AdMobBannerPositionZeroIsTopAnyOtherIsBottom) {
  hostAdaptors();
  // Shared by three cases: 1, -1 and -7 must all give the bottom calls, which rules out a test for
  // positive or for negative positions in the adaptor.
  const Names bottom{"prepareAdMobBannerBottom(\"unit-1\")", "showBottom()", "hideBottom()"};
  const struct {
    int position;
    Names expected;
  } cases[] = {{0, {"prepareAdMobBannerTop(\"unit-1\")", "showTop()", "hideTop()"}},
               {1, bottom},
               {-1, bottom},
               {-7, bottom}};
  for (const auto& c : cases) {
    // The log spans the whole test, so each round starts it afresh; otherwise the second case
    // would still hold the three calls of the first.
    calls.clear();
    AdAdMobAdaptor banner("unit-1", c.position);
    EXPECT_EQ(banner.name, "AdMob");
    banner.prepare();
    banner.show();
    banner.hide();
    EXPECT_EQ(described(), c.expected) << "position " << c.position;
  }
  calls.clear();
  // The interstitial takes no position and has a prepare method of its own on the same host class.
  AdAdMobInterstitial interstitial("unit-2");
  interstitial.prepare();
  EXPECT_EQ(described(), Names{"prepareInterstitial(\"unit-2\")"});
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
    // Reads the name through the base class, as code that holds a mixed list of adaptors would.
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
  for (const auto& c : cases) EXPECT_EQ(c.adaptor->name, c.name);
}

TEST_F(AdaptorTest, OperationsWithoutHostEffectCallNothing) {
  // The full host is registered so that an unwanted call would be recorded. Without it the empty
  // log below would prove nothing.
  hostAdaptors();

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

  // Calls that do have an effect, made on the same host, show that the empty log above was not due
  // to a host that fails to record.
  adcrops.show();
  AdAdcropsTaskControll::startTask();
  AdAdcropsTaskControll::stopTask();
  EXPECT_EQ(methodNames(), (Names{"show", "startTask", "stopTask"}));
}

// hostAdaptors() is left out on purpose: each call here looks for a Java method that does not
// exist and must return quietly.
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
  // The failed lookups must also leave no Java reference held, or each missing method would leak
  // one per call.
  EXPECT_EQ(registry->liveRefCount(), 0u);
}

TEST_F(AdaptorTest, IMobileCallsPassTheirIdsAndTheRowsDeviceY) {
  hostAdaptors();
  setFrameSize(1080, 1920);  // window height 1136 design units

  // Design y counts up from the bottom and device y down from the top, so deviceY = 1920 - 1920 *
  // y / 1136: the bottom row 0 becomes 1920 and the top row 1136 becomes 0.
  const struct {
    int y;
    int deviceY;
  } rows[] = {{0, 1920}, {1136, 0}, {568, 960}, {100, 1750}};  // 1750.986 truncated
  for (const auto& row : rows) {
    calls.clear();
    AdIMobileIconMulti icons(11, 22, 33, row.y, 5);
    icons.prepare();
    ASSERT_EQ(calls.size(), 1u);
    // The ids come first and unchanged, the converted y fourth, the icon count last. The y is an
    // int here, so its fraction is dropped.
    EXPECT_EQ(calls[0].args, (std::vector<JavaValue>{11, 22, 33, row.deviceY, 5})) << row.y;
  }
  // The ratio is of the window's height, 1136, not of the 1000 units visible.
  setNoBorderFrame(1280, 2000);
  calls.clear();
  // Half of the window height gives half of the frame, 2000 - 2000 * 568 / 1136 = 1000. Measured
  // against the 1000 visible units it would be 2000 - 2000 * 568 / 1000 = 864.
  AdIMobileIconMulti half(11, 22, 33, 568, 5);
  half.prepare();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args, (std::vector<JavaValue>{11, 22, 33, 1000, 5}));

  calls.clear();
  AdIMobileBannerTop top(1, 2, 3);
  AdIMobileBannerBottom bottom(4, 5, 6);
  AdIMobileIconMulti icons(7, 8, 9, 0, 1);
  AdIMobileInterstitial interstitial(10, 11, 12);
  // The interstitial stays out of this loop because its show passes handles, whose numbers are not
  // fixed; the close callback test reads them instead. The list type is spelled out since the
  // pointers are of three different classes.
  for (velta::AdBaseAdaptor* adaptor :
       std::initializer_list<velta::AdBaseAdaptor*>{&top, &bottom, &icons}) {
    adaptor->show();
    adaptor->hide();
  }
  top.prepare();
  bottom.prepare();
  interstitial.prepare();
  AdImobileCommon::pause();
  AdImobileCommon::resume();
  EXPECT_EQ(described(),
            (Names{"showAdIMobileBannerTop(1, 2, 3)", "hideAdIMobileBannerTop(1, 2, 3)",
                   "showAdIMobileBannerBottom(4, 5, 6)", "hideAdIMobileBannerBottom(4, 5, 6)",
                   "showAdIMobileIconMulti(7, 8, 9)", "hideAdIMobileIconMulti(7, 8, 9)",
                   "prepareAdIMobileBannerTop(1, 2, 3)", "prepareAdIMobileBannerBottom(4, 5, 6)",
                   "prepareAdIMobileInterstitial(10, 11, 12)", "pause()", "resume()"}));
  EXPECT_EQ(top.name, "imobile(top)");
  EXPECT_EQ(icons.name, "imobile(icon multi)");
}

TEST_F(AdaptorTest, TriggerRectangleInDevicePixelsFromTheTopLeft) {
  hostAdaptors();
  // The rectangle in design units, y measured upwards from the bottom of the window.
  const struct {
    float frameWidth, frameHeight;
    int x, y, width, height;
    std::vector<JavaValue> expected;
    // Set only in the last case, which has to stay last: setNoBorderFrame changes the resolution
    // policy, and setFrameSize does not set it back for a case that follows.
    bool noBorder = false;
  } cases[] = {
      // the design's aspect ratio at twice the size: X = x * s, Y = (wh - y) * s
      {1280, 2272, 10, 100, 50, 20, {std::string("wall"), std::string("t1"), 20, 2072, 100, 40}},
      // side bars of 191.1 pixels, s = 1.8028: 209.13, 1867.72, 95.55, 48.68
      {1536, 2048, 10, 100, 53, 27, {std::string("wall"), std::string("t1"), 209, 1867, 95, 48}},
      // bars of 241.5 above and below, s = 1.6875: -168.75, 133.5, 89.44, 45.56, each
      // truncated toward zero
      {1080, 2400, -100, 1200, 53, 27, {std::string("wall"), std::string("t1"), -168, 133, 89, 45}},
      // the window, not the 640 x 1000 visible: s = 2, offset (2000 - 1136 * 2) / 2 = -136,
      // Y = (1136 - 100) * 2 - 136
      {1280,
       2000,
       10,
       100,
       50,
       20,
       {std::string("wall"), std::string("t1"), 20, 1936, 100, 40},
       true},
  };
  for (const auto& c : cases) {
    calls.clear();
    if (c.noBorder)
      setNoBorderFrame(c.frameWidth, c.frameHeight);
    else
      setFrameSize(c.frameWidth, c.frameHeight);
    AdAppliPromotionWall wall("wall", nullptr);
    wall.dispTrigger("t1", c.x, c.y, c.width, c.height);
    SCOPED_TRACE(::testing::Message() << c.frameWidth << "x" << c.frameHeight);
    // Stops here unless exactly one call was made, as calls[0] below would otherwise read past the
    // end of the log.
    ASSERT_EQ(methodNames(), Names{"dispTrigger"});
    EXPECT_EQ(calls[0].args, c.expected);
  }
  calls.clear();
  // These three pass names only, so the frame left over from the last case has no influence on
  // them.
  AdAppliPromotionWall wall("wall", nullptr);
  wall.prepare();
  wall.showTrigger("t2");
  wall.hideTrigger("t3");
  EXPECT_EQ(described(), (Names{"prepare(\"wall\")", "showTrigger(\"wall\", \"t2\")",
                                "hideTrigger(\"wall\", \"t3\")"}));
}

// The expected log fixes the order inside prepare: a banner is created and hidden at once, so
// nothing appears before show. Icons go loader, one view for each position, load, then hide.
TEST_F(AdaptorTest, NendViewsStayHiddenAfterPrepare) {
  AdNendBannerTop top("k1", "s1");
  top.prepare();
  top.show();
  top.hide();
  AdNendBannerBottom bottom("k6", "s6");
  bottom.prepare();
  bottom.show();
  bottom.hide();
  // With no position added the loader is still created and loaded, only without any
  // createNADIconView in between.
  AdNendIcon noPositions("k2", "s2");
  noPositions.prepare();
  AdNendIcon icons("k3", "s3");
  // Positions are collected before prepare, which turns them into views in the order they were
  // added.
  icons.addIconPos(engine::point(10, 20));
  icons.addIconPos(engine::point(30, 40));
  icons.prepare();
  icons.show();
  icons.hide();
  // The single icon takes its one position, 5 and 6, from the constructor instead of addIconPos.
  AdNendIconSingle single("k4", "s4", 5, 6);
  single.prepare();
  // Unlike the banners and icons, the interstitial is not followed by a hide when it is prepared.
  AdNendInterstitial interstitial("k5", "s5");
  interstitial.prepare();
  interstitial.show();
  EXPECT_EQ(nend(), (Names{"createNADViewTop(k1,s1)",
                           "hideNADView()",
                           "showNADView()",
                           "hideNADView()",
                           "createNADViewBottom(k6,s6)",
                           "hideNADView()",
                           "showNADView()",
                           "hideNADView()",
                           "createNADIconLoader(k2,s2)",
                           "load()",
                           "hideNADIconView()",
                           "createNADIconLoader(k3,s3)",
                           "createNADIconView(10,20)",
                           "createNADIconView(30,40)",
                           "load()",
                           "hideNADIconView()",
                           "showNADIconView()",
                           "hideNADIconView()",
                           "createNADIconLoader(k4,s4)",
                           "createNADIconView(5,6)",
                           "load()",
                           "hideNADIconView()",
                           "createNADInterstitial(k5,s5)",
                           "showNADInterstitialView()"}));
  EXPECT_EQ(icons.name, "nend(icon)");
  EXPECT_EQ(single.name, "nend(icon single)");
}

TEST_F(AdaptorTest, NendIconRowAsksTheNetworksJavaClassWithAFloatDeviceY) {
  // The Java call joins the module's log, so its place between the loader and the load shows.
  registry->registerStaticMethod("net/nend/NendModule/NendIconModule", "createNADIconViewMulti",
                                 "(FI)V", [this](const std::vector<JavaValue>& args) {
                                   // Registered by hand instead of through host(), which writes to
                                   // calls only; this one also needs its mark in the nend log.
                                   velta::nend_standin::calls().push_back("Java row");
                                   calls.push_back({"createNADIconViewMulti", args});
                                   return JavaValue{};
                                 });
  setFrameSize(1080, 1920);
  const struct {
    int y;
    float deviceY;
  } rows[] = {{568, 960.0f}, {100, 1750.986f}};  // 1920 - 1920 * 100 / 1136, not truncated
  for (const auto& r : rows) {
    SCOPED_TRACE(r.y);
    // Both logs are filled in each round, so both have to be emptied.
    velta::nend_standin::calls().clear();
    calls.clear();
    AdNendIconMulti row("k", "s", r.y, 4);
    row.addIconPos(engine::point(1, 1));  // not used by a row
    row.prepare();
    EXPECT_EQ(nend(),
              (Names{"createNADIconLoader(k,s)", "Java row", "load()", "hideNADIconView()"}));
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 2u);
    // A comparison within a few float steps: the exact value is 1750.98592, and near 1750 floats
    // lie about 0.00012 apart. A y truncated to 1750, as the iMobile row has it, would fail.
    EXPECT_FLOAT_EQ(std::get<float>(calls[0].args[0]), r.deviceY);
    EXPECT_EQ(calls[0].args[1], JavaValue(4));
  }
}

// The host hands back the handles an adaptor passed; each close callback reads its last one
// and reaches the listener or delegate of that handle and no other.
TEST_F(AdaptorTest, CloseCallbacksMapHandlesBackAndIgnoreZeroOrForeignOnes) {
  hostAdaptors();
  // Declared ahead of the adaptors and so destroyed after them, which keeps the listener pointers
  // valid for as long as the adaptors exist.
  ClosedRecorder admobListener, imobileListener, wallDelegate;
  AdAdMobInterstitial admob("unit");
  AdIMobileInterstitial imobile(1, 2, 3);
  AdAppliPromotionWall wall("wall", &wallDelegate);
  admob.listener = &admobListener;
  imobile.listener = &imobileListener;
  admob.show();
  imobile.show();
  wall.show();
  EXPECT_EQ(methodNames(), (Names{"showInterstitial", "showAdIMobileInterstitial", "disp"}));
  ASSERT_EQ(calls.size(), 3u);
  // The handles sit at different places: first and second for AdMob, but second and third for
  // iMobile and the wall, which put an id or the wall name in front.
  const int admobHandle = intArg(0, 0), admobListens = intArg(0, 1);
  const int imobileHandle = intArg(1, 1), imobileListens = intArg(1, 2);
  const int wallHandle = intArg(2, 1), wallDelegates = intArg(2, 2);
  // Of the ids 1, 2 and 3 given to the constructor, show passes only the last.
  EXPECT_EQ(intArg(1, 0), 3);
  EXPECT_EQ(calls[2].args[0], JavaValue(std::string("wall")));
  EXPECT_NE(admobHandle, 0);
  EXPECT_NE(admobHandle, imobileHandle);
  EXPECT_NE(admobListens, imobileListens);
  // Borrows the AdMob listener to see whether a second adaptor gets a new handle for it; the own
  // listener is put back before the callbacks run.
  imobile.listener = &admobListener;
  imobile.show();
  EXPECT_EQ(intArg(3, 2), admobListens);  // one object, one handle
  imobile.listener = &imobileListener;

  // What each recorder heard: interstitial closes of the three, then wall closes.
  auto heard = [&] {
    // Six counters in one vector, so each check below also shows that the other recorders and the
    // other kind of close stayed untouched.
    return std::vector<int>{admobListener.interstitials, imobileListener.interstitials,
                            wallDelegate.interstitials,  admobListener.walls,
                            imobileListener.walls,       wallDelegate.walls};
  };
  // The first five callbacks must reach nobody: three carry 0 as the last handle, the other two a
  // handle of the wrong kind. The adaptor handle in front does not make up for it.
  Java_morvo_tilvaneck_adaptors_AdAdMobAdaptor_onClosedInterstitial(nullptr, nullptr, admobHandle,
                                                                    0);
  Java_morvo_veltabase_adaptors_AdIMobileAdaptor_onClosedInterstitial(nullptr, nullptr, 0, 0);
  Java_morvo_veltabase_adaptors_AdAppliPromotionWallAdaptor_onClosedAdAppliPromotionWall(
      nullptr, nullptr, wallHandle, 0);
  Java_morvo_tilvaneck_adaptors_AdAdMobAdaptor_onClosedInterstitial(nullptr, nullptr, 0,
                                                                    admobHandle);  // an adaptor
  Java_morvo_veltabase_adaptors_AdAppliPromotionWallAdaptor_onClosedAdAppliPromotionWall(
      nullptr, nullptr, 0, admobListens);  // a listener is no delegate
  EXPECT_EQ(heard(), (std::vector<int>{0, 0, 0, 0, 0, 0}));

  Java_morvo_tilvaneck_adaptors_AdAdMobAdaptor_onClosedInterstitial(nullptr, nullptr, 0,
                                                                    admobListens);
  EXPECT_EQ(heard(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
  Java_morvo_veltabase_adaptors_AdIMobileAdaptor_onClosedInterstitial(nullptr, nullptr, 0,
                                                                      imobileListens);
  EXPECT_EQ(heard(), (std::vector<int>{1, 1, 0, 0, 0, 0}));
  Java_morvo_veltabase_adaptors_AdAppliPromotionWallAdaptor_onClosedAdAppliPromotionWall(
      nullptr, nullptr, 0, wallDelegates);
  EXPECT_EQ(heard(), (std::vector<int>{1, 1, 0, 0, 0, 1}));
  // The handle decides, not the callback's network.
  Java_morvo_tilvaneck_adaptors_AdAdMobAdaptor_onClosedInterstitial(nullptr, nullptr, admobHandle,
                                                                    imobileListens);
  EXPECT_EQ(heard(), (std::vector<int>{1, 2, 0, 0, 0, 1}));
}

TEST_F(AdaptorTest, UnsetListenerPassesZeroAndAGoneListenerIsNotReached) {
  hostAdaptors();
  AdAdMobInterstitial admob("unit");
  admob.show();
  // No listener is set yet, and 0 is the handle that stands for none.
  EXPECT_EQ(intArg(0, 1), 0);
  int handle = 0;
  {
    ClosedRecorder gone;
    admob.listener = &gone;
    admob.show();
    handle = intArg(1, 1);
    // Cleared before the recorder goes out of scope, so the adaptor is not left with a pointer to
    // a destroyed object.
    admob.listener = nullptr;
  }
  // A new listener, perhaps at the gone one's address, gets a handle of its own; the host's
  // late answer with the gone one's handle reaches nobody, the new one's reaches it.
  ClosedRecorder next;
  admob.listener = &next;
  admob.show();
  const int nextHandle = intArg(2, 1);
  EXPECT_NE(nextHandle, 0);
  // Handles are not reused for the next listener; otherwise the late answer below would be
  // delivered to the wrong one.
  EXPECT_NE(nextHandle, handle);
  Java_morvo_tilvaneck_adaptors_AdAdMobAdaptor_onClosedInterstitial(nullptr, nullptr, 0, handle);
  Java_morvo_veltabase_adaptors_AdIMobileAdaptor_onClosedInterstitial(nullptr, nullptr, 0, handle);
  EXPECT_EQ(next.interstitials, 0);
  Java_morvo_tilvaneck_adaptors_AdAdMobAdaptor_onClosedInterstitial(nullptr, nullptr, 0,
                                                                    nextHandle);
  EXPECT_EQ(next.interstitials, 1);
}

}  // namespace
