/*
 * Moves a kid by velocity and gravity while it bounds and hops, and by direct steps to position
 * while it runs or circles. The entry shrinks jumpVelocity at each landing until it is too small,
 * then counts frames through one last spring to the walk. The walk hands over to the stay, which
 * alternates between running to a spot and waiting there. frameCount times the spring, the wait
 * and the tantrum in turn, and tilt carries the turn of the sprite from frame to frame.
 */
#include "kids/CMushiSenshi.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"

namespace {

constexpr float kShopRightX = 620.0f;
constexpr float kEntryRise = 10.0f;   // above the floor line
constexpr float kBoundKeep = 0.5f;    // of each bound at a landing
constexpr float kBoundsOverY = 1.0f;  // take-off speed below which the bounds are over
constexpr float kTumbleStep = 10.0f;  // degrees per frame
constexpr float kFullTurn = 360.0f;
constexpr float kSpringUp = 10.0f;  // units per frame
constexpr int kSpringSwayEnd = 29;  // frames
constexpr float kSpringSwayRate = 0.5f;
constexpr int kWalkFrames = 100;
constexpr float kArriveRadiusRate = 2.0f;  // times speed
constexpr int kCircleEnd = 59;             // frames of the wait
constexpr float kCircleRate = 0.2f;        // radians per frame
constexpr float kCircleRateExtra = 0.1f;   // added to the y rate, each product rounded alone
constexpr int kHopFrame = 60;
constexpr float kHopUp = 5.0f;
constexpr float kHopGravity = 0.3f;
constexpr int kWaitFrames = 180;
constexpr float kJerkOut = 4.0f;  // degrees per frame
constexpr float kJerkBack = 2.0f;
constexpr float kJerkOutEnd = 2.5f;  // frames
constexpr float kJerkBackEnd = 7.5f;
constexpr int kJerkCycle = 70;
constexpr float kLeaveSpin = 4.0f;  // degrees per frame
constexpr float kBadGravity = 0.4f;

}  // namespace

CMushiSenshi::CMushiSenshi(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop)
    : CGaki(gakiManager, shop, gameMain, 0.0f, inShop) {
  Init(MUSHISENSHI);
  CreateSprite();
  DrawEntrySide();
  PlaceEnteringSprite(engine::point(EntryStartX(kShopRightX), floorFrontY + kEntryRise));
  BeginEntryLeap(4, 5, 10, 11);
  jumpVelocity = velocity;
  gravity = Game()->GetRandom(0.3f, 0.4f);
  randomDraw = Game()->GetRandom(0, 100);
}

CMushiSenshi::CMushiSenshi(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain,
                           float waitTime, bool inShop)
    : CGaki(gakiManager, shop, gameMain, waitTime, inShop) {
  Init(MUSHISENSHI);
  SetupRestoring(2.0f, 4.0f);
}

void CMushiSenshi::MovePatern(float dt) {
  const engine::point previous = sprite->getPosition();
  StepState();
  MoveAndPlace();
  // The tantrum keeps its mirroring: it picks the direction of the jerks.
  if (state != STATE_BAD) TextureDirec(previous);
  if (FinishFrame(dt)) {
    randomDraw = Game()->GetRandom(0, 100);
    gravity = kBadGravity;
  }
}

void CMushiSenshi::Enter() {
  velocity.y -= gravity;
  if (position.y < floorFrontY) {
    position.y = floorFrontY;
    // jumpVelocity remembers the last take-off, since gravity has changed velocity by now. A
    // take-off of 10 gives 5, 2.5, 1.25 and 0.625, so the fourth landing brings it below
    // kBoundsOverY.
    jumpVelocity = jumpVelocity * kBoundKeep;
    velocity = jumpVelocity;
  } else if (fromRight) {
    // Ten degrees a frame make a full turn in 36 frames; the clamp then holds the sprite at a
    // whole turn, which looks upright.
    tilt = std::max(tilt - kTumbleStep, -kFullTurn);
  } else {
    tilt = std::min(tilt + kTumbleStep, kFullTurn);
  }
  if (jumpVelocity.y < kBoundsOverY) {
    // The bounds don't advance frameCount, so 0 marks the first frame of this stage. With a
    // gravity of 0.3 to 0.4 the spring is down again after about 50 to 67 frames, before the walk
    // starts past 100.
    if (frameCount == 0) velocity = engine::point(0.0f, kSpringUp);
    if (frameCount > 0 && frameCount <= kSpringSwayEnd) {
      tilt += FrameSine(kSpringSwayRate);
    }
    if (frameCount > kWalkFrames) {
      DrawTargetX();
      velocity = engine::point();
      frameCount = 0;
      state = STATE_WALK;
      tilt = 0.0f;
      speed = Game()->GetRandom(5.0f, 7.0f);
    }
    ++frameCount;
  }
  sprite->setRotation(tilt);
  MovingZ();
}

void CMushiSenshi::Walk() {
  StepTowardX(targetX, speed);
  if (NearWalkTarget(kArriveRadiusRate * speed)) HeadForSpot(5.0f, 7.0f);
  MovingZ();
}

void CMushiSenshi::Stay() {
  if (toSpot) {
    DepthScale();
    DepthZ();
    if (StepOntoSpot(kArriveRadiusRate * speed)) {
      SettleAtSpot();
      toSpot = false;
    }
  } else {
    WaitAtSpot();
  }
  if (BeginTantrum()) {
    velocity.y = 0.0f;
    tilt = 0.0f;
  }
}

// Circles a little, hops once at frame 60, and may rush on after frame 180.
void CMushiSenshi::WaitAtSpot() {
  const float frame = static_cast<float>(frameCount);
  if (frameCount <= kCircleEnd) {
    DepthScale();
    // The y angle grows by 0.3 a frame against 0.2 for x, so the steps trace loops rather than a
    // true circle.
    position += engine::point(std::sin(frame * kCircleRate),
                              std::cos(frame * kCircleRate + frame * kCircleRateExtra));
  } else if (frameCount == kHopFrame) {
    jumpOrigin = sprite->getPosition();
    velocity = engine::point(0.0f, kHopUp);
    gravity = kHopGravity;
  } else {
    velocity.y -= gravity;
    // Landing clears gravity as well, so the subtraction above leaves velocity at zero for the
    // rest of the wait.
    if (position.y < jumpOrigin.y) {
      position.y = jumpOrigin.y;
      velocity = engine::point();
      gravity = 0.0f;
    }
  }
  if (frameCount > kWaitFrames && Chance20()) {
    speed = Game()->GetRandom(5.0f, 7.0f);
    DrawSpotOffset();
    frameCount = 0;
    toSpot = true;
  }
  ++frameCount;
}

void CMushiSenshi::Bad() {
  const float sign = sprite->isFlippedX() ? 1.0f : -1.0f;
  const float frame = static_cast<float>(frameCount);
  // From a count and tilt of 0, counts 0 to 2 add 12 degrees and counts 3 to 7 take 10 back,
  // leaving 2 until count 70. The increment after the reset starts later cycles at 1, so they go 8
  // out and 10 back.
  if (frame < kJerkOutEnd) {
    tilt += kJerkOut * sign;
  } else if (frame < kJerkBackEnd) {
    tilt -= kJerkBack * sign;
  } else if (frameCount == kJerkCycle) {
    frameCount = 0;
    tilt = 0.0f;
  }
  sprite->setRotation(tilt);
  DepthScale();
  DepthZ();
  ++frameCount;
}

void CMushiSenshi::GoOut() {
  // No step is added to position here: the kid leaves on its velocity alone, turning 4 degrees a
  // frame, or once in 90 frames.
  velocity.y -= gravity;
  DepthZ();
  tilt += sprite->isFlippedX() ? kLeaveSpin : -kLeaveSpin;
  sprite->setRotation(tilt);
  CheckLeaveBounds();
}
