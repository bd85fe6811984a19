// Every host method the library calls, made through the library's public functions and
// received by a Java double with the parameter types the host declares.
#include <string>

#include "engine/file_utils.h"
#include "jvm_fixture.h"
#include "support/velta_recorders.h"
#include "velta/Dialog.h"
#include "velta/Handles.h"
#include "velta/LocalNotification.h"
#include "velta/RankingController.h"
#include "velta/Util.h"
#include "velta/UtilImpl.h"
#include "velta/ads/AdAdMobAdaptor.h"
#include "velta/ads/AdAdcropsAdaptor.h"
#include "velta/ads/AdAppliPromotionWall.h"
#include "velta/ads/AdIMobile.h"
#include "velta/ads/AdNend.h"

namespace {

using velta::Util;
using JvmHostCalls = JvmTest;

// Each checked answer is a host call too, so it takes its place in the expected list, which must
// match in order and length. Empty strings and Japanese text have to arrive unchanged.
TEST_F(JvmHostCalls, UtilitiesPassTheirArgumentsAndTakeTheHostsAnswers) {
  ListenerRecorder listener;
  std::string appName;
  EXPECT_TRUE(Util::isEnableUseNetwork());
  // The double's answer depends on the argument: yes to this name, no to the Japanese one. A lost
  // or garbled argument would therefore show in the result as well as in the list.
  EXPECT_TRUE(Util::isInstalled("morvo.installed"));
  EXPECT_FALSE(Util::isInstalled("ほかのアプリ"));
  Util::execByUrl("");
  Util::execTweet(kText, "", &listener);
  Util::execTweetWithImage("", "https://example.invalid/駄菓子", kImage, &listener);
  Util::execFacebook(kText, "u", &listener);
  Util::execFacebookWithImage(kText, "u", "", &listener);
  Util::execLine("", "", &listener);
  Util::execLineWithImage(kText, "", kImage, &listener);
  Util::execWeChat(kText, "w", &listener);
  Util::execWeChatWithImage(kText, "w", kImage, &listener);
  Util::execWeibo("", kText, &listener);
  Util::execWeiboWithImage(kText, "", kImage, &listener);
  EXPECT_EQ(velta::UtilImpl::getAdBannerHeight(), 150);
  EXPECT_EQ(Util::getAdIconHeight(), 72.0f);
  // The name comes back through the reference parameter, so the text has to survive the way from a
  // Java string into a std::string.
  Util::getAppName(appName);
  EXPECT_EQ(appName, "駄菓子屋さん");
  Util::removeFile(engine::FileUtils::getInstance()->getWritablePath() + "写真.png");

  const std::string util = "morvo.tilvaneck.UtilImpl.";
  // Some host names are spelled differently from the library's: execByUrl arrives as execByURL and
  // execWeChat as execWechat. Java methods are looked up by exact name, so these strings follow
  // the host.
  EXPECT_EQ(Calls(), (Lines{
                         util + "isEnableUseNetwork()",
                         util + "isInstalled(\"morvo.installed\")",
                         util + "isInstalled(\"ほかのアプリ\")",
                         util + "execByURL(\"\")",
                         util + "execTweet(\"駄菓子屋のおばあちゃん\", \"\")",
                         util + "execTweetWithImage(\"\", \"https://example.invalid/駄菓子\", "
                                "\"/sdcard/写真/きなこ棒.png\")",
                         util + "execFacebook(\"駄菓子屋のおばあちゃん\", \"u\")",
                         util + "execFacebookWithImage(\"駄菓子屋のおばあちゃん\", \"u\", \"\")",
                         util + "execLine(\"\", \"\")",
                         util + "execLineWithImage(\"駄菓子屋のおばあちゃん\", \"\", "
                                "\"/sdcard/写真/きなこ棒.png\")",
                         util + "execWechat(\"駄菓子屋のおばあちゃん\", \"w\")",
                         util + "execWechatWithImage(\"駄菓子屋のおばあちゃん\", \"w\", "
                                "\"/sdcard/写真/きなこ棒.png\")",
                         util + "execWeibo(\"\", \"駄菓子屋のおばあちゃん\")",
                         util + "execWeiboWithImage(\"駄菓子屋のおばあちゃん\", \"\", "
                                "\"/sdcard/写真/きなこ棒.png\")",
                         util + "getAdBannerHeight()",
                         util + "getAdIconHeight()",
                         util + "getAppName()",
                         util + "removeFile(\"" +
                             engine::FileUtils::getInstance()->getWritablePath() + "写真.png\")",
                     }));
  // Ten shares were given the listener but six report; the two WeChat and two Weibo shares leave
  // it untold.
  EXPECT_EQ(listener.results, std::vector<bool>(6, true));  // Twitter, Facebook and LINE
}

// The second constructor argument picks the banner's side: 0 gives the top calls, 7 the bottom
// ones. The interstitial takes the same three steps, but its hide makes no host call, so nine
// steps leave eight entries.
TEST_F(JvmHostCalls, AdMobAdaptorsCallTheirBannerSideAndPassTheInterstitialsHandles) {
  ClosedRecorder closed;
  AdAdMobAdaptor top("ca-app/上", 0);
  AdAdMobAdaptor bottom("", 7);
  AdAdMobInterstitial interstitial("インタースティシャル");
  interstitial.listener = &closed;
  // The element type is spelled out because the pointers have two different types, from which a
  // bare braced list could not be deduced. One adaptor finishes all its steps before the next
  // starts, which fixes the order expected below.
  for (velta::AdBaseAdaptor* adaptor :
       std::initializer_list<velta::AdBaseAdaptor*>{&top, &bottom, &interstitial}) {
    adaptor->prepare();
    adaptor->show();
    adaptor->hide();
  }
  // The host receives integers in place of pointers. They are looked up at run time, because a
  // number written into the expected text would tie the test to how handles are given out.
  const int adaptor = velta::Handles<velta::AdBaseAdaptor>::of(&interstitial);
  const int listener = velta::Handles<velta::AdInterstitialDelegate>::of(&closed);
  const std::string admob = "morvo.tilvaneck.adaptors.AdAdMobAdaptor.";
  EXPECT_EQ(Calls(), (Lines{admob + "prepareAdMobBannerTop(\"ca-app/上\")", admob + "showTop()",
                            admob + "hideTop()", admob + "prepareAdMobBannerBottom(\"\")",
                            admob + "showBottom()", admob + "hideBottom()",
                            admob + "prepareInterstitial(\"インタースティシャル\")",
                            admob + "showInterstitial(" + std::to_string(adaptor) + ", " +
                                std::to_string(listener) + ")"}));
}

// Only show reaches the host for the wall; prepare and hide leave no entry. The task calls are
// static and need no wall.
TEST_F(JvmHostCalls, AdcropsWallAndTask) {
  AdAdcropsWall wall;
  wall.prepare();
  wall.show();
  wall.hide();
  AdAdcropsTaskControll::startTask();
  AdAdcropsTaskControll::stopTask();
  const std::string adcrops = "morvo.tilvaneck.adaptors.AdAdcropsAdaptor.";
  EXPECT_EQ(Calls(), (Lines{adcrops + "show()", adcrops + "startTask()", adcrops + "stopTask()"}));
}

TEST_F(JvmHostCalls, AppliPromotionWallWithItsTriggersInDevicePixels) {
  SetFrameSize(1280, 2272);  // twice the design: no margins, 2 pixels a unit
  ClosedRecorder closed;
  AdAppliPromotionWall wall("壁", &closed);
  wall.prepare();
  wall.show();
  // The y given here counts from the bottom of the 1136-unit design, the host's from the top of
  // the screen. The result depends on the frame size set above. An empty trigger name is passed on
  // as it is.
  wall.dispTrigger("", 10, 100, 50, 20);
  wall.showTrigger("ボタン");
  wall.hideTrigger("ボタン");
  // Only disp carries handles; the other host calls identify the wall by its text alone.
  const int handle = velta::Handles<velta::AdBaseAdaptor>::of(&wall);
  const int delegate = velta::Handles<AdAppliPromotionWallDelegate>::of(&closed);
  const std::string host = "morvo.tilvaneck.adaptors.AdAppliPromotionWallAdaptor.";
  EXPECT_EQ(Calls(), (Lines{host + "prepare(\"壁\")",
                            host + "disp(\"壁\", " + std::to_string(handle) + ", " +
                                std::to_string(delegate) + ")",
                            // x 10 * 2, y (1136 - 100) * 2 from the top, 50 * 2 by 20 * 2
                            host + "dispTrigger(\"壁\", \"\", 20, 2072, 100, 40)",
                            host + "showTrigger(\"壁\", \"ボタン\")",
                            host + "hideTrigger(\"壁\", \"ボタン\")"}));
}

TEST_F(JvmHostCalls, IMobileAdaptorsPassTheirIdsAndTheIconRowsDeviceY) {
  SetFrameSize(1280, 2272);
  ClosedRecorder closed;
  AdIMobileBannerTop top(1, 2, 3);
  // A negative number, zero and the largest int must come through all three banner calls
  // unchanged.
  AdIMobileBannerBottom bottom(-4, 0, 2147483647);
  // Only prepare sends the row's y and the final 5; show and hide name the row by its first three
  // numbers.
  AdIMobileIconMulti icons(7, 8, 9, 284, 5);  // a quarter up: 2272 - 2272 / 4 = 1704
  // Show sends just the last of these numbers, 12, followed by two handles. Hide sends nothing, so
  // this adaptor adds two entries instead of three.
  AdIMobileInterstitial interstitial(10, 11, 12);
  interstitial.listener = &closed;
  for (velta::AdBaseAdaptor* adaptor :
       std::initializer_list<velta::AdBaseAdaptor*>{&top, &bottom, &icons, &interstitial}) {
    adaptor->prepare();
    adaptor->show();
    adaptor->hide();
  }
  AdImobileCommon::pause();
  AdImobileCommon::resume();
  const int adaptor = velta::Handles<velta::AdBaseAdaptor>::of(&interstitial);
  const int listener = velta::Handles<velta::AdInterstitialDelegate>::of(&closed);
  const std::string host = "morvo.tilvaneck.adaptors.AdIMobileAdaptor.";
  EXPECT_EQ(
      Calls(),
      (Lines{host + "prepareAdIMobileBannerTop(1, 2, 3)", host + "showAdIMobileBannerTop(1, 2, 3)",
             host + "hideAdIMobileBannerTop(1, 2, 3)",
             host + "prepareAdIMobileBannerBottom(-4, 0, 2147483647)",
             host + "showAdIMobileBannerBottom(-4, 0, 2147483647)",
             host + "hideAdIMobileBannerBottom(-4, 0, 2147483647)",
             host + "prepareAdIMobileIconMulti(7, 8, 9, 1704, 5)",
             host + "showAdIMobileIconMulti(7, 8, 9)", host + "hideAdIMobileIconMulti(7, 8, 9)",
             host + "prepareAdIMobileInterstitial(10, 11, 12)",
             host + "showAdIMobileInterstitial(12, " + std::to_string(adaptor) + ", " +
                 std::to_string(listener) + ")",
             host + "pause()", host + "resume()"}));
}

// The class called is in the network's own package, not among the host's adaptors. Its y is a Java
// float, recorded as 1136.0 where the i-mobile row has the int 1704, and neither constructor
// string is part of the call.
TEST_F(JvmHostCalls, NendIconRowAsksTheNetworksClassWithAFloatY) {
  SetFrameSize(1280, 2272);
  AdNendIconMulti row("キー", "", 568, 4);  // half way up: 2272 - 1136
  row.prepare();
  EXPECT_EQ(Calls(), Lines{"net.nend.NendModule.NendIconModule.createNADIconViewMulti(1136.0, 4)"});
}

TEST_F(JvmHostCalls, DialogPassesItsTextsAndBothHandles) {
  ConfirmRecorder delegate;
  velta::Dialog dialog;
  dialog.showConfirm(kText, "", &delegate);
  // A null text is sent as an empty string and a null delegate as handle 0. The dialog is the same
  // object, so both calls carry the same dialog handle.
  dialog.showConfirm("", nullptr, nullptr);
  const std::string shown = "morvo.veltabase.Dialog.showConfirm(";
  const std::string handle = std::to_string(velta::Handles<velta::Dialog>::of(&dialog));
  EXPECT_EQ(
      Calls(),
      (Lines{shown + "\"駄菓子屋のおばあちゃん\", \"\", " + handle + ", " +
                 std::to_string(velta::Handles<velta::DialogConfirmDelegate>::of(&delegate)) + ")",
             shown + "\"\", \"\", " + handle + ", 0)"}));
}

// These calls go to the VeltaMainActivity in morvo.tilvaneck, not to the one in morvo.zorbet that
// takes KivCallJava. Negative numbers, zero and the largest int show that the values pass without
// clamping.
TEST_F(JvmHostCalls, LocalNotificationsGoToTheServicesActivity) {
  LocalNotification::show(kText, 3600, -1);
  LocalNotification::show("", 0, 2147483647);
  LocalNotification::cancel(-7);
  const std::string activity = "morvo.tilvaneck.VeltaMainActivity.";
  EXPECT_EQ(Calls(),
            (Lines{activity + "showLocalNotification(\"駄菓子屋のおばあちゃん\", 3600, -1)",
                   activity + "showLocalNotification(\"\", 0, 2147483647)",
                   activity + "cancelLocalNotification(-7)"}));
}

TEST_F(JvmHostCalls, RankingSendsTheDelegatesHandleExceptWithAScore) {
  RankingRecorder delegate;
  velta::RankingController controller;
  velta::RankingInitializer::prepare("ランキング");
  controller.showRanking("");  // before any delegate: 0
  controller.setDelegate(&delegate);
  controller.showRanking("ランキング");
  // The host method takes a string and an int, as showRanking does, but here the int is the score,
  // and no handle is sent even though a delegate is set.
  controller.postScore("ランキング", -20);
  controller.fetchHighScore("");
  const std::string handle =
      std::to_string(velta::Handles<velta::RankingControllerDelegate>::of(&delegate));
  const std::string host = "morvo.tilvaneck.adaptors.RankingController.";
  EXPECT_EQ(Calls(), (Lines{host + "prepare(\"ランキング\")", host + "showRanking(\"\", 0)",
                            host + "showRanking(\"ランキング\", " + handle + ")",
                            host + "postScore(\"ランキング\", -20)",
                            host + "fetchHighScore(\"\", " + handle + ")"}));
}

}  // namespace
