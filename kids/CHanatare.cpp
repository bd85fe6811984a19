/*
 * Moves one kind of kid by setting velocity, gravity or position in a state step, after which the
 * base adds the velocity and draws the sprite. The kid leaps in, bounces out on the floor line,
 * dashes to targetX, then in Stay alternates between resting and walking to a spot, as toSpot
 * tells. Once bad it drops to a landing height and hops there.
 */
#include "kids/CHanatare.h"

#include "core/GameManager.h"

namespace {

constexpr float kShopRightX = 610.0f;
constexpr float kEnterHopLossX = 0.7f;
constexpr float kEnterHopLossY = 0.8f;
constexpr float kEnterLastHopY = 1.0f;  // units per frame
constexpr float kEnterSlideLoss = 0.9f;
constexpr float kEnterStopX = 0.5f;  // units per frame
constexpr float kDashGrowth = 1.05f;
constexpr float kArriveRadiusRate = 2.0f;  // times speed
constexpr float kWobbleRate = 0.5f;        // radians per frame
constexpr float kWobbleDegrees = 7.0f;
constexpr float kBadDropGravity = 1.3f;  // units per frame, per frame
constexpr int kIdleHopFrame = 15;
constexpr int kIdleHopEnd = 30;
constexpr float kIdleHopUp = 10.0f;  // units per frame
constexpr float kIdleHopGravity = 1.3f;
constexpr int kTantrumPeriod = 10;  // frames
constexpr float kTantrumJump = 13.0f;
constexpr float kTantrumGravity = 3.0f;
constexpr float kLeaveGrowth = 1.05f;

}  // namespace

CHanatare::CHanatare(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, bool inShop)
    : CGaki(gakiManager, shop, gameMain, 0.0f, inShop) {
  Init(HANATARE);
  CreateSprite();
  DrawEntrySide();
  const float y = floorFrontY + static_cast<float>(Game()->GetRandom(5, 80));
  PlaceEnteringSprite(engine::point(EntryStartX(kShopRightX), y));
  BeginEntryLeap(5, 6, 9, 12);
  jumpVelocity = velocity;
  gravity = Game()->GetRandom(0.5f, 0.8f);
}

CHanatare::CHanatare(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
                     bool inShop)
    : CGaki(gakiManager, shop, gameMain, waitTime, inShop) {
  Init(HANATARE);
  SetupRestoring(7.0f, 10.0f);
  velocity = engine::point();
  gravity = 0.0f;
  // Gives Bad a landing height even when Stay has not set one.
  jumpOrigin = position;
  DepthScale();
  DepthZ();
}

void CHanatare::MovePatern(float dt) {
  const engine::point previous = sprite->getPosition();
  StepState();
  MoveAndPlace();
  // A bad kid keeps its side through the tantrum and turns again only when leaving.
  if (!isBad) TextureDirec(previous);
  if (state == STATE_GO_OUT) TextureDirec(previous);
  FinishFrame(dt);
}

void CHanatare::Wobble() {
  sprite->setRotation(FrameSine(kWobbleRate, kWobbleDegrees));
}

// Each landing scales the last take-off, not the falling speed. A leap at 10 takes off again at 8,
// then 6.4, and falls below 1 at the eleventh landing (0.86); by then the sideways speed is under
// kEnterStopX too, so the walk begins.
void CHanatare::Enter() {
  if (position.y < floorFrontY) {
    jumpVelocity.x *= kEnterHopLossX;
    jumpVelocity.y *= kEnterHopLossY;
    velocity = jumpVelocity;
    position.y = floorFrontY;
    if (jumpVelocity.y < kEnterLastHopY) {
      velocity.x *= kEnterSlideLoss;
      if (velocity.x < kEnterStopX) {
        DrawTargetX();
        speed = Game()->GetRandom(8.0f, 15.0f);
        state = STATE_WALK;
        velocity = engine::point();
        gravity = 0.0f;
      }
    }
  }
  velocity.y -= gravity;
  MovingZ();
}

void CHanatare::Walk() {
  StepTowardX(targetX, speed);
  speed *= kDashGrowth;
  if (NearWalkTarget(kArriveRadiusRate * speed)) HeadForSpot(8.0f, 15.0f);
  MovingZ();
  Wobble();
  ++frameCount;
}

void CHanatare::Stay() {
  ++frameCount;
  if (isBad) {
    gravity = kBadDropGravity;
    if (position.y < SpotPoint().y) {
      if (inShop) {
        jumpOrigin = position;
      } else {
        jumpOrigin = SpotPoint();
        position = jumpOrigin;
      }
      velocity.y = 0.0f;
      state = STATE_BAD;
      // Makes Bad open with a jump, as 0 is a multiple of kTantrumPeriod.
      frameCount = 0;
      gravity = 0.0f;
      DepthScale();
    }
    velocity.y -= gravity;
  } else if (toSpot) {
    DepthScale();
    StepToward(SpotPoint(), speed);
    Wobble();
    if (DistanceTo(SpotPoint()) < kArriveRadiusRate * speed) {
      // From here SpotPoint gives the next spot, though the kid rests until the 20 % draw.
      DrawSpotIndex();
      speed = 0.0f;
      frameCount = 0;
      toSpot = false;
    }
  } else {
    sprite->setRotation(0.0f);
    // The hop adds 10 units, then 8.7, 7.4 and so on: it peaks 43.6 up and ends 4 above its start
    // after frame 30.
    if (frameCount == kIdleHopFrame) {
      velocity.y = kIdleHopUp;
      gravity = kIdleHopGravity;
    } else if (frameCount <= kIdleHopEnd) {
      velocity.y -= gravity;
    } else {
      gravity = 0.0f;
      velocity.y = 0.0f;
      if (Chance20()) {
        speed = Game()->GetRandom(7.0f, 10.0f);
        DrawSpotOffset();
        toSpot = true;
      }
    }
  }
  DepthZ();
}

void CHanatare::Bad() {
  sprite->setRotation(0.0f);
  // Each jump rises 13 + 10 + 7 + 4 + 1 = 35 units over its first five frames.
  if (frameCount % kTantrumPeriod == 0) {
    velocity.y = kTantrumJump;
    gravity = kTantrumGravity;
  } else {
    velocity.y -= gravity;
    if (position.y < jumpOrigin.y) {
      position.y = jumpOrigin.y;
      DepthScale();
      DepthZ();
    }
  }
  ++frameCount;
}

void CHanatare::GoOut() {
  Wobble();
  // MoveAndPlace still adds velocity, so it is cleared to let leaveDir alone carry the kid.
  velocity = engine::point();
  position += leaveDir * speed;
  speed *= kLeaveGrowth;
  CheckLeaveBounds();
  DepthScale();
  DepthZ();
  ++frameCount;
}
