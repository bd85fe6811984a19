#include <string>
#include <utility>
#include <vector>

#include "core/CTrash.h"
#include "core/CTrashManager.h"
#include "support/draw_script.h"
#include "support/game_layer_fixture.h"

namespace {

constexpr float kFrameSide = 100.0f;  // webs hit within +-30, papers within +-17
constexpr const char* kTapSoundFile = "SYS_006.mp3";
constexpr int kNothing = 100;  // an idle or miss draw
// The three web places and the stored flags of the five web slots.
constexpr engine::point kWebPlace[3] = {{90.0f, 885.0f}, {150.0f, 820.0f}, {110.0f, 770.0f}};
constexpr const char* kWebKey[5] = {"isSpiderTrash1", "isSpiderTrash2", "isSpiderTrash3",
                                    "isSpiderTrash4", "isSpiderTrash5"};

// The draws of the trash, by what they decide.
ScriptedDraw Chance(int value) {  // GetRandom(0, 100): even chances at 49 or less
  return Int(0, 100, value);
}
ScriptedDraw Place(int value) {
  return Int(0, 2, value);
}
ScriptedDraw PaperKind(int value) {
  return Int(0, 3, value);
}
ScriptedDraw ShopX(float x) {
  return Float(250.0f, 400.0f, x);
}
ScriptedDraw ShopY(int y) {
  return Int(310, 510, y);
}
ScriptedDraw StreetX(float x) {
  return Float(-530.0f, -200.0f, x);
}
ScriptedDraw StreetY(int y) {
  return Int(310, 470, y);
}
ScriptedDraw Shake(int value) {
  return Int(-2, 2, value);
}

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

  DrawScript script{random()};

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
  store()->setBoolForKey(kWebKey[0], true);
  store()->setBoolForKey(kWebKey[2], true);
  game().AddPaperTypeNumNow(1, 3);
  game().AddPaperShopNumNow(1, 2);
  game().AddPaperNumNow(3);
  // Positions are not saved: each paper lies at a new random place on its side.
  script.Push(
      {ShopX(300.0f), ShopY(400), ShopX(260.0f), ShopY(320), StreetX(-400.0f), StreetY(450)});
  CTrashManager manager(layer);
  script.ExpectTaken();
  EXPECT_EQ(manager.GetTrashCount(), 5u);
  EXPECT_TRUE(manager.GetSpiderFlag(0));
  EXPECT_FALSE(manager.GetSpiderFlag(1));
  EXPECT_TRUE(manager.GetSpiderFlag(2));
  EXPECT_EQ(game().GetPaperNumNow(), 3);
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
  MarkSaved(300);
  script.Push({Chance(49), Chance(49), Place(1),  // a web at place 1
               Chance(0), Chance(0), Place(1),    // place 1 is taken: nothing
               Chance(0), Chance(50), PaperKind(2), Chance(49), ShopX(300.0f),
               ShopY(400),  // a paper of kind 2 in the shop
               Chance(50),  // nothing this minute
               Chance(0), Chance(kNothing), PaperKind(3), Chance(50), StreetX(-300.0f),
               StreetY(350)});  // a paper of kind 3 on the street
  CTrashManager manager(layer);
  script.ExpectTaken();
  EXPECT_EQ(manager.GetTrashCount(), 3u);
  EXPECT_TRUE(manager.GetSpiderFlag(1));
  EXPECT_EQ(game().GetPaperNumNow(), 2);
  EXPECT_EQ(game().GetPaperTypeNumNow(2), 1);
  EXPECT_EQ(game().GetPaperShopNumNow(2), 1);
  EXPECT_EQ(game().GetPaperTypeNumNow(3), 1);
  EXPECT_EQ(game().GetPaperShopNumNow(3), 0);
  EXPECT_EQ(game().GetTrashCreateCount(), 1);
  // Depth rates (680 - (y - 150)) / 200 times 0.3: 0.645 at y 400, 0.72 at 350.
  ExpectRestoredLook(Piece(0), "UI_Icon_13_spider_net_left.png", {150.0f, 820.0f}, 0.75f);
  ExpectRestoredLook(Piece(1), "UI_Icon_15_trash03.png", {300.0f, 400.0f}, 0.645f);
  ExpectRestoredLook(Piece(2), "UI_Icon_16_trash03.png", {-300.0f, 350.0f}, 0.72f);
  ExpectNoFadeIn(manager);
}

TEST_F(TrashTest, TenMinutesAwayRunTenSteps) {
  MarkSaved(659);
  for (int i = 0; i < 10; ++i) script.Push({Chance(kNothing)});
  CTrashManager manager(layer);
  script.ExpectTaken();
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

  for (int i = 0; i < 15; ++i) script.Push({Chance(kNothing)});
  manager.TrashWaitCreate(layer);
  script.ExpectTaken();                        // every step still draws
  EXPECT_EQ(game().GetTrashCreateCount(), 3);  // minute 2, plus one

  manager.Update(1.0f / 60.0f);
  script.ExpectTaken();  // not yet past 180 s
  engine().clock().advanceSeconds(56);
  script.Push({Chance(kNothing)});
  manager.Update(1.0f / 60.0f);
  script.ExpectTaken();
  EXPECT_EQ(game().GetTrashCreateCount(), 4);
}

TEST_F(TrashTest, FirstLiveAttemptComesOnceTheSceneIsPastAMinute) {
  CTrashManager manager(layer);
  engine().clock().advanceSeconds(60);
  manager.Update(1.0f / 60.0f);
  script.ExpectTaken();
  engine().clock().advanceSeconds(1);
  script.Push({Chance(49), Chance(49), Place(2)});  // attempt, web, place 2
  manager.Update(1.0f / 60.0f);
  script.ExpectTaken();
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

  // The next minute's attempt fails on 50 and is counted all the same; the web's idle
  // draw comes first.
  engine().clock().advanceSeconds(60);
  script.Push({Chance(kNothing), Chance(50)});
  manager.Update(1.0f / 60.0f);
  script.ExpectTaken();
  EXPECT_EQ(manager.GetTrashCount(), 1u);
  EXPECT_EQ(game().GetTrashCreateCount(), 3);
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
  store()->setBoolForKey(kWebKey[1], true);
  CTrashManager manager(layer);
  engine::Sprite* web = Piece(0);
  std::size_t checked = 0;
  for (int update = 1; update <= c.nextRoll; ++update) {
    if (update == 1) script.Push({Chance(c.roll)});
    if (update == c.nextRoll) script.Push({Chance(kNothing)});
    manager.Update(1.0f / 60.0f);
    script.ExpectTaken();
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

class PaperLimitTest : public TrashTest, public ::testing::WithParamInterface<int> {};

// Nine papers present still let a tenth come, by a minute's step or during play; ten stop
// both, but not webs.
TEST_P(PaperLimitTest, TenPapersStopNewPapersButNotWebs) {
  const int present = GetParam();
  const bool room = present <= 9;
  MarkSaved(60);
  game().AddPaperNumNow(present);
  script.Push({Chance(0), Chance(50)});  // the minute's step: a paper ...
  if (room) script.Push({PaperKind(1), Chance(0), ShopX(250.0f), ShopY(310)});
  CTrashManager manager(layer);
  script.ExpectTaken();
  EXPECT_EQ(manager.GetTrashCount(), room ? 1u : 0u);
  EXPECT_EQ(game().GetPaperNumNow(), present + (room ? 1 : 0));

  game().AddPaperNumNow(present - game().GetPaperNumNow());  // back to the papers present
  script.Push({Chance(50)});  // ... and one during play: kind, side, place
  if (room) script.Push({PaperKind(0), Chance(49), ShopX(399.0f), ShopY(510)});
  manager.EntryTrash();
  script.ExpectTaken();
  EXPECT_EQ(manager.GetTrashCount(), room ? 2u : 0u);
  EXPECT_EQ(game().GetPaperNumNow(), present + (room ? 1 : 0));
  if (room) {
    // A new paper counts its kind and side itself and fades in from transparent, in the
    // running scene.
    EXPECT_EQ(game().GetPaperTypeNumNow(0), 1);
    EXPECT_EQ(game().GetPaperShopNumNow(0), 1);
    const engine::Sprite* paper = static_cast<engine::Sprite*>(scene->getChildren().back());
    EXPECT_EQ(paper->getOpacity(), 0);
    EXPECT_EQ(paper->getPosition(), engine::point(399.0f, 510.0f));
    EXPECT_FLOAT_EQ(paper->getScale(), 0.48f);  // 0.3 x (680 - (510 - 150)) / 200
    EXPECT_FLOAT_EQ(paper->getGlobalZOrder(), 14.0f);
  }

  script.Push({Chance(49), Place(0)});  // a web at place 0
  manager.EntryTrash();
  script.ExpectTaken();
  EXPECT_EQ(manager.GetTrashCount(), room ? 3u : 1u);
  EXPECT_TRUE(manager.GetSpiderFlag(0));
}

INSTANTIATE_TEST_SUITE_P(PapersPresent, PaperLimitTest, ::testing::Values(9, 10),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "Papers";
                         });

TEST_F(TrashTest, WebTappedTwiceWhileFadingFreesItsPlaceOnce) {
  MarkSaved(0);
  store()->setBoolForKey(kWebKey[0], true);
  CTrashManager manager(layer);
  const engine::point place = kWebPlace[0];

  manager.OnTouchBegan(place);
  EXPECT_FALSE(manager.GetSpiderFlag(0));  // free at once, while the web still fades
  EXPECT_EQ(EffectPlays(kTapSoundFile), 1);

  // The tapped web shakes 2 units right a frame for ten frames (and 2 down, then up).
  script.Push({Shake(2), Shake(-2), Chance(kNothing)});
  for (int i = 1; i < 10; ++i) script.Push({Shake(2), Shake(i == 1 ? 2 : 0)});
  for (int i = 0; i < 10; ++i) manager.Update(1.0f / 60.0f);
  script.ExpectTaken();
  EXPECT_EQ(Piece(0)->getPosition(), engine::point(place.x + 20.0f, place.y));

  script.Push({Chance(0), Place(0)});  // a new web takes place 0
  manager.EntryTrash();
  script.ExpectTaken();
  ASSERT_TRUE(manager.GetSpiderFlag(0));

  // Only the old web lies under this point: its second tap must leave the new one's place.
  manager.OnTouchBegan(engine::point(place.x + 45.0f, place.y));
  EXPECT_TRUE(manager.GetSpiderFlag(0));
  EXPECT_EQ(EffectPlays(kTapSoundFile), 1);  // still inside the 0.3 s throttle
}

struct FadeOutCase {
  const char* name;
  int drawsBeforeTap;  // -1: a restored web, fully opaque
  int frames;          // until it leaves the scene
};

class WebFadeOutTest : public TrashTest, public ::testing::WithParamInterface<FadeOutCase> {};

// Down by 15 in Update and up by 2 in Draw: from 255 the web is below 0 on its 20th frame;
// a new web tapped at 236 (after 118 draws) reaches 0 on its 18th and leaves on its 19th.
// It shakes every frame, and a tap still reaches the paper beyond it while it waits in
// the list.
TEST_P(WebFadeOutTest, TappedWebFadesOutAndIsErasedAfterTheNextTouch) {
  const FadeOutCase& c = GetParam();
  MarkSaved(0);
  store()->setBoolForKey(kWebKey[1], c.drawsBeforeTap < 0);
  game().AddPaperTypeNumNow(0, 1);
  game().AddPaperNumNow(1);
  script.Push({StreetX(-400.0f), StreetY(350)});
  CTrashManager manager(layer);
  if (c.drawsBeforeTap >= 0) {
    script.Push({Chance(0), Place(1)});
    manager.EntryTrash();
    for (int i = 0; i < c.drawsBeforeTap; ++i) manager.Draw();
  }
  script.ExpectTaken();
  engine::Sprite* web = c.drawsBeforeTap < 0 ? Piece(0) : Piece(1);
  manager.OnTouchBegan(kWebPlace[1]);
  int frames = 0;
  while (frames < 40 && web->getParent()) {
    ++frames;
    script.Push({Shake(0), Shake(0)});
    if (frames == 1) script.Push({Chance(kNothing)});  // its idle draw, on its first update
    manager.Update(1.0f / 60.0f);
    manager.Draw();
  }
  script.ExpectTaken();
  EXPECT_EQ(frames, c.frames);
  EXPECT_EQ(manager.GetTrashCount(), 2u);

  script.Push({Float(-15.0f, 15.0f, 10.0f), Float(15.0f, 18.0f, 16.0f), Chance(0)});
  manager.OnTouchBegan(engine::point(-400.0f, 350.0f));
  script.ExpectTaken();
  EXPECT_EQ(manager.GetTrashCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Webs, WebFadeOutTest,
                         ::testing::Values(FadeOutCase{"Restored", -1, 20},
                                           FadeOutCase{"FadingIn", 118, 19}),
                         [](const ::testing::TestParamInfo<FadeOutCase>& info) {
                           return info.param.name;
                         });

struct FlightCase {
  const char* name;
  int y;            // where the paper lies, at x 300 in the shop
  float speedX;     // the draw from -15..15
  float speedY;     // the draw from 15..18
  int side;         // the draw that sets a slow paper's x speed; -1: none
  int spin;         // the draw that turns it right (49 or less) or left
  float velocityX;  // what it flies with
  int leaveUpdate;  // the update on which it has fallen below y -100 and leaves
};

class PaperFlightTest : public TrashTest, public ::testing::WithParamInterface<FlightCase> {};

// A tapped paper jumps (x speed under 8 either way becomes 8 or -5), falls by 1.5 a frame
// each frame, turns 10 degrees a frame, ignores later taps, and drops its counters when it
// leaves: after n updates it lies at y + vy n - 0.75 n (n + 1).
TEST_P(PaperFlightTest, PaperFliesOnceAndDropsItsCountersWhenItLeaves) {
  const FlightCase& c = GetParam();
  MarkSaved(0);
  game().AddPaperTypeNumNow(3, 1);
  game().AddPaperShopNumNow(3, 1);
  game().AddPaperNumNow(1);
  script.Push({ShopX(300.0f), ShopY(c.y)});
  CTrashManager manager(layer);
  script.ExpectTaken();
  auto* paper = static_cast<engine::Sprite*>(layer->getChildren().back());

  script.Push({Float(-15.0f, 15.0f, c.speedX), Float(15.0f, 18.0f, c.speedY)});
  if (c.side >= 0) script.Push({Chance(c.side)});
  script.Push({Chance(c.spin)});
  manager.OnTouchBegan(engine::point(300.0f, static_cast<float>(c.y)));
  script.ExpectTaken();
  EXPECT_EQ(EffectPlays(kTapSoundFile), 1);
  const float turn = c.spin <= 49 ? 10.0f : -10.0f;
  manager.Update(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(paper->getPositionX(), 300.0f + c.velocityX);
  EXPECT_FLOAT_EQ(paper->getPositionY(), static_cast<float>(c.y) + c.speedY - 1.5f);
  EXPECT_FLOAT_EQ(paper->getRotation(), turn);
  manager.Update(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(paper->getPositionX(), 300.0f + 2.0f * c.velocityX);
  EXPECT_FLOAT_EQ(paper->getPositionY(), static_cast<float>(c.y) + 2.0f * c.speedY - 4.5f);
  EXPECT_FLOAT_EQ(paper->getRotation(), 2.0f * turn);

  manager.OnTouchBegan(paper->getPosition());  // a flying paper ignores taps
  script.ExpectTaken();
  EXPECT_EQ(EffectPlays(kTapSoundFile), 1);

  for (int update = 3; update < c.leaveUpdate; ++update) manager.Update(1.0f / 60.0f);
  EXPECT_EQ(game().GetPaperNumNow(), 1);
  EXPECT_NE(paper->getParent(), nullptr);
  manager.Update(1.0f / 60.0f);
  EXPECT_EQ(game().GetPaperNumNow(), 0);
  EXPECT_EQ(game().GetPaperTypeNumNow(3), 0);
  EXPECT_EQ(game().GetPaperShopNumNow(3), 0);
  EXPECT_EQ(paper->getParent(), nullptr);
  EXPECT_EQ(manager.GetTrashCount(), 1u);
  manager.OnTouchBegan(engine::point(0.0f, 0.0f));
  EXPECT_EQ(manager.GetTrashCount(), 0u);
}

// From y 400 at 15 a frame the paper is at -99.5 after 37 updates and -141.5 after 38; from
// 399, at -100.5 after 37; from 381 at 15.5, exactly at -100 after 37, which is not below it.
INSTANTIATE_TEST_SUITE_P(
    Flights, PaperFlightTest,
    ::testing::Values(FlightCase{"SlowGoesRight", 400, 3.0f, 15.0f, 49, 49, 8.0f, 39},
                      FlightCase{"SlowGoesLeft", 400, -7.5f, 17.5f, 50, 50, -5.0f, 41},
                      FlightCase{"EightKeepsItsSpeed", 399, -8.0f, 15.0f, -1, 0, -8.0f, 38},
                      FlightCase{"FastKeepsItsSpeed", 450, 14.5f, 16.0f, -1, 100, 14.5f, 41},
                      FlightCase{"OnTheEdgeStays", 381, 10.0f, 15.5f, -1, 49, 10.0f, 39}),
    [](const ::testing::TestParamInfo<FlightCase>& info) { return info.param.name; });

TEST_F(TrashTest, OneTapHitsEveryPieceUnderItWithOneSoundPerKind) {
  // Large pictures, so that a web and two papers in the shop overlap: the web's hit
  // rectangle spans 360 units, a paper's 210.
  for (const char* frame : {"UI_Icon_13_spider_net_left.png", "UI_Icon_14_trash01.png"}) {
    engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(600, 600));
  }
  MarkSaved(0);
  store()->setBoolForKey(kWebKey[2], true);
  game().AddPaperTypeNumNow(0, 2);
  game().AddPaperShopNumNow(0, 2);
  game().AddPaperNumNow(2);
  script.Push({ShopX(250.0f), ShopY(510), ShopX(260.0f), ShopY(500)});
  CTrashManager manager(layer);
  script.ExpectTaken();

  script.Push({Float(-15.0f, 15.0f, 10.0f), Float(15.0f, 18.0f, 16.0f), Chance(0),
               Float(-15.0f, 15.0f, -10.0f), Float(15.0f, 18.0f, 16.0f), Chance(100)});
  manager.OnTouchBegan(engine::point(200.0f, 600.0f));
  script.ExpectTaken();  // both papers took off
  EXPECT_FALSE(manager.GetSpiderFlag(2));
  EXPECT_EQ(EffectPlays(kTapSoundFile), 2);  // one for the webs, one for the papers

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

// Two pieces of a kind share one throttle, and each adds its dt: 0.15 s a piece make
// exactly 0.3 s, which is not yet past 0.3.
TEST_P(TrashThrottleTest, TapSoundStaysShutUntilMoreThanThreeTenthsOfASecond) {
  const bool webs = GetParam() == Kind::Web;
  bool& isPlaySound = webs ? CSpiderTrash::isPlaySound : CPaperTrash::isPlaySound;
  MarkSaved(0);
  const engine::point first = webs ? kWebPlace[0] : engine::point(-400.0f, 350.0f);
  const engine::point second = webs ? kWebPlace[1] : engine::point(-250.0f, 450.0f);
  if (webs) {
    store()->setBoolForKey(kWebKey[0], true);
    store()->setBoolForKey(kWebKey[1], true);
  } else {
    game().AddPaperTypeNumNow(0, 2);
    game().AddPaperNumNow(2);
    script.Push({StreetX(first.x), StreetY(static_cast<int>(first.y)), StreetX(second.x),
                 StreetY(static_cast<int>(second.y))});
  }
  CTrashManager manager(layer);
  ScriptFloats({10.0f, 16.0f, 10.0f, 16.0f});  // the flights, if papers
  ScriptInts({0, 0});
  manager.OnTouchBegan(first);
  ASSERT_EQ(EffectPlays(kTapSoundFile), 1);
  manager.Update(0.15f);
  EXPECT_TRUE(isPlaySound);  // 0.15 s seen by the second piece
  manager.Update(0.0f);
  EXPECT_TRUE(isPlaySound);  // 0.3 s seen by both
  manager.Update(0.01f);
  EXPECT_FALSE(isPlaySound);  // 0.31 s seen by the second piece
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
  store()->setBoolForKey(kWebKey[0], true);
  store()->setBoolForKey(kWebKey[2], true);
  CTrashManager manager(layer);
  const int flushes = engine().settings().flushCount();
  manager.DataSave();
  EXPECT_EQ(engine().settings().flushCount(), flushes + 1);
  EXPECT_TRUE(store()->getBoolForKey("isSpiderTrash1"));
  EXPECT_FALSE(store()->getBoolForKey("isSpiderTrash2"));
  EXPECT_TRUE(store()->getBoolForKey("isSpiderTrash3"));
  EXPECT_TRUE(store()->hasKey("isSpiderTrash2"));

  // The game state gets (true, false, true, false, false) and saves them with its own.
  for (int w = 0; w < 5; ++w) store()->setBoolForKey(kWebKey[w], w == 1 || w > 2);
  game().DataSave();
  EXPECT_TRUE(store()->getBoolForKey("isSpiderTrash1"));
  EXPECT_FALSE(store()->getBoolForKey("isSpiderTrash2"));
  EXPECT_TRUE(store()->getBoolForKey("isSpiderTrash3"));
  EXPECT_FALSE(store()->getBoolForKey("isSpiderTrash4"));
  EXPECT_FALSE(store()->getBoolForKey("isSpiderTrash5"));

  manager.OnTouchBegan(kWebPlace[0]);  // place 0 is free again
  manager.DataSave();
  EXPECT_FALSE(store()->getBoolForKey("isSpiderTrash1"));
  EXPECT_FALSE(store()->getBoolForKey("isSpiderTrash2"));
  EXPECT_TRUE(store()->getBoolForKey("isSpiderTrash3"));
}

struct HitCase {
  const char* name;
  bool web;
  float dx, dy;  // from the piece's centre
  bool hit;
};

class TrashHitTest : public TrashTest, public ::testing::WithParamInterface<HitCase> {};

// On 100-unit pictures a web answers within 60 x 60 units (0.6), a paper within 35 x 35
// (0.35), truncated: 17 units to the left and below, 18 to the right and above.
TEST_P(TrashHitTest, ATapCountsOnlyInsideThePiecesHitRectangle) {
  const HitCase& c = GetParam();
  MarkSaved(0);
  const engine::point at = c.web ? engine::point(90.0f, 885.0f) : engine::point(-400.0f, 350.0f);
  if (c.web) {
    store()->setBoolForKey(kWebKey[0], true);
  } else {
    game().AddPaperTypeNumNow(2, 1);
    game().AddPaperNumNow(1);
    script.Push({StreetX(at.x), StreetY(static_cast<int>(at.y))});
  }
  CTrashManager manager(layer);
  script.ExpectTaken();
  if (!c.web && c.hit) {
    script.Push({Float(-15.0f, 15.0f, 9.0f), Float(15.0f, 18.0f, 15.0f), Chance(0)});
  }
  manager.OnTouchBegan(engine::point(at.x + c.dx, at.y + c.dy));
  script.ExpectTaken();
  EXPECT_EQ(EffectPlays(kTapSoundFile), c.hit ? 1 : 0);
  if (c.web) {
    EXPECT_EQ(manager.GetSpiderFlag(0), !c.hit);
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, TrashHitTest,
                         ::testing::Values(HitCase{"WebLeftEdge", true, -30.0f, 0.0f, true},
                                           HitCase{"WebLeftOfIt", true, -31.0f, 0.0f, false},
                                           HitCase{"WebRightEdge", true, 30.0f, 0.0f, true},
                                           HitCase{"WebRightOfIt", true, 31.0f, 0.0f, false},
                                           HitCase{"WebBottomEdge", true, 0.0f, -30.0f, true},
                                           HitCase{"WebBelowIt", true, 0.0f, -31.0f, false},
                                           HitCase{"WebTopEdge", true, 0.0f, 30.0f, true},
                                           HitCase{"WebAboveIt", true, 0.0f, 31.0f, false},
                                           HitCase{"PaperLeftEdge", false, -17.0f, 0.0f, true},
                                           HitCase{"PaperLeftOfIt", false, -18.0f, 0.0f, false},
                                           HitCase{"PaperRightEdge", false, 18.0f, 0.0f, true},
                                           HitCase{"PaperRightOfIt", false, 19.0f, 0.0f, false},
                                           HitCase{"PaperBottomEdge", false, 0.0f, -17.0f, true},
                                           HitCase{"PaperBelowIt", false, 0.0f, -18.0f, false},
                                           HitCase{"PaperTopEdge", false, 0.0f, 18.0f, true},
                                           HitCase{"PaperAboveIt", false, 0.0f, 19.0f, false}),
                         [](const ::testing::TestParamInfo<HitCase>& info) {
                           return info.param.name;
                         });

TEST_F(TrashTest, NothingAnswersATapWhileTheWorldTakesNoTouches) {
  MarkSaved(0);
  store()->setBoolForKey(kWebKey[0], true);
  game().AddPaperTypeNumNow(2, 1);
  game().AddPaperNumNow(1);
  script.Push({StreetX(-400.0f), StreetY(350)});
  CTrashManager manager(layer);
  script.ExpectTaken();
  game().OffCanTouch();
  manager.OnTouchBegan(engine::point(90.0f, 885.0f));
  manager.OnTouchBegan(engine::point(-400.0f, 350.0f));
  script.ExpectTaken();
  EXPECT_TRUE(manager.GetSpiderFlag(0));
  EXPECT_EQ(EffectPlays(kTapSoundFile), 0);
}

}  // namespace
