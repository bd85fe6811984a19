/*
 * Moves a kid whose walk and drift are broken up by random draws held for a fixed number of
 * frames. Only the entry hop and the leaving use gravity; the other states add small steps to
 * position. The walk ends near its target and hands over to the stay, which alternates between
 * going to a spot and drifting about it. randomDraw is shared: it chooses the gait in the walk,
 * whether a drift moves, and the side of the figure in the tantrum.
 */
#include "kids/COkame.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"

namespace {

constexpr float kShopRightX = 610.0f;  // world x, without the scroll
constexpr int kStrollPeriod = 30;      // frames
constexpr int kStrollWalkMax = 80;
constexpr int kStrollBackMax = 130;
constexpr float kStepBackRate = 0.4f;     // of speed
constexpr float kNearRadiusRate = 20.0f;  // times speed
constexpr float kSwayRate = 0.1f;         // radians per frame
constexpr float kSwayDegrees = 1.5f;
constexpr float kStepBackDegrees = 1.3f;
constexpr float kBadSwayDegrees = 1.2f;
constexpr int kDriftPeriod = 15;  // frames
constexpr int kDriftHalf = 14;    // of a 30-frame cycle: the first half goes up
constexpr int kDriftRestFrames = 300;
constexpr float kEightRate = 0.05f;  // radians per frame
constexpr float kEightStep = 0.5f;   // units per frame
constexpr float kLandedHopY = 0.1f;  // marks the leaving hop as over
constexpr float kHopGravity = 0.4f;
constexpr float kRunGravity = 0.2f;
constexpr float kLeaveGrowth = 1.05f;

// The direction of the next drift step: up and down in halves of a 30-frame cycle,
// slanted by the group of the spot; the front spots drift sideways only.
engine::point DriftDirection(int spotIndex, int frameCount) {
  // Counts 0 to 14 are the first half and 15 to 29 the second; the two directions are opposite, so
  // equal numbers of steps cancel out.
  const bool firstHalf = frameCount % (2 * kDriftPeriod) <= kDriftHalf;
  if (spotIndex <= 3) return firstHalf ? engine::point(0.4f, 1.0f) : engine::point(-0.4f, -1.0f);
  if (spotIndex <= 7) return firstHalf ? engine::point(-0.4f, 1.0f) : engine::point(0.4f, -1.0f);
  return firstHalf ? engine::point(-0.4f, 0.0f) : engine::point(0.4f, 0.0f);
}

}  // namespace

COkame::COkame(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop)
    : CGaki(gakiManager, shop, gameMain, 0.0f, inShop) {
  Init(OKAME);
  CreateSprite();
  DrawEntrySide();
  const float y = floorFrontY + static_cast<float>(Game()->GetRandom(5, 80));
  PlaceEnteringSprite(engine::point(EntryStartX(kShopRightX, false), y));
  // Neither Enter nor MovePatern turns the sprite, so the facing for the hop is set here.
  sprite->setFlippedX(!fromRight);
  BeginEntryLeap(3, 5, 5, 8);
  gravity = Game()->GetRandom(0.2f, 0.5f);
}

COkame::COkame(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
               bool inShop)
    : CGaki(gakiManager, shop, gameMain, waitTime, inShop) {
  Init(OKAME);
  SetupRestoring(0.5f, 1.0f);
}

void COkame::MovePatern(float dt) {
  StepState();
  MoveAndPlace();
  FinishFrame(dt);
}

void COkame::Sway(float rate, float degrees) {
  sprite->setRotation(FrameSine(rate, degrees));
}

void COkame::Enter() {
  if (position.y < floorFrontY) {
    // gravity has to be cleared before the subtraction below, or the kid would start its walk with
    // a downward speed.
    gravity = 0.0f;
    velocity = engine::point();
    position.y = floorFrontY;
    DrawTargetX();
    speed = Game()->GetRandom(2.0f, 3.0f);
    state = STATE_WALK;
  }
  velocity.y -= gravity;
  MovingZ();
}

void COkame::Walk() {
  // A draw holds for 30 frames: 0 to 80 walks on, 81 to 130 steps back and 131 to 180 stands
  // still. At speed 2.5 that is 75 units on or 30 back.
  if (frameCount % kStrollPeriod == 0) randomDraw = Game()->GetRandom(0, 180);
  if (randomDraw <= kStrollWalkMax) {
    StepTowardX(targetX, speed);
    Sway(kSwayRate, kSwayDegrees);
  } else if (randomDraw <= kStrollBackMax) {
    position += engine::point(position.x - targetX, 0.0f).getNormalized() * (speed * kStepBackRate);
    Sway(kSwayRate, kStepBackDegrees);
  }
  if (NearWalkTarget(speed * kNearRadiusRate) && Chance20()) {
    state = STATE_STAY;
    speed = Game()->GetRandom(0.5f, 1.0f);
    DrawSpotIndex();
    DrawSpotOffset();
  }
  ++frameCount;
  MovingZ();
  FaceByMove(frameStartX);
}

void COkame::Stay() {
  DepthScale();
  if (!isWander) {
    StepToward(SpotPoint(), speed);
    if (DistanceTo(SpotPoint()) < speed * kNearRadiusRate && Chance20()) {
      speed = Game()->GetRandom(0.1f, 0.5f);
      // Zero makes Drift take a fresh draw in this same frame and restarts its 300-frame limit.
      frameCount = 0;
      isWander = true;
    }
    FaceByMove(frameStartX);
    Sway(kSwayRate, kSwayDegrees);
  }
  // The frame that starts the drift already drifts.
  if (isWander) Drift();
  ++frameCount;
  if (BeginTantrum()) randomDraw = Game()->GetRandom(0, 100);
  DepthZ();
}

void COkame::Drift() {
  if (frameCount % kDriftPeriod == 0) randomDraw = Game()->GetRandom(0, 100);
  // About one draw in five moves the kid, for 15 frames, which match one half of the direction
  // cycle. leaveDir serves as the drift direction here and is renewed after the step, so the first
  // step still uses the old one.
  if (randomDraw <= 19) {
    position += leaveDir * speed;
    leaveDir = DriftDirection(spotIndex, frameCount);
    position.y = std::clamp(position.y, floorFrontY, floorBackY);
    Sway(kSwayRate, kSwayDegrees);
  }
  if (frameCount > kDriftRestFrames && Chance20()) {
    speed = Game()->GetRandom(0.5f, 1.0f);
    DrawSpotOffset();
    DrawSpotIndex();
    isWander = false;
  }
}

void COkame::Bad() {
  DepthScale();
  DepthZ();
  const float a = static_cast<float>(frameCount) * kEightRate;
  const float side = randomDraw <= 49 ? kEightStep : -kEightStep;
  // Steps of up to 0.5 at 0.05 radians a frame add up to a path about 20 units wide and, at the
  // doubled angle, 10 high, closed after some 126 frames. side mirrors it.
  position += engine::point(std::sin(a) * side, std::cos(2.0f * a) * kEightStep);
  Sway(kSwayRate, kBadSwayDegrees);
  FaceByMove(frameStartX);
  ++frameCount;
}

void COkame::GoOut() {
  if (LeaveHopping()) {
    if (position.y < jumpOrigin.y) {
      jumpVelocity.y = kLandedHopY;
      velocity = engine::point();
      position.y = jumpOrigin.y;
    }
    gravity = kHopGravity;
  } else {
    sprite->setRotation(FastWobble());
    DepthScale();
    position += leaveDir * speed;
    // Growth by 1.05 a frame doubles the speed in about 14 frames.
    speed *= kLeaveGrowth;
    gravity = kRunGravity;
    FaceByMove(frameStartX);
    ++frameCount;
  }
  // Shared by both stages, so the run also gains 0.2 of downward speed a frame.
  velocity.y -= gravity;
  DepthZ();
  CheckLeaveBounds();
}
