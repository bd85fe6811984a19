/*
 * Walks a kid in with pauses, moves it between spots, shakes it in a tantrum and bounces it away.
 * MovePatern runs a state step, then the placing, then the end of the frame, and the timing here
 * counts calls through frameCount rather than dt. The handlers share speed, frameCount and
 * velocity, so one that changes state also prepares what the next one reads.
 */
#include "kids/CShusai.h"

#include "core/GameManager.h"

namespace {

constexpr float kShopRightX = 620.0f;
constexpr int kPacePeriod = 35;            // frames
constexpr int kWalkChance = 29;            // GetRandom(0, 100) <= 29 walks for a period
constexpr float kArriveRadiusRate = 2.0f;  // times speed
constexpr int kStopPeriod = 30;            // frames
constexpr int kIdleFrames = 80;
constexpr float kSwayRate = 0.1f;  // radians per frame
constexpr float kSwayDegrees = 1.5f;
constexpr int kTremblePeriod = 100;  // frames
constexpr int kTrembleEnd = 9;
constexpr int kTrembleEvery = 3;
constexpr int kTrembleReach = 3;  // units either way
constexpr float kRunGravity = 0.2f;
constexpr float kLeaveGrowth = 1.05f;

}  // namespace

CShusai::CShusai(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop)
    : CGaki(gakiManager, shop, gameMain, 0.0f, inShop) {
  WalkIn(SHUSAI, kShopRightX);
}

CShusai::CShusai(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
                 bool inShop)
    : CGaki(gakiManager, shop, gameMain, waitTime, inShop) {
  Init(SHUSAI);
  SetupRestoring(0.1f, 1.5f);
}

void CShusai::MovePatern(float dt) {
  StepState();
  MoveAndPlace();
  FinishFrame(dt);
}

void CShusai::Sway() {
  sprite->setRotation(FrameSine(kSwayRate, kSwayDegrees));
}

void CShusai::Enter() {
  DrawTargetX();
  speed = Game()->GetRandom(1.0f, 3.0f);
  state = STATE_WALK;
  MovingZ();
}

void CShusai::Walk() {
  // Redrawn at frames 0, 35, 70 and so on: a draw of 29 walks until the next redraw, a draw of 30
  // stands still.
  if (frameCount % kPacePeriod == 0) {
    speed = Game()->GetRandom(1.0f, 3.0f);
    randomDraw = Game()->GetRandom(0, 100);
  }
  if (randomDraw <= kWalkChance) {
    sprite->setFlippedX(!fromRight);
    StepTowardX(targetX, speed);
    Sway();
  } else {
    sprite->setFlippedX(fromRight);  // looks back while it pauses
  }
  // The radius grows with the speed, 6 units at speed 3, so a step of 3 can't leap over the
  // target.
  if (NearWalkTarget(kArriveRadiusRate * speed)) {
    state = STATE_STAY;
    speed = Game()->GetRandom(0.1f, 1.5f);
    DrawSpotIndex();
    DrawSpotOffset();
  }
  ++frameCount;
  MovingZ();
}

void CShusai::Stay() {
  DepthScale();
  if (toSpot) {
    // Giving up here keeps frameCount, so after a stop at frame 90 the idling may end on the next
    // call; reaching the spot zeroes it and idles for at least 80 calls.
    if (frameCount % kStopPeriod == 0 && Chance20()) toSpot = false;
    StepToward(SpotPoint(), speed);
    Sway();
    if (DistanceTo(SpotPoint()) < kArriveRadiusRate * speed) {
      DrawSpotIndex();
      frameCount = 0;
      toSpot = false;
    }
  } else if (frameCount > kIdleFrames && Chance20()) {
    speed = Game()->GetRandom(0.1f, 1.5f);
    DrawSpotOffset();
    toSpot = true;
  }
  ++frameCount;
  if (BeginTantrum()) {
    jumpOrigin = SpotPoint();
    velocity.y = 0.0f;
  }
  DepthZ();
  FaceByMove(frameStartX);
}

void CShusai::Bad() {
  DepthScale();
  // Both tests use the running count: frames 0, 3, 6 and 9 shake, then 102, 105 and 108, as 100
  // isn't a multiple of 3.
  if (frameCount % kTremblePeriod <= kTrembleEnd && frameCount % kTrembleEvery == 0) {
    ShakeAtOrigin(kTrembleReach);
  }
  DepthZ();
  ++frameCount;
}

void CShusai::GoOut() {
  if (LeaveHopping()) {
    LeaveBounce();
  } else {
    DepthScale();
    position += leaveDir * speed;
    speed *= kLeaveGrowth;
    gravity = kRunGravity;
    FaceByMove(frameStartX);
  }
  velocity.y -= gravity;
  DepthZ();
  sprite->setRotation(FastWobble());
  CheckLeaveBounds();
  ++frameCount;
}
