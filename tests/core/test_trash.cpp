#include <string>
#include <utility>
#include <vector>

#include "core/CTrash.h"
#include "core/CTrashManager.h"
#include "core/Common.h"
#include "support/game_layer_fixture.h"

namespace {

constexpr float kFrameSide = 100.0f;  // webs hit within +-30, papers within +-17
constexpr const char* kTapSoundFile = "SYS_006.mp3";
constexpr int kNothing = 100;  // an idle or miss draw

class TrashTest : public GameLayerTest {
 protected:
  TrashTest() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* name :
         {"UI_Icon_13_spider_net_left.png", "UI_Icon_14_trash01.png", "UI_Icon_14_trash02.png",
          "UI_Icon_15_trash03.png", "UI_Icon_16_trash03.png"}) {
      frames->registerFrame(name, engine::Size(kFrameSide, kFrameSide));
    }
    game().SetStartTime();
    // The tap-sound throttles are shared by every piece of a kind, for the whole process.
    CSpiderTrash::isPlaySound = CPaperTrash::isPlaySound = false;
    CSpiderTrash::soundTime = CPaperTrash::soundTime = 0.0f;
  }

  engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
  engine::Sprite* Piece(std::size_t i) const {
    return static_cast<engine::Sprite*>(layer->getChildren().at(i));
  }
  // A restored or caught-up piece: fully opaque before its first draw, above the floor.
  static void ExpectRestoredLook(const engine::Sprite* piece, const char* frame, engine::point at,
                                 float scale) {
    EXPECT_EQ(piece->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    EXPECT_EQ(piece->getPosition(), at);
    EXPECT_FLOAT_EQ(piece->getScaleX(), scale);
    EXPECT_FLOAT_EQ(piece->getScaleY(), scale);
    EXPECT_EQ(piece->getOpacity(), 255);
    EXPECT_FLOAT_EQ(piece->getGlobalZOrder(), 14.0f);
  }
  // ... and stays so when drawn.
  void ExpectNoFadeIn(CTrashManager& manager) const {
    manager.Draw();
    for (std::size_t i = 0; i < layer->getChildrenCount(); ++i) {
      EXPECT_EQ(Piece(i)->getOpacity(), 255) << i;
    }
  }
  void MarkSaved(int secondsAway) {
    store()->setIntegerForKey("save", 1);
    store()->setIntegerForKey("saveTime", GameManager::GetRealTime() - secondsAway);
    game().SetStartTime();
  }
};

TEST_F(TrashTest, FirstRunRestoresNothingAndDrawsNothing) {
  CTrashManager manager(layer);
  EXPECT_EQ(manager.GetTrashCount(), 0u);
  EXPECT_EQ(random().GetDrawCount(), 0u);
}

TEST_F(TrashTest, RestoresWebsAndPapersFromTheSave) {
  MarkSaved(0);
  store()->setBoolForKey(saveIsSpiderTrash[0], true);
  store()->setBoolForKey(saveIsSpiderTrash[2], true);
  game().AddPaperTypeNumNow(1, 3);
  game().AddPaperShopNumNow(1, 2);
  game().AddPaperNumNow(3);
  // Positions are not saved: each paper lies at a new random place on its side.
  ScriptFloats({300.0f, 260.0f, -400.0f});
  ScriptInts({400, 320, 450});
  CTrashManager manager(layer);
  EXPECT_EQ(manager.GetTrashCount(), 5u);
  EXPECT_TRUE(manager.GetSpiderFlag(0));
  EXPECT_FALSE(manager.GetSpiderFlag(1));
  EXPECT_TRUE(manager.GetSpiderFlag(2));
  EXPECT_EQ(game().GetPaperNumNow(), 3);
  EXPECT_EQ(random().ScriptedFloatsLeft(), 0u);
  EXPECT_EQ(random().ScriptedIntsLeft(), 0u);
  // Webs: full size at the front place, 0.75 at the two back ones. Papers: 0.3 of the depth
  // rate (680 - (y - 150)) / 200, so 0.645 at y 400, 0.765 at 320 and 0.57 at 450.
  ASSERT_EQ(layer->getChildrenCount(), 5u);
  ExpectRestoredLook(Piece(0), "UI_Icon_13_spider_net_left.png", {90.0f, 885.0f}, 1.0f);
  ExpectRestoredLook(Piece(1), "UI_Icon_13_spider_net_left.png", {110.0f, 770.0f}, 0.75f);
  ExpectRestoredLook(Piece(2), "UI_Icon_14_trash02.png", {300.0f, 400.0f}, 0.645f);
  ExpectRestoredLook(Piece(3), "UI_Icon_14_trash02.png", {260.0f, 320.0f}, 0.765f);
  ExpectRestoredLook(Piece(4), "UI_Icon_14_trash02.png", {-400.0f, 450.0f}, 0.57f);
  ExpectNoFadeIn(manager);
}

TEST_F(TrashTest, TimeBetweenSavesRunsOneStepAMinute) {
  MarkSaved(180);
  ScriptInts({0, 0, 1,            // a web at place 1
              0, 0, 1,            // place 1 is taken: nothing
              0, kNothing, 2, 0,  // a paper of kind 2 in the shop
              400});              // its y
  ScriptFloats({300.0f});         // its x
  CTrashManager manager(layer);
  EXPECT_EQ(random().ScriptedIntsLeft(), 0u);
  EXPECT_EQ(manager.GetTrashCount(), 2u);
  EXPECT_TRUE(manager.GetSpiderFlag(1));
  EXPECT_EQ(game().GetPaperNumNow(), 1);
  EXPECT_EQ(game().GetPaperTypeNumNow(2), 1);
  EXPECT_EQ(game().GetPaperShopNumNow(2), 1);
  EXPECT_EQ(game().GetTrashCreateCount(), 1);
  ExpectRestoredLook(Piece(0), "UI_Icon_13_spider_net_left.png", {150.0f, 820.0f}, 0.75f);
  ExpectRestoredLook(Piece(1), "UI_Icon_15_trash03.png", {300.0f, 400.0f}, 0.645f);
  ExpectNoFadeIn(manager);
}

TEST_F(TrashTest, TenMinutesAwayRunTenSteps) {
  MarkSaved(600);
  for (int i = 0; i < 10; ++i) random().PushInt(kNothing);
  CTrashManager manager(layer);
  EXPECT_EQ(random().ScriptedIntsLeft(), 0u);
  EXPECT_EQ(random().GetDrawCount(), 10u);
}

TEST_F(TrashTest, CatchUpNeverRunsTheStepCountPastTheSceneClock) {
  // A 15-minute period that ran out while the game was closed hands over its 900 s.
  store()->setIntegerForKey("save", 1);
  store()->setIntegerForKey("saveTime", GameManager::GetRealTime());
  store()->setBoolForKey("isSiire", true);
  store()->setIntegerForKey("siireType", 1);
  store()->setIntegerForKey("GetSiireTime", GameManager::GetRealTime() - 1000);
  game().SetStartTime();
  game().DataLoad();
  ASSERT_EQ(game().GetEndCreateSecond(), 900);
  CTrashManager manager(layer);
  engine().clock().advanceSeconds(125);

  for (int i = 0; i < 15; ++i) random().PushInt(kNothing);
  manager.TrashWaitCreate(layer);
  EXPECT_EQ(random().ScriptedIntsLeft(), 0u);  // every step still draws
  EXPECT_EQ(game().GetTrashCreateCount(), 3);  // minute 2, plus one

  const std::size_t before = random().GetDrawCount();
  manager.Update(1.0f / 60.0f);
  EXPECT_EQ(random().GetDrawCount(), before);  // not yet past 180 s
  engine().clock().advanceSeconds(56);
  random().PushInt(kNothing);
  manager.Update(1.0f / 60.0f);
  EXPECT_EQ(random().GetDrawCount(), before + 1);
  EXPECT_EQ(game().GetTrashCreateCount(), 4);
}

TEST_F(TrashTest, FirstLiveAttemptComesOnceTheSceneIsPastAMinute) {
  CTrashManager manager(layer);
  engine().clock().advanceSeconds(60);
  manager.Update(1.0f / 60.0f);
  EXPECT_EQ(random().GetDrawCount(), 0u);
  engine().clock().advanceSeconds(1);
  ScriptInts({0, 0, 2});  // attempt, web, place 2
  manager.Update(1.0f / 60.0f);
  EXPECT_EQ(manager.GetTrashCount(), 1u);
  EXPECT_TRUE(manager.GetSpiderFlag(2));
  EXPECT_EQ(game().GetTrashCreateCount(), 2);

  // A new web fades in from transparent, 2 a draw.
  auto* web = static_cast<engine::Sprite*>(layer->getChildren().back());
  EXPECT_EQ(web->getOpacity(), 0);
  EXPECT_FLOAT_EQ(web->getScale(), 0.75f);
  manager.Draw();
  manager.Draw();
  EXPECT_EQ(web->getOpacity(), 2);
  for (int i = 0; i < 126; ++i) manager.Draw();
  EXPECT_EQ(web->getOpacity(), 254);
  manager.Draw();
  EXPECT_EQ(web->getOpacity(), 255);
}

struct WobbleCase {
  const char* name;
  int roll;                                   // the idle draw of the web's first update
  std::vector<std::pair<int, float>> scales;  // after these updates
  int nextRoll;                               // the update that draws again
};

class WebWobbleTest : public TrashTest, public ::testing::WithParamInterface<WobbleCase> {};

// A restored web at the 0.75 place draws every 30 updates while still: 0 to 9 shrinks it
// by 0.002 an update and grows it back, 10 to 19 wobbles it longer, then it is 0.75 again.
TEST_P(WebWobbleTest, AnIdleDrawWobblesTheWebAndItComesBackToItsPlacedScale) {
  const WobbleCase& c = GetParam();
  MarkSaved(0);
  store()->setBoolForKey(saveIsSpiderTrash[1], true);
  CTrashManager manager(layer);
  engine::Sprite* web = Piece(0);
  ScriptInts({c.roll});
  std::size_t checked = 0;
  for (int update = 1; update <= c.nextRoll; ++update) {
    const std::size_t draws = random().GetDrawCount();
    if (update == c.nextRoll) random().PushInt(kNothing);
    manager.Update(1.0f / 60.0f);
    EXPECT_EQ(random().GetDrawCount() - draws, update == 1 || update == c.nextRoll ? 1u : 0u)
        << update;
    if (checked < c.scales.size() && c.scales[checked].first == update) {
      EXPECT_NEAR(web->getScale(), c.scales[checked].second, 1e-5f) << update;
      ++checked;
    }
  }
  EXPECT_EQ(checked, c.scales.size());
}

const std::vector<std::pair<int, float>> kLongWobble = {
    {1, 0.75f},    {30, 0.7355f}, {31, 0.7365f}, {40, 0.7455f}, {41, 0.7445f},
    {50, 0.7355f}, {51, 0.7365f}, {60, 0.7455f}, {61, 0.75f},   {90, 0.75f}};

INSTANTIATE_TEST_SUITE_P(Rolls, WebWobbleTest,
                         ::testing::Values(WobbleCase{"Short",
                                                      9,
                                                      {{1, 0.75f},
                                                       {2, 0.748f},
                                                       {20, 0.712f},
                                                       {21, 0.714f},
                                                       {40, 0.752f},
                                                       {41, 0.75f},
                                                       {70, 0.75f}},
                                                      71},
                                           WobbleCase{"Long", 10, kLongWobble, 91},
                                           WobbleCase{"LongAtItsTop", 19, kLongWobble, 91},
                                           WobbleCase{"Still", 20, {{1, 0.75f}, {30, 0.75f}}, 31}),
                         [](const ::testing::TestParamInfo<WobbleCase>& info) {
                           return info.param.name;
                         });

TEST_F(TrashTest, TenPapersStopNewPapersButNotWebs) {
  game().AddPaperNumNow(10);
  CTrashManager manager(layer);
  ScriptInts({kNothing});  // a paper, but ten are present
  manager.EntryTrash();
  EXPECT_EQ(manager.GetTrashCount(), 0u);
  ScriptInts({0, 0});  // a web at place 0
  manager.EntryTrash();
  EXPECT_EQ(manager.GetTrashCount(), 1u);
  EXPECT_TRUE(manager.GetSpiderFlag(0));
}

TEST_F(TrashTest, WebTappedTwiceWhileFadingFreesItsPlaceOnce) {
  MarkSaved(0);
  store()->setBoolForKey(saveIsSpiderTrash[0], true);
  CTrashManager manager(layer);
  const engine::point place = spiderWebPos[0];

  manager.OnTouchBegan(place);
  EXPECT_FALSE(manager.GetSpiderFlag(0));  // free at once, while the web still fades
  EXPECT_EQ(EffectPlays(kTapSoundFile), 1);

  // The tapped web shakes 2 units right a frame for ten frames.
  ScriptInts({2, 0, kNothing});
  for (int i = 1; i < 10; ++i) ScriptInts({2, 0});
  for (int i = 0; i < 10; ++i) manager.Update(1.0f / 60.0f);
  ASSERT_EQ(random().ScriptedIntsLeft(), 0u);

  ScriptInts({0, 0});  // a new web takes place 0
  manager.EntryTrash();
  ASSERT_TRUE(manager.GetSpiderFlag(0));

  // Only the old web lies under this point: its second tap must leave the new one's place.
  manager.OnTouchBegan(engine::point(place.x + 45.0f, place.y));
  EXPECT_TRUE(manager.GetSpiderFlag(0));
  EXPECT_EQ(EffectPlays(kTapSoundFile), 1);  // still inside the 0.3 s throttle
}

TEST_F(TrashTest, TappedWebFadesOutAndIsErasedAfterTheNextTouch) {
  MarkSaved(0);
  store()->setBoolForKey(saveIsSpiderTrash[1], true);
  CTrashManager manager(layer);
  manager.OnTouchBegan(spiderWebPos[1]);
  int frames = 0;
  // 255 down by 15 in Update and up by 2 in Draw: gone in about 20 frames.
  while (frames < 40) {
    ++frames;
    manager.Update(1.0f / 60.0f);
    manager.Draw();
    if (layer->getChildrenCount() == 0) break;
  }
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(manager.GetTrashCount(), 1u);
  manager.OnTouchBegan(engine::point(0.0f, 0.0f));
  EXPECT_EQ(manager.GetTrashCount(), 0u);
}

TEST_F(TrashTest, PaperFliesOnceAndDropsItsCountersWhenItLeaves) {
  MarkSaved(0);
  game().AddPaperTypeNumNow(3, 1);
  game().AddPaperShopNumNow(3, 1);
  game().AddPaperNumNow(1);
  ScriptFloats({300.0f});
  ScriptInts({400});
  CTrashManager manager(layer);
  auto* paper = static_cast<engine::Sprite*>(layer->getChildren().back());

  ScriptFloats({3.0f, 15.0f});  // x speed below 8 ...
  ScriptInts({0, 0});           // ... becomes 8; spins right
  manager.OnTouchBegan(engine::point(300.0f, 400.0f));
  EXPECT_EQ(EffectPlays(kTapSoundFile), 1);
  manager.Update(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(paper->getPositionX(), 308.0f);
  EXPECT_FLOAT_EQ(paper->getPositionY(), 413.5f);
  EXPECT_FLOAT_EQ(paper->getRotation(), 10.0f);

  const std::size_t draws = random().GetDrawCount();
  manager.OnTouchBegan(paper->getPosition());  // a flying paper ignores taps
  EXPECT_EQ(random().GetDrawCount(), draws);

  for (int i = 0; i < 200 && game().GetPaperNumNow() > 0; ++i) manager.Update(1.0f / 60.0f);
  EXPECT_EQ(game().GetPaperNumNow(), 0);
  EXPECT_EQ(game().GetPaperTypeNumNow(3), 0);
  EXPECT_EQ(game().GetPaperShopNumNow(3), 0);
  EXPECT_EQ(paper->getParent(), nullptr);
  manager.OnTouchBegan(engine::point(0.0f, 0.0f));
  EXPECT_EQ(manager.GetTrashCount(), 0u);
}

TEST_F(TrashTest, OneTapHitsEveryPieceUnderItWithOneSoundPerKind) {
  MarkSaved(0);
  store()->setBoolForKey(saveIsSpiderTrash[0], true);
  game().AddPaperTypeNumNow(0, 2);
  game().AddPaperNumNow(2);
  const engine::point place = spiderWebPos[0];
  ScriptFloats({place.x, place.x});
  ScriptInts({static_cast<int>(place.y), static_cast<int>(place.y)});
  CTrashManager manager(layer);

  ScriptFloats({10.0f, 16.0f, -10.0f, 16.0f});
  ScriptInts({0, 100});  // spins of the two papers
  manager.OnTouchBegan(place);
  EXPECT_FALSE(manager.GetSpiderFlag(0));
  EXPECT_EQ(random().ScriptedFloatsLeft(), 0u);  // both papers took off
  EXPECT_EQ(EffectPlays(kTapSoundFile), 2);      // one for the webs, one for the papers

  // The throttles reopen after 0.3 s of updates.
  for (int i = 0; i < 10; ++i) {
    manager.Update(0.05f);
    manager.Draw();
  }
  EXPECT_FALSE(CSpiderTrash::isPlaySound);
  EXPECT_FALSE(CPaperTrash::isPlaySound);
}

enum class Kind { Web, Paper };

class TrashThrottleTest : public TrashTest, public ::testing::WithParamInterface<Kind> {};

// Two pieces of a kind share one throttle, and each adds its dt: 0.25 s a piece.
TEST_P(TrashThrottleTest, TapSoundStaysShutUntilMoreThanThreeTenthsOfASecond) {
  const bool webs = GetParam() == Kind::Web;
  bool& isPlaySound = webs ? CSpiderTrash::isPlaySound : CPaperTrash::isPlaySound;
  MarkSaved(0);
  const engine::point first = webs ? spiderWebPos[0] : engine::point(-400.0f, 350.0f);
  const engine::point second = webs ? spiderWebPos[1] : engine::point(-250.0f, 450.0f);
  if (webs) {
    store()->setBoolForKey(saveIsSpiderTrash[0], true);
    store()->setBoolForKey(saveIsSpiderTrash[1], true);
  } else {
    game().AddPaperTypeNumNow(0, 2);
    game().AddPaperNumNow(2);
    ScriptFloats({first.x, second.x});
    ScriptInts({static_cast<int>(first.y), static_cast<int>(second.y)});
  }
  CTrashManager manager(layer);

  ScriptFloats({10.0f, 16.0f, 10.0f, 16.0f});  // the flights, if papers
  ScriptInts({0, 0});
  manager.OnTouchBegan(first);
  ASSERT_EQ(EffectPlays(kTapSoundFile), 1);
  manager.Update(0.25f);
  EXPECT_TRUE(isPlaySound);  // 0.25 s seen by the second piece: not past 0.3
  manager.Update(0.25f);
  EXPECT_FALSE(isPlaySound);  // 0.5 s seen by the first piece
  manager.OnTouchBegan(second);
  EXPECT_EQ(EffectPlays(kTapSoundFile), 2);
  random().ClearScript();
}

INSTANTIATE_TEST_SUITE_P(Kinds, TrashThrottleTest, ::testing::Values(Kind::Web, Kind::Paper),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                           return info.param == Kind::Web ? "Webs" : "Papers";
                         });

TEST_F(TrashTest, SaveStoresTheThreeWebPlaces) {
  MarkSaved(0);
  store()->setBoolForKey(saveIsSpiderTrash[0], true);
  store()->setBoolForKey(saveIsSpiderTrash[2], true);
  CTrashManager manager(layer);
  const int flushes = engine().settings().flushCount();
  manager.DataSave();
  EXPECT_EQ(engine().settings().flushCount(), flushes + 1);
  EXPECT_TRUE(store()->getBoolForKey("isSpiderTrash1"));
  EXPECT_FALSE(store()->getBoolForKey("isSpiderTrash2"));
  EXPECT_TRUE(store()->getBoolForKey("isSpiderTrash3"));
  EXPECT_TRUE(store()->hasKey("isSpiderTrash2"));
}

}  // namespace
