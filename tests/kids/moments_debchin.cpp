// DEBCHIN's key moments: the hop in whose fall speeds up, the sit of more than 60 landed
// frames, the looping paths with their arrival radius and skew, the rest limit, the
// tremble at its spot and the slow bobbing float away.
#include "kid_moments.h"

namespace moments {
namespace {

constexpr const char* kBad = kKindFrames[CGaki::DEBCHIN].bad;

const Scenario kDebchin[] = {
    // From the left: y 350, take-off (3.5, 3.5), gravity 0.05; once falling, gravity grows
    // by 0.5 and the sideways speed keeps 0.99 each frame. On the line it lands every
    // second frame and walks on its 62nd landing.
    {"HopsInSitsAndWalks",
     CGaki::DEBCHIN,
     true,
     {
         Script({I(0, 10, 0), I(0, 100, 50), I(5, 80, 20), F(3, 4, 3.5f), F(3, 4, 3.5f),
                 F(0.05f, 0.1f, 0.05f)}),
         Enter(),
         Run(1, See().Pos(-46.5f, 353.45f).Z(20).Mirrored(true)),
         Run(69, See().Pos(195, 470.75f)),
         Run(1, See().Pos(198.5f, 470.7f)),
         Run(1, See().Pos(201.965f, 470.1f)),
         Run(10, See().Pos(234.76529f, 323.85f)),
         Run(1, See().Pos(234.76529f, 330).In(STATE_ENTER)),
         Run(1, See().Pos(234.76529f, 329.5f)),
         Run(120, See().Pos(234.76529f, 329.5f).In(STATE_ENTER)),
         Script({F(250, 450, 298.9f), F(0.8f, 3, 2)}),
         Run(1, See().Pos(234.76529f, 330).In(STATE_WALK)),
         Run(1, See().Pos(236.76529f, 330).Skew(0.14975013f).Z(20).Mirrored(true)),
         Run(1, See().Pos(238.76529f, 330).Skew(0.298004f)),
         // 4.13 from the target it walks on; within twice its speed it heads for spot 8.
         Run(28, See().Pos(294.76529f, 330).In(STATE_WALK)),
         Script({F(0.5f, 1, 1), I(-15, 15, 0), I(-15, 15, 0), I(0, 100, 49), I(0, 10, 8)}),
         Run(1, See().Pos(296.76529f, 330).In(STATE_STAY)),
     }},

    // Restored resting on spot 0: after more than 150 frames a 20 % draw sends it on a loop
    // toward spot 3, aimed 50 off the straight line; in the shop it rests with no skew once
    // within 20 x its speed.
    {"RestsThenLoopsToItsNextSpotInTheShop",
     CGaki::DEBCHIN,
     true,
     {
         RestoreDraws(50, 0, F(0.5f, 1, 1), 0, 0),
         Restore(),
         Run(1, See().Pos(310, 510).Scale(0.78f).Z(17.6f)),
         Run(150, See().Pos(310, 510)),
         Script({I(0, 100, 19), F(0.5f, 1, 1), I(-15, 15, 0), I(-15, 15, 0), I(0, 10, 3),
                 I(0, 100, 49)}),
         Run(1, See().Pos(310, 510)),
         Run(1, See().Pos(309.30316f, 509.28278f).Skew(0.14975013f).Mirrored(false)),
         Run(1, See().Pos(308.6176f, 508.55475f).Skew(0.298004f)),
         Run(204, See().Pos(238.17061f, 361.64484f).Skew(0).In(STATE_STAY)),
         Run(1, See().Pos(238.17061f, 361.64484f).Skew(0)),
     }},

    {"LoopsTheOtherWayForAHighDraw",
     CGaki::DEBCHIN,
     true,
     {
         RestoreDraws(50, 0, F(0.5f, 1, 1), 0, 0),
         Restore(),
         Run(151, See().Pos(310, 510)),
         Script({I(0, 100, 19), F(0.5f, 1, 1), I(-15, 15, 0), I(-15, 15, 0), I(0, 10, 3),
                 I(0, 100, 50)}),
         Run(1, See().Pos(310, 510)),
         Run(1, See().Pos(309.72028f, 509.03992f)),
         Run(1, See().Pos(309.43454f, 508.0816f)),
     }},

    // On the street the skew comes before the arrival test: it rests with the skew of its
    // arrival frame.
    {"RestsOnTheStreetWithItsArrivalSkew",
     CGaki::DEBCHIN,
     false,
     {
         RestoreDraws(50, 0, F(0.5f, 1, 1), 0, 0),
         Restore(),
         Run(151, See().Pos(-530, 510)),
         Script({I(0, 100, 19), F(0.5f, 1, 1), I(-15, 15, 0), I(-15, 15, 0), I(0, 10, 3),
                 I(0, 100, 49)}),
         Run(1, See().Pos(-530, 510)),
         Run(1, See().Pos(-529.00464f, 510.0965f).Mirrored(true)),
         Run(166, See().Pos(-428.04202f, 489.86844f).Skew(-1.2557132f)),
         Run(1, See().Pos(-428.04202f, 489.86844f).Skew(-1.2557132f)),
     }},

    // A bad kid trembles on its street spot (with its offset) by -4 to 4 every third frame,
    // first on the third: the frame that starts the tantrum already counts one.
    {"TremblesOnItsStreetSpot",
     CGaki::DEBCHIN,
     false,
     {
         RestoreDraws(50, 0, F(0.5f, 1, 1), 5, -10),
         Restore(CGaki::kBadWaitMarker),
         Script({I(0, 100, 19)}),
         Run(1, See().Pos(-525, 500).In(STATE_BAD).Shows(kBad)),
         Run(2, See().Pos(-525, 500)),
         Script({I(-4, 4, 4)}),
         Run(1, See().Pos(-521, 500)),
         Run(2, See().Pos(-521, 500).Scale(0.7950001f).Z(17.65f)),
         Script({I(-4, 4, -4)}),
         Run(1, See().Pos(-529, 500)),
     }},

    // Tapped running right at 1.5: the speed stays, and the kid bobs by cos(frames x 0.1)
    // x 5 while sinking 0.2 a frame, twisting by sin(frames x 0.2) x 2.
    {"FloatsAwayBobbing",
     CGaki::DEBCHIN,
     true,
     {
         RestoreDraws(50, 0, F(0.5f, 1, 1), 0, 0),
         Restore(),
         LeaveDraws(true, -0.5f),
         Script({F(1, 2, 1.5f)}),
         CoinDraws(1),
         Tap(),
         Run(1, See().Pos(311.5f, 514.05f).Skew(0).Scale(0.78f).Mirrored(true)),
         Run(1, See().Pos(313, 518.075f).Skew(0.39733866f).Scale(0.77392507f).Z(17.57975f)),
         Run(1, See().Pos(314.5f, 522.0253f).Skew(0.77883667f)),
         Run(350, See().Pos(839.5f, 145.21135f).Deleted(false)),
         Run(1, See().Pos(841, 140.57738f).Deleted(true).Skew(1.9926367f)),
     }},
};

INSTANTIATE_TEST_SUITE_P(Debchin, KindMomentsTest, ::testing::ValuesIn(kDebchin), ScenarioName);

}  // namespace
}  // namespace moments
