/*
 * Moves one kind of kid through hop-in, walk, drifting rest, tantrum and departure. Each
 * MovePatern call runs the method of the current state, then adds velocity and places the sprite,
 * then lets the base class handle waiting and removal. The states share frameCount as landing
 * counter, rest timer and phase of the sine curves, so a state that needs a fresh count must have
 * it reset.
 */
#include "kids/CDebchin.h"

#include <cmath>

#include "core/GameManager.h"

namespace {

constexpr float kShopRightX = 610.0f;
constexpr float kFallGravityStep = 0.5f;  // added per falling frame
constexpr float kFallDrag = 0.99f;
constexpr int kSitFrames = 60;             // landed frames before the walk
constexpr float kArriveRadiusRate = 2.0f;  // times speed
constexpr float kNearRadiusRate = 20.0f;   // times speed
constexpr int kRestFrames = 150;
constexpr float kTwistRate = 0.1f;  // radians per frame
constexpr float kTwistDegrees = 1.5f;
constexpr int kTrembleEvery = 3;  // frames
constexpr int kTrembleReach = 4;  // units either way
constexpr float kLeaveTwistRate = 0.2f;
constexpr float kLeaveTwistDegrees = 2.0f;
constexpr float kBobRate = 0.1f;  // radians per frame
constexpr float kBobStep = 5.0f;  // units per frame

}  // namespace

CDebchin::CDebchin(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop)
    : CGaki(gakiManager, shop, gameMain, 0.0f, inShop) {
  Init(DEBCHIN);
  CreateSprite();
  DrawEntrySide();
  const float y = floorFrontY + static_cast<float>(Game()->GetRandom(5, 80));
  PlaceEnteringSprite(engine::point(EntryStartX(kShopRightX), y));
  state = STATE_ENTER;
  speed = startSpeed;
  velocity.x = Game()->GetRandom(3.0f, 4.0f);
  velocity.y = Game()->GetRandom(3.0f, 4.0f);
  if (fromRight) velocity.x = -velocity.x;
  gravity = Game()->GetRandom(0.05f, 0.1f);
  sprite->setFlippedX(!fromRight);
}

CDebchin::CDebchin(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
                   bool inShop)
    : CGaki(gakiManager, shop, gameMain, waitTime, inShop) {
  Init(DEBCHIN);
  // SetupRestoring puts the kid right on its spot, so it begins at rest.
  atSpot = true;
  SetupRestoring(0.5f, 1.0f);
  jumpOrigin = position;
}

void CDebchin::MovePatern(float dt) {
  StepState();
  MoveAndPlace();
  FinishFrame(dt);
}

void CDebchin::Twist() {
  sprite->setRotationSkewY(FrameSine(kTwistRate, kTwistDegrees));
}

void CDebchin::Enter() {
  // The rise is slowed only by the small drawn gravity; once falling, 0.5 more is added each
  // frame, so the drop is much sharper.
  if (velocity.y <= 0.0f) {
    gravity += kFallGravityStep;
    velocity.x *= kFallDrag;
  }
  // Landing clears the fall, but on the next frame the gravity step dips the kid 0.5 below the
  // line again. So only every second frame counts as landed, and passing 60 takes about 120
  // frames.
  if (position.y < floorFrontY) {
    gravity = 0.0f;
    velocity = engine::point();
    position.y = floorFrontY;
    if (frameCount > kSitFrames) {
      DrawTargetX();
      speed = Game()->GetRandom(0.8f, 3.0f);
      frameCount = 0;
      state = STATE_WALK;
    }
    ++frameCount;  // counts landed frames only
  }
  velocity.y -= gravity;
  MovingZ();
}

void CDebchin::Walk() {
  StepTowardX(targetX, speed);
  if (NearWalkTarget(kArriveRadiusRate * speed)) {
    speed = Game()->GetRandom(0.5f, 1.0f);
    DrawSpotOffset();
    randomDraw = Game()->GetRandom(0, 100);
    DrawSpotIndex();
    state = STATE_STAY;
  }
  Twist();
  MovingZ();
  ++frameCount;
  FaceByMove(frameStartX);
}

void CDebchin::Stay() {
  DepthScale();
  if (!atSpot) {
    // On the street the twist comes before the arrival, in the shop after it.
    if (!inShop) Twist();
    LoopToward(SpotPoint());
    // The path circles the spot, so coming close is enough: at speed 0.8 the drift ends within 16
    // units, without a snap.
    if (DistanceTo(SpotPoint()) < speed * kNearRadiusRate) {
      frameCount = 0;
      atSpot = true;
    }
    if (inShop) Twist();
  } else if (frameCount > kRestFrames && Chance20()) {
    LoopOffToSpot(0.5f, 1.0f);
    atSpot = false;
  }
  // The trembling is centred on the spot itself, so a kid still drifting or resting short of it is
  // moved there by the first shake.
  if (BeginTantrum()) jumpOrigin = SpotPoint();
  DepthZ();
  ++frameCount;
  FaceByMove(frameStartX);
}

void CDebchin::Bad() {
  DepthScale();
  if (frameCount % kTrembleEvery == 0) ShakeAtOrigin(kTrembleReach);
  DepthZ();
  ++frameCount;
}

void CDebchin::GoOut() {
  sprite->setRotationSkewY(FrameSine(kLeaveTwistRate, kLeaveTwistDegrees));
  position += leaveDir * speed;
  // Summed over the frames, steps of up to 5 swing the path about 50 units each way, while
  // gravity, here a steady drop, lowers it 0.2 per frame.
  position.y += std::cos(static_cast<float>(frameCount) * kBobRate) * kBobStep;
  position.y -= gravity;
  DepthScale();
  DepthZ();
  CheckLeaveBounds();
  ++frameCount;
  FaceByMove(frameStartX);
}
