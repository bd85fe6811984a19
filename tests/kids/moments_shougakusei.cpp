// SHOUGAKUSEI's key moments: the two flat bounces while it tips over, the slide and the
// lying with its rocking windows, its settling draws and getting up past frame 500, the
// amble, the short rest, the 200-frame rest and the curving wander, the shake of its
// tantrum and the four shrinking hops back before the trot.
#include "kid_moments.h"

namespace moments {
namespace {

constexpr const char* kBad = kKindFrames[CGaki::SHOUGAKUSEI].bad;
const Draw kLieJitter = F(-1.0f, 1.5f, 0);
const Draw kJitter = F(-1.5f, 1.5f, 0);

// Still frames of a rest, each with its jitter, and a facing draw on every 50th count:
// `lead` frames up to the first, 49 between two, `tail` after the last.
Step Resting(int lead, std::initializer_list<int> facings, int tail) {
  Step s = Repeat(lead, kJitter);
  size_t left = facings.size();
  for (int facing : facings) {
    s.draws.push_back(kJitter);
    s.draws.push_back(I(0, 49, facing));
    const Step gap = Repeat(--left > 0 ? 49 : tail, kJitter);
    s.draws.insert(s.draws.end(), gap.draws.begin(), gap.draws.end());
  }
  return s;
}

const Scenario kShougakusei[] = {
    // From the left at y 340, take-off (5, 5), gravity 0.35. It tips 2 a frame (shown a
    // frame late), held at 90, rights itself by 10 at the first landing; the landings keep
    // (0.7, 0.8) of the take-off, then it slides 0.95 a frame below 0.1 with gravity still
    // on. Lying, counted frames 151-199 and 251-299 rock by sin(f x 0.5) x 1.5; 351-499
    // settle by draws every 30 while above 5 (50 sinks 0.5 but not past 90, 49 straightens
    // 1); from 501 it straightens 1 a frame and, upright, ambles to 400 at 0.9 and stops
    // within 40 x its speed; the rest keeps the lying count, so the 20 % draw comes at once.
    {"TipsOverLiesSettlesAndGetsUp",
     CGaki::SHOUGAKUSEI,
     true,
     {
         Script({I(0, 10, 0), I(0, 100, 50), I(5, 6, 5), I(5, 6, 5), F(0.3f, 0.4f, 0.35f),
                 I(0, 100, 30)}),
         Enter(),
         Run(1, See().Pos(-45, 344.649994f).Rot(0).Z(20).Mirrored(true).In(STATE_ENTER)),
         Run(1, See().Rot(2)),
         Run(28, See().Pos(100, 327.25f).Rot(58)),
         Run(1, See().Pos(103.5f, 333.649994f).Rot(60)),
         Run(1, See().Rot(52)),
         Run(19, See().Rot(90)),
         Run(1, See().Pos(177, 329.449982f).Rot(90)),
         Run(1, See().Pos(179.449997f, 332.850006f)),
         Run(17, See().Pos(221.099945f, 327.75f)),
         Run(1, See().Pos(223.427444f, 326.549988f)),
         Run(61, See().Pos(265.714478f, 305.199982f)),
         Script({F(-1.0f, 1.5f, 0.5f)}),
         Run(1, See().Pos(265.811249f, 305.699982f).Mirrored(true)),
         Repeat(151, kLieJitter),
         Run(151, See().Rot(90).Y(305.199982f)),
         Repeat(1, kLieJitter),
         Run(1, See().Rot(90.1524048f)),
         Repeat(48, kLieJitter),
         Run(48, See().Rot(90.8451996f)),
         Repeat(51, kLieJitter),
         Run(51, See().Rot(90.8451996f)),
         Repeat(1, kLieJitter),
         Run(1, See().Rot(90.6007385f)),
         Repeat(48, kLieJitter),
         Run(48, See().Rot(92.1032333f)),
         Repeat(51, kLieJitter),
         Run(51, See().Rot(92.1032333f)),
         Repeat(1, kLieJitter),
         Run(1, See().Rot(91.1032333f)),
         Repeat(7, kLieJitter),
         Run(7, See().Rot(84.1032333f)),
         Script({I(0, 100, 50), kLieJitter}),
         Run(1, See().Rot(83.1032333f)),
         Repeat(1, kLieJitter),
         Run(1, See().Rot(83.6032333f)),
         Repeat(28, kLieJitter),
         Run(28, See().Rot(90.1032333f)),
         Script({I(0, 100, 49), kLieJitter}),
         Run(1, See().Rot(90.1032333f)),
         Repeat(1, kLieJitter),
         Run(1, See().Rot(89.1032333f)),
         Repeat(28, kLieJitter),
         Script({I(0, 100, 49), kLieJitter}),
         Repeat(29, kLieJitter),
         Script({I(0, 100, 49), kLieJitter}),
         Repeat(48, kLieJitter),
         Run(107, See().Rot(4.10323334f)),
         Repeat(3, kLieJitter),
         Run(3, See().Rot(4.10323334f).In(STATE_ENTER)),
         Repeat(1, kLieJitter),
         Run(1, See().Rot(3.10323334f)),
         Repeat(2, kLieJitter),
         Run(2, See().Rot(1.10323334f).In(STATE_ENTER)),
         Script({F(250, 450, 400), F(0.8f, 1, 0.9f), kLieJitter}),
         Run(1, See().Pos(267.649841f, 330).Rot(0).In(STATE_WALK)),
         Script({kJitter}),
         Run(1, See().Pos(268.549835f, 330).Z(20).Mirrored(true)),
         Repeat(106, kJitter),
         Run(106, See().Pos(363.949188f, 330).In(STATE_WALK)),
         Script(
             {kJitter, F(0.5f, 1, 0.5f), I(-15, 15, 0), I(-15, 15, 0), I(0, 100, 30), I(0, 10, 5)}),
         Run(1, See().Pos(364.849182f, 330).In(STATE_STAY)),
         Script({kJitter, I(0, 100, 20)}),
         Run(1, See().Pos(364.849182f, 330).Scale(1.05000007f).Z(18.5f).Mirrored(true)),
     }},

    // From the right it tips the other way; sliding left, it passes the signed stop test at
    // its third landing and starts lying at once, still sliding. Its rocking rights it by
    // the same 2.1032333 as on the other side; the settling straightens it toward 0 by the
    // draw of 30, sinks it by 50 to -90.3967667 and holds it there, then straightens it by
    // 49 from frame 450. Still above 5 degrees, it settles on frame 499 and not on 500, and
    // gets up from 501.
    {"TipsTheOtherWayAndLiesAtOnceSlidingLeft",
     CGaki::SHOUGAKUSEI,
     true,
     {
         Script({I(0, 10, 0), I(0, 100, 49), I(5, 6, 5), I(5, 6, 5), F(0.3f, 0.4f, 0.35f),
                 I(0, 100, 30)}),
         Enter(),
         Run(1, See().Pos(615, 344.649994f).Rot(0).Mirrored(false)),
         Run(29, See().Pos(470, 327.25f).Rot(-58)),
         Run(1, See().Pos(466.5f, 333.649994f).Rot(-60)),
         Run(1, See().Rot(-52)),
         Run(38, See().Pos(348.89978f, 327.75f).Rot(-90)),
         Script({kLieJitter}),
         Run(1, See().Pos(346.572266f, 326.899994f)),
         Repeat(2, kLieJitter),
         Run(2, See().Pos(342.26059f, 326.899994f).Mirrored(false).In(STATE_ENTER)),
         Repeat(148, kLieJitter),
         Run(148, See().Rot(-90)),
         Repeat(150, kLieJitter),
         Run(150, See().Rot(-87.8967667f)),
         Repeat(51, kLieJitter),
         Run(51, See().Rot(-87.8967667f)),
         Repeat(1, kLieJitter),
         Run(1, See().Rot(-86.8967667f)),
         Repeat(7, kLieJitter),
         Script({I(0, 100, 50), kLieJitter}),
         Repeat(29, kLieJitter),
         Script({I(0, 100, 50), kLieJitter}),
         Repeat(29, kLieJitter),
         Script({I(0, 100, 50), kLieJitter}),
         Repeat(29, kLieJitter),
         Script({I(0, 100, 49), kLieJitter}),
         Repeat(29, kLieJitter),
         Script({I(0, 100, 49), kLieJitter}),
         Repeat(18, kLieJitter),
         Run(146, See().Rot(-42.3967667f)),
         Repeat(4, kLieJitter),
         Frames({See().Rot(-41.3967667f), See().Rot(-40.3967667f), See().Rot(-40.3967667f),
                 See().Rot(-39.3967667f).In(STATE_ENTER)}),
     }},

    // Restored unmirrored on its spot it rests, facing by draws every 50 still frames;
    // past count 200 a 20 % draw sets it wandering at 0.5 along the curve of its draw of
    // 30, swaying by sin(f x 0.08) x 1.2. On its third frame it is within 0.5 x 40 of its
    // spot, (325, 525), and rests again from a count of 0: facing draws on counts 50 to 200,
    // the draw to wander on the 201st frame.
    {"RestsPast200AndWandersOnACurve",
     CGaki::SHOUGAKUSEI,
     true,
     {
         RestoreDraws(50, 0, F(2, 4, 3), 0, 0),
         Restore(),
         Script({kJitter}),
         Run(1, See().Pos(310, 510).Scale(0.78f).Z(17.6f).Mirrored(false).In(STATE_STAY)),
         Repeat(48, kJitter),
         Run(48, See().Mirrored(false)),
         Script({kJitter, I(0, 49, 40)}),
         Run(1, See().Mirrored(true)),
         Resting(49, {40, 40, 40}, 1),
         Run(151, See().Pos(310, 510).Mirrored(true).In(STATE_STAY)),
         Script({kJitter, I(0, 100, 20)}),
         Run(1, See().Pos(310, 510)),
         Script({kJitter, I(0, 100, 19), F(0.5f, 1, 0.5f), I(-15, 15, 15), I(-15, 15, 15),
                 I(0, 10, 0), I(0, 100, 30)}),
         Run(1, See().Pos(310, 510)),
         Script({kJitter}),
         Run(1, See().Pos(310.130096f, 510.482788f).Rot(0.0958976299f)),
         Script({kJitter}),
         Run(1, See().Pos(310.27774f, 510.96051f).Rot(0.287079483f).Scale(0.779275894f)),
         Script({kJitter}),
         Run(1, See()
                    .Pos(310.442749f, 511.432495f)
                    .Rot(0)
                    .Scale(0.778559268f)
                    .Mirrored(true)
                    .In(STATE_STAY)),
         Resting(48, {10, 40, 10, 40}, 1),
         Run(200, See().Pos(310.442749f, 511.432495f).Scale(0.777851284f).Mirrored(true)),
         Script({kJitter, I(0, 100, 20)}),
         Run(1, See().Pos(310.442749f, 511.432495f).Rot(0).In(STATE_STAY)),
     }},

    // Bad, it shakes by -4 to 4 about where it stood every third counted frame.
    {"ShakesWhereItStands",
     CGaki::SHOUGAKUSEI,
     true,
     {
         RestoreDraws(50, 0, F(2, 4, 3), 0, 0),
         Restore(CGaki::kBadWaitMarker),
         Script({F(-1.5f, 1.5f, 1), I(0, 100, 19)}),
         Run(1, See().Pos(310, 511).In(STATE_BAD).Shows(kBad)),
         Run(2, See().Pos(310, 511).Scale(0.7785f).Z(17.5949993f)),
         Script({I(-4, 4, 4)}),
         Run(1, See().Pos(314, 511)),
         Run(2, See().Pos(314, 511)),
         Script({I(-4, 4, -4)}),
         Run(1, See().Pos(306, 511).Mirrored(false)),
     }},

    // Tapped running right: hops back at (-1, 6) with gravity 0.4, rocking by
    // sin(f x 0.1) x 10; each landing keeps (0.8, 0.6); after the fourth it trots at
    // 6 x 0.5 with gravity 0.02, jittering, and passes x 840 on frame 290.
    {"HopsBackFourTimesThenTrotsOff",
     CGaki::SHOUGAKUSEI,
     true,
     {
         RestoreDraws(50, 0, F(2, 4, 3), 0, 0),
         Restore(),
         LeaveDraws(true, -0.5f),
         Script({F(0.5f, 0.8f, 0.5f)}),
         CoinDraws(2),
         Tap(),
         Run(1, See().Pos(309, 515.599976f).Rot(0).Z(17.6f).Mirrored(false)),
         Run(1, See().Pos(308, 520.799988f).Rot(0.998334229f)),
         Run(27, See().Pos(281, 509.999969f)),
         Run(1, See().Pos(280.200012f, 513.200012f)),
         Run(17, See().Pos(266.60022f, 506.399994f)),
         Run(1, See().Pos(265.960205f, 511.76001f)),
         Run(9, See().Pos(260.200073f, 509.600006f)),
         Run(1, See().Pos(259.68808f, 510.895996f)),
         Run(5, See().Pos(257.128113f, 509.376007f)),
         Run(1, See().Pos(256.718506f, 510.377594f).Rot(0.168140903f).Mirrored(false)),
         Script({F(-1.5f, 1.5f, 0.5f)}),
         Run(1, See()
                    .Pos(259.308899f, 510.985199f)
                    .Rot(1.30212688f)
                    .Scale(0.779433668f)
                    .Mirrored(true)),
         Repeat(224, F(-1.5f, 1.5f, 0.5f)),
         Run(224, See().Pos(839.556946f, 143.087891f).Deleted(false)),
         Script({F(-1.5f, 1.5f, 0.5f)}),
         Run(1, See().Pos(842.147339f, 139.195496f).Deleted(true)),
     }},
};

INSTANTIATE_TEST_SUITE_P(Shougakusei, KindMomentsTest, ::testing::ValuesIn(kShougakusei),
                         ScenarioName);

}  // namespace
}  // namespace moments
