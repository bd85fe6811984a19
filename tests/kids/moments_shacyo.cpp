// SHACYO's key moments: the sideways leap, the straight bounces each 1.2 times higher while
// the skew twists by 25 a frame, the standing on the line until its count passes 120 with
// its small hops, the walk, the spot and its 100-frame rest, the rocking by its draw and the
// twisting leap before the run off growing 10 % a frame.
#include "kid_moments.h"

namespace moments {
namespace {

constexpr const char* kBad = kKindFrames[CGaki::SHACYO].bad;

const Scenario kShacyo[] = {
    // From the left at y 340, take-off (5, 5), gravity 0.385, twisting the positive way for a draw
    // of 49:
    // it lands on frame 28 and bounces straight up at 6, the twist starting after it and
    // jumping to 360 past 175; the landing at count 60 bounces again at 7.2, the one at
    // count 99 stands, shown below the line by its fall, and it walks on at count 121 to
    // 300 at 3, stopping within twice its speed.
    {"BouncesStraightUpTwistingThenStandsAndWalks",
     CGaki::SHACYO,
     true,
     {
         Script({I(0, 10, 0), I(0, 100, 50), I(5, 6, 5), I(5, 6, 5), F(0.3f, 0.4f, 0.385f),
                 I(0, 100, 49)}),
         Enter(),
         Run(1, See().Pos(-45, 344.61499f).Z(20).Mirrored(true).Skew(0).In(STATE_ENTER)),
         Run(26, See().Pos(85, 329.470001f)),
         Run(1, See().Pos(85, 336).Skew(0)),
         Frames({See().Pos(85, 341.61499f).Skew(0), See().Skew(25), See().Skew(50)}),
         Run(5, See().Pos(85, 370.140015f).Skew(175)),
         Run(1, See().Skew(360)),
         Run(23, See().Pos(85, 324.719971f).Skew(360)),
         Run(1, See().Pos(85, 337.200012f)),
         Run(38, See().Pos(85, 325.514984f).In(STATE_ENTER)),
         Script({F(2, 4, 3), I(0, 100, 50)}),
         Run(1, See().Pos(85, 322.184998f).Rot(0)),
         Repeat(21, {F(2, 4, 3), I(0, 100, 50)}),
         Run(21, See().Pos(85, 322.184998f).In(STATE_ENTER)),
         Script({F(2, 4, 3), I(0, 100, 50), F(250, 450, 300)}),
         Run(1, See().Pos(85, 330).In(STATE_WALK)),
         Run(1, See().Pos(88, 330).Skew(0.47942555f).Z(20).Mirrored(true)),
         Run(68, See().Pos(292, 330).Skew(0.0574874766f)),
         Script({I(0, 10, 5), F(2, 4, 3), I(-15, 15, 0), I(-15, 15, 0)}),
         Run(1, See().Pos(295, 330).In(STATE_STAY).Skew(-0.428182662f)),
         Run(1, See().Pos(296.263336f, 332.721039f).Skew(0.841470957f).Scale(1.05000007f).Z(18.5f)),
     }},

    // Gravity 0.38 brings the second landing at count 61: it stands; a draw of 5 gives no
    // hop, one of 4 the small hop at 3 with its own gravity. The twist runs the negative
    // way for 50.
    {"StandsFromCount61AndHopsOnADrawOf4",
     CGaki::SHACYO,
     true,
     {
         Script({I(0, 10, 0), I(0, 100, 50), I(5, 6, 5), I(5, 6, 5), F(0.3f, 0.4f, 0.38f),
                 I(0, 100, 50)}),
         Enter(),
         Run(29, See().Pos(90, 336)),
         Frames({See().Skew(0), See().Skew(-25)}),
         Run(6, See().Skew(-175)),
         Run(1, See().Skew(360)),
         Run(23, See().Pos(90, 327.359955f)),
         Script({F(2, 4, 3), I(0, 100, 5)}),
         Run(1, See().Pos(90, 323.459991f)),
         Script({F(2, 4, 3), I(0, 100, 4), F(0.3f, 0.4f, 0.3f)}),
         Run(1, See().Pos(90, 333)),
         Run(1, See().Pos(90, 335.700012f).In(STATE_ENTER)),
     }},

    // Restored on its spot it is placed there at once; a draw of 49 rests until the count
    // passes 100, then it walks at 3 to spot 5, wobbling sin(f x 0.5), is placed on it,
    // and a draw of 50 sets it off again at once, at 3.13 to spot 8 + (5, 5): 6.42 away,
    // not yet within twice its speed, it steps on, and 3.29 away it is placed on it.
    {"RestsAHundredFramesAndWalksOnToItsSpot",
     CGaki::SHACYO,
     true,
     {
         RestoreDraws(50, 0, F(2, 4, 3), 0, 0),
         Restore(),
         Script({I(0, 10, 5), I(0, 100, 49)}),
         Run(1, See().Pos(310, 510).Skew(0.47942555f).Scale(0.78f).Z(17.6f).In(STATE_STAY)),
         Run(101, See().Pos(310, 510).Mirrored(false)),
         Script({F(2, 4, 3), I(-15, 15, 0), I(-15, 15, 0)}),
         Run(1, See().Pos(310, 510)),
         Run(1, See().Pos(312.342621f, 508.125916f).Skew(0.841470957f).Mirrored(true)),
         Run(18, See().Pos(354.509521f, 474.392395f).Scale(0.830600321f)),
         Script({I(0, 10, 8), I(0, 100, 50)}),
         Run(1, See().Pos(360, 470).Z(17.778038f)),
         Script({F(2, 4, 3.13f), I(-15, 15, 5), I(-15, 15, 5)}),
         Run(1, See().Pos(360, 470)),
         Run(1, See().Pos(359.010193f, 467.030609f).Mirrored(false).Scale(0.840000033f)),
         Run(2, See().Pos(357.030609f, 461.091827f)),
         Script({I(0, 10, 2), I(0, 100, 50)}),
         Run(1, See().Pos(355, 455)),
     }},

    // Bad on its spot, a draw of 49 rocks it by 2 x sin(f x 0.2), keeping scale and z.
    {"RocksBySineWhereItStands",
     CGaki::SHACYO,
     true,
     {
         RestoreDraws(50, 0, F(2, 4, 3), 0, 0),
         Restore(CGaki::kBadWaitMarker),
         Script({I(0, 10, 5), I(0, 100, 49), I(0, 100, 19)}),
         Run(1, See().Pos(310, 510).In(STATE_BAD).Shows(kBad)),
         Frames({See().Rot(0), See().Rot(0.397338659f), See().Rot(0.778836668f)}),
         Run(5, See().Pos(310, 510).Rot(1.97089946f).Scale(0.78f).Z(17.6f)),
     }},

    // Turning bad outside a purchase period draws again: 50 rocks by 2 x cos(f x 0.2)
    // and sets it off from its spot at once before the tantrum starts.
    {"TurningBadDrawsItsCosineRocking",
     CGaki::SHACYO,
     true,
     {
         Purchase(false),
         RestoreDraws(50, 0, F(2, 4, 3), 0, 0),
         Restore(21601),
         Script({I(0, 10, 5), I(0, 100, 49), I(0, 100, 50)}),
         Run(1, See().Pos(310, 510).Bad(true).Shows(kBad)),
         Script({F(2, 4, 3), I(-15, 15, 0), I(-15, 15, 0), I(0, 100, 0)}),
         Run(1, See().Pos(310, 510).In(STATE_BAD)),
         Frames({See().Rot(2), See().Rot(1.96013319f)}),
     }},

    // Tapped, a draw of 49: straight up at 13 with gravity 0.4, the skew twisting 25 a frame
    // to 360; back below its take-off height on frame 64 it is set on it and runs along
    // (1, -0.5) from 5, 10 % faster a frame, past x 840 on frame 90.
    {"LeapsTwistingThenRunsOffFasterAndFaster",
     CGaki::SHACYO,
     true,
     {
         RestoreDraws(50, 0, F(2, 4, 3), 0, 0),
         Restore(),
         LeaveDraws(true, -0.5f),
         Script({I(0, 100, 49)}),
         CoinDraws(2),
         Tap(),
         Frames({See().Pos(310, 522.599976f).Skew(0), See().Pos(310, 534.799988f).Skew(25)}),
         Run(13, See().Pos(310, 657).Skew(350)),
         Run(1, See().Skew(360)),
         Run(48, See().Pos(310, 509.999969f).Skew(360).Mirrored(false)),
         Run(1, See().Pos(315, 507.5f).Scale(0.78f).Z(17.6f).Mirrored(true)),
         Run(1, See().Pos(320.5f, 504.75f)),
         Run(23, See().Pos(801.735291f, 264.132355f).Deleted(false)),
         Run(1, See().Pos(855.908813f, 237.045578f).Deleted(true)),
     }},

    // A draw above 49 twists the negative way, held at -360.
    {"TwistsTheOtherWayForAHighDraw",
     CGaki::SHACYO,
     true,
     {
         RestoreDraws(50, 0, F(2, 4, 3), 0, 0),
         Restore(),
         LeaveDraws(true, -0.5f),
         Script({I(0, 100, 50)}),
         CoinDraws(2),
         Tap(),
         Run(2, See().Skew(-25)),
         Run(13, See().Skew(-350)),
         Frames({See().Skew(-360), See().Skew(-360)}),
     }},
};

INSTANTIATE_TEST_SUITE_P(Shacyo, KindMomentsTest, ::testing::ValuesIn(kShacyo), ScenarioName);

}  // namespace
}  // namespace moments
