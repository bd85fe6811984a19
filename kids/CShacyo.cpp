/*
 * Moves a kid through a leap whose bounces grow instead of fading, then along the floor line and
 * between spots. The bounces and the leaving leap work through velocity and gravity, the walking
 * through direct steps to position. jumpVelocity doubles as a stage marker: its x tells Enter
 * whether the first landing has happened, and its y tells GoOut whether the leap is still going.
 * randomDraw picks the twist direction, whether the kid rests at a spot and the phase of the
 * rocking.
 */
#include "kids/CShacyo.h"

#include <cmath>

#include "core/GameManager.h"

namespace {

constexpr float kShopRightX = 620.0f;
constexpr float kEntryRise = 10.0f;  // above the floor line
constexpr int kTwistEnd = 59;        // frames of the arrival
constexpr int kStandFrames = 60;     // after it the landings stand instead of bouncing
constexpr int kWalkFrames = 120;
constexpr float kBounceGrowth = 1.2f;
constexpr float kTwistStep = 25.0f;  // degrees per frame
constexpr float kHalfTurn = 180.0f;
constexpr float kFullTurn = 360.0f;
constexpr float kWobbleRate = 0.5f;        // radians per frame; degrees = its sine
constexpr float kArriveRadiusRate = 2.0f;  // times speed
constexpr int kRestFrames = 100;
constexpr float kRockRate = 0.2f;  // radians per frame
constexpr float kRockDegrees = 2.0f;
constexpr float kBadGravity = 0.4f;
constexpr float kLeaveGrowth = 1.1f;

}  // namespace

CShacyo::CShacyo(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop)
    : CGaki(gakiManager, shop, gameMain, 0.0f, inShop) {
  Init(SHACYO);
  CreateSprite();
  DrawEntrySide();
  PlaceEnteringSprite(engine::point(EntryStartX(kShopRightX), floorFrontY + kEntryRise));
  BeginEntryLeap(5, 6, 5, 6);
  jumpVelocity = velocity;
  gravity = Game()->GetRandom(0.3f, 0.4f);
  randomDraw = Game()->GetRandom(0, 100);
  sprite->setFlippedX(!fromRight);
}

CShacyo::CShacyo(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
                 bool inShop)
    : CGaki(gakiManager, shop, gameMain, waitTime, inShop) {
  Init(SHACYO);
  SetupRestoring(2.0f, 4.0f);
}

void CShacyo::MovePatern(float dt) {
  StepState();
  // The leaps move the kid through velocity only, after this test: they keep the facing.
  FaceByMove(frameStartX);
  MoveAndPlace();
  if (FinishFrame(dt)) {
    // GoOut lands its leap at the height of jumpOrigin.
    jumpOrigin = SpotPoint();
    randomDraw = Game()->GetRandom(0, 100);
    gravity = kBadGravity;
  }
}

void CShacyo::Enter() {
  velocity.y -= gravity;
  // The twist runs from the first bounce on, which clears jumpVelocity.x.
  if (frameCount <= kTwistEnd && jumpVelocity.x == 0.0f) {
    sprite->setRotationSkewY(rotation);
    if (randomDraw <= 49) {
      rotation += kTwistStep;
      // From 0 the angle climbs to 175 in seven frames; the eighth gives 200, so it jumps to 360
      // and is held there, upright.
      if (rotation > kHalfTurn) rotation = kFullTurn;
    } else {
      rotation -= kTwistStep;
      // The second test keeps 360 in place: the next step gives 335, which is over a half turn and
      // goes back to 360.
      if (rotation < -kHalfTurn || rotation > kHalfTurn) rotation = kFullTurn;
    }
  }
  if (position.y < floorFrontY) {
    if (frameCount > kStandFrames) {
      WaitOnFloorLine(kWalkFrames);
    } else {
      // Dropping x makes the later bounces vertical. A take-off of 5 is followed by 6 and then
      // 7.2.
      jumpVelocity = engine::point(0.0f, jumpVelocity.y * kBounceGrowth);
      velocity = jumpVelocity;
    }
    position.y = floorFrontY;
  }
  ++frameCount;
  MovingZ();
}

void CShacyo::Walk() {
  StepTowardX(targetX, speed);
  sprite->setRotationSkewY(FrameSine(kWobbleRate));
  if (NearWalkTarget(kArriveRadiusRate * speed)) {
    HeadForSpot(2.0f, 4.0f);
    frameCount = 0;
  }
  ++frameCount;
  MovingZ();
}

void CShacyo::Stay() {
  if (toSpot) {
    ++frameCount;
    DepthScale();
    sprite->setRotationSkewY(FrameSine(kWobbleRate));
    if (StepOntoSpot(kArriveRadiusRate * speed)) {
      SettleAtSpot();
      toSpot = false;
    }
  } else {
    // A draw above 49 leaves on the first frame of the rest; otherwise the kid stays until the
    // count passes 100.
    if (randomDraw > 49 || frameCount > kRestFrames) {
      speed = Game()->GetRandom(2.0f, 4.0f);
      DrawSpotOffset();
      frameCount = 0;
      toSpot = true;
    }
    ++frameCount;
  }
  if (BeginTantrum()) velocity.y = 0.0f;
  DepthZ();
}

void CShacyo::Bad() {
  const float angle = static_cast<float>(frameCount) * kRockRate;
  // From a count of 0 the sine starts upright and the cosine at 2 degrees; both repeat after about
  // 31 frames.
  sprite->setRotation(kRockDegrees * (randomDraw <= 49 ? std::sin(angle) : std::cos(angle)));
  ++frameCount;
}

void CShacyo::GoOut() {
  velocity.y -= gravity;
  // The leap lasts while jumpVelocity.y is not zero. From 0 the twist reaches its limit of 360 in
  // 15 frames and holds.
  if (jumpVelocity.y != 0.0f) {
    sprite->setRotationSkewY(rotation);
    if (randomDraw > 49) {
      rotation -= kTwistStep;
      if (rotation < -kFullTurn) rotation = -kFullTurn;
    } else {
      rotation += kTwistStep;
      if (rotation > kFullTurn) rotation = kFullTurn;
    }
    if (position.y < jumpOrigin.y) {
      position.y = jumpOrigin.y;
      velocity.y = 0.0f;
      gravity = 0.0f;
      jumpVelocity.y = 0.0f;
    }
  }
  // Tested afresh rather than as an else, so the run starts in the landing frame. With gravity at
  // zero it isn't pulled down, and the speed doubles in about 7 frames.
  if (jumpVelocity.y == 0.0f) {
    position += leaveDir * speed;
    speed *= kLeaveGrowth;
    DepthScale();
    DepthZ();
  }
  CheckLeaveBounds();
}
