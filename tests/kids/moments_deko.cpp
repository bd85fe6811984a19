// DEKO's key moments: the small hops of the walk in and its end on the horizontal
// distance, the rest limit and the looping drift, the band it stays in, the slow circle
// of its tantrum and the spin before it runs.
#include "kid_moments.h"

namespace moments {
namespace {

constexpr const char* kBad = kKindFrames[CGaki::DEKO].bad;

const Scenario kDeko[] = {
    // From the left at y 350 toward 300 at 2: every touch of the floor line kicks it up at
    // 1 with gravity 0.1; it stops in mid-hop once within twice its speed of 300 sideways.
    {"BouncesInAndStopsOnTheSidewaysDistance",
     CGaki::DEKO,
     true,
     {
         Script({I(0, 10, 0), I(0, 100, 50), I(5, 80, 20), F(250, 450, 300), F(1, 3, 2)}),
         Enter(),
         Run(1, See().Pos(-48, 350.9f).Z(20).Mirrored(true).Rot(0)),
         Run(1, See().Pos(-46, 351.69998f)),
         Run(31, See().Pos(16, 330.9f)),
         Run(27, See().Pos(70, 334.4f)),
         Run(1, See().Pos(72, 334.5f)),
         Run(111, See().Pos(294, 329)),
         Run(1, See().Pos(296, 330.9f).In(STATE_WALK)),
         Script({F(1, 2, 1.5f), I(0, 10, 4), I(0, 100, 49)}),
         Run(1, See().Pos(298, 330.9f).In(STATE_STAY)),
         Run(1, See().Pos(298.2075f, 332.38556f).Rot(0).Scale(1.04865f).Z(18.4955f)),
     }},

    // Restored resting on spot 0: after more than 150 frames a 20 % draw sends it looping
    // to spot 3, rocking by sin(frames x 0.15).
    {"RestsThenLoopsToItsNextSpot",
     CGaki::DEKO,
     true,
     {
         RestoreDraws(50, 0, F(1, 2, 1.5f), 0, 0),
         Restore(),
         Run(151, See().Pos(310, 510).Scale(0.78f)),
         Script({I(0, 100, 19), F(1, 2, 1.5f), I(-15, 15, 0), I(-15, 15, 0), I(0, 10, 3),
                 I(0, 100, 49)}),
         Run(1, See().Pos(310, 510)),
         Run(1, See().Pos(308.95474f, 508.92416f).Rot(0.14943814f).Mirrored(false)),
     }},

    // Restored below the floor line (spot 7 + (0, -60)): the first frame holds it at 330.
    {"StaysBetweenTheFloorLines",
     CGaki::DEKO,
     true,
     {
         RestoreDraws(50, 7, F(1, 2, 1.5f), 0, -60),
         Restore(),
         Run(1, See().Pos(440, 330)),
     }},

    // Bad on its spot: a 20 % draw starts the tantrum and draws its way; it circles by
    // (sin, cos)(frames x 0.1) x 0.2, rocking by sin(frames x 0.25).
    {"CirclesSlowlyInItsTantrum",
     CGaki::DEKO,
     true,
     {
         RestoreDraws(50, 0, F(1, 2, 1.5f), 0, 0),
         Restore(CGaki::kBadWaitMarker),
         Script({I(0, 100, 19), I(0, 100, 49)}),
         Run(1, See().Pos(310, 510).In(STATE_BAD).Shows(kBad)),
         Run(1, See().Pos(310.01996f, 510.199f).Rot(0.24740396f)),
         Run(1, See().Pos(310.0597f, 510.39502f).Rot(0.47942555f)),
     }},

    // A draw of 50 circles the other way, by (cos, sin)(frames x 0.1) x 0.2.
    {"CirclesTheOtherWayForADrawOf50",
     CGaki::DEKO,
     true,
     {
         RestoreDraws(50, 0, F(1, 2, 1.5f), 0, 0),
         Restore(CGaki::kBadWaitMarker),
         Script({I(0, 100, 19), I(0, 100, 50)}),
         Run(1, See().Pos(310, 510).In(STATE_BAD)),
         Run(1, See().Pos(310.199005f, 510.019958f).Rot(0.247403964f)),
         Run(1, See().Pos(310.39502f, 510.059692f).Rot(0.47942555f)),
     }},

    // Sent looping to spot 4 + (11, -5), (341, 505), at 1.5, it drifts on while 30 units
    // (20 x its speed) or more away: 30.74 and 30.08 after two frames, 29.43 after the
    // third, where it rests with a new speed and counts its rest from 0 again.
    {"DriftsUntilWithinTwentyTimesItsSpeed",
     CGaki::DEKO,
     true,
     {
         RestoreDraws(50, 0, F(1, 2, 1.5f), 0, 0),
         Restore(),
         Run(151),
         Script({I(0, 100, 19), F(1, 2, 1.5f), I(-15, 15, 11), I(-15, 15, -5), I(0, 10, 4),
                 I(0, 100, 49)}),
         Run(1, See().Pos(310, 510)),
         Run(1, See().Pos(310.896484f, 511.202606f).Rot(0.149438143f)),
         Run(1, See().Pos(311.837738f, 512.370544f)),
         Script({F(1, 2, 1.5f)}),
         Run(1, See().Pos(312.822815f, 513.50177f).Rot(0.434965551f)),
         Run(150, See().Pos(312.822815f, 513.50177f)),
     }},

    // Tapped: the skew turns 0, 20, ... 340 on the spot, then the kid runs at 5, 5 % faster
    // a frame, wobbling by sin(frames) x 2.5 (a rotation, which sets the skew too).
    {"SpinsAFullTurnThenRuns",
     CGaki::DEKO,
     true,
     {
         RestoreDraws(50, 0, F(1, 2, 1.5f), 0, 0),
         Restore(),
         LeaveDraws(true, -0.5f),
         Script({I(0, 100, 49)}),
         CoinDraws(1),
         Tap(),
         Frames({See().Pos(310, 510).Skew(0), See().Skew(20), See().Skew(40), See().Skew(60),
                 See().Skew(80), See().Skew(100), See().Skew(120), See().Skew(140), See().Skew(160),
                 See().Skew(180), See().Skew(200), See().Skew(220), See().Skew(240),
                 See().Skew(260), See().Skew(280), See().Skew(300), See().Skew(320),
                 See().Pos(310, 510).Skew(340).Rot(0)}),
         Run(1, See().Pos(315, 507.5f).Rot(0).Mirrored(true)),
         Run(1, See().Pos(320.25f, 504.875f).Rot(2.1036775f)),
         Run(1, See().Pos(325.7625f, 502.11874f).Rot(2.2732437f)),
     }},

    // A high draw spins the other way.
    {"SpinsTheOtherWayForAHighDraw",
     CGaki::DEKO,
     true,
     {
         RestoreDraws(50, 0, F(1, 2, 1.5f), 0, 0),
         Restore(),
         LeaveDraws(false, -0.5f),
         Script({I(0, 100, 50)}),
         CoinDraws(1),
         Tap(),
         Run(2, See().Skew(-20)),
         Run(16, See().Pos(310, 510).Skew(-340)),
         Run(1, See().Pos(305, 507.5f).Mirrored(false)),
     }},
};

INSTANTIATE_TEST_SUITE_P(Deko, KindMomentsTest, ::testing::ValuesIn(kDeko), ScenarioName);

}  // namespace
}  // namespace moments
