// TAISHO's key moments: the dash in growing 5 % a frame, the back-up-pause-charge sequence
// onto its spot, the idle limit, the tantrum's shakes and hop about every hundred frames,
// and the back-up before it bolts.
#include "kid_moments.h"

namespace moments {
namespace {

constexpr const char* kBad = kKindFrames[CGaki::TAISHO].bad;

const Scenario kTaisho[] = {
    // From the right toward 405.5 at 4, growing 5 % a frame: 26.49 away at 12.9 it dashes
    // on; it stops within twice its speed.
    {"DashesInFasterAndFaster",
     CGaki::TAISHO,
     true,
     {
         Script({I(0, 10, 0), I(0, 100, 49), F(250, 450, 405.5f), F(3, 6, 4)}),
         Enter(),
         Run(0, See().Pos(610, 330).In(STATE_WALK)),
         Run(1, See().Pos(606, 330).Z(20).Mirrored(false)),
         Run(1, See().Pos(601.8f, 330)),
         Run(22, See().Pos(431.9922f, 330).In(STATE_WALK)),
         Script({F(0.6f, 1, 0.8f), I(-15, 15, 0), I(-15, 15, 0), I(0, 10, 3)}),
         Run(1, See().Pos(419.0918f, 330).In(STATE_STAY)),
     }},

    // Restored at spot 0 + (-20, -20): it backs away from the bare entry at 0.8 growing 6 %
    // for ten jittering frames facing the entry, braking 10 % for five, pauses to frame 30,
    // then charges at the spot growing 20 % until within ten times its speed, brakes and is
    // set on it once slower than 0.1. It idles more than 80 frames, and the next sequence
    // charges far enough for the ten times to matter.
    {"BacksAwayPausesAndChargesOntoItsSpot",
     CGaki::TAISHO,
     true,
     {
         RestoreDraws(50, 0, F(0.6f, 1, 0.8f), -20, -20),
         Restore(),
         Script({I(-3, 3, 3)}),
         Run(1, See().Pos(289.43433f, 489.43433f).Rot(3).Mirrored(true).Scale(0.81000006f)),
         Script({I(-3, 3, -3), I(-3, 3, 0), I(-3, 3, 0), I(-3, 3, 0), I(-3, 3, 0), I(-3, 3, 0),
                 I(-3, 3, 0), I(-3, 3, 0), I(-3, 3, 2)}),
         Run(9, See().Pos(282.54382f, 482.54382f).Rot(2)),
         Run(1, See().Pos(281.53076f, 481.53076f).Rot(0)),
         Run(4, See().Pos(278.39523f, 478.39523f)),
         Run(16, See().Pos(278.39523f, 478.39523f)),
         Run(1, See().Pos(278.99344f, 478.99344f)),
         Run(27, See().Pos(290.00262f, 490.00262f)),
         Script({I(0, 10, 6)}),
         Run(1, See().Pos(290, 490)),
         Run(80, See().Pos(290, 490)),
         Script({I(0, 100, 20)}),
         Run(1, See().Pos(290, 490)),
         Script({I(0, 100, 19), F(0.6f, 1, 0.8f), I(-15, 15, 0), I(-15, 15, 0)}),
         Run(1, See().Pos(290, 490).In(STATE_STAY)),
         // The next sequence, toward spot 6, starts at count 1: backing away from it, the
         // pause, and a long charge that grows until within ten times its speed.
         Repeat(9, I(-3, 3, 0)),
         Run(9, See().Pos(282.117004f, 494.729767f)),
         Run(5, See().Pos(277.370911f, 497.577423f)),
         Run(16, See().Pos(277.370911f, 497.577423f)),
         Run(1, See().Pos(278.055267f, 497.166809f)),
         Run(12, See().Pos(310.56012f, 477.66394f)),
         Run(1, See().Pos(317.882324f, 473.27063f)),
         Run(1, See().Pos(324.472321f, 469.31665f)),
         Run(42, See().Pos(389.988953f, 430.006531f)),
         Script({I(0, 10, 0)}),
         Run(1, See().Pos(390, 430)),
     }},

    // A bad kid shakes by -5 to 5 for ten frames where it stands, hops at 1 with gravity
    // 0.1, lands every second frame and restarts the count at a landing past 100: later
    // cycles shake nine frames.
    {"ShakesAndHopsInItsTantrum",
     CGaki::TAISHO,
     true,
     {
         RestoreDraws(50, 0, F(0.6f, 1, 0.8f), 0, 0),
         Restore(CGaki::kBadWaitMarker),
         Script({I(-3, 3, 0), I(0, 100, 19)}),
         Run(1, See().Pos(310, 510).In(STATE_BAD).Shows(kBad).Scale(0.78f)),
         Script({I(-5, 5, 5)}),
         Run(1, See().Pos(315, 510)),
         Repeat(9, I(-5, 5, -5)),
         Run(9, See().Pos(305, 510)),
         Frames({See().Pos(305, 511), See().Y(511.9f), See().Y(512.7f).Scale(0.78f)}),
         Run(90, See().Y(510)),
         Repeat(9, I(-5, 5, 0)),
         Run(9, See().Pos(310, 510)),
         Run(1, See().Pos(310, 511)),
     }},

    // Tapped running right: ten frames back at 5 (6 % faster for five, jittering, then
    // braking 10 %), one still frame, then forward 10 % faster a frame.
    {"BacksUpStopsAndBolts",
     CGaki::TAISHO,
     true,
     {
         RestoreDraws(50, 0, F(0.6f, 1, 0.8f), 0, 0),
         Restore(),
         LeaveDraws(true, -0.5f),
         CoinDraws(2),
         Tap(),
         Script({I(-3, 3, -2)}),
         Run(1, See().Pos(305, 512.5f).Rot(-2).Scale(0.78f).Mirrored(false)),
         Repeat(4, I(-3, 3, 1)),
         Run(4, See().Pos(281.81454f, 524.0928f).Rot(1)),
         Run(1, See().Pos(275.1234f, 527.43835f).Rot(0)),
         Run(4, See().Pos(254.41373f, 537.79315f)),
         Run(1, See().Pos(254.41373f, 537.79315f)),
         Run(1, See().Pos(258.36478f, 535.8176f).Mirrored(true).Scale(0.73831034f)),
         Run(1, See().Pos(262.71094f, 533.64453f)),
         Run(26, See().Deleted(false)),
         Run(1, See().Pos(841.6612f, 244.16948f).Deleted(true)),
     }},
};

INSTANTIATE_TEST_SUITE_P(Taisho, KindMomentsTest, ::testing::ValuesIn(kTaisho), ScenarioName);

}  // namespace
}  // namespace moments
