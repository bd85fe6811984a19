/*
 * Moves a kind of kid that starts out walking and bounces along the floor line on the way.
 * MovePatern runs the state method, applies velocity and then lets the base class finish the
 * frame. Here velocity serves only the bounce, and Walk clears it on arrival, because the drift
 * and the slow circle of a tantrum change position directly. randomDraw picks the turning sense of
 * the drift, the tantrum and the final spin.
 */
#include "kids/CDeko.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"

namespace {

constexpr float kShopRightX = 610.0f;
constexpr float kHopUp = 1.0f;             // units per frame, at each touch of the floor line
constexpr float kHopGravity = 0.1f;        // units per frame, per frame
constexpr float kArriveRadiusRate = 2.0f;  // times speed, horizontal
constexpr float kNearRadiusRate = 20.0f;   // times speed
constexpr int kRestFrames = 150;
constexpr float kRockRate = 0.15f;  // radians per frame; degrees = its sine
constexpr float kBadRockRate = 0.25f;
constexpr float kCircleRate = 0.1f;  // radians per frame
constexpr float kCircleStep = 0.2f;  // units per frame
constexpr float kSpinStep = 20.0f;   // degrees per frame
constexpr float kFullTurn = 360.0f;  // degrees
constexpr float kLeaveGrowth = 1.05f;

}  // namespace

CDeko::CDeko(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop)
    : CGaki(gakiManager, shop, gameMain, 0.0f, inShop) {
  Init(DEKO);
  CreateSprite();
  DrawEntrySide();
  const float y = floorFrontY + static_cast<float>(Game()->GetRandom(5, 80));
  const float x = EntryStartX(kShopRightX);
  DrawTargetX();
  PlaceEnteringSprite(engine::point(x, y));
  state = STATE_WALK;
  speed = Game()->GetRandom(1.0f, 3.0f);
  velocity = engine::point(0.0f, kHopUp);
  gravity = kHopGravity;
}

CDeko::CDeko(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
             bool inShop)
    : CGaki(gakiManager, shop, gameMain, waitTime, inShop) {
  Init(DEKO);
  atSpot = true;
  SetupRestoring(1.0f, 2.0f);
}

void CDeko::MovePatern(float dt) {
  StepState();
  MoveAndPlace();
  FinishFrame(dt);
}

void CDeko::Walk() {
  // Toward targetX, not a fixed way: a kid that arrives while the view scrolls may
  // start on either side of it.
  StepTowardX(targetX, speed);
  // Each touch restarts the hop: less 0.1 of gravity a frame it climbs 0.9, 0.8 and so on to about
  // 4.5 units, and is back at the line some 20 frames later.
  if (position.y < floorFrontY) {
    velocity = engine::point(0.0f, kHopUp);
    position.y = floorFrontY;
  }
  velocity.y -= gravity;
  // Only x is compared, since the bounce keeps changing y. The radius is twice the step, so a kid
  // cannot stride over the target.
  if (std::fabs(position.x - targetX) < kArriveRadiusRate * speed) {
    velocity = engine::point();
    speed = Game()->GetRandom(1.0f, 2.0f);
    DrawSpotIndex();
    randomDraw = Game()->GetRandom(0, 100);
    state = STATE_STAY;
  }
  MovingZ();
  FaceByMove(frameStartX);
}

void CDeko::Stay() {
  DepthScale();
  if (!atSpot) {
    sprite->setRotation(FrameSine(kRockRate));
    LoopToward(SpotPoint());
    if (DistanceTo(SpotPoint()) < speed * kNearRadiusRate) {
      speed = Game()->GetRandom(1.0f, 2.0f);
      frameCount = 0;
      atSpot = true;
    }
  } else if (frameCount > kRestFrames && Chance20()) {
    LoopOffToSpot(1.0f, 2.0f);
    atSpot = false;
  }
  if (BeginTantrum()) randomDraw = Game()->GetRandom(0, 100);
  DepthZ();
  ++frameCount;
  FaceByMove(frameStartX);
  // The loop can lead beyond the floor band; clamping before MoveAndPlace keeps the resting or
  // drifting sprite inside it.
  position.y = std::clamp(position.y, floorFrontY, floorBackY);
}

void CDeko::Bad() {
  DepthScale();
  sprite->setRotation(FrameSine(kBadRockRate));
  const float angle = static_cast<float>(frameCount) * kCircleRate;
  const float s = std::sin(angle) * kCircleStep;
  const float c = std::cos(angle) * kCircleStep;
  // Steps of 0.2 that turn 0.1 radians a frame draw a circle of radius 2, closed after about 63
  // frames; swapping sine and cosine reverses the sense.
  position += randomDraw <= 49 ? engine::point(s, c) : engine::point(c, s);
  DepthZ();
  ++frameCount;
}

void CDeko::GoOut() {
  DepthScale();
  sprite->setRotationSkewY(rotation);
  const bool clockwise = randomDraw <= 49;
  // From 0, 18 steps of 20 degrees reach the full turn; pinning rotation at that limit then keeps
  // the running branch chosen.
  if (rotation > -kFullTurn && rotation < kFullTurn) {
    rotation += clockwise ? kSpinStep : -kSpinStep;  // spinning on the spot
  } else {
    rotation = clockwise ? kFullTurn : -kFullTurn;
    sprite->setRotation(FastWobble());
    position += leaveDir * speed;
    ++frameCount;
    // At this growth the speed doubles about every 14 frames.
    speed *= kLeaveGrowth;
  }
  DepthZ();
  FaceByMove(frameStartX);
  CheckLeaveBounds();
}
