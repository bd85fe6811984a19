// Against the second set of doubles: the activity without its command method, the
// utilities with only two shares, and no other host class. Every call the host cannot
// answer takes the library's "not found" path: no crash, no Java exception left pending.
#include <string>

#include "engine/log.h"
#include "jvm_fixture.h"
#include "porting/Kivmanager.h"
#include "support/velta_recorders.h"
#include "velta/Dialog.h"
#include "velta/RankingController.h"
#include "velta/Util.h"
#include "velta/ads/AdAdMobAdaptor.h"

namespace {

class MissingHost : public JvmTest {
 protected:
  MissingHost() { Kivmanager::ResetForTests(); }
};

TEST_F(MissingHost, CommandsAreLoggedAsFailedAndDropped) {
  engine::LogCapture log;
  Kivmanager::getInstance()->initJni();
  EXPECT_TRUE(log.contains("Kiv ------ C++ call java start faild!"));
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(jvm.exceptionPending());
}

TEST_F(MissingHost, MissingMethodsAnswerTheirDefaultsAndTheSharesStillReport) {
  ListenerRecorder listener;
  std::string appName = "stale";
  EXPECT_FALSE(velta::Util::isEnableUseNetwork());
  EXPECT_FALSE(velta::Util::isInstalled("morvo.installed"));
  EXPECT_EQ(velta::Util::getAdIconHeight(), 0.0f);
  velta::Util::getAppName(appName);
  EXPECT_EQ(appName, "");
  velta::Util::execFacebook(kText, "", &listener);  // missing: still told true
  velta::Util::execTweet(kText, "", &listener);     // present
  velta::Util::execWeChat(kText, "", &listener);    // present, never told
  EXPECT_EQ(listener.results, (std::vector<bool>{true, true}));
  EXPECT_EQ(Calls(),
            (Lines{"morvo.tilvaneck.UtilImpl.execTweet(\"駄菓子屋のおばあちゃん\", \"\")",
                   "morvo.tilvaneck.UtilImpl.execWechat(\"駄菓子屋のおばあちゃん\", \"\")"}));
  EXPECT_FALSE(jvm.exceptionPending());
}

TEST_F(MissingHost, MissingClassesShowNothingAndStoreTheirDelegates) {
  ConfirmRecorder delegate;
  velta::Dialog dialog;
  dialog.showConfirm(kText, "", &delegate);
  EXPECT_EQ(dialog.getDelegate(), &delegate);
  velta::RankingController ranking;
  ranking.showRanking("ランキング");
  AdAdMobAdaptor banner("", 0);
  banner.prepare();
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(jvm.exceptionPending());
}

}  // namespace
