/*
 * Moves a kid that falls over on entry, lies on the floor line for several hundred frames and only
 * then walks and wanders. Enter bounces it twice and slides it, then calls Lie, which runs on its
 * own frame count until the kid is upright and the walk begins. From there small random steps in y
 * make it jitter while it heads for a target and then from spot to spot. tilt is kept between
 * frames, and the sways add to it, so it is zeroed at each change of stage that needs an upright
 * kid.
 */
#include "kids/CShougakusei.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"

namespace {

constexpr float kShopRightX = 620.0f;
constexpr float kEntryRise = 10.0f;  // above the floor line
constexpr float kTipStep = 2.0f;     // degrees per frame of flight
constexpr float kTipMax = 90.0f;     // degrees: lying flat
constexpr float kFirstLandingRight = 10.0f;
constexpr float kBounceKeepX = 0.7f;
constexpr float kBounceKeepY = 0.8f;
constexpr float kSlideDrag = 0.95f;
constexpr float kSlideStop = 0.1f;                 // units per frame, signed
constexpr int kRock1Start = 151, kRock1End = 199;  // frames of the lying
constexpr int kRock2Start = 251, kRock2End = 299;
constexpr float kRockRate = 0.5f;
constexpr float kRockDegrees = 1.5f;
constexpr int kSettleStart = 351, kSettleEnd = 499;
constexpr float kSettleMinTilt = 5.0f;  // degrees
constexpr int kSettlePeriod = 30;
constexpr float kSinkStep = 0.5f;  // degrees per frame
constexpr int kRiseStart = 501;
constexpr float kArriveRadiusRate = 40.0f;  // times speed
constexpr float kJitter = 1.5f;             // units per frame, either way
constexpr int kRestFrames = 200;
constexpr float kWanderSwayRate = 0.08f;
constexpr float kWanderSwayDegrees = 1.2f;
constexpr int kShakeEvery = 3;  // frames
constexpr int kShakeReach = 4;  // units either way
constexpr float kHopRockRate = 0.1f;
constexpr float kHopRockDegrees = 10.0f;
constexpr float kTrotGravity = 0.02f;
constexpr float kTrotSwayRate = 0.9f;
constexpr float kTrotSwayDegrees = 1.5f;

}  // namespace

CShougakusei::CShougakusei(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop)
    : CGaki(gakiManager, shop, gameMain, 0.0f, inShop) {
  Init(SHOUGAKUSEI);
  CreateSprite();
  DrawEntrySide();
  PlaceEnteringSprite(engine::point(EntryStartX(kShopRightX), floorFrontY + kEntryRise));
  sprite->setFlippedX(!fromRight);
  BeginEntryLeap(5, 6, 5, 6);
  jumpVelocity = velocity;
  gravity = Game()->GetRandom(0.3f, 0.4f);
  randomDraw = Game()->GetRandom(0, 100);
}

CShougakusei::CShougakusei(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain,
                           float waitTime, bool inShop)
    : CGaki(gakiManager, shop, gameMain, waitTime, inShop) {
  Init(SHOUGAKUSEI);
  SetupRestoring(2.0f, 4.0f);
  sprite->setFlippedX(fromRight);  // a random facing
}

void CShougakusei::MovePatern(float dt) {
  const engine::point previous = sprite->getPosition();
  StepState();
  MoveAndPlace();
  if (state != STATE_ENTER && state != STATE_BAD) TextureDirec(previous);
  FinishFrame(dt);
}

void CShougakusei::Enter() {
  const float s = TipSide();
  sprite->setRotation(tilt);
  // Two degrees a frame lay the kid flat in 45 frames from upright; the tipping stops after the
  // second landing.
  if (landings <= 1) tilt = std::clamp(tilt + kTipStep * s, -kTipMax, kTipMax);
  if (position.y < floorFrontY) {
    if (landings == 0) tilt -= kFirstLandingRight * s;
    if (landings <= 1) {
      // After both bounces 0.49 of the sideways and 0.64 of the upward take-off speed remain.
      jumpVelocity = engine::point(jumpVelocity.x * kBounceKeepX, jumpVelocity.y * kBounceKeepY);
      velocity = jumpVelocity;
    } else {
      jumpVelocity.y = 0.0f;  // no more bounces: velocity keeps falling
    }
    position.y = floorFrontY;
    ++landings;
    if (jumpVelocity.y < 1.0f) {
      velocity.x *= kSlideDrag;
      // velocity.y stays downward, so later frames drop under the floor line again and come back
      // here, which is what keeps Lie running. A velocity.x of 2 slides for 59 frames first.
      if (velocity.x < kSlideStop) Lie();
    }
  }
  velocity.y -= gravity;
  MovingZ();
}

// Lies on the floor line, rocks now and then, settles and gets up after frame 500.
void CShougakusei::Lie() {
  const float s = TipSide();
  if ((frameCount >= kRock1Start && frameCount <= kRock1End) ||
      (frameCount >= kRock2Start && frameCount <= kRock2End)) {
    // The sine is a change per frame, not an angle; added up, it swings tilt over about 6 degrees.
    tilt += FrameSine(kRockRate, kRockDegrees);
  } else if (frameCount >= kSettleStart && frameCount <= kSettleEnd) {
    if (std::fabs(tilt) > kSettleMinTilt) {
      if (frameCount % kSettlePeriod == 0) randomDraw = Game()->GetRandom(0, 100);
      // A draw lasts 30 frames, enough to rise 30 degrees or sink 15. Multiplying tilt by s
      // measures the lean towards the kid's own side, so one test serves both directions.
      if (randomDraw <= 49) {
        tilt -= s;
      } else if (tilt * s < kTipMax) {
        tilt += kSinkStep * s;
      }
      if (tilt * s < 0.0f) tilt = 0.0f;
    }
  } else if (frameCount >= kRiseStart) {
    tilt -= s;
    // The clamp lets the exact comparison with zero below succeed. From flat the rise takes 90
    // frames.
    if (tilt * s < 0.0f) tilt = 0.0f;
    if (tilt == 0.0f) {
      sprite->setRotation(0.0f);
      DrawTargetX();
      speed = Game()->GetRandom(0.8f, 1.0f);
      state = STATE_WALK;
      // Ends the fall that kept Lie going; gravity is cleared below, so Enter then subtracts
      // nothing from it.
      velocity = engine::point();
    }
  }
  position.y += Game()->GetRandom(-1.0f, 1.5f);
  gravity = 0.0f;
  ++frameCount;
}

void CShougakusei::Walk() {
  position.y += Game()->GetRandom(-kJitter, kJitter);
  StepTowardX(targetX, speed);
  // Speeds of 0.8 to 1.0 give a radius of 32 to 40 units, so the walk ends well short of the
  // target.
  if (NearWalkTarget(speed * kArriveRadiusRate)) {
    speed = Game()->GetRandom(0.5f, 1.0f);
    DrawSpotOffset();
    randomDraw = Game()->GetRandom(0, 100);
    DrawSpotIndex();
    state = STATE_STAY;
    tilt = 0.0f;
  }
  MovingZ();
}

void CShougakusei::Stay() {
  position.y += Game()->GetRandom(-kJitter, kJitter);
  DepthScale();
  if (!atSpot) {
    // Added up, steps of at most 1.2 degrees make a swing about 30 degrees wide.
    tilt += FrameSine(kWanderSwayRate, kWanderSwayDegrees);
    LoopToward(SpotPoint());
    if (DistanceTo(SpotPoint()) < speed * kArriveRadiusRate) {
      // Cleared before the setRotation below, so the kid stands upright through the rest.
      tilt = 0.0f;
      frameCount = 0;
      atSpot = true;
    }
    sprite->setRotation(tilt);
  } else if (frameCount > kRestFrames && Chance20()) {
    LoopOffToSpot(0.5f, 1.0f);
    atSpot = false;
  }
  // Bad shakes the kid around this point, so it has to be where the tantrum began.
  if (BeginTantrum()) jumpOrigin = position;
  DepthZ();
  ++frameCount;
}

void CShougakusei::Bad() {
  DepthScale();
  if (frameCount % kShakeEvery == 0) ShakeAtOrigin(kShakeReach);
  DepthZ();
  ++frameCount;
}

void CShougakusei::GoOut() {
  if (LeaveHopping()) {
    sprite->setRotation(FrameSine(kHopRockRate, kHopRockDegrees));
    LeaveBounce();
  } else {
    // A light pull: 50 frames of trotting add 1 unit per frame of downward speed.
    gravity = kTrotGravity;
    tilt += FrameSine(kTrotSwayRate, kTrotSwayDegrees);
    sprite->setRotation(tilt);
    position.y += Game()->GetRandom(-kJitter, kJitter);
    DepthScale();
    position += leaveDir * speed;
  }
  velocity.y -= gravity;
  DepthZ();
  CheckLeaveBounds();
  ++frameCount;
}
