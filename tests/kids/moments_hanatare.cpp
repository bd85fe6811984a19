// HANATARE's key moments: the hops in that die down, the dash, the spot and its hop, the
// tantrum on either side and the run off.
#include "kid_moments.h"

namespace moments {
namespace {

constexpr const char* kNormal = kKindFrames[CGaki::HANATARE].normal;
constexpr const char* kBad = kKindFrames[CGaki::HANATARE].bad;

const Scenario kHanatare[] = {
    // From the left: y 330 + 50, take-off (5, 10), gravity 0.5. Each landing keeps 0.7 and
    // 0.8 of the take-off; the 12th, with a take-off below 1, starts the dash to 300 at 10,
    // growing 5 % a frame; it stops within twice its speed and walks on to spot 8 + (5, -5).
    {"EntersHoppingDashesAndHopsAtItsSpot",
     CGaki::HANATARE,
     true,
     {
         Script({I(0, 10, 0), I(0, 100, 80), I(5, 80, 50), I(5, 6, 5), I(9, 12, 10),
                 F(0.5f, 0.8f, 0.5f)}),
         Enter(),
         Run(0, See()
                    .Pos(-50, 380)
                    .In(STATE_ENTER)
                    .Mirrored(false)
                    .Z(15)
                    .Scale(1)
                    .Shows(kNormal)
                    .DrawnAt(-50, 380)),
         Run(1, See().Pos(-45, 389.5f).Mirrored(true).Z(20).Rot(0)),
         Run(43, See().Pos(170, 325)),
         Run(1, See().Pos(173.5f, 337.5f)),  // the first landing: (3.5, 8) - 0.5
         Run(31, See().Pos(282, 322)),
         Run(1, See().Pos(284.45f, 335.9f)),  // the second: (2.45, 6.4) - 0.5
         Run(106, See().Pos(420.163f, 329.294922f).In(STATE_ENTER)),
         // Standing still at frame count 0, it faces by a draw: 30 mirrors.
         Script({F(250, 450, 300), F(8, 15, 10), I(0, 49, 30)}),
         Run(1, See().Pos(420.163f, 330).In(STATE_WALK).Mirrored(true)),
         Run(1, See().Pos(410.163f, 330).Rot(0).Z(20).Mirrored(false)),
         Run(1, See().X(399.663f).Rot(3.355979f)),
         Run(5, See().X(338.742920f).In(STATE_WALK)),
         Script({I(0, 10, 8), F(8, 15, 9), I(-15, 15, 5), I(-15, 15, -5)}),
         Run(1, See().Pos(324.671906f, 330).In(STATE_STAY).Rot(-2.455482f)),
         Run(1, See().Pos(326.966949f, 338.702454f).Scale(1.05f).Z(18.5f).Rot(-6.842711f)),
         Script({I(0, 10, 3)}),
         Run(11, See().Pos(352.212311f, 434.429443f).Rot(-3.808148f)),
         // Idling: fourteen still frames, the hop at count 15 rising 10 with gravity 1.3.
         Run(14, See().Pos(352.212311f, 434.429443f).Rot(0).Mirrored(true)),
         Run(1, See().Y(444.429443f)),
         Run(4, See().Y(471.429443f).Mirrored(true)),
         Script({I(0, 49, 10)}),  // the still kid's facing every 20 frames
         Run(1, See().Y(474.929443f).Mirrored(false)),
         Run(10, See().Pos(352.212311f, 438.429443f).Z(17.910353f)),
         Script({I(0, 100, 20)}),
         Run(1, See().Pos(352.212311f, 438.429443f)),
         // Off at 7 to spot 3 + (12, -4), (232, 366): 14.35 away, not yet within twice its
         // speed, it steps on, and stops 7.35 away.
         Script({I(0, 100, 19), F(7, 10, 7), I(-15, 15, 12), I(-15, 15, -4)}),
         Run(1, See().Pos(352.212311f, 438.429443f)),
         Run(1, See().Pos(346.216522f, 434.816895f).Scale(0.887356f).Z(17.957853f)),
         Run(17, See().Pos(244.288086f, 373.403717f)),
         Script({I(0, 10, 0)}),
         Run(1, See().Pos(238.292297f, 369.791168f)),
     }},

    // Restored on spot 0 it arrives at once, faces by a draw, and hops at its 15th frame.
    {"RestoredHopsOnItsFifteenthFrame",
     CGaki::HANATARE,
     true,
     {
         RestoreDraws(80, 0, F(7, 10, 8), 0, 0),
         Restore(),
         Run(0, See().Pos(310, 510).In(STATE_STAY).Scale(0.78f).Z(17.6f).Bad(false).Shows(kNormal)),
         Script({I(0, 10, 5), I(0, 49, 25)}),
         Run(1, See().Pos(310, 510).Rot(3.355979f).Mirrored(true)),
         Run(1, See().Pos(310, 510).Rot(0)),
         Run(13, See().Pos(310, 510)),
         Run(1, See().Pos(310, 520)),
     }},

    // A saved bad kid drops 1.3 below its spot, then jumps 13 with gravity 3 every 10th
    // frame of its tantrum, set back on the line it started from when below it.
    {"TantrumInTheShopWhereItStands",
     CGaki::HANATARE,
     true,
     {
         RestoreDraws(80, 0, F(7, 10, 8), 0, 0),
         Restore(CGaki::kBadWaitMarker),
         Run(0, See().Bad(true).Shows(kBad).Pos(310, 510)),
         Run(1, See().Pos(310, 508.7f).In(STATE_STAY).Z(17.6f)),
         Run(1, See().Pos(310, 508.7f).In(STATE_BAD).Scale(0.78195f).Z(17.6065f)),
         Frames({See().Y(521.7f), See().Y(531.7f), See().Y(538.7f), See().Y(542.7f),
                 See().Y(543.7f), See().Y(541.7f), See().Y(536.7f), See().Y(528.7f),
                 See().Y(517.7f), See().Y(503.7f), See().Y(516.7f).Rot(0)}),
         Run(18, See().Y(507.7f)),
         Run(1, See().Y(494.7f).Scale(0.78345f).Z(17.6115f)),
         Run(1, See().Y(507.7f)),
         Run(1, See().Y(518.7f)),
     }},

    {"TantrumOnTheStreetSetOnItsSpot",
     CGaki::HANATARE,
     false,
     {
         RestoreDraws(80, 0, F(7, 10, 8), 0, 0),
         Restore(CGaki::kBadWaitMarker),
         Run(1, See().Pos(-530, 508.7f)),
         Run(1, See().Pos(-530, 510).In(STATE_BAD)),
         Run(1, See().Pos(-530, 523)),
     }},

    // Tapped at (300, 510) running right and down: 5.5 a frame, 5 % faster every frame,
    // past x 840 on its 37th frame.
    {"RunsOffFasterEveryFrame",
     CGaki::HANATARE,
     true,
     {
         RestoreDraws(80, 0, F(7, 10, 8), -10, 0),
         Restore(),
         LeaveDraws(true, -0.5f),
         CoinDraws(1),
         Tap(),
         Run(1, See().Pos(305.5f, 507.25f).In(STATE_GO_OUT).Rot(0).Scale(0.78f).Mirrored(true)),
         Run(1, See().Pos(311.275f, 504.3625f).Rot(3.355979f).Scale(0.784125f).Z(17.61375f)),
         Run(34, See().Pos(827.099243f, 246.450363f).Deleted(false)),
         Run(1, See().Pos(858.954163f, 230.522888f).Deleted(true).Rot(-5.256911f)),
     }},
};

INSTANTIATE_TEST_SUITE_P(Hanatare, KindMomentsTest, ::testing::ValuesIn(kHanatare), ScenarioName);

}  // namespace
}  // namespace moments
