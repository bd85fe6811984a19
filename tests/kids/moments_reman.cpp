// REMAN's key moments: the leap in with its two flapping windows, the hurried walk, the
// hop at a spot and its 120-frame wait, the slow walk on, the sideways sway of the
// tantrum and the braking dash off.
#include "kid_moments.h"

namespace moments {
namespace {

constexpr const char* kBad = kKindFrames[CGaki::REMAN].bad;

const Scenario kReman[] = {
    // From the right at 610, y 330 + 20, take-off (-5, 6), gravity 0.5, drag 0.99 a frame.
    // Frames 21 to 49 and 66 to 79 of the leap flap: sin(f x 1.5) x 4 + 20 degrees and a
    // kick drawn every frame. It lands on the 99th, hurries to 250 at 10 with the double
    // precision wobble sin(f) x 2.5, and stops within twice its speed for spot 5, which it
    // makes for at 9.5, above the band of the fast wobble: it rocks by sin(f x 0.5).
    {"LeapsInFlappingInItsTwoWindows",
     CGaki::REMAN,
     true,
     {
         Script({I(0, 10, 0), I(0, 100, 49), I(5, 30, 20), I(4, 6, 5), I(5, 8, 6),
                 F(0.4f, 0.7f, 0.5f)}),
         Enter(),
         Run(1, See().Pos(605.05f, 355.5f).Rot(0).Z(20).Mirrored(false).In(STATE_ENTER)),
         Run(20, See().Pos(515.815247f, 360.5f).Rot(0)),
         Script({F(0.1f, 8, 2)}),
         Run(1, See().Pos(511.807098f, 362).Rot(20.3358974f)),
         Repeat(28, F(0.1f, 8, 2)),
         Run(28, See().Pos(414.477997f, 404).Rot(16.2125092f)),
         Run(1, See().Pos(411.483215f, 405).Rot(16.2125092f)),
         Run(15, See().Pos(369.992859f, 360)),
         Script({F(0.1f, 8, 2)}),
         Run(1, See().Pos(367.442932f, 361.5f).Rot(16.0031719f)),
         Repeat(13, F(0.1f, 8, 2)),
         Run(13, See().Pos(336.523956f, 381).Rot(16.9157181f)),
         Run(1, See().Pos(334.308716f, 382).Rot(16.9157181f)),
         Run(17, See().Pos(299.864807f, 322.5f).In(STATE_ENTER).Mirrored(false)),
         Script({F(250, 450, 250), F(5, 20, 10)}),
         Run(1, See().Pos(299.864807f, 330).Rot(0).In(STATE_WALK)),
         Run(1, See().Pos(289.864807f, 330).Rot(2.10367751f).Z(20).Mirrored(false)),
         Run(1, See().Pos(279.864807f, 330).Rot(2.27324367f).In(STATE_WALK)),
         Script({I(0, 10, 5), F(7, 10, 9.5f), I(-15, 15, 0), I(-15, 15, 0)}),
         Run(1, See().Pos(269.864807f, 330).In(STATE_STAY).Z(20)),
         Run(1, See()
                    .Pos(275.007446f, 337.987671f)
                    .Rot(0.841470957f)
                    .Scale(1.05000007f)
                    .Z(18.5f)
                    .Mirrored(true)),
     }},

    // Restored on spot 0 at 8.5 (the dash band of 8 to 9 wobbles fast) it arrives at
    // once; a draw of 49 hops 12 up with gravity 1.6 for 16 frames, waits until its count
    // passes 120, dashes at 8 to spot 5 and, 16.03 away not yet within twice its speed,
    // stops 8.03 away; it walks on at once at 1.5 for a draw of 50, rocking by
    // sin(f x 0.5).
    {"HopsWaitsAndDashesOnThenWalksOnSlowly",
     CGaki::REMAN,
     true,
     {
         RestoreDraws(50, 0, F(5, 20, 8.5f), 0, 0),
         Restore(),
         Script({I(0, 10, 5), I(0, 100, 49)}),
         Run(1, See().Pos(310, 510).Rot(2.10367751f).Scale(0.78f).Z(17.6f).In(STATE_STAY)),
         Run(1, See().Pos(310, 522).Z(17.6f)),
         Run(1, See().Pos(310, 532.4f).Z(17.54f)),
         Run(13, See().Pos(310, 522).Z(17.487999f)),
         Run(1, See().Pos(310, 510).Z(17.5400009f)),
         Run(1, See().Pos(310, 510).Scale(0.78f)),
         Run(104, See().Pos(310, 510).Rot(2.10367751f).Z(17.6f)),
         Script({F(8, 9, 8), I(-15, 15, 0), I(-15, 15, 0)}),
         Run(1, See().Pos(310, 510)),
         Run(1, See().Pos(316.246948f, 505.002441f).Rot(2.27324367f).Mirrored(true)),
         Run(4, See().Pos(341.234741f, 485.012207f).Rot(-0.698538721f)),
         Run(1, See().Pos(347.481689f, 480.014648f)),
         Script({I(0, 10, 8), I(0, 100, 50)}),
         Run(1, See().Pos(353.728638f, 475.01709f).Scale(0.824978054f).Z(17.7499275f)),
         Script({F(1, 2, 1.5f), I(-15, 15, 0), I(-15, 15, 0)}),
         Run(1, See().Pos(353.728638f, 475.01709f).Scale(0.824978054f).Z(17.7749138f)),
         Run(1, See().Pos(353.507507f, 473.533478f).Rot(0.841470957f).Scale(0.832474411f)),
         Run(1, See().Pos(353.286377f, 472.049866f).Rot(0.997494996f)),
     }},

    // Bad, its tantrum starts on the second frame of a hop and keeps the height reached;
    // a draw of 49 or less sways x by sin(f x 0.1) x 0.35, rocking sin(f x 0.5), facing
    // the way it sways.
    {"SwaysBySineAtTheHeightItReached",
     CGaki::REMAN,
     true,
     {
         RestoreDraws(50, 0, F(5, 20, 6), 0, 0),
         Restore(CGaki::kBadWaitMarker),
         Script({I(0, 10, 5), I(0, 100, 49), I(0, 100, 99)}),
         Run(1, See().Pos(310, 510).Rot(0.47942555f).Shows(kBad).In(STATE_STAY)),
         Script({I(0, 100, 99)}),
         Run(1, See().Pos(310, 522)),
         Script({I(0, 100, 0)}),
         Run(1, See().Pos(310, 522).In(STATE_BAD).Z(17.54f)),
         Run(1, See().Pos(310, 522).Rot(0).Scale(0.762f).Mirrored(false)),
         Run(1, See().Pos(310.034943f, 522).Rot(0.47942555f).Mirrored(true)),
         Run(29, See().Pos(316.983826f, 522).Rot(0.650287867f).Mirrored(true)),
         Run(2, See().Pos(316.977966f, 522).Rot(-0.287903309f).Mirrored(false)),
         Run(2, See().Pos(316.833313f, 522).Rot(-0.961397469f).In(STATE_BAD)),
     }},

    // Restored at exactly 9, the top of the dash band, it wobbles fast, sin(1) x 2.5, as
    // it reaches its spot. Turning bad outside a purchase period draws the way of its
    // tantrum: 50 sways by cos(f x 0.1) x 0.35 and walks on from its spot instead of hopping.
    {"TurningBadDrawsItsCosineSway",
     CGaki::REMAN,
     true,
     {
         Purchase(false),
         RestoreDraws(50, 0, F(5, 20, 9), 0, 0),
         Restore(28801),
         Script({I(0, 10, 5), I(0, 100, 49), I(0, 100, 50)}),
         Run(1, See().Pos(310, 510).Rot(2.10367751f).Bad(true).Shows(kBad).In(STATE_STAY)),
         Script({F(1, 2, 1.5f), I(-15, 15, 0), I(-15, 15, 0), I(0, 100, 0)}),
         Run(1, See().Pos(310, 510).In(STATE_BAD)),
         Run(1, See().Pos(310.35f, 510).Rot(0).Mirrored(true)),
         Run(3, See().Pos(311.375671f, 510).Rot(0.997494996f)),
     }},

    // Tapped: off at 13 along (1, -0.5), braking 2 % a frame while above 3; the wobble
    // sin(f x 1.5) x 4 begins on the 13th frame, below 10; past x 840 on the 83rd.
    {"DashesOffBrakingAndWobblesBelowTen",
     CGaki::REMAN,
     true,
     {
         RestoreDraws(50, 0, F(5, 20, 6), 0, 0),
         Restore(),
         LeaveDraws(true, -0.5f),
         Script({F(12, 14, 13)}),
         CoinDraws(2),
         Tap(),
         Run(1, See().Pos(323, 503.5f).Rot(0).Scale(0.78f).Z(17.6f).Mirrored(true)),
         Run(1, See().Pos(335.73999f, 497.130005f).Scale(0.78975004f)),
         Run(10, See().Pos(449.934143f, 440.032928f).Rot(0)),
         Run(1, See().Pos(460.135468f, 434.932281f).Rot(-3.00394893f)),
         Run(59, See().Pos(808.228516f, 260.885773f)),
         Run(1, See().Pos(811.263977f, 259.368042f)),
         Run(1, See().Pos(814.238708f, 257.880676f).Rot(1.76051795f)),
         Run(8, See().Pos(838.03656f, 245.98175f).Deleted(false)),
         Run(1, See().Pos(841.011292f, 244.494385f).Deleted(true).Z(18.9200916f)),
     }},
};

INSTANTIATE_TEST_SUITE_P(Reman, KindMomentsTest, ::testing::ValuesIn(kReman), ScenarioName);

}  // namespace
}  // namespace moments
