// MUSHISENSHI's key moments: the bounds in that halve at every landing while it tumbles,
// the last spring and its sway, the walk after 100 frames, the rush to its spot, the
// looping drift, the hop at frame 60 and the wait past 180, the jerks of its tantrum by
// its facing, and the spinning arc away.
#include "kid_moments.h"

namespace moments {
namespace {

constexpr const char* kBad = kKindFrames[CGaki::MUSHISENSHI].bad;

const Scenario kMushiSenshi[] = {
    // From the right at (620, 340), take-off (-4, 10), gravity 0.35: it tumbles -10 a
    // frame in the air, held at -360; each landing halves the bound; the fourth springs it
    // straight up at 10, swaying by sin(f x 0.5) for 29 counted frames; standing still it
    // faces by its draws every 50; past count 100 it walks to 252.6 at 6 and rushes on to
    // spot 5 once within twice its speed.
    {"BoundsInHalvingThenSpringsAndWalks",
     CGaki::MUSHISENSHI,
     true,
     {
         Script({I(0, 10, 0), I(0, 100, 49), I(4, 5, 4), I(10, 11, 10), F(0.3f, 0.4f, 0.35f),
                 I(0, 100, 30)}),
         Enter(),
         Run(1, See().Pos(616, 349.649994f).Rot(-10).Z(20).Mirrored(false).In(STATE_ENTER)),
         Run(3, See().Rot(-40)),
         Run(32, See().Rot(-360)),
         Run(1, See().Rot(-360)),
         Run(21, See().Pos(388, 321.149994f)),
         Run(1, See().Pos(386, 335).Rot(-360)),
         Run(30, See().Pos(327, 332.5f)),
         Run(16, See().Pos(311.5f, 331.25f)),
         Run(9, See().Pos(307.5f, 340).Mirrored(true)),
         Run(1, See().Pos(307.5f, 349.649994f).Rot(-359.520569f)),
         Run(28, See().Rot(-359.065094f)),
         Run(1, See().Rot(-360)),
         Run(18, See().Pos(307.5f, 408.399994f)),
         Script({I(0, 49, 30)}),
         Run(1, See().Pos(307.5f, 401.25f).Mirrored(true)),
         Run(10, See().Pos(307.375f, 330.3125f).Mirrored(false)),
         Run(39, See().Pos(306.875061f, 330)),
         Script({I(0, 49, 10)}),
         Run(1, See().Pos(306.875061f, 329.649994f).Mirrored(false)),
         Run(1, See().Pos(306.875061f, 330).In(STATE_ENTER)),
         Script({F(250, 450, 252.6f), F(5, 7, 6)}),
         Run(1, See().Pos(306.875061f, 330).Rot(0).In(STATE_WALK)),
         Run(1, See().Pos(300.875061f, 330).Z(20).Mirrored(false)),
         Run(6, See().Pos(264.875061f, 330).In(STATE_WALK)),  // 12.28 from 252.6
         Script({I(0, 10, 5), F(5, 7, 6), I(-15, 15, 0), I(-15, 15, 0)}),
         Run(1, See().Pos(258.875061f, 330).In(STATE_STAY)),
         Run(1, See().Pos(262.388306f, 334.863861f).Scale(1.05000007f).Z(18.5f).Mirrored(true)),
     }},

    // Restored on its spot it is placed at once; counted frames 0 to 59 drift by
    // (sin(f x 0.2), cos(f x 0.2 + f x 0.1)); frame 60 hops at 5 with gravity 0.3 back to
    // that height; standing still it faces by its draws every 50; after frame 180 a 20 %
    // draw sends it rushing at 6.
    {"DriftsHopsAndWaitsPast180",
     CGaki::MUSHISENSHI,
     true,
     {
         RestoreDraws(50, 0, F(2, 4, 3), 0, 0),
         Restore(),
         Script({I(0, 10, 5), I(0, 100, 30), I(0, 49, 10)}),
         Run(1, See().Pos(310, 510).Scale(0.78f).Z(17.6f).Mirrored(false).In(STATE_STAY)),
         Run(1, See().Pos(310, 511)),
         Run(1, See().Pos(310.198669f, 511.955322f).Mirrored(true).Scale(0.778500021f)),
         Run(57, See().Pos(311.739929f, 507.276489f)),
         Run(1, See().Pos(311.046417f, 507.685394f).Scale(0.784085333f)),
         Run(1, See().Pos(311.046417f, 512.685425f)),
         Run(1, See().Pos(311.046417f, 517.385437f)),
         Run(33, See().Pos(311.046417f, 504.185455f)),
         Run(1, See().Pos(311.046417f, 507.685394f)),
         Run(3, See().Pos(311.046417f, 507.685394f).Mirrored(false)),
         Script({I(0, 49, 40)}),
         Run(1, See().Mirrored(true)),
         Run(49, See().Mirrored(true)),
         Script({I(0, 49, 10)}),
         Run(1, See().Mirrored(false)),
         Run(31, See().Pos(311.046417f, 507.685394f).Z(17.6f).In(STATE_STAY)),
         Script({I(0, 100, 20)}),
         Run(1, See().Pos(311.046417f, 507.685394f)),
         Script({I(0, 100, 19), F(5, 7, 6), I(-15, 15, 0), I(-15, 15, 0)}),
         Run(1, See().Pos(311.046417f, 507.685394f)),
         Run(1, See().Pos(315.800812f, 504.02536f).Mirrored(true).Z(17.6115723f)),
     }},

    // Turning bad in the fall of its hop draws the way of its tantrum and sets gravity 0.4.
    {"TurningBadInItsHopFallsFaster",
     CGaki::MUSHISENSHI,
     true,
     {
         Purchase(false),
         RestoreDraws(50, 0, F(2, 4, 3), 0, 0),
         Restore(21598.5f),
         Script({I(0, 10, 5), I(0, 100, 30), I(0, 49, 10)}),
         Run(1),
         Run(85, See().Pos(311.046417f, 542.685425f).Bad(false)),
         Script({I(0, 100, 60)}),
         Run(1, See().Pos(311.046417f, 540.185425f).Bad(true).Shows(kBad)),
         Script({I(0, 100, 20)}),
         Run(1, See().Pos(311.046417f, 537.2854f).In(STATE_STAY)),
     }},

    // Unmirrored, its tantrum jerks -4 for three frames and back 2 for five, ending at -2;
    // at frame 70 the cycle restarts from 1, so later cycles end at +2. It does not move.
    {"JerksAwayFromItsFacingUnmirrored",
     CGaki::MUSHISENSHI,
     true,
     {
         RestoreDraws(50, 0, F(2, 4, 3), 0, 0),
         Restore(CGaki::kBadWaitMarker),
         Script({I(0, 10, 5), I(0, 100, 30), I(0, 100, 0)}),
         Run(1, See().Pos(310, 510).Rot(0).In(STATE_BAD).Shows(kBad).Mirrored(false)),
         Frames({See().Rot(-4), See().Rot(-8), See().Rot(-12), See().Rot(-10)}),
         Run(4, See().Rot(-2)),
         Run(62, See().Rot(-2).Pos(310, 510)),
         Run(1, See().Rot(0)),
         Run(1, See().Rot(-4)),
         Run(6, See().Rot(2).Mirrored(false).Scale(0.78f).Z(17.6f)),
     }},

    // Mirrored by a drift to the right before its tantrum, the jerks turn the other way.
    {"JerksTheOtherWayMirrored",
     CGaki::MUSHISENSHI,
     true,
     {
         RestoreDraws(50, 0, F(2, 4, 3), 0, 0),
         Restore(CGaki::kBadWaitMarker),
         Script({I(0, 10, 5), I(0, 100, 30), I(0, 100, 20)}),
         Run(1),
         Script({I(0, 100, 20)}),
         Run(1, See().Mirrored(false)),
         Script({I(0, 100, 20)}),
         Run(1, See().Mirrored(true)),
         Script({I(0, 100, 0)}),
         Run(1, See().Pos(310.588074f, 512.78064f).In(STATE_BAD).Scale(0.777067006f)),
         Run(1, See().Rot(4).Scale(0.775829077f).Z(17.5860977f)),
         Run(2, See().Rot(12)),
         Run(1, See().Rot(10)),
         Run(65, See().Rot(2)),
         Run(1, See().Rot(2)),
         Run(1, See().Rot(0)),
         Run(7, See().Rot(-2).Pos(310.588074f, 512.78064f).Mirrored(true)),
     }},

    // Tapped, a draw of 49 springs it right at (10, 15) with gravity 0.9, spinning 4 a
    // frame the way it faces; past x 840 it is deleted on the next frame.
    {"SpringsAwayInASpinningArc",
     CGaki::MUSHISENSHI,
     true,
     {
         RestoreDraws(50, 0, F(2, 4, 3), 0, 0),
         Restore(),
         LeaveDraws(true, -0.5f),
         Script({I(0, 100, 49)}),
         CoinDraws(1),
         Tap(),
         Run(1, See().Pos(320, 524.099976f).Rot(-4).Z(17.6f).Mirrored(true)),
         Frames({See().Pos(330, 537.299988f).Rot(0).Z(17.5294991f), See().Rot(4)}),
         Run(13, See().Pos(470, 627.599976f).Rot(56)),
         Run(1, See().Pos(480, 627.299988f)),
         Run(37, See().Pos(850, -16.499855f).Deleted(false)),
         Run(1, See().Pos(860, -50.9998474f).Rot(212).Deleted(true)),
     }},

    // A draw of 50 springs it left at (-10, 15), unmirrored, spinning the other way.
    {"SpringsLeftForAHighDraw",
     CGaki::MUSHISENSHI,
     true,
     {
         RestoreDraws(50, 0, F(2, 4, 3), 0, 0),
         Restore(),
         LeaveDraws(true, -0.5f),
         Script({I(0, 100, 50)}),
         CoinDraws(1),
         Tap(),
         Frames({See().Pos(300, 524.099976f).Rot(-4).Mirrored(false),
                 See().Pos(290, 537.299988f).Rot(-8)}),
     }},
};

INSTANTIATE_TEST_SUITE_P(MushiSenshi, KindMomentsTest, ::testing::ValuesIn(kMushiSenshi),
                         ScenarioName);

}  // namespace
}  // namespace moments
