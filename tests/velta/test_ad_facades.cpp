/*
 * Checks the ad calls the game makes: which of them create the core and so ask the host for the ad
 * heights, how the wall count moves, and on which requests an interstitial is shown. Host calls
 * are answered and recorded by the fixture, while random draws are scripted and recorded through
 * the game's own random source, so a schedule can be predicted exactly. The managers are reached
 * as shared instances, so the tests reset the library or take unused type numbers where one case
 * could affect the next.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/CGameMain.h"
#include "engine/scheduler.h"
#include "host_fixture.h"
#include "velta/VeltaCore.h"
#include "velta/ads/AdInterstitialManager.h"
#include "velta/ads/AdManager.h"

namespace {

constexpr const char* kUtil = "morvo/tilvaneck/UtilImpl";
// Cast from plain numbers; the tests rely only on the two being different.
constexpr auto kMenu = static_cast<AdInterstitialManager::TYPE>(1);
constexpr auto kOther = static_cast<AdInterstitialManager::TYPE>(2);

using FacadeTest = HostTest;

TEST_F(FacadeTest, TheCoreAsksTheHostForTheAdHeightsOnceOnFirstUse) {
  host(kUtil, "getAdBannerHeight", "()I", 100);
  host(kUtil, "getAdIconHeight", "()I", 64);
  AdManager* ads = AdManager::GetInstance();
  ads->ShowBanner(AdManager::POSITION_TOP);
  ads->ShowBanner(AdManager::POSITION_BOTTOM);
  ads->ShowIcon(10, 20);
  // Three shows make just two host calls, since the core keeps both heights after it is made.
  EXPECT_EQ(methodNames(), (std::vector<std::string>{"getAdBannerHeight", "getAdIconHeight"}));
  velta::VeltaCore* core = velta::VeltaCore::getInstance();
  EXPECT_FLOAT_EQ(core->getAdBannerHeight(), 100.0f);  // a 640 x 1136 frame: rate 1
  EXPECT_FLOAT_EQ(core->getAdIconHeight(), 64.0f);
  // No controller was given to the core, so the shows above had nothing to show and still had to
  // return normally.
  EXPECT_EQ(core->getAdBottomContoller(), nullptr);
  EXPECT_EQ(core->getAdIconZoneContoller1(), nullptr);
  EXPECT_EQ(core->getAdIconZoneContoller2(), nullptr);
}

// Fetching a controller makes the core, which asks the host for the heights; that is all the
// facade's operations do with the host.
TEST_F(FacadeTest, OnlyTheShowsThatFetchAControllerMakeTheCore) {
  host(kUtil, "getAdBannerHeight", "()I", 100);
  host(kUtil, "getAdIconHeight", "()I", 64);
  const std::vector<std::string> heights{"getAdBannerHeight", "getAdIconHeight"};
  const struct {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*operation)(AdManager&);
    bool makesTheCore;
  } cases[] = {
      {"ShowBanner(top)", [](AdManager& a) { a.ShowBanner(AdManager::POSITION_TOP); }, true},
      {"ShowBanner(bottom)", [](AdManager& a) { a.ShowBanner(AdManager::POSITION_BOTTOM); }, true},
      {"ShowIcon", [](AdManager& a) { a.ShowIcon(10, 20); }, true},
      {"HideBanner", [](AdManager& a) { a.HideBanner(); }, false},
      {"HideIcon", [](AdManager& a) { a.HideIcon(); }, false},
      {"ShowInterstitial", [](AdManager& a) { a.ShowInterstitial(); }, false},
      {"HideInterstitial", [](AdManager& a) { a.HideInterstitial(); }, false},
      {"ShowApplipromotion", [](AdManager& a) { a.ShowApplipromotion(); }, false},
      {"HideApplipromotion", [](AdManager& a) { a.HideApplipromotion(); }, false},
  };
  for (const auto& c : cases) {
    // The core outlives a single call. Without the reset only the first case that makes it would
    // ask for the heights, and the later ones would record nothing.
    resetLibrary();
    calls.clear();
    c.operation(*AdManager::GetInstance());
    EXPECT_EQ(methodNames(), c.makesTheCore ? heights : std::vector<std::string>{}) << c.name;
  }
}

TEST_F(FacadeTest, ApplipromotionWallCount) {
  AdManager* ads = AdManager::GetInstance();
  EXPECT_EQ(ads->GetWallCount(), 0);
  ads->ShowApplipromotion();
  ads->ShowApplipromotion();
  // The second show does not count again while the wall is already up, so one hide is enough to
  // return to 0.
  EXPECT_EQ(ads->GetWallCount(), 1);
  ads->HideApplipromotion();
  EXPECT_EQ(ads->GetWallCount(), 0);
}

// Which requests (1-based) show an interstitial; a show resets the request count to 0.
std::vector<int> shownRequests(AdInterstitialManager::TYPE type, int requests) {
  std::vector<int> shown;
  AdInterstitialManager* manager = AdInterstitialManager::GetInstance();
  for (int i = 1; i <= requests; ++i) {
    manager->request(type);
    // The type must be registered beforehand, because getContext gives null for an unknown one.
    if (manager->getContext(type)->requestCount == 0) shown.push_back(i);
  }
  return shown;
}

CRandom& randomSource() {
  return GameManager::GetInstance()->GetRandomSource();
}

// The form and bounds of every draw since the last call, oldest first: "int[1,3]".
std::vector<std::string> takeDraws() {
  std::vector<std::string> forms;
  for (const CRandom::Draw& d : randomSource().TakeRecordedDraws()) {
    std::ostringstream form;
    // The closing bracket shows whether the upper bound can be drawn: "int[1,3]" includes 3, while
    // "float[0,1)" leaves out 1.
    form << (d.isFloat ? "float[" : "int[") << d.low << "," << d.high << (d.isFloat ? ")" : "]");
    forms.push_back(form.str());
  }
  return forms;
}

TEST_F(FacadeTest, InterstitialsFallOnARandomEarlyRequestThenEveryInterval) {
  using Draws = std::vector<std::string>;
  // The draw picks the first request that shows, and the interval counts from there: interval 5
  // with draw 3 shows at 3, 8 and 13. The upper bound of the draw is the smaller of the interval
  // and 3. Interval 1 shows every time and needs no draw.
  const struct {
    int interval;
    int draw;     // the scripted value of the one draw, unused for interval 1
    Draws forms;  // the draws the requests make, all at the first one
    std::vector<int> shown;
  } cases[] = {{1, 0, {}, {1, 2, 3, 4, 5}},     {2, 1, {"int[1,2]"}, {1, 3, 5, 7}},
               {2, 2, {"int[1,2]"}, {2, 4, 6}}, {3, 3, {"int[1,3]"}, {3, 6, 9}},
               {4, 1, {"int[1,3]"}, {1, 5, 9}}, {5, 1, {"int[1,3]"}, {1, 6, 11}},
               {5, 3, {"int[1,3]"}, {3, 8, 13}}};
  randomSource().StartRecording();
  // Each case takes an unused type, since registering a known type again keeps its first settings.
  int type = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "interval " << c.interval << ", draw " << c.draw);
    const auto kind = static_cast<AdInterstitialManager::TYPE>(++type);
    AdInterstitialManager::GetInstance()->registerId(kind, c.interval, 0.0f);
    EXPECT_EQ(takeDraws(), Draws{});  // registering draws nothing
    // Pushed only when a draw will use it; a leftover value would be there for the next case's
    // draw.
    if (c.interval > 1) randomSource().PushInt(c.draw);
    EXPECT_EQ(shownRequests(kind, c.shown.back()), c.shown);
    EXPECT_EQ(takeDraws(), c.forms);
  }
}

// Each type draws at its own first request, in the order the requests come.
TEST_F(FacadeTest, EachTypeDrawsAtItsFirstRequest) {
  AdInterstitialManager* manager = AdInterstitialManager::GetInstance();
  // Registered in the opposite order to the requests below. The intervals differ so that the
  // bounds tell which type drew.
  manager->registerId(kMenu, 2, 0.0f);
  manager->registerId(kOther, 5, 0.0f);
  randomSource().StartRecording();
  manager->request(kOther);
  EXPECT_EQ(takeDraws(), std::vector<std::string>{"int[1,3]"});
  manager->request(kMenu);
  EXPECT_EQ(takeDraws(), std::vector<std::string>{"int[1,2]"});
  // With the first request this makes seven for each type, enough for both to have shown at least
  // once, so a show must not cause a new draw either.
  for (int i = 0; i < 6; ++i) {
    manager->request(kOther);
    manager->request(kMenu);
  }
  EXPECT_EQ(takeDraws(), std::vector<std::string>{});
}

TEST_F(FacadeTest, RegisteringTwiceKeepsTheFirstAndUnknownTypesDoNothing) {
  AdInterstitialManager* manager = AdInterstitialManager::GetInstance();
  manager->registerId(kMenu, 4, 1.0f);
  // Both values differ from the first registration, so overwriting either one would be noticed.
  manager->registerId(kMenu, 1, 0.0f);
  EXPECT_EQ(manager->getContext(kMenu)->interval, 4);
  EXPECT_EQ(manager->getContext(kMenu)->delay, 1.0f);
  manager->request(kOther);
  EXPECT_EQ(manager->getContext(kOther), nullptr);
  manager->registerId(kOther, 0, 0.0f);  // a bad interval is taken as 1
  EXPECT_EQ(manager->getContext(kOther)->interval, 1);
}

TEST_F(FacadeTest, ADueInterstitialIsShownAtOnceOrAfterTheDelay) {
  AdInterstitialManager* manager = AdInterstitialManager::GetInstance();
  auto* scene = new CGameMain();
  manager->gameMain = scene;
  engine::Scheduler* scheduler = scene->getScheduler();
  // The scene is not running, so its timers only move when stepped here.
  auto step = [&](float seconds) {
    // Resumed on every call, because the requests below schedule new timers between steps.
    scheduler->resumeTarget(scene);
    scheduler->update(seconds);
  };
  const float delays[] = {0.0f, -1.0f, 0.01f, 2.5f};
  int type = 100;
  for (float delay : delays) {
    SCOPED_TRACE(::testing::Message() << "delay " << delay);
    const auto kind = static_cast<AdInterstitialManager::TYPE>(++type);
    manager->registerId(kind, 1, delay);
    manager->request(kind);
    // Zero and negative delays both bypass the timer.
    if (delay <= 0.0f) {
      EXPECT_FALSE(scene->isScheduled("ShowInterstitialAd"));  // shown at once
      continue;
    }
    // Stops just short of the delay, then goes just past it: for 2.5 the timer is still pending at
    // 2.49 and gone at 2.51.
    step(delay - 0.01f);
    EXPECT_TRUE(scene->isScheduled("ShowInterstitialAd"));
    step(0.02f);
    EXPECT_FALSE(scene->isScheduled("ShowInterstitialAd"));
  }
  // The manager holds a plain pointer, so it is cleared before the scene is released.
  manager->gameMain = nullptr;
  scene->release();
}

}  // namespace
