/*
 * Floats a kid in from 200 units above the floor line, walks it, moves it from spot to spot with
 * rests, fades it in a tantrum and spins it away. The handlers steer in two ways at once: they
 * step position directly and set velocity for the bobbing, sinking and rising. tilt carries over
 * between them, so a rest straightens what the floating left and the leaving spin goes on from
 * there.
 */
#include "kids/CWarashi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/GameManager.h"

namespace {

constexpr float kShopRightX = 620.0f;
constexpr float kEntryRise = 200.0f;   // above the floor line
constexpr float kSinkGravity = 0.01f;  // units per frame, per frame
constexpr int kDriftEnd = 149;         // frames
constexpr float kBobRate = 0.1f;       // radians per frame
constexpr float kBobStep = 2.0f;       // units per frame
constexpr float kDriftSpeed = 1.0f;    // units per frame
constexpr float kSlideDrag = 0.98f;
constexpr int kWalkFrames = 300;
constexpr float kRockRate = 0.1f;  // radians per frame
constexpr float kRockDegrees = 10.0f;
constexpr float kArriveRadiusRate = 2.0f;  // times speed
constexpr float kNearRadiusRate = 10.0f;   // times speed
constexpr int kBobPeriod = 30;             // frames
constexpr float kBobKick = 1.0f;           // units per frame
constexpr float kBobFall = 0.05f;
constexpr float kStraighten = 1.0f;  // degrees per frame
constexpr int kTurnPeriod = 80;      // frames
constexpr int kRestFrames = 150;
constexpr float kHoverRate = 0.05f;  // radians per tantrum frame
constexpr float kHoverHeight = 16.0f;
constexpr int kFadeOutEnd = 79;  // frames of the fade cycle
constexpr int kFadeInEnd = 119;
constexpr int kFadeOut2End = 179;
constexpr int kOpaque = 255;
constexpr float kSpinStep = 15.0f;  // degrees per frame
constexpr float kFullTurn = 360.0f;
constexpr float kLeaveSwayRate = 0.1f;
constexpr float kLeaveSway = 2.0f;   // units per frame
constexpr float kLeaveRise = 0.25f;  // units per frame, per frame

}  // namespace

CWarashi::CWarashi(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop)
    : CGaki(gakiManager, shop, gameMain, 0.0f, inShop) {
  Init(WARASHI);
  CreateSprite();
  DrawEntrySide();
  PlaceEnteringSprite(engine::point(EntryStartX(kShopRightX), floorFrontY + kEntryRise));
  sprite->setFlippedX(!fromRight);
  state = STATE_ENTER;
  speed = startSpeed;
  gravity = kSinkGravity;
}

CWarashi::CWarashi(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
                   bool inShop)
    : CGaki(gakiManager, shop, gameMain, waitTime, inShop) {
  Init(WARASHI);
  SetupRestoring(1.0f, 2.0f);
}

void CWarashi::MovePatern(float dt) {
  // Read before the step, so that TextureDirec gets the place where the sprite stood before this
  // call's move.
  const engine::point previous = sprite->getPosition();
  StepState();
  MoveAndPlace();
  if (state == STATE_BAD || state == STATE_GO_OUT) TextureDirec(previous);
  FinishFrame(dt);
}

void CWarashi::Rock() {
  tilt = FrameSine(kRockRate, kRockDegrees);
  sprite->setRotation(tilt);
}

void CWarashi::Enter() {
  if (frameCount <= kDriftEnd) {
    position.y += kBobStep * FrameSine(kBobRate);
    velocity.x = fromRight ? -kDriftSpeed : kDriftSpeed;
    Rock();
  } else {
    // Landing is tested once the drift's 150 frames are over; by then gravity has added 1.5 units
    // per frame downwards. The sideways speed halves in about 34 frames.
    velocity.x *= kSlideDrag;
    if (position.y < floorFrontY) {
      WaitOnFloorLine(kWalkFrames);
      position.y = floorFrontY;
    }
  }
  velocity.y -= gravity;
  ++frameCount;
  MovingZ();
}

void CWarashi::Walk() {
  Rock();
  StepTowardX(targetX, speed);
  if (NearWalkTarget(kArriveRadiusRate * speed)) {
    HeadForSpot(1.0f, 2.0f);
    frameCount = 0;
  }
  MovingZ();
  ++frameCount;
}

void CWarashi::Stay() {
  if (toSpot) {
    FloatToSpot();
  } else {
    Rest();
  }
  // Rest changes tilt without touching the sprite, so the rotation is applied here for both
  // branches.
  sprite->setRotation(tilt);
  if (BeginTantrum()) {
    jumpOrigin = SpotPoint();
    velocity.y = 0.0f;
  }
  DepthZ();
}

void CWarashi::FloatToSpot() {
  tilt = FrameSine(kRockRate, kRockDegrees);
  DepthScale();
  const engine::point way = (SpotPoint() - position).getNormalized();
  position += way * speed;
  FaceToward(way.x);
  // The kick sets the speed rather than adding to it: 1.0 drops in 29 steps of 0.05 to -0.45, then
  // starts over, so the fall can't build up.
  if (frameCount % kBobPeriod == 0) {
    velocity.y = kBobKick;
  } else {
    velocity.y -= kBobFall;
  }
  ++frameCount;
  // The wide radius, 20 units at speed 2, also catches a kid that bobs off the straight line. Rest
  // sets no velocity, so a leftover bob has to be zeroed here.
  if (DistanceTo(SpotPoint()) < speed * kNearRadiusRate) {
    DrawSpotIndex();
    speed = 0.0f;
    frameCount = 0;
    velocity.y = 0.0f;
    toSpot = false;
  }
}

// Straightens up, turns about every 80 frames and floats on after 150.
void CWarashi::Rest() {
  // The band from -1 to 1 goes straight to 0 instead of stepping across it: a tilt of 10 is
  // upright after ten calls.
  if (tilt > kStraighten) {
    tilt -= kStraighten;
  } else if (tilt < -kStraighten) {
    tilt += kStraighten;
  } else {
    tilt = 0.0f;
  }
  // The count enters a rest at 0, so the kid turns at once and again at frame 80; frame 151 ends
  // the rest.
  if (frameCount % kTurnPeriod == 0) sprite->setFlippedX(!sprite->isFlippedX());
  if (frameCount > kRestFrames) {
    speed = Game()->GetRandom(2.0f, 4.0f);
    DrawSpotOffset();
    frameCount = 0;
    toSpot = true;
  }
  ++frameCount;
}

void CWarashi::Bad() {
  // floatPhase runs on while frameCount restarts with the fade cycle, so the hovering doesn't
  // jump; one full swing takes about 126 frames.
  position.y = jumpOrigin.y + std::sin(floatPhase * kHoverRate) * kHoverHeight;
  // From 255 the first cycle goes down to 175, up to 215, down to 155, then up until it would pass
  // 255, which restarts it. An int is needed for that test, as a byte would wrap to 0.
  int opacity = sprite->getOpacity();
  if (frameCount <= kFadeOutEnd) {
    opacity -= 1;
  } else if (frameCount <= kFadeInEnd) {
    opacity += 1;
  } else if (frameCount <= kFadeOut2End) {
    opacity -= 1;
  } else if (++opacity > kOpaque) {
    opacity = kOpaque;
    frameCount = 0;
  }
  sprite->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque)));
  ++frameCount;
  floatPhase += 1.0f;
}

void CWarashi::GoOut() {
  const int opacity = sprite->getOpacity();
  if (opacity != kOpaque) sprite->setOpacity(static_cast<std::uint8_t>(opacity + 1));
  // A full turn at 15 degrees per frame takes 24 frames from upright; the clamp then holds it at
  // 360, which looks upright again.
  tilt = std::clamp(tilt + (leaveDir.x > 0.0f ? kSpinStep : -kSpinStep), -kFullTurn, kFullTurn);
  sprite->setRotation(tilt);
  position += leaveDir * speed;
  velocity.x = kLeaveSway * FrameSine(kLeaveSwayRate);
  velocity.y += kLeaveRise;
  ++frameCount;
  CheckLeaveBounds();
}
