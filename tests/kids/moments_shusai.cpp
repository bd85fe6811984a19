// SHUSAI's key moments: the walk in by 35-frame periods with pauses that look back, the
// idle of more than 80 frames, the tremble at its next spot, the four bounces and the run.
#include "kid_moments.h"

namespace moments {
namespace {

constexpr const char* kBad = kKindFrames[CGaki::SHUSAI].bad;

const Scenario kShusai[] = {
    // From the left: one frame to draw its target and pace, then 35-frame periods that walk
    // (a draw of 29 or less, facing ahead) or pause looking back.
    {"WalksInByPeriodsAndLooksBackWhenItPauses",
     CGaki::SHUSAI,
     true,
     {
         Script({I(0, 10, 0), I(0, 100, 50)}),
         Enter(),
         Script({F(250, 450, 300), F(1, 3, 2)}),
         Run(1, See().Pos(-50, 330).In(STATE_WALK).Z(20).Mirrored(false)),
         Script({F(1, 3, 2), I(0, 100, 29)}),
         Run(1, See().Pos(-48, 330).Mirrored(true).Rot(0).Scale(1)),
         Run(1, See().Pos(-46, 330).Rot(0.14975013f)),
         Run(33, See().Pos(20, 330).Rot(-0.3833118f).Mirrored(true)),
         Script({F(1, 3, 1.5f), I(0, 100, 30)}),
         Run(1, See().Pos(20, 330).Rot(-0.3833118f).Mirrored(false)),
         Run(34, See().Pos(20, 330).Mirrored(false)),
         Script({F(1, 3, 3), I(0, 100, 0)}),
         Run(1, See().Pos(23, 330).Rot(0.9854799f).Mirrored(true).Z(20)),
     }},

    // From the right toward 450 at 3: it stops within twice its speed, 5 short, and walks on
    // to spot 8 at its new speed.
    {"StopsWithinTwiceItsSpeedAndWalksToItsSpot",
     CGaki::SHUSAI,
     true,
     {
         Script({I(0, 10, 0), I(0, 100, 49)}),
         Enter(),
         Script({F(250, 450, 450), F(1, 3, 2), F(1, 3, 3), I(0, 100, 0)}),
         Run(2, See().Pos(617, 330).Mirrored(false)),
         Script({F(1, 3, 3), I(0, 100, 0)}),
         Run(53, See().Pos(458, 330).In(STATE_WALK)),
         Script({F(0.1f, 1.5f, 1), I(0, 10, 8), I(-15, 15, 0), I(-15, 15, 0)}),
         Run(1, See().Pos(455, 330).In(STATE_STAY)),
         Run(1, See().Pos(454.3415f, 330.75256f).Scale(1.05f).Rot(-1.0583105f)),
         // At a multiple of 30 frames a 20 % draw stops it short after that frame's step.
         Run(4, See().Pos(451.70746f, 333.76282f)),
         Script({I(0, 100, 19)}),
         Run(1, See().Pos(451.04895f, 334.51538f)),
         Run(1, See().Pos(451.04895f, 334.51538f)),
     }},

    // Restored on spot 0 it arrives at once and idles; only after 80 idle frames does each
    // frame draw its 20 % chance to move on.
    {"IdlesMoreThanEightyFramesBeforeMovingOn",
     CGaki::SHUSAI,
     true,
     {
         RestoreDraws(50, 0, F(0.1f, 1.5f, 1), 0, 0),
         Restore(),
         Script({I(0, 100, 50), I(0, 10, 3)}),
         Run(1, See().Pos(310, 510).Rot(0).Scale(0.78f).Z(17.6f)),
         Run(80, See().Pos(310, 510)),
         Script({I(0, 100, 20)}),
         Run(1, See().Pos(310, 510)),
         Script({I(0, 100, 19), F(0.1f, 1.5f, 1), I(-15, 15, 0), I(-15, 15, 0)}),
         Run(1, See().Pos(310, 510)),
         Run(1, See().Pos(309.45923f, 509.1588f).Rot(1.3532577f).Mirrored(false)),
     }},

    // Sent on to its own spot 0 + (3, 0) at 1, it steps on from exactly twice its speed
    // away and stops, drawing its next spot, once 1 unit away.
    {"StopsOnlyWithinTwiceItsSpeedOfItsSpot",
     CGaki::SHUSAI,
     true,
     {
         RestoreDraws(50, 0, F(0.1f, 1.5f, 1), 0, 0),
         Restore(),
         Script({I(0, 100, 50), I(0, 10, 0)}),
         Run(81, See().Pos(310, 510)),
         Script({I(0, 100, 19), F(0.1f, 1.5f, 1), I(-15, 15, 3), I(-15, 15, 0)}),
         Run(1, See().Pos(310, 510)),
         Run(1, See().Pos(311, 510)),
         Script({I(0, 10, 5)}),
         Run(1, See().Pos(312, 510)),
     }},

    // A bad kid trembles at the spot it would go to next (3), by a draw of -3 to 3 on the
    // multiples of 3 among the first ten frames of each hundred: 0, 3, 6, 9, then 102,
    // 105, 108, then 201, 204, 207 and not 210.
    {"TremblesAtItsNextSpot",
     CGaki::SHUSAI,
     true,
     {
         RestoreDraws(50, 0, F(0.1f, 1.5f, 1), 0, 0),
         Restore(CGaki::kBadWaitMarker),
         Script({I(0, 100, 50), I(0, 10, 3), I(0, 100, 19)}),
         Run(1, See().Pos(310, 510).In(STATE_BAD).Shows(kBad)),
         Script({I(-3, 3, 2)}),
         Run(1, See().Pos(222, 370).Scale(0.78f)),
         Run(1, See().Pos(222, 370).Scale(0.99f).Z(18.3f)),
         Script({I(-3, 3, -3)}),
         Run(2, See().Pos(217, 370)),
         Script({I(-3, 3, 3), I(-3, 3, 0)}),
         Run(6, See().Pos(220, 370)),
         Run(92, See().Pos(220, 370)),
         Script({I(-3, 3, 1)}),
         Run(1, See().Pos(221, 370)),
         Script({I(-3, 3, -1), I(-3, 3, -2)}),
         Run(6, See().Pos(218, 370)),
         Run(92, See().Pos(218, 370)),
         Script({I(-3, 3, 2)}),
         Run(1, See().Pos(222, 370)),
         Script({I(-3, 3, 3), I(-3, 3, -3)}),
         Run(9, See().Pos(217, 370)),
     }},

    // Tapped running right: bounces back at (-1, 6) keeping 0.8 and 0.6 at each landing,
    // four landings, then runs 5 a frame growing 5 %, wobbling by sin(frames) x 2.5.
    {"BouncesFourTimesThenRunsOff",
     CGaki::SHUSAI,
     true,
     {
         RestoreDraws(50, 0, F(0.1f, 1.5f, 1), 0, 0),
         Restore(),
         LeaveDraws(true, -0.5f),
         CoinDraws(1),
         Tap(),
         Run(1, See().Pos(309, 515.6f).Rot(0).Z(17.6f)),
         Run(1, See().Pos(308, 520.8f).Rot(2.1036775f).Z(17.572f)),
         Run(28, See().Pos(280.2f, 513.2f).Rot(-1.6590847f).Scale(1)),
         Run(18, See().Pos(265.9602f, 511.76f)),
         Run(10, See().Pos(259.68808f, 510.896f)),
         Run(6, See().Pos(256.7185f, 510.3776f).Scale(1).Mirrored(false)),
         Run(1, See().Pos(261.3089f, 508.0552f).Scale(0.77943367f).Rot(2.300065f).Mirrored(true)),
         Run(38, See().Deleted(false)),
         Run(1, See().Pos(844.3324f, 59.482536f).Deleted(true).Z(19.730665f)),
     }},
};

INSTANTIATE_TEST_SUITE_P(Shusai, KindMomentsTest, ::testing::ValuesIn(kShusai), ScenarioName);

}  // namespace
}  // namespace moments
