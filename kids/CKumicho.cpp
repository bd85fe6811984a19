/*
 * Drives a kid that needs no leap: the entry passes to the walk in one step, and from there the
 * state methods mostly push position directly while a sine sways the sprite by skew. MovePatern
 * runs the step of the current state, places the sprite and then sets its facing from the position
 * before the step. frameCount is shared by the pace changes, the rests, the shaking and the sway,
 * so resetting it for one shifts the others too.
 */
#include "kids/CKumicho.h"

#include "core/GameManager.h"

namespace {

constexpr float kShopRightX = 610.0f;
constexpr float kSwayDegrees = 1.5f;
constexpr float kStrollSwayRate = 0.1f;  // radians per frame
constexpr float kLeaveSwayRate = 0.4f;
constexpr int kPacePeriod = 35;  // frames
constexpr int kStopPeriod = 30;
constexpr float kArriveRadiusRate = 2.0f;  // times speed
constexpr int kRestFrames = 80;
constexpr int kBurstEnd = 19;  // frames of shaking in a tantrum cycle
constexpr int kShakeEvery = 3;
constexpr int kShakeReach = 4;  // units either way
constexpr int kTantrumCycle = 60;
constexpr float kBounceRockRate = 0.1f;
constexpr float kBounceRockDegrees = 10.0f;

}  // namespace

CKumicho::CKumicho(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop)
    : CGaki(gakiManager, shop, gameMain, 0.0f, inShop) {
  WalkIn(KUMICHO, kShopRightX);
}

CKumicho::CKumicho(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
                   bool inShop)
    : CGaki(gakiManager, shop, gameMain, waitTime, inShop) {
  Init(KUMICHO);
  SetupRestoring(0.1f, 1.5f);
  DepthZ();
  DepthScale();
  velocity = engine::point();
  gravity = 0.0f;
  jumpOrigin = position;  // a kid restored as bad has its tantrum here
}

void CKumicho::MovePatern(float dt) {
  const engine::point previous = sprite->getPosition();
  StepState();
  MoveAndPlace();
  // STATE_STAY faces by its own step; the tantrum keeps its mirroring.
  if (state != STATE_STAY && state != STATE_BAD) TextureDirec(previous);
  if (FinishFrame(dt)) jumpOrigin = position;  // its tantrum takes place where it turned bad
}

void CKumicho::Sway(float rate) {
  rotation = FrameSine(rate, kSwayDegrees);
  sprite->setRotationSkewY(rotation);
}

void CKumicho::Enter() {
  DrawTargetX();
  state = STATE_WALK;
  MovingZ();
}

void CKumicho::Walk() {
  Sway(kStrollSwayRate);
  if (frameCount % kPacePeriod == 0) speed = Game()->GetRandom(1.0f, 3.0f);
  StepTowardX(targetX, speed);
  // A step of one speed can't jump over a radius of two: speeds of 1 to 3 give 2 to 6 units.
  if (NearWalkTarget(kArriveRadiusRate * speed)) {
    state = STATE_STAY;
    speed = Game()->GetRandom(0.5f, 1.0f);
    DrawSpotIndex();
    DrawSpotOffset();
  }
  ++frameCount;
  MovingZ();
}

void CKumicho::Stay() {
  DepthScale();
  if (toSpot) {
    Sway(kStrollSwayRate);
    // Tried at counts 30, 60, 90 and so on. The count isn't cleared here, so past 80 the rest may
    // end on the very next frame.
    if (frameCount % kStopPeriod == 0 && Chance20()) toSpot = false;  // stops short
    if (StepOntoSpot(kArriveRadiusRate * speed)) {
      DrawSpotIndex();
      frameCount = 0;
      toSpot = false;
    }
    FaceByMove(frameStartX);
  } else if (frameCount > kRestFrames && Chance20()) {
    speed = Game()->GetRandom(0.1f, 1.0f);
    DrawSpotOffset();
    toSpot = true;
  }
  ++frameCount;
  if (BeginTantrum()) velocity.y = 0.0f;
  DepthZ();
}

void CKumicho::Bad() {
  DepthScale();
  if (frameCount <= kBurstEnd) {
    if (frameCount % kShakeEvery == 0) ShakeAtOrigin(kShakeReach);
  } else if (frameCount > kTantrumCycle) {
    // The increment below starts the next cycle at 1: it shakes at 3, 6, 9, 12, 15 and 18, then
    // holds still up to 61.
    frameCount = 0;
  }
  DepthZ();
  ++frameCount;
}

void CKumicho::GoOut() {
  if (LeaveHopping()) {
    sprite->setRotation(FrameSine(kBounceRockRate, kBounceRockDegrees));
    LeaveBounce();
    velocity.y -= gravity;
  } else {
    gravity = 0.0f;
    // The bounces rock through setRotation but Sway only sets the skew, so the last rocking angle
    // is cleared here.
    sprite->setRotation(0.0f);
    Sway(kLeaveSwayRate);
    DepthZ();
    DepthScale();
    position += leaveDir * speed;
  }
  CheckLeaveBounds();
  ++frameCount;
}
