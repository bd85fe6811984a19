/*
 * Exercises the behaviour kids inherit from CGaki through ProbeKid, a bare subclass that adds no
 * movement. The tests put a kid at a known spot, enter it in the game's live counts with CountKid,
 * then tap it, send it out, age it or turn it. Results are read back from the kid, the shop's
 * money, the manager's coins, the played sounds and the shared counters. Random choices are
 * scripted before the call under test, in the order the kid draws them. Table-driven cases cover
 * taps, hit edges, ways out, bounds and facing; single tests cover the states that need several
 * steps.
 */
#include "kids/CGaki.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kid_fixture.h"
#include "kids/CCoin.h"

namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;

// A kid of any kind with no movement of its own: the base's steps on their own.
class ProbeKid final : public CGaki {
 public:
  // Builds a kid ready to be tapped or moved. Sprite and logical position both get the same point
  // because different code reads them: the jump origin comes from the sprite, the bounds check
  // from position. A bad kid gets its flag and frame directly here, so tests pass the same value
  // to CountKid to make the bad counts agree.
  ProbeKid(CGakiManager* manager, CShop* shop, CGameMain* layer, CHARA_TYPE kind, engine::point at,
           bool bad, bool inShop = true)
      : CGaki(manager, shop, layer, 0.0f, inShop) {
    Init(kind);
    CreateSprite();
    sprite->setPosition(at);
    position = at;
    layer->addChild(sprite);
    if (bad) {
      isBad = true;
      ShowBadFrame();
    }
  }
  // Runs the shared movement step and then the shared end of frame, with nothing of a particular
  // kind in between. A change seen after Update therefore comes from the base class.
  void MovePatern(float dt) override {
    MoveAndPlace();
    FinishFrame(dt);
  }

  // These getters open protected state to the assertions without changing it.
  float Speed() const { return speed; }
  float Gravity() const { return gravity; }
  engine::point Velocity() const { return velocity; }
  engine::point JumpVelocity() const { return jumpVelocity; }
  engine::point JumpOrigin() const { return jumpOrigin; }
  engine::point LeaveDir() const { return leaveDir; }
  int FrameCount() const { return frameCount; }
  int RandomDraw() const { return randomDraw; }
  float Rotation() const { return rotation; }
  // Gives rotation and frame count recognisable values before a call. Afterwards a test can tell a
  // value that was left alone from one that was reset: 30 and 7 survive, 0 means the call cleared
  // it.
  void Prime(float rot, int frames) {
    rotation = rot;
    frameCount = frames;
  }
  // Jumps straight to a given waiting time, so a patience of hours needs no long run of updates.
  void SetWaitTime(float w) { waitTime = w; }
  // Takes the point the kid came from; the direction follows from comparing it with where the
  // sprite stands now.
  void Face(engine::point previous) { TextureDirec(previous); }
  // Moves the logical position alone and leaves the sprite at its starting point, so the outcome
  // shows that the bounds are judged on position.
  void LeaveAt(engine::point p) {
    position = p;
    CheckLeaveBounds();
  }
};

// Well inside the leave bounds, and the centre from which the expected hit edges and scrolled
// positions in the tables are worked out.
constexpr engine::point kSpot{300.0f, 400.0f};

// --- the tap ------------------------------------------------------------------------

struct TapCase {
  // Becomes the last part of the test's name.
  const char* name;
  CGaki::CHARA_TYPE kind;
  bool bad;
  bool knownKind;    // its picture-book entry was collected before
  bool jumpFlagSet;  // another kid sounded this frame
  // When false, world taps are switched off before the tap, and even a tap on the centre of the
  // kid must change nothing.
  bool worldTapsOpen;
  engine::point tap;
  int money;  // credited at the tap
  // The payment is split over these coins: 300 in 5 coins makes 60 per coin.
  int coins;
  int shownMoney;  // what the coins add to the counter
  // Endings of the expected file names, in playing order. An empty list demands silence.
  std::vector<std::string> sounds;
  // Compared with the counter itself and not with a difference, so it relies on the fixture
  // starting that counter at 0.
  int noGakiCreateDelta;
  // Decides several expectations at once: the go-out state, the counts dropping from 1 to 0, and
  // the kind being collected.
  bool leaves;
};

// Joins the kid fixture with the table, so a test body has both the game objects and one row.
class GakiTapTest : public KidTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(GakiTapTest, CreditsPaysAndUncounts) {
  const TapCase& c = GetParam();
  // Picture-book entries are numbered from a common base plus the kind, so this id must follow the
  // same sum as the one used for collecting.
  const int zukanId = CGaki::kZukanIdBase + c.kind;
  // The tap itself collects a new kind, so the known case has to be entered beforehand. That is
  // what separates the two HANATARE rows: the pity counter stays at 0 for a new kind and goes to 1
  // for a known one.
  if (c.knownKind) game().OnCollection(zukanId);
  if (c.jumpFlagSet) game().SetIsGakiJumpSE(true);
  if (!c.worldTapsOpen) game().OffCanTouch();
  ProbeKid kid(manager.get(), shop.get(), layer, c.kind, kSpot, c.bad);
  // Puts one kid of this kind into the counts. Without it the counts would have nothing to lose
  // and the checks for 0 after a tap would prove nothing.
  CountKid(c.kind, true, c.bad);
  shop->AddDummyMoney(-400);  // the counter lags the money owned: every coin shows in full
  // Both baselines are read after the counter has been pushed back, so the 400 is in neither
  // difference.
  const int money = shop->GetMyMoney();
  const int shown = shop->GetDummyMoney();

  kid.OnTouchBegan(c.tap);

  // The money owned rises at once with the tap. The displayed counter is checked separately at the
  // end, since the coins bring it up later.
  EXPECT_EQ(shop->GetMyMoney() - money, c.money);
  EXPECT_EQ(manager->GetCoins().size(), static_cast<size_t>(c.coins));
  std::vector<::testing::Matcher<std::string>> sounds;
  // Matching on the ending keeps the check independent of the folder the sounds are loaded from.
  for (const std::string& s : c.sounds) sounds.push_back(EndsWith(s));
  EXPECT_THAT(PlayedEffects(), ::testing::ElementsAreArray(sounds));
  EXPECT_EQ(game().GetNoGakiCreateCount(), c.noGakiCreateDelta);
  EXPECT_EQ(kid.GetState() == STATE_GO_OUT, c.leaves);
  // One kid was counted, so a successful tap leaves 0 and a missed or blocked one leaves 1. The
  // same number serves the total, the kind and the shop counts, and also the bad counts when the
  // kid is bad.
  const int left = c.leaves ? 0 : 1;
  EXPECT_EQ(game().GetGakiNumNow(), left);
  EXPECT_EQ(game().GetGakiTypeNumNow(c.kind), left);
  EXPECT_EQ(game().GetGakiShopNumNow(c.kind), left);
  EXPECT_EQ(game().GetGakiNowBad(c.kind), c.bad ? left : 0);
  EXPECT_EQ(game().GetShopGakiNowBad(c.kind), c.bad ? left : 0);
  // A bad kid is collected too: leaving is enough, whatever it pays.
  EXPECT_EQ(game().GetIsCollection(zukanId), c.knownKind || c.leaves);
  // Leaving takes the kid out of the bad counts but does not clear its own flag.
  EXPECT_EQ(kid.GetIsBad(), c.bad);

  // The coins must have finished before the counter is compared. For FiveCoinsOfSixty, the five
  // coins together have to raise it by 5 x 60 = 300.
  RunManager(900);
  EXPECT_THAT(manager->GetCoins(), IsEmpty());
  EXPECT_EQ(shop->GetDummyMoney() - shown, c.shownMoney);
}

// The sprite is 100 x 150: its hit rectangle is 40 x 105 around (300, 400).
INSTANTIATE_TEST_SUITE_P(Taps, GakiTapTest,
                         ::testing::Values(TapCase{"FirstTapCollects",
                                                   CGaki::HANATARE,
                                                   false,
                                                   false,
                                                   false,
                                                   true,
                                                   kSpot,
                                                   10,
                                                   1,
                                                   10,
                                                   {"SYS_003.mp3", "SYS_004_botu.mp3"},
                                                   0,
                                                   true},
                                           TapCase{"KnownKindCountsTowardPity",
                                                   CGaki::HANATARE,
                                                   false,
                                                   true,
                                                   false,
                                                   true,
                                                   kSpot,
                                                   10,
                                                   1,
                                                   10,
                                                   {"SYS_003.mp3", "SYS_004_botu.mp3"},
                                                   1,
                                                   true},
                                           TapCase{"FiveCoinsOfSixty",
                                                   CGaki::KUMICHO,
                                                   false,
                                                   false,
                                                   false,
                                                   true,
                                                   kSpot,
                                                   300,
                                                   5,
                                                   300,
                                                   {"SYS_003.mp3", "SYS_004_botu.mp3"},
                                                   0,
                                                   true},
                                           TapCase{"BadKidPaysOne",
                                                   CGaki::KUMICHO,
                                                   true,
                                                   false,
                                                   false,
                                                   true,
                                                   kSpot,
                                                   1,
                                                   1,
                                                   1,
                                                   {"SYS_005.mp3"},
                                                   0,
                                                   true},
                                           TapCase{"JumpSoundThrottled",
                                                   CGaki::TAISHO,
                                                   false,
                                                   false,
                                                   true,
                                                   true,
                                                   kSpot,
                                                   40,
                                                   2,
                                                   40,
                                                   {"SYS_004_botu.mp3"},
                                                   0,
                                                   true},
                                           TapCase{"EdgeOfRectangleHits",
                                                   CGaki::REMAN,
                                                   false,
                                                   false,
                                                   false,
                                                   true,
                                                   {320.0f, 452.0f},
                                                   100,
                                                   2,
                                                   100,
                                                   {"SYS_003.mp3", "SYS_004_botu.mp3"},
                                                   0,
                                                   true},
                                           TapCase{"JustOutsideMisses",
                                                   CGaki::REMAN,
                                                   false,
                                                   false,
                                                   false,
                                                   true,
                                                   {320.5f, 400.0f},
                                                   0,
                                                   0,
                                                   0,
                                                   {},
                                                   0,
                                                   false},
                                           TapCase{"WorldTapsClosed",
                                                   CGaki::HANATARE,
                                                   false,
                                                   false,
                                                   false,
                                                   false,
                                                   kSpot,
                                                   0,
                                                   0,
                                                   0,
                                                   {},
                                                   0,
                                                   false}),
                         [](const ::testing::TestParamInfo<TapCase>& info) {
                           // GoogleTest accepts letters and digits in such names and needs them to
                           // be unique within the table, so a new row needs its own plain name.
                           return info.param.name;
                         });

// A point and what it does to a kid: a tap there hits it; leaving there finishes it.
struct PointCase {
  const char* name;
  engine::point at;
  // Means a hit in the tap table and a finished kid in the bounds table.
  bool does;
};

// Shared base for the tests that are driven by points. Tests derive from it instead of using it
// directly, because GoogleTest applies a table to every TEST_P of the suite it names, and the hit
// points would then also run as bounds.
class PointTest : public KidTest, public ::testing::WithParamInterface<PointCase> {};

// A plain function rather than a lambda so that both point tables can use it.
std::string PointName(const ::testing::TestParamInfo<PointCase>& info) {
  return info.param.name;
}

// Adds nothing; the separate type gives the edge table a suite of its own.
class GakiHitTest : public PointTest {};

// The rectangle is not symmetric in height. Half of 105 is cut to 52, so it starts at 400 - 52 =
// 348 and ends at 348 + 105 = 453, which is 53 above the centre.
TEST_P(GakiHitTest, TapsInsideTheRectangleAtItsFourEdges) {
  ProbeKid kid(manager.get(), shop.get(), layer, CGaki::SHACYO, kSpot, false);
  CountKid(CGaki::SHACYO, true, false);
  const int money = shop->GetMyMoney();

  kid.OnTouchBegan(GetParam().at);

  EXPECT_EQ(kid.GetState() == STATE_GO_OUT, GetParam().does);
  // Checking the payment as well as the state shows that a near miss neither sends the kid off nor
  // pays.
  EXPECT_EQ(shop->GetMyMoney() - money, GetParam().does ? 150 : 0);
}

// 0.4 x 100 and 0.7 x 150 are 40 and 105 units, halved to 20 and 52: the rectangle runs
// from x 280 to 320 and from y 348 to 453 around (300, 400), edges included.
INSTANTIATE_TEST_SUITE_P(Edges, GakiHitTest,
                         ::testing::Values(PointCase{"OnTheLeftEdge", {280.0f, 400.0f}, true},
                                           PointCase{"LeftOfIt", {279.5f, 400.0f}, false},
                                           PointCase{"OnTheRightEdge", {320.0f, 400.0f}, true},
                                           PointCase{"RightOfIt", {320.5f, 400.0f}, false},
                                           PointCase{"OnTheLowerEdge", {300.0f, 348.0f}, true},
                                           PointCase{"BelowIt", {300.0f, 347.5f}, false},
                                           PointCase{"OnTheUpperEdge", {300.0f, 453.0f}, true},
                                           PointCase{"AboveIt", {300.0f, 453.5f}, false}),
                         PointName);

// A kid that is on its way out stays tappable on screen, so a second tap must not pay, sound, drop
// a coin or lower the counts again.
TEST_F(KidTest, TapOnLeavingKidDoesNothing) {
  ProbeKid kid(manager.get(), shop.get(), layer, CGaki::HANATARE, kSpot, false);
  CountKid(CGaki::HANATARE, true, false);
  kid.OnTouchBegan(kSpot);
  // Read after the first tap, so what follows measures the second tap alone.
  const int money = shop->GetMyMoney();
  const size_t sounds = PlayedEffects().size();
  // With both flags cleared, a second tap would be free to sound again. An unchanged number of
  // sounds then means the tap was ignored, not just throttled.
  game().SetIsGakiJumpSE(false);
  game().SetIsGakiHappySE(false);

  kid.OnTouchBegan(kSpot);

  EXPECT_EQ(shop->GetMyMoney(), money);
  EXPECT_EQ(PlayedEffects().size(), sounds);
  EXPECT_EQ(manager->GetCoins().size(), 1u);
  EXPECT_EQ(game().GetGakiTypeNumNow(CGaki::HANATARE), 0);
}

// Two kids leave while the total holds one. The total goes 1, 0 and stays at 0, while the count of
// the kind, which holds two, goes 2, 1, 0.
TEST_F(KidTest, LiveCountNeverBelowZero) {
  // A save taken after a video rush: fewer counted than present.
  ProbeKid a(manager.get(), shop.get(), layer, CGaki::OKAME, kSpot, false);
  ProbeKid b(manager.get(), shop.get(), layer, CGaki::OKAME, kSpot, false);
  CountKid(CGaki::OKAME, true, false);
  // Raises the kind and shop counts to two without touching the total, which makes the mismatch
  // the test needs.
  game().AddGakiTypeNumNow(CGaki::OKAME, 1);
  game().AddGakiShopNumNow(CGaki::OKAME, 1);

  // Each kid receives its tap directly, so standing on the same spot does not matter.
  a.OnTouchBegan(kSpot);
  b.OnTouchBegan(kSpot);

  EXPECT_EQ(game().GetGakiNumNow(), 0);
  EXPECT_EQ(game().GetGakiTypeNumNow(CGaki::OKAME), 0);
}

// A kid marked as a video bonus is missing from the total but present in the count of its kind.
// Its tap must lower the second and leave the first alone.
TEST_F(KidTest, BonusKidLeavesLiveCountAlone) {
  ProbeKid kid(manager.get(), shop.get(), layer, CGaki::HANATARE, kSpot, false);
  // Gives the total a value of 1 that a wrong subtraction would visibly turn into 0. With an empty
  // total, the stop at zero would hide the mistake.
  CountKid(CGaki::SHUSAI, true, false);  // one other kid counted
  game().AddGakiTypeNumNow(CGaki::HANATARE, 1);
  game().AddGakiShopNumNow(CGaki::HANATARE, 1);
  // Has to come before the tap, because the counts are adjusted during it.
  kid.MarkVideoBonus();

  kid.OnTouchBegan(kSpot);

  EXPECT_EQ(game().GetGakiNumNow(), 1);
  EXPECT_EQ(game().GetGakiTypeNumNow(CGaki::HANATARE), 0);
}

// --- the per-kind leave set-up -------------------------------------------------------

struct LeaveCase {
  const char* name;
  CGaki::CHARA_TYPE kind;
  float speed;
  engine::point velocity;
  engine::point jumpVelocity;
  // True when the jump starts from where the sprite is drawn; false expects an origin still at
  // zero.
  bool jumpFromSprite;
  float gravity;
  engine::point leaveDir;
  // 7 means the primed count was kept, 0 that the kind restarts it.
  int frameCount;
  int randomDraw;
  float skewY;
  // 30 means the primed rotation was kept, 0 that the kind clears it.
  float rotation;
};

class GakiLeaveSetupTest : public KidTest, public ::testing::WithParamInterface<LeaveCase> {};

// Draws: the side of leaving 60 (to the right; 49 to the left for a row leaving left) and
// the fall -0.5, then the kind's own draws: floats 1.5 / 13 / 0.7, ints 70 (randomDraw) or
// 30 (MUSHISENSHI: to the right).
TEST_P(GakiLeaveSetupTest, SetsUpTheKindsWayOut) {
  const LeaveCase& c = GetParam();
  // The first draw picks the side, and the row's expected direction tells which one to script. A
  // row with no leave direction, such as MushiSenshi, has x 0 and takes 60.
  const int side = c.leaveDir.x < 0.0f ? 49 : 60;
  ProbeKid kid(manager.get(), shop.get(), layer, c.kind, kSpot, false);
  CountKid(c.kind, true, false);
  kid.Prime(30.0f, 7);
  kid.GetSprite()->setPosition(kSpot.x + 640.0f, kSpot.y);  // drawn with the back yard in view
  // The value lands in the speed of the kinds that draw one: 13 for Reman, 1.5 for Debchin and 0.7
  // for Shougakusei. The other rows expect a fixed 5 or 5.5.
  const float kindFloat = c.kind == CGaki::REMAN ? 13.0f : c.kind == CGaki::DEBCHIN ? 1.5f : 0.7f;
  // Scripted values are handed out in order, so the side must stand before the kind's own draw.
  // Deko, Shacyo and Kumicho keep the 70 as their randomDraw.
  ScriptInts({side, c.kind == CGaki::MUSHISENSHI ? 30 : 70});
  ScriptFloats({-0.5f, kindFloat});

  kid.SetupGoOUT();

  EXPECT_EQ(kid.GetState(), STATE_GO_OUT);
  EXPECT_FLOAT_EQ(kid.Speed(), c.speed);
  EXPECT_EQ(kid.Velocity(), c.velocity);
  EXPECT_EQ(kid.JumpVelocity(), c.jumpVelocity);
  // 940 is 300 + 640. The kid's position is still 300, so this shows that the origin is taken from
  // the sprite with the scroll included.
  EXPECT_EQ(kid.JumpOrigin(), c.jumpFromSprite ? engine::point(940.0f, 400.0f) : engine::point());
  EXPECT_FLOAT_EQ(kid.Gravity(), c.gravity);
  EXPECT_EQ(kid.LeaveDir(), c.leaveDir);
  EXPECT_EQ(kid.FrameCount(), c.frameCount);
  EXPECT_EQ(kid.RandomDraw(), c.randomDraw);
  EXPECT_FLOAT_EQ(kid.GetSprite()->getRotationSkewY(), c.skewY);
  EXPECT_FLOAT_EQ(kid.Rotation(), c.rotation);
}

// The x comes from the scripted side 60 and the y is the scripted fall of -0.5.
const engine::point kRight{1.0f, -0.5f};
// Expected where a kind leaves the vector at zero.
const engine::point kNone{};

// One row for each kind, and a second one for Shougakusei because its velocity mirrors with the
// side: leaving right gives direction 6 and velocity x -1, leaving left gives -6 and 1.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, GakiLeaveSetupTest,
    ::testing::Values(
        LeaveCase{"Hanatare", CGaki::HANATARE, 5.5f, kNone, kNone, false, 0, kRight, 7, 0, 0, 30},
        LeaveCase{"Okame", CGaki::OKAME, 5.0f, {-1, 6}, {-1, 6}, true, 0, kRight, 7, 0, 0, 30},
        LeaveCase{"Shusai", CGaki::SHUSAI, 5.0f, {-1, 6}, {-1, 6}, true, 0, kRight, 7, 0, 0, 30},
        LeaveCase{"Debchin", CGaki::DEBCHIN, 1.5f, kNone, kNone, false, 0.2f, kRight, 0, 0, 0, 30},
        LeaveCase{"Deko", CGaki::DEKO, 5.0f, kNone, kNone, false, 0, kRight, 0, 70, 0, 30},
        LeaveCase{"Taisho", CGaki::TAISHO, 5.0f, kNone, kNone, false, 0, kRight, 0, 0, 0, 30},
        LeaveCase{"Reman", CGaki::REMAN, 13.0f, kNone, kNone, false, 0, kRight, 7, 0, 0, 30},
        LeaveCase{
            "Shacyo", CGaki::SHACYO, 5.0f, {0, 13}, {0, 13}, true, 0.4f, kRight, 7, 70, 30, 0},
        LeaveCase{"MushiSenshi",
                  CGaki::MUSHISENSHI,
                  5.0f,
                  {10, 15},
                  kNone,
                  false,
                  0.9f,
                  kNone,
                  0,
                  0,
                  0,
                  30},
        LeaveCase{"Shougakusei",
                  CGaki::SHOUGAKUSEI,
                  0.7f,
                  {-1, 6},
                  {-1, 6},
                  true,
                  0,
                  {6.0f, -0.5f},
                  7,
                  0,
                  0,
                  30},
        LeaveCase{"ShougakuseiToTheLeft",
                  CGaki::SHOUGAKUSEI,
                  0.7f,
                  {1, 6},
                  {1, 6},
                  true,
                  0,
                  {-6.0f, -0.5f},
                  7,
                  0,
                  0,
                  30},
        LeaveCase{"Kumicho", CGaki::KUMICHO, 5.0f, {0, 13}, {0, 13}, true, 0, kRight, 7, 70, 0, 0},
        LeaveCase{
            "Warashi", CGaki::WARASHI, 5.0f, {0, -0.2f}, kNone, false, 0.4f, kRight, 7, 0, 30, 0}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

// --- patience and the tail ---------------------------------------------------------

TEST_F(KidTest, TurnsBadOncePastPatienceOutsidePurchase) {
  // Two upgrades lengthen the patience to 28800 x 1.2 = 34560 s, so the test also covers the
  // effect of the sweets level.
  shop->OkashiLvup();
  shop->OkashiLvup();  // sweets level 3: 28800 s x 1.2
  ProbeKid kid(manager.get(), shop.get(), layer, CGaki::HANATARE, kSpot, false);
  CountKid(CGaki::HANATARE, true, false);
  // Exactly at the limit. The first update finds the time not yet past it and adds its frame; the
  // second finds it past and turns the kid bad.
  kid.SetWaitTime(34560.0f);

  kid.Update(kFrame);
  EXPECT_FALSE(kid.GetIsBad());
  kid.Update(kFrame);

  EXPECT_TRUE(kid.GetIsBad());
  // The kid was counted as good, so turning bad must itself raise both bad counts.
  EXPECT_EQ(game().GetGakiNowBad(CGaki::HANATARE), 1);
  EXPECT_EQ(game().GetShopGakiNowBad(CGaki::HANATARE), 1);
}

TEST_F(KidTest, WaitsOnlyOutsidePurchase) {
  ProbeKid kid(manager.get(), shop.get(), layer, CGaki::HANATARE, kSpot, false);
  // While the purchase flag is on, an update must add no waiting time at all; once it is off, one
  // update adds exactly one frame.
  game().OnSiireFlag();
  kid.Update(kFrame);
  EXPECT_EQ(kid.GetWaitTime(), 0.0f);
  game().ChangeSiireFlag();
  kid.Update(kFrame);
  EXPECT_FLOAT_EQ(kid.GetWaitTime(), kFrame);
}

// Patience applies to kids that are staying. One that turned bad on its way out would raise the
// bad counts after it had already been taken off the live ones.
TEST_F(KidTest, LeavingKidNeitherWaitsNorTurnsBad) {
  ProbeKid kid(manager.get(), shop.get(), layer, CGaki::HANATARE, kSpot, false, false);
  CountKid(CGaki::HANATARE, false, false);
  // Far beyond the longest patience used here, so a kid that was still staying would turn bad on
  // the next update.
  kid.SetWaitTime(1.0e9f);
  kid.SetupGoOUT();

  kid.Update(kFrame);

  EXPECT_FALSE(kid.GetIsBad());
  EXPECT_EQ(kid.GetWaitTime(), 1.0e9f);
  EXPECT_EQ(game().GetGakiNowBad(CGaki::HANATARE), 0);
}

// The scroll is added when the sprite is placed: 300 + 640 = 940. The logical position stays at
// 300, otherwise the offset would be added again on the next frame.
TEST_F(KidTest, TailMovesThenDrawsWithTheScroll) {
  ProbeKid kid(manager.get(), shop.get(), layer, CGaki::HANATARE, kSpot, false);
  game().SetOffsetPositionX(640.0f);
  kid.Update(kFrame);
  EXPECT_EQ(kid.GetSprite()->getPosition(), engine::point(940.0f, 400.0f));
  EXPECT_EQ(kid.GetPosition(), kSpot);
}

// Its own suite, so the bounds table is not run against the hit test.
class GakiLeaveBoundsTest : public PointTest {};

// Points come in pairs, one on a bound and one half a unit beyond it, which pins the comparisons
// as strict: x -800 stays, -800.5 is finished.
TEST_P(GakiLeaveBoundsTest, LeavingKidIsFinishedOnlyPastTheBounds) {
  ProbeKid kid(manager.get(), shop.get(), layer, CGaki::HANATARE, kSpot, false);
  kid.LeaveAt(GetParam().at);
  EXPECT_EQ(kid.isDelete(), GetParam().does);
}

// Finished once x < -800 or x > 840, or y < -200 or y > 1300.
INSTANTIATE_TEST_SUITE_P(Bounds, GakiLeaveBoundsTest,
                         ::testing::Values(PointCase{"OnTheLeftBound", {-800.0f, 400.0f}, false},
                                           PointCase{"PastTheLeftBound", {-800.5f, 400.0f}, true},
                                           PointCase{"OnTheRightBound", {840.0f, 400.0f}, false},
                                           PointCase{"PastTheRightBound", {840.5f, 400.0f}, true},
                                           PointCase{"OnTheLowerBound", {300.0f, -200.0f}, false},
                                           PointCase{"PastTheLowerBound", {300.0f, -200.5f}, true},
                                           PointCase{"OnTheUpperBound", {300.0f, 1300.0f}, false},
                                           PointCase{"PastTheUpperBound", {300.0f, 1300.5f}, true}),
                         PointName);

// --- facing ---------------------------------------------------------------------------

struct FacingCase {
  const char* name;
  CGaki::CHARA_TYPE kind;
  float previousX;  // the sprite stands at 300
  bool bad;
  int frames;  // frame count of the kid
  int draw;    // scripted GetRandom(0, 49)
  // Set opposite to the expected result where a turn is to be shown, so that a call doing nothing
  // would fail.
  bool startMirrored;
  bool mirrored;
  // 1 means the scripted number was not used, 0 that the kid drew it.
  size_t drawsLeft;
};

class GakiFacingTest : public KidTest, public ::testing::WithParamInterface<FacingCase> {};

// Two results matter: the side the kid faces and whether it drew a number to decide it. The second
// shows that movement settles the facing without a random draw.
TEST_P(GakiFacingTest, FacesTheWayItMoved) {
  const FacingCase& c = GetParam();
  ProbeKid kid(manager.get(), shop.get(), layer, c.kind, kSpot, c.bad);
  kid.Prime(0.0f, c.frames);
  kid.GetSprite()->setFlippedX(c.startMirrored);
  // A single number is offered, so what is left over tells whether a draw took place.
  ScriptInts({c.draw});

  kid.Face({c.previousX, 400.0f});

  EXPECT_EQ(kid.GetSprite()->isFlippedX(), c.mirrored);
  EXPECT_EQ(random().ScriptedIntsLeft(), c.drawsLeft);
}

// Moving right mirrors the sprite and moving left does not, even for a bad kid. A good kid
// standing still draws at multiples of 50 frames, or of 20 for Hanatare: 25 mirrors, 24 does not.
// Between draws it keeps its side. A bad one standing still does not draw, so at frame 50 the
// scripted 0 stays unused and the mirroring remains.
INSTANTIATE_TEST_SUITE_P(
    Rules, GakiFacingTest,
    ::testing::Values(
        FacingCase{"MovedRight", CGaki::OKAME, 299.0f, false, 0, 40, false, true, 1},
        FacingCase{"MovedLeft", CGaki::OKAME, 301.0f, true, 0, 40, true, false, 1},
        FacingCase{"StillDrawsEvery50", CGaki::OKAME, 300.0f, false, 50, 25, false, true, 0},
        FacingCase{"StillDrawLow", CGaki::OKAME, 300.0f, false, 100, 24, true, false, 0},
        FacingCase{"StillBetweenDraws", CGaki::OKAME, 300.0f, false, 20, 40, true, false, 1},
        FacingCase{"HanatareEvery20", CGaki::HANATARE, 300.0f, false, 20, 40, false, true, 0},
        FacingCase{"BadKeepsMirroring", CGaki::OKAME, 300.0f, true, 50, 0, true, true, 1}),
    [](const ::testing::TestParamInfo<FacingCase>& info) { return info.param.name; });

}  // namespace
