// KUMICHO's key moments: the one entering frame and the stroll in at a pace drawn every
// 35 frames, swaying by its skew; the stroll to a spot with its stops short every 30; the
// rest past 80; the bursts of its tantrum where it turned bad; the six bounces on the spot
// and the steady walk off.
#include "kid_moments.h"

namespace moments {
namespace {

constexpr const char* kBad = kKindFrames[CGaki::KUMICHO].bad;

const Scenario kKumicho[] = {
    // From the right at 610 on the floor line: its first frame draws the target 450 and
    // stands, facing by its draw; the walk draws 2 at count 0 and 3 at 35, skewing by
    // sin(f x 0.1) x 1.5, and stops within twice its pace; strolling at 0.5 to spot 5 it
    // faces the way it goes; at count 90 a 20 % draw stops it short, and since the count
    // is past 80 the next 20 % draw sets it off again to the same entry with a new offset.
    {"StrollsInAndStopsShort",
     CGaki::KUMICHO,
     true,
     {
         Script({I(0, 10, 0), I(0, 100, 49)}),
         Enter(),
         Script({F(250, 450, 450), I(0, 49, 30)}),
         Run(1, See().Pos(610, 330).Z(20).Mirrored(true).In(STATE_WALK)),
         Script({F(1, 3, 2)}),
         Run(1, See().Pos(608, 330).Skew(0).Mirrored(false)),
         Run(1, See().Pos(606, 330).Skew(0.149750128f)),
         Run(33, See().Pos(540, 330).Skew(-0.383311808f)),
         Script({F(1, 3, 3)}),
         Run(1, See().Pos(537, 330).Skew(-0.526174843f).Z(20)),
         Run(27, See().Pos(456, 330).In(STATE_WALK)),
         Script({F(0.5f, 1, 0.5f), I(0, 10, 5), I(-15, 15, 0), I(-15, 15, 0)}),
         Run(1, See().Pos(453, 330).In(STATE_STAY)),
         Run(1, See()
                    .Pos(452.723328f, 330.416473f)
                    .Skew(0.17482394f)
                    .Scale(1.05000007f)
                    .Z(18.5f)
                    .Mirrored(false)),
         Run(25, See().Pos(445.806519f, 340.828308f)),
         Script({I(0, 100, 19)}),
         Run(1, See().Pos(445.529846f, 341.244781f).Skew(0.618177772f)),
         Script({I(0, 100, 19), F(0.1f, 1, 0.5f), I(-15, 15, 5), I(-15, 15, 5)}),
         Run(1, See().Pos(445.529846f, 341.244781f).Skew(0.618177772f)),
         Run(1, See().Pos(445.271942f, 341.673126f).Skew(0.334335148f)),
     }},

    // Turning bad marks the place of its tantrum: it rests past count 80, strolls on at 1,
    // turns bad on the way and, when the tantrum starts a few frames on, shakes by -4 to 4
    // about where it turned bad on every third of the first 20 counted frames; the count
    // restarts past 60 at 1, so later bursts shake six times.
    {"ShakesInBurstsWhereItTurnedBad",
     CGaki::KUMICHO,
     true,
     {
         Purchase(false),
         RestoreDraws(50, 0, F(0.1f, 1.5f, 0.5f), 0, 0),
         Restore(14398.5f),
         Script({I(0, 100, 50), I(0, 10, 5)}),
         Run(1, See().Pos(310, 510).Scale(0.78f).Z(17.6f).In(STATE_STAY)),
         Run(80, See().Pos(310, 510)),
         Script({I(0, 100, 20)}),
         Run(1, See().Pos(310, 510)),
         Script({I(0, 100, 19), F(0.1f, 1, 1), I(-15, 15, 0), I(-15, 15, 0)}),
         Run(1, See().Pos(310, 510)),
         Run(1, See().Pos(310.780884f, 509.375305f).Skew(1.35325766f).Mirrored(true)),
         Run(6, See().Pos(315.466125f, 505.627136f)),
         Script({I(0, 100, 50)}),
         Run(1, See().Bad(false)),
         Run(1, See().Pos(317.027863f, 504.377747f).Bad(true).Shows(kBad)),
         Repeat(3, I(0, 100, 20)),
         Run(3, See().Pos(319.370453f, 502.503662f)),
         Script({I(0, 100, 0)}),
         Run(1, See().Pos(320.151337f, 501.878967f).In(STATE_BAD)),
         Script({I(-4, 4, 4)}),
         Run(1, See().Pos(321.027863f, 504.377747f).Mirrored(true)),
         Run(2, See().Pos(321.027863f, 504.377747f)),
         Script({I(-4, 4, -4)}),
         Run(1, See().Pos(313.027863f, 504.377747f)),
         Repeat(5, I(-4, 4, 0)),
         Run(15, See().Pos(317.027863f, 504.377747f)),
         Run(45, See().Pos(317.027863f, 504.377747f)),
         Script({I(-4, 4, 1)}),
         Run(1, See().Pos(318.027863f, 504.377747f).Scale(0.788433433f).Z(17.6281109f)),
         Repeat(5, I(-4, 4, 0)),
         Run(15, See().Pos(317.027863f, 504.377747f)),
         Run(45, See().Pos(317.027863f, 504.377747f)),
         Script({I(-4, 4, 2)}),
         Run(1, See().Pos(319.027863f, 504.377747f).In(STATE_BAD)),
     }},

    // Tapped: six bounces on the spot from 13 with gravity 0.4, each keeping 0.6, rocking
    // by sin(f x 0.1) x 10 and facing by its draws while it stands still; after the sixth
    // landing it walks along (1, -0.5) at 5, skewing by sin(f x 0.4) x 1.5, with the
    // upward 0.6065 - 0.4 left over, and passes x 840 on frame 261.
    {"BouncesSixTimesThenWalksOff",
     CGaki::KUMICHO,
     true,
     {
         RestoreDraws(50, 0, F(0.1f, 1.5f, 0.5f), 0, 0),
         Restore(),
         LeaveDraws(true, -0.5f),
         Script({I(0, 100, 50)}),
         CoinDraws(5),
         Tap(),
         Run(1, See().Pos(310, 522.599976f).Rot(0).Skew(0).Mirrored(true)),
         Run(1, See().Pos(310, 534.799988f).Rot(0.998334229f)),
         Run(47, See().Pos(310, 657)),
         Script({I(0, 49, 10)}),
         Run(1, See().Pos(310, 650).Mirrored(false)),
         Run(14, See().Pos(310, 509.999969f)),
         Run(1, See().Pos(310, 517.400024f).Rot(1.16549301f)),
         Run(34, See().Pos(310, 531)),
         Script({I(0, 49, 40)}),
         Run(1, See().Pos(310, 524.400024f).Mirrored(true)),
         Run(49),
         Script({I(0, 49, 40)}),
         Run(1),
         Run(4, See().Pos(310, 510.206543f).Rot(3.96740413f)),
         Run(1, See()
                    .Pos(315, 507.913086f)
                    .Rot(0)
                    .Skew(-1.41465878f)
                    .Scale(0.779690206f)
                    .Z(17.5989666f)
                    .Mirrored(true)),
         Run(1, See().Pos(320, 505.619629f)),
         Run(104, See().Pos(840, 267.100098f).Deleted(false)),
         Run(1, See().Pos(845, 264.806641f).Deleted(true)),
     }},
};

INSTANTIATE_TEST_SUITE_P(Kumicho, KindMomentsTest, ::testing::ValuesIn(kKumicho), ScenarioName);

}  // namespace
}  // namespace moments
