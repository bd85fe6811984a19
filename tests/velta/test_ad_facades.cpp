/*
 * Drives the ad facades against a scripted Java host and a scripted random source. The height test
 * reads back the calls the host recorded, while the interstitial tests register a type, send
 * requests and then inspect that type's context or the attached scene. A registration sticks to
 * its type, so cases that need their own settings use their own type number.
 */
#include <gtest/gtest.h>

#include "core/CGameMain.h"
#include "host_fixture.h"
#include "velta/VeltaCore.h"
#include "velta/ads/AdInterstitialManager.h"
#include "velta/ads/AdManager.h"

namespace {

constexpr const char* kUtil = "morvo/tilvaneck/UtilImpl";
constexpr auto kMenu = static_cast<AdInterstitialManager::TYPE>(1);
constexpr auto kOther = static_cast<AdInterstitialManager::TYPE>(2);

using FacadeTest = HostTest;

// Three show calls leave just two host calls, banner height and then icon height, so both answers
// are fetched together and kept.
TEST_F(FacadeTest, TheCoreAsksTheHostForTheAdHeightsOnceOnFirstUse) {
  host(kUtil, "getAdBannerHeight", "()I", 100);
  host(kUtil, "getAdIconHeight", "()I", 64);
  AdManager* ads = AdManager::GetInstance();
  ads->ShowBanner(AdManager::POSITION_TOP);
  ads->ShowBanner(AdManager::POSITION_BOTTOM);
  ads->ShowIcon(10, 20);
  EXPECT_EQ(methodNames(), (std::vector<std::string>{"getAdBannerHeight", "getAdIconHeight"}));
  velta::VeltaCore* core = velta::VeltaCore::getInstance();
  EXPECT_FLOAT_EQ(core->getAdBannerHeight(), 100.0f);  // a 640 x 1136 frame: rate 1
  EXPECT_FLOAT_EQ(core->getAdIconHeight(), 64.0f);
  EXPECT_EQ(core->getAdBottomContoller(), nullptr);
  EXPECT_EQ(core->getAdIconZoneContoller1(), nullptr);
}

// The count tells whether the wall is up, not how often it was asked for: two shows give 1 and a
// single hide gives 0.
TEST_F(FacadeTest, ApplipromotionWallCount) {
  AdManager* ads = AdManager::GetInstance();
  EXPECT_EQ(ads->GetWallCount(), 0);
  ads->ShowApplipromotion();
  ads->ShowApplipromotion();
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
    // Needs a registered type, since getContext gives null for an unknown one.
    if (manager->getContext(type)->requestCount == 0) shown.push_back(i);
  }
  return shown;
}

// A draw d with interval n shows requests d, d + n, d + 2n: draw 3 with interval 5 gives 3, 8 and
// 13.
TEST_F(FacadeTest, InterstitialsFallOnARandomEarlyRequestThenEveryInterval) {
  const struct {
    int interval;
    int draw;  // the scripted GetRandom(1, min(interval, 3)), unused for interval 1
    std::vector<int> shown;
  } cases[] = {{1, 0, {1, 2, 3, 4, 5}},
               {2, 1, {1, 3, 5, 7}},
               {2, 2, {2, 4, 6}},
               {5, 1, {1, 6, 11}},
               {5, 3, {3, 8, 13}}};
  // The cases use types 11 to 15, because registering one type again would keep the first case's
  // interval.
  int type = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "interval " << c.interval << ", draw " << c.draw);
    const auto kind = static_cast<AdInterstitialManager::TYPE>(++type);
    AdInterstitialManager::GetInstance()->registerId(kind, c.interval, 0.0f);
    CRandom& random = GameManager::GetInstance()->GetRandomSource();
    // A value pushed for interval 1 would never be drawn and would be left over for the next case.
    if (c.interval > 1) random.PushInt(c.draw);
    // Read after registerId, so the difference below counts draws made by the requests alone.
    const std::size_t draws = random.GetDrawCount();
    EXPECT_EQ(shownRequests(kind, c.shown.back()), c.shown);
    EXPECT_EQ(random.GetDrawCount() - draws, c.interval > 1 ? 1u : 0u);
  }
}

TEST_F(FacadeTest, RegisteringTwiceKeepsTheFirstAndUnknownTypesDoNothing) {
  AdInterstitialManager* manager = AdInterstitialManager::GetInstance();
  manager->registerId(kMenu, 4, 1.0f);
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
  const auto atOnce = static_cast<AdInterstitialManager::TYPE>(101);
  const auto delayed = static_cast<AdInterstitialManager::TYPE>(102);
  const auto negative = static_cast<AdInterstitialManager::TYPE>(103);
  auto* scene = new CGameMain();
  manager->gameMain = scene;
  manager->registerId(atOnce, 1, 0.0f);
  manager->registerId(negative, 1, -1.0f);
  manager->registerId(delayed, 1, 2.5f);
  manager->request(atOnce);
  manager->request(negative);
  // Checked before the delayed request, because all three types would share this schedule name. A
  // negative delay counts as none.
  EXPECT_FALSE(scene->isScheduled("ShowInterstitialAd"));
  manager->request(delayed);
  EXPECT_TRUE(scene->isScheduled("ShowInterstitialAd"));
  // The manager is shared, so it must let go of the scene before the scene is released.
  manager->gameMain = nullptr;
  scene->release();
}

}  // namespace
