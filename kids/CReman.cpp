/*
 * Moves a kid through one long leap, a dash along the floor line and then trips between spots. The
 * leap and the hop at a spot work through velocity; the trips, the tantrum and the leaving change
 * position directly, so velocity is zeroed where they take over. In the stay atSpot switches
 * between travelling and AtSpot, which sets a new speed for the next trip, and that speed in turn
 * chooses the wobble.
 */
#include "kids/CReman.h"

#include <cmath>

#include "core/GameManager.h"

namespace {

constexpr float kShopRightX = 610.0f;
constexpr int kFlapStart1 = 21, kFlapEnd1 = 49;  // frames of the leap
constexpr int kFlapStart2 = 66, kFlapEnd2 = 79;
constexpr float kFlapRate = 1.5f;  // radians per frame
constexpr float kFlapDegrees = 4.0f;
constexpr float kFlapLean = 20.0f;  // degrees
constexpr float kLeapDrag = 0.99f;
constexpr float kArriveRadiusRate = 2.0f;  // times speed
constexpr float kDashWobbleLow = 8.0f;     // units per frame
constexpr float kDashWobbleHigh = 9.0f;
constexpr float kRockRate = 0.5f;  // radians per frame; degrees = its sine
constexpr float kHopUp = 12.0f;    // units per frame
constexpr float kHopGravity = 1.6f;
constexpr int kHopEnd = 15;  // frames
constexpr int kWaitFrames = 120;
constexpr float kSwayRate = 0.1f;   // radians per frame
constexpr float kSwayStep = 0.35f;  // units per frame
constexpr float kLeaveBrake = 0.98f;
constexpr float kLeaveMinSpeed = 3.0f;      // units per frame
constexpr float kLeaveWobbleSpeed = 10.0f;  // below it the kid wobbles

}  // namespace

CReman::CReman(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop)
    : CGaki(gakiManager, shop, gameMain, 0.0f, inShop) {
  Init(REMAN);
  CreateSprite();
  DrawEntrySide();
  const float y = floorFrontY + static_cast<float>(Game()->GetRandom(5, 30));
  PlaceEnteringSprite(engine::point(EntryStartX(kShopRightX), y));
  sprite->setFlippedX(!fromRight);
  BeginEntryLeap(4, 6, 5, 8);
  gravity = Game()->GetRandom(0.4f, 0.7f);
}

CReman::CReman(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
               bool inShop)
    : CGaki(gakiManager, shop, gameMain, waitTime, inShop) {
  Init(REMAN);
  SetupRestoring(5.0f, 20.0f);
}

void CReman::MovePatern(float dt) {
  StepState();
  MoveAndPlace();
  // The draw picks the sway of the tantrum and whether it hops at its next spot.
  if (FinishFrame(dt)) randomDraw = Game()->GetRandom(0, 100);
}

void CReman::Enter() {
  // The flaps overwrite velocity.y with a random lift on each frame of two bursts, which stretches
  // the leap. The landing test comes later and wins if both fall in one frame.
  if ((frameCount >= kFlapStart1 && frameCount <= kFlapEnd1) ||
      (frameCount >= kFlapStart2 && frameCount <= kFlapEnd2)) {
    const float flap = FrameSine(kFlapRate, kFlapDegrees);
    sprite->setRotation(fromRight ? flap + kFlapLean : flap - kFlapLean);
    velocity.y = Game()->GetRandom(0.1f, 8.0f);
  }
  // At 0.99 a frame the sideways speed halves in about 69 frames.
  velocity.x *= kLeapDrag;
  if (position.y < floorFrontY) {
    gravity = 0.0f;
    velocity = engine::point();
    position.y = floorFrontY;
    sprite->setRotation(0.0f);
    DrawTargetX();
    speed = Game()->GetRandom(5.0f, 20.0f);
    state = STATE_WALK;
    frameCount = 0;
  }
  velocity.y -= gravity;
  ++frameCount;
  MovingZ();
}

void CReman::Walk() {
  StepTowardX(targetX, speed);
  sprite->setRotation(FastWobble());
  if (NearWalkTarget(kArriveRadiusRate * speed)) {
    HeadForSpot(7.0f, 10.0f);
    frameCount = 0;
  }
  MovingZ();
  ++frameCount;
  FaceByMove(frameStartX);
}

void CReman::Stay() {
  if (atSpot) {
    AtSpot();
  } else {
    ++frameCount;
    DepthScale();
    StepToward(SpotPoint(), speed);
    // The 8 to 9 drawn in AtSpot gets the fast wobble and its slow 1 to 2 the gentle rocking; so
    // does a speed such as 7.5, outside the range.
    const bool dash = speed >= kDashWobbleLow && speed <= kDashWobbleHigh;
    sprite->setRotation(dash ? FastWobble() : FrameSine(kRockRate));
    if (DistanceTo(SpotPoint()) < kArriveRadiusRate * speed) {
      SettleAtSpot();
      atSpot = true;
    }
  }
  if (BeginTantrum()) velocity.y = 0.0f;
  DepthZ();
  FaceByMove(frameStartX);
}

// Hops once, waits and dashes on (randomDraw <= 49), or walks on slowly at once.
void CReman::AtSpot() {
  if (randomDraw <= 49) {
    // The hop has no floor test: speeds of 12, 10.4 and so on down to -12 over counts 0 to 15 add
    // up to 16 * 12 - 1.6 * 120 = 0, so it ends at its starting height. kHopUp, kHopGravity and
    // kHopEnd must change together.
    if (frameCount == 0) {
      velocity.y = kHopUp;
      gravity = kHopGravity;
    } else if (frameCount <= kHopEnd) {
      velocity.y -= gravity;
    } else {
      gravity = 0.0f;
      velocity.y = 0.0f;
      if (frameCount > kWaitFrames) {
        speed = Game()->GetRandom(8.0f, 9.0f);
        DrawSpotOffset();
        frameCount = 0;
        atSpot = false;
      }
    }
  } else {
    speed = Game()->GetRandom(1.0f, 2.0f);
    DrawSpotOffset();
    frameCount = 0;
    atSpot = false;
  }
  ++frameCount;
}

void CReman::Bad() {
  sprite->setRotation(FrameSine(kRockRate));
  velocity.y = 0.0f;
  const float angle = static_cast<float>(frameCount) * kSwayRate;
  // The steps add up to a swing about 7 units wide in 63 frames. From a count of 0 the sine stays
  // to the right of the start, while the cosine goes 3.5 to either side.
  position.x += (randomDraw <= 49 ? std::sin(angle) : std::cos(angle)) * kSwayStep;
  ++frameCount;
  DepthScale();
  DepthZ();
  FaceByMove(frameStartX);
}

void CReman::GoOut() {
  position += leaveDir * speed;
  // A speed of 20 falls below 10 after 35 frames and reaches the limit of 3 after 94.
  if (speed > kLeaveMinSpeed) speed *= kLeaveBrake;
  if (speed < kLeaveWobbleSpeed) {
    sprite->setRotation(FrameSine(kFlapRate, kFlapDegrees));
  }
  CheckLeaveBounds();
  // leaveDir alone should carry the kid, so a velocity left from an unfinished hop is dropped.
  velocity = engine::point();
  DepthScale();
  DepthZ();
  ++frameCount;
  FaceByMove(frameStartX);
}
