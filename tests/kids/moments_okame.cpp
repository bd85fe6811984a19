// OKAME's key moments: the one hop in, the stroll's walk, step-back and pause windows,
// the drift by its spot's group held between the floor lines, the figure of eight and
// the hop back before the sinking run.
#include "kid_moments.h"

namespace moments {
namespace {

constexpr const char* kBad = kKindFrames[CGaki::OKAME].bad;

const Scenario kOkame[] = {
    // From the right at world x 610: y 350, take-off (-4, 6), gravity 0.3; lands on frame
    // 44 and strolls toward 250 at 2.5: a draw of 80 walks, 81 steps back at 1.0, 131
    // pauses, 130 steps back again; each for 30 frames.
    {"HopsInAndStrollsByItsThirtyFrameDraws",
     CGaki::OKAME,
     true,
     {
         Script({I(0, 10, 0), I(0, 100, 49), I(5, 80, 20), I(3, 5, 4), I(5, 8, 6),
                 F(0.2f, 0.5f, 0.3f)}),
         Enter(),
         Run(1, See().Pos(606, 355.7f).Z(20).Mirrored(false)),
         Script({F(250, 450, 250), F(2, 3, 2.5f)}),
         Run(43, See().Pos(438, 330).In(STATE_WALK)),
         Script({I(0, 180, 80)}),
         Run(1, See().Pos(435.5f, 330).Rot(0).Mirrored(false)),
         Run(1, See().Pos(433, 330).Rot(0.14975013f)),
         Run(28, See().Pos(363, 330).Rot(0.35887384f)),
         Script({I(0, 180, 81)}),
         Run(1, See().Pos(364, 330).Rot(0.18345599f).Mirrored(true)),
         Run(29, See().Pos(393, 330).Rot(-0.48603952f)),
         Script({I(0, 180, 131)}),
         Run(1, See().Pos(393, 330).Rot(-0.48603952f).Mirrored(true)),
         Run(29, See().Pos(393, 330).Rot(-0.48603952f)),
         Script({I(0, 180, 130)}),
         Run(1, See().Pos(394, 330).Rot(0.535754f).Z(20).In(STATE_WALK)),
     }},

    // From the left it lands at 122 and walks to 250 at 2.5: within 20 x 2.5 of it on
    // its 32nd walking frame, it stops on the second 20 % draw and heads for spot 8.
    {"StopsStrollingWithinTwentyTimesItsSpeed",
     CGaki::OKAME,
     true,
     {
         Script({I(0, 10, 0), I(0, 100, 50), I(5, 80, 20), I(3, 5, 4), I(5, 8, 6),
                 F(0.2f, 0.5f, 0.3f)}),
         Enter(),
         Run(0, See().Mirrored(true)),
         Script({F(250, 450, 250), F(2, 3, 2.5f), I(0, 180, 80)}),
         Run(74, See().Pos(197, 330).In(STATE_WALK)),
         Script({I(0, 180, 80)}),
         Run(1, See().Pos(199.5f, 330)),
         Script({I(0, 100, 20)}),
         Run(1, See().Pos(202, 330).In(STATE_WALK)),
         Script({I(0, 100, 19), F(0.5f, 1, 1), I(0, 10, 8), I(-15, 15, 10), I(-15, 15, -10)}),
         Run(1, See().Pos(204.5f, 330).In(STATE_STAY).Mirrored(true)),
         Run(1, See().Pos(205.316391f, 330.577515f).Scale(1.05f).Z(18.5f).Rot(-0.23661846f)),
     }},

    // Restored at spot 7 + (0, -60), below the floor line: its first drift step holds it
    // at 330; spots 4 to 7 drift (-0.4, 1) then (0.4, -1) in 15-frame halves.
    {"DriftsByItsSpotBetweenTheFloorLines",
     CGaki::OKAME,
     true,
     {
         RestoreDraws(50, 7, F(0.5f, 1, 1), 0, -60),
         Restore(),
         Script({I(0, 100, 19), F(0.1f, 0.5f, 0.5f), I(0, 100, 0)}),
         Run(1, See().Pos(440, 330).Rot(0).Scale(1.11f).Z(18.7f)),
         Run(1, See().Pos(439.8f, 330.5f).Rot(0.14975013f).Scale(1.05f)),
         Run(13, See().Pos(437.199829f, 337)),
         Script({I(0, 100, 19)}),
         Run(1, See().Pos(436.999817f, 337.5f)),
         Run(1, See().Pos(437.199829f, 337)),
         Run(13, See().Pos(439.8f, 330.5f)),
         Script({I(0, 100, 0)}),
         Run(1, See().Pos(440, 330).Rot(0.21168f).Z(18.4975f)),
         Run(1, See().Pos(439.8f, 330.5f)),
     }},

    // Spots 0 to 3 drift (0.4, 1) then (-0.4, -1); a gate draw above 19 stands still for
    // 15 frames. Each step sets the way of the next, so the first step of a half still
    // goes the way of the half before.
    {"DriftsUpAndRightFromTheBackSpots",
     CGaki::OKAME,
     true,
     {
         RestoreDraws(50, 3, F(0.5f, 1, 1), 0, 0),
         Restore(),
         Script({I(0, 100, 19), F(0.1f, 0.5f, 0.5f), I(0, 100, 0)}),
         Run(2, See().Pos(220.2f, 370.5f)),
         Run(13, See().Pos(222.79996f, 377)),
         Script({I(0, 100, 20)}),
         Run(1, See().Pos(222.79996f, 377)),
         Run(14, See().Pos(222.79996f, 377)),
         Script({I(0, 100, 19)}),
         Run(15, See().Pos(225.799911f, 384.5f)),
         Script({I(0, 100, 0)}),
         Run(1, See().Pos(225.999908f, 385)),
         Run(1, See().Pos(225.799911f, 384.5f)),
         Run(13, See().Pos(223.199951f, 378)),
     }},

    // Spot 4 is the first of the spots that drift (-0.4, 1) first.
    {"DriftsUpAndLeftFromSpotFour",
     CGaki::OKAME,
     true,
     {
         RestoreDraws(50, 4, F(0.5f, 1, 1), 0, 0),
         Restore(),
         Script({I(0, 100, 19), F(0.1f, 0.5f, 0.5f), I(0, 100, 0)}),
         Run(2, See().Pos(329.8f, 510.5f)),
     }},

    // Spots 8 to 10 drift sideways only; after 300 drifting frames a 20 % draw picks a
    // new spot, and the kid walks to it on the next frame.
    {"DriftsSidewaysFromTheFrontSpotsAndMovesOnAfter300Frames",
     CGaki::OKAME,
     true,
     {
         RestoreDraws(50, 8, F(0.5f, 1, 1), 0, 0),
         Restore(),
         Script({I(0, 100, 19), F(0.1f, 0.5f, 0.5f), I(0, 100, 0)}),
         Run(2, See().Pos(349.8f, 450)),
         Run(13, See().Pos(347.199829f, 450)),
         Script({I(0, 100, 0)}),
         Run(1, See().Pos(346.999817f, 450)),
         Run(1, See().Pos(347.199829f, 450)),
         Repeat(19, I(0, 100, 50)),
         Run(284, See().Pos(349.799988f, 450).In(STATE_STAY)),
         Script({I(0, 100, 19), F(0.5f, 1, 0.5f), I(-15, 15, 0), I(-15, 15, 0), I(0, 10, 3)}),
         Run(1, See().Pos(349.799988f, 450)),
         Run(1, See().Pos(349.37433f, 449.73767f)),
     }},

    // Bad on its spot: the tantrum starts on a 20 % draw and sways (sin a, cos 2a) x 0.5
    // with a = 0.05 a frame, to the right for a draw of 49 or less.
    {"FigureOfEightTurnsRightForALowDraw",
     CGaki::OKAME,
     true,
     {
         RestoreDraws(50, 0, F(0.5f, 1, 1), 0, 0),
         Restore(CGaki::kBadWaitMarker),
         Script({I(0, 100, 50), I(0, 100, 19), I(0, 100, 49)}),
         Run(1, See().Pos(310, 510).In(STATE_BAD).Shows(kBad)),
         Frames({See().Pos(310, 510.5f).Rot(0),
                 See().Pos(310.024994f, 510.997498f).Rot(0.11980011f),
                 See().Pos(310.074921f, 511.487518f).Mirrored(true),
                 See().Pos(310.149628f, 511.965179f).Rot(0.35462427f).Scale(0.7777687f)}),
     }},

    {"FigureOfEightTurnsLeftForAHighDraw",
     CGaki::OKAME,
     true,
     {
         RestoreDraws(50, 0, F(0.5f, 1, 1), 0, 0),
         Restore(CGaki::kBadWaitMarker),
         Script({I(0, 100, 50), I(0, 100, 19), I(0, 100, 50)}),
         Run(1, See().In(STATE_BAD)),
         Frames({See().Pos(310, 510.5f), See().Pos(309.975006f, 510.997498f).Mirrored(false),
                 See().Pos(309.925079f, 511.487518f)}),
     }},

    // Tapped running right: one hop back at (-1, 6) with gravity 0.4, landing on the
    // 30th frame at the height it was tapped; then 5 a frame, 5 % faster, sinking by
    // 0.2 more every frame, wobbling by sin(frames) x 2.5.
    {"HopsBackOnceThenRunsOffSinking",
     CGaki::OKAME,
     true,
     {
         RestoreDraws(50, 0, F(0.5f, 1, 1), 0, 0),
         Restore(),
         LeaveDraws(true, -0.5f),
         CoinDraws(1),
         Tap(),
         Run(1, See().Pos(309, 515.6f).Mirrored(false).Z(17.6f)),
         Run(1, See().Pos(308, 520.8f).Z(17.572f)),
         Run(27, See().Pos(281, 509.999969f).Mirrored(false)),
         Run(1, See().Pos(281, 509.6f).Mirrored(false)),
         Run(1, See().Pos(286, 506.5f).Rot(0).Scale(0.78060013f).Mirrored(true)),
         Run(1, See().Pos(291.25f, 503.075012f).Rot(2.1036775f).Scale(0.785250f)),
         Run(1, See().Pos(296.762512f, 499.318756f).Rot(2.2732437f)),
         Run(35, See().Deleted(false)),
         Run(1, See().Pos(851.474487f, 52.762787f).Deleted(true).Z(19.765367f)),
     }},
};

INSTANTIATE_TEST_SUITE_P(Okame, KindMomentsTest, ::testing::ValuesIn(kOkame), ScenarioName);

}  // namespace
}  // namespace moments
