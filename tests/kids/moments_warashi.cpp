// WARASHI's key moments: the drift in high, bobbing and rocking for 150 frames, the slow
// sinking to the floor line and the walk after frame 300; the float to a spot with its
// bob and facing, the rest that turns every 80 frames and ends past 150; the hover and
// fade cycle of its tantrum; the spinning rise away regaining its opacity.
#include "kid_moments.h"

namespace moments {
namespace {

constexpr const char* kBad = kKindFrames[CGaki::WARASHI].bad;

const Scenario kWarashi[] = {
    // From the left at (-50, 530): 1 a frame sideways, bobbing by 2 x sin(f x 0.1) and
    // rocking by sin(f x 0.1) x 10 until count 149, sinking with gravity 0.01; from 150
    // it slides 0.98 a frame; below the line it draws a speed and a hop chance every
    // frame, shown below it by its fall, and walks on once its count passes 300, at 3
    // toward 299.8: 6.12 away it walks on, 3.12 away it heads for a spot.
    {"DriftsInSinksAndWalksPast300",
     CGaki::WARASHI,
     true,
     {
         Script({I(0, 10, 0), I(0, 100, 50)}),
         Enter(),
         Run(1, See().Pos(-49, 529.98999f).Rot(0).Z(20).Mirrored(true).In(STATE_ENTER)),
         Run(1, See().Pos(-48, 530.169617f).Rot(0.998334229f)),
         Run(147, See().Pos(99, 451.318268f).Rot(7.88251925f)),
         Run(1, See().Pos(100, 451.264038f).Rot(7.22880936f)),
         Run(1, See().Pos(100.980003f, 449.754028f).Rot(7.22880936f)),
         Run(66, See().Pos(136.342651f, 327.984131f)),
         Script({F(2, 4, 3), I(0, 100, 50)}),
         Run(1, See().Pos(136.595795f, 327.829987f).Rot(0)),
         Repeat(83, {F(2, 4, 3), I(0, 100, 50)}),
         Run(83, See().Pos(146.68074f, 327.829987f).In(STATE_ENTER)),
         Script({F(2, 4, 3), I(0, 100, 50), F(250, 450, 299.8f)}),
         Run(1, See().Pos(146.68074f, 330).In(STATE_WALK)),
         Run(1, See().Pos(149.68074f, 330).Rot(0.998334229f).Mirrored(true).Z(20)),
         Run(48, See().Pos(293.680725f, 330).In(STATE_WALK)),
         Script({I(0, 10, 3), F(1, 2, 1.5f), I(-15, 15, 0), I(-15, 15, 0)}),
         Run(1, See().Pos(296.680725f, 330).In(STATE_STAY)),
     }},

    // Restored on its spot it counts as arrived; resting, it turns on its first frame and
    // 80 frames later, and past count 150 floats at 2 toward spot 3, facing the way it
    // goes, rocking, its bob kicked up by 1 every 30 frames and falling 0.05 a frame in
    // between; within ten times its speed it rests where it is and turns again.
    {"RestsTurningAndFloatsToItsSpot",
     CGaki::WARASHI,
     true,
     {
         RestoreDraws(50, 0, F(1, 2, 1.5f), 0, 0),
         Restore(),
         Script({I(0, 10, 3)}),
         Run(1, See().Pos(310, 510).Rot(0).Scale(0.78f).Z(17.6f).Mirrored(false)),
         Run(1, See().Mirrored(true)),
         Run(79, See().Mirrored(true)),
         Run(1, See().Mirrored(false)),
         Run(70, See().Pos(310, 510).In(STATE_STAY)),
         Script({F(2, 4, 2), I(-15, 15, 0), I(-15, 15, 0)}),
         Run(1, See().Pos(310, 510)),
         Run(1, See().Pos(308.918488f, 508.26767f).Rot(0.998334229f).Mirrored(false)),
         Run(28, See().Pos(277.181396f, 440.459473f)),
         Run(1, See().Pos(275.921112f, 439.906525f)),
         Run(30, See().Pos(240.885956f, 399.463654f)),
         Run(11, See().Pos(229.457977f, 388.387024f)),
         Script({I(0, 10, 5)}),
         Run(1, See().Pos(228.543137f, 386.608521f).Rot(7.93668032f).Scale(0.96241945f)),
         Run(1, See().Rot(6.93668032f).Mirrored(true)),
         Run(7, See().Pos(228.543137f, 386.608521f).Rot(0)),
     }},

    // Bad, it hovers over its next spot's height by sin(f x 0.05) x 16 and fades: 80
    // frames down to 175, 40 up to 215, 60 down to 155, then up to 255 and over again.
    {"HoversAndFadesInCycles",
     CGaki::WARASHI,
     true,
     {
         RestoreDraws(50, 0, F(1, 2, 1.5f), 0, 0),
         Restore(CGaki::kBadWaitMarker),
         Script({I(0, 10, 5), I(0, 100, 0)}),
         Run(1, See().Pos(310, 510).In(STATE_BAD).Shows(kBad).Opacity(255)),
         Run(1, See().Pos(310, 470).Opacity(254)),
         Run(1, See().Pos(310, 470.799652f).Opacity(253)),
         Run(78, See().Pos(310, 458.428986f).Opacity(175)),
         Run(1, See().Opacity(176)),
         Run(39, See().Opacity(215)),
         Run(1, See().Opacity(214)),
         Run(59, See().Opacity(155)),
         Run(1, See().Opacity(156)),
         Run(99, See().Opacity(255)),
         Run(1, See().Opacity(255)),
         Run(1, See().Opacity(254).Scale(0.78f).Z(17.6f)),
     }},

    // Tapped while faded: along (1, -0.5) at 5, swaying by 2 x sin(f x 0.1), rising 0.25
    // faster a frame, spinning 15 a frame held at 360, 1 more opacity a frame up to 255;
    // past y 1300 on frame 95.
    {"SpinsAndRisesAwayRegainingItsOpacity",
     CGaki::WARASHI,
     true,
     {
         RestoreDraws(50, 0, F(1, 2, 1.5f), 0, 0),
         Restore(CGaki::kBadWaitMarker),
         Script({I(0, 10, 5), I(0, 100, 0)}),
         Run(80, See().Pos(310, 458.995728f).Opacity(176)),
         LeaveDraws(true, -0.5f),
         CoinDraws(1),
         Tap(),
         Run(1, See().Pos(316.997894f, 456.545715f).Rot(15).Opacity(177).Mirrored(true)),
         Run(22, See().Rot(345)),
         Run(1, See().Rot(360)),
         Run(1, See().Rot(360)),
         Run(53, See().Opacity(254)),
         Run(1, See().Opacity(255)),
         Run(1, See().Opacity(255)),
         Run(14, See().Pos(780.65509f, 1321.44556f).Deleted(false)),
         Run(1, See().Deleted(true)),
     }},
};

INSTANTIATE_TEST_SUITE_P(Warashi, KindMomentsTest, ::testing::ValuesIn(kWarashi), ScenarioName);

}  // namespace
}  // namespace moments
