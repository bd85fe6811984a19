/*
 * Dashes a kid in, then repeats a cycle in Stay: back away from the table entry, pause, charge at
 * the spot, brake, idle. frameCount times the cycle and toSpot picks between Charge and idling, so
 * the two are reset together when a phase ends. The speed is scaled in place from call to call,
 * which is why Walk and Stay redraw it before a new phase.
 */
#include "kids/CTaisho.h"

#include <cmath>

#include "core/GameManager.h"

namespace {

constexpr float kShopRightX = 610.0f;
constexpr float kDashGrowth = 1.05f;
constexpr float kArriveRadiusRate = 2.0f;  // times speed
constexpr int kBackUpEnd = 14;             // frames of the sequence
constexpr int kBackUpGrowEnd = 9;
constexpr int kChargeStart = 31;
constexpr float kBackUpGrowth = 1.06f;
constexpr float kBrake = 0.9f;
constexpr float kChargeGrowth = 1.2f;
constexpr float kBrakeRadiusRate = 10.0f;  // times speed
constexpr float kStopSpeed = 0.1f;         // units per frame
constexpr int kIdleFrames = 80;
constexpr int kJitterDegrees = 3;  // either way
constexpr float kTantrumGravity = 0.1f;
constexpr int kShakeEnd = 9;  // frames
constexpr int kHopFrame = 10;
constexpr float kHopUp = 1.0f;      // units per frame
constexpr int kShakeReach = 5;      // units either way
constexpr int kTantrumCycle = 100;  // frames
constexpr int kLeaveBackEnd = 9;    // frames
constexpr int kLeaveGrowEnd = 4;
constexpr int kLeaveStill = 10;
constexpr float kLeaveGrowth = 1.1f;

}  // namespace

CTaisho::CTaisho(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop)
    : CGaki(gakiManager, shop, gameMain, 0.0f, inShop) {
  Init(TAISHO);
  CreateSprite();
  DrawEntrySide();
  const float x = EntryStartX(kShopRightX);
  DrawTargetX();
  PlaceEnteringSprite(engine::point(x, floorFrontY));
  speed = Game()->GetRandom(3.0f, 6.0f);
  state = STATE_WALK;
}

CTaisho::CTaisho(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
                 bool inShop)
    : CGaki(gakiManager, shop, gameMain, waitTime, inShop) {
  Init(TAISHO);
  SetupRestoring(0.6f, 1.0f);
}

void CTaisho::MovePatern(float dt) {
  StepState();
  MoveAndPlace();
  FinishFrame(dt);
}

void CTaisho::Jitter() {
  sprite->setRotation(static_cast<float>(Game()->GetRandom(-kJitterDegrees, kJitterDegrees)));
}

void CTaisho::Walk() {
  StepTowardX(targetX, speed);
  speed *= kDashGrowth;
  if (NearWalkTarget(kArriveRadiusRate * speed)) {
    state = STATE_STAY;
    speed = Game()->GetRandom(0.6f, 1.0f);
    DrawSpotOffset();
    DrawSpotIndex();
  }
  MovingZ();
  FaceByMove(frameStartX);
}

void CTaisho::Stay() {
  DepthScale();
  if (toSpot) {
    Charge();
  } else if (frameCount > kIdleFrames && Chance20()) {
    // Charge ended with the speed braked below 0.1, so the next back-up needs a fresh one. The
    // zeroed count becomes 1 below, the first frame Charge then sees.
    speed = Game()->GetRandom(0.6f, 1.0f);
    DrawSpotOffset();
    toSpot = true;
    frameCount = 0;
  }
  ++frameCount;
  if (BeginTantrum()) {
    jumpOrigin = position;
    velocity.y = 0.0f;
    gravity = kTantrumGravity;
  }
  DepthZ();
}

// Backs away from the bare table entry, pauses, then charges at the spot and brakes.
void CTaisho::Charge() {
  // From frame 1, nine growing frames take a speed of 1.0 to about 1.69 and five braking ones
  // bring it back to about 1.0; frames 15 to 30 make no step.
  if (frameCount <= kBackUpEnd) {
    position += (position - SpotEntry()).getNormalized() * speed;
    if (frameCount <= kBackUpGrowEnd) {
      speed *= kBackUpGrowth;
      Jitter();
      FaceAgainstMove(frameStartX);  // keeps facing the spot it backs away from
    } else {
      speed *= kBrake;
      sprite->setRotation(0.0f);
    }
    return;
  }
  if (frameCount < kChargeStart) return;
  const engine::point target = SpotPoint();
  StepToward(target, speed);
  // Braking by 0.9 per frame covers less than ten times the speed in total, so it starts at that
  // distance: 90 units away, a speed of 8 still grows and one of 9.6 brakes.
  if (DistanceTo(target) >= speed * kBrakeRadiusRate) {
    speed *= kChargeGrowth;
    return;
  }
  speed *= kBrake;
  // The distance is under ten times a speed of about 0.11 here, so the snap moves the kid by
  // little more than one unit.
  if (std::fabs(speed) < kStopSpeed) {
    position = target;
    DrawSpotIndex();
    frameCount = 0;
    toSpot = false;
  }
}

void CTaisho::Bad() {
  if (frameCount <= kShakeEnd) {
    position.x = jumpOrigin.x + static_cast<float>(Game()->GetRandom(-kShakeReach, kShakeReach));
  } else if (frameCount == kHopFrame) {
    velocity.y = kHopUp;
  } else {
    // Gravity 0.1 uses up the kick of 1.0 in ten frames. The restart sits in the landing branch,
    // so the cycle can't start over in mid-hop.
    velocity.y -= gravity;
    if (position.y < jumpOrigin.y) {
      velocity.y = 0.0f;
      position.y = jumpOrigin.y;
      if (frameCount > kTantrumCycle) frameCount = 0;
    }
  }
  ++frameCount;
}

void CTaisho::GoOut() {
  DepthScale();
  // Frames 0 to 4 back up faster and faster, 5 to 9 brake, 10 stands still, and from 11 the speed
  // grows by a tenth per frame.
  if (frameCount <= kLeaveBackEnd) {
    position -= leaveDir * speed;
    if (frameCount <= kLeaveGrowEnd) {
      speed *= kBackUpGrowth;
      Jitter();
    } else {
      speed *= kBrake;
      sprite->setRotation(0.0f);
    }
  } else if (frameCount > kLeaveStill) {
    position += leaveDir * speed;
    speed *= kLeaveGrowth;
  }
  FaceByMove(frameStartX);
  ++frameCount;
  DepthZ();
  CheckLeaveBounds();
}
