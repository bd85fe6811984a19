/*
 * Carries what the kinds of kid share: entry, choice of spots, movement steps, depth, facing,
 * waiting and the response to a tap. A kind's frame calls StepState, MoveAndPlace and FinishFrame
 * in that order, so a state method changes position and velocity before the sprite is placed, and
 * removal comes last. position is in world units, and MoveAndPlace adds the scroll for the sprite
 * alone. A tap enters through OnTouchBegan; SetupGoOUT then switches the state, sets the kind's
 * leaving motion, throws the coins and corrects the shared counts.
 */
#include "kids/CGaki.h"

#include <algorithm>
#include <cmath>

#include "core/CGameMain.h"
#include "core/CShop.h"
#include "core/Common.h"
#include "core/GameManager.h"
#include "kids/CGakiManager.h"

namespace {

constexpr float kHitRateW = 0.4f;
constexpr float kHitRateH = 0.7f;
constexpr float kDepthBase = 250.0f;
constexpr float kDepthScaleRate = 0.3f;
constexpr float kDepthZBase = 15.0f;
constexpr float kEnteringZ = 15.0f;
constexpr float kLeaveMinX = -800.0f;
constexpr float kLeaveMaxX = 840.0f;
constexpr float kLeaveMinY = -200.0f;
constexpr float kLeaveMaxY = 1300.0f;
constexpr float kShopTargetLow = 250.0f;
constexpr float kShopTargetHigh = 450.0f;
constexpr float kStreetTargetLow = -500.0f;
constexpr float kStreetTargetHigh = -200.0f;
constexpr float kShopLeftX = -50.0f;
constexpr float kStreetRightX = 50.0f;
constexpr float kStreetLeftX = -620.0f;
constexpr int kRestoreOffsetX = 30;  // units either way
constexpr int kRestoreOffsetYLow = -60;
constexpr int kNearOffset = 15;  // units either way
constexpr int kFacingFramesHanatare = 20;
constexpr int kFacingFrames = 50;
constexpr int kSoundLeaveJump = 12;
constexpr int kSoundHappy = 13;
constexpr int kSoundBadLeaveJump = 14;
constexpr int kBadCoinValue = 1;
constexpr float kHanatareLeaveSpeed = 5.5f;  // units per frame
constexpr float kHopBackUp = 6.0f;           // units per frame
constexpr float kLeapUp = 13.0f;             // units per frame
constexpr float kMovingZ = 20.0f;            // global z while entering and walking
constexpr float kLoopRate = 0.05f;           // radians per frame
constexpr float kLoopRadius = 50.0f;         // units
constexpr float kBounceKeepX = 0.8f;
constexpr float kBounceKeepY = 0.6f;
constexpr float kBounceGravity = 0.4f;  // units per frame, per frame
constexpr float kHopsOverY = 1.0f;      // units per frame
constexpr int kSmallHopChance = 4;      // GetRandom(0, 100) <= 4
constexpr float kSmallHopUp = 3.0f;     // units per frame

void PlayOnce(int index) {
  engine::AudioPlayer::getInstance()->playEffect(sound[index], false, 1.0f, 0.0f, 1.0f);
}

}  // namespace

const engine::point CGaki::shopGakiPos[kSpotCount] = {
    {310, 510}, {280, 470}, {250, 430}, {220, 370}, {330, 510}, {360, 470},
    {390, 430}, {440, 350}, {350, 450}, {350, 410}, {350, 370}};
const engine::point CGaki::streetGakiPos[kSpotCount] = {
    {-530, 510}, {-470, 470}, {-540, 430}, {-430, 470}, {-450, 430}, {-530, 370},
    {-280, 470}, {-280, 430}, {-280, 370}, {-130, 430}, {-100, 350}};
const char* const CGaki::gakiBadTexture[kCharaTypeCount] = {
    "UI_Cha_04_02_hanatare.png",    "UI_Cha_05_02_okame.png",   "UI_Cha_06_02_shusai.png",
    "UI_Cha_07_02_debchin.png",     "UI_Cha_08_02_deko.png",    "UI_Cha_09_02_taisho.png",
    "UI_Cha_02_02_riman.png",       "UI_Cha_03_02_shacho.png",  "UI_Cha_11_02_mushisensh.png",
    "UI_Cha_12_02_shougakusei.png", "UI_Cha_10_02_kumicho.png", "UI_Cha_13_02_warashi.png"};

CGaki::CGaki(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime,
             bool inShop)
    : shop(shop), gakiManager(gakiManager), gameMain(gameMain), inShop(inShop), waitTime(waitTime) {
  spotIndex = Game()->GetRandom(0, kSpotCount - 1);
}

CGaki::~CGaki() = default;

GameManager* CGaki::Game() {
  return GameManager::GetInstance();
}

void CGaki::Init(CHARA_TYPE kind) {
  charaType = kind;
  price = gakiPrice[kind];
  badLimit = static_cast<float>(gakiBadLimit[kind]);
}

void CGaki::CreateSprite() {
  sprite = engine::Sprite::createWithSpriteFrameName(gakiTexture[charaType]);
}

void CGaki::ShowBadFrame() {
  sprite->setSpriteFrame(gakiBadTexture[charaType]);
}

void CGaki::DrawEntrySide() {
  const bool low = Chance50();
  const bool backYardInView = !Game()->GetShopFocus();
  // The area in view gets its kids from either side, about evenly; the one out of view gets a
  // fixed side: the right for the shop, the left for the street.
  fromRight = inShop ? (low || backYardInView) : (!low && backYardInView);
}

float CGaki::EntryStartX(float shopRightX, bool withScroll) const {
  if (!inShop) return fromRight ? kStreetRightX : kStreetLeftX;
  const float x = fromRight ? shopRightX : kShopLeftX;
  return withScroll ? Game()->GetOffsetPositionX() + x : x;
}

void CGaki::PlaceEnteringSprite(engine::point p) {
  sprite->setPosition(p);
  position = sprite->getPosition();
  sprite->setScale(1.0f);
  engine::Node* parent = engine::Director::getInstance()->getRunningScene();
  if (!parent) {
    engine::log("gaki: no running scene, kid %d joins the game layer", static_cast<int>(charaType));
    parent = gameMain;
  }
  parent->addChild(sprite);
  sprite->setGlobalZOrder(kEnteringZ);
}

void CGaki::WalkIn(CHARA_TYPE kind, float shopRightX) {
  Init(kind);
  CreateSprite();
  DrawEntrySide();
  PlaceEnteringSprite(engine::point(EntryStartX(shopRightX), floorFrontY));
  state = STATE_ENTER;
  speed = startSpeed;
  gravity = 0.0f;
}

void CGaki::BeginEntryLeap(int xLow, int xHigh, int yLow, int yHigh) {
  state = STATE_ENTER;
  speed = startSpeed;
  velocity.x = static_cast<float>(Game()->GetRandom(xLow, xHigh));
  velocity.y = static_cast<float>(Game()->GetRandom(yLow, yHigh));
  if (fromRight) velocity.x = -velocity.x;
}

void CGaki::SetupRestoring(float speedLow, float speedHigh) {
  fromRight = Chance50();
  CreateSprite();
  spotIndex = Game()->GetRandom(0, kSpotCount - 1);
  speed = Game()->GetRandom(speedLow, speedHigh);
  spotOffset.x = static_cast<float>(Game()->GetRandom(-kRestoreOffsetX, kRestoreOffsetX));
  spotOffset.y = static_cast<float>(Game()->GetRandom(kRestoreOffsetYLow, 0));
  state = STATE_STAY;
  // Needs the index and offset drawn above: spot (310, 510) with offset (-20, -30) gives (290,
  // 480).
  sprite->setPosition(SpotPoint());
  position = sprite->getPosition();
  gameMain->addChild(sprite);
  // An exact match with the marker restores the kid as already bad. The bad counts are left alone
  // here, unlike in TurnBad, and isBad keeps FinishFrame from turning the kid a second time.
  if (waitTime == kBadWaitMarker) {
    isBad = true;
    ShowBadFrame();
  }
}

engine::point CGaki::SpotEntry() const {
  return inShop ? shopGakiPos[spotIndex] : streetGakiPos[spotIndex];
}

engine::point CGaki::SpotPoint() const {
  return SpotEntry() + spotOffset;
}

void CGaki::DrawSpotIndex() {
  spotIndex = Game()->GetRandom(0, kSpotCount - 1);
}

void CGaki::DrawSpotOffset() {
  spotOffset.x = static_cast<float>(Game()->GetRandom(-kNearOffset, kNearOffset));
  spotOffset.y = static_cast<float>(Game()->GetRandom(-kNearOffset, kNearOffset));
}

float CGaki::DrawTargetX() {
  targetX = inShop ? Game()->GetRandom(kShopTargetLow, kShopTargetHigh)
                   : Game()->GetRandom(kStreetTargetLow, kStreetTargetHigh);
  return targetX;
}

bool CGaki::Chance20() {
  return Game()->GetRandom(0, 100) <= 19;
}

bool CGaki::Chance50() {
  return Game()->GetRandom(0, 100) <= 49;
}

void CGaki::StepToward(engine::point target, float step) {
  // The step has a fixed length and can pass the target, so callers need an arrival radius. From
  // (0, 0) toward (30, 40), a step of 5 moves by (3, 4).
  position += (target - position).getNormalized() * step;
}

void CGaki::StepTowardX(float x, float step) {
  position += engine::point(x - position.x, 0.0f).getNormalized() * step;
}

float CGaki::FrameSine(float radiansPerFrame, float amplitude) const {
  return std::sin(static_cast<float>(frameCount) * radiansPerFrame) * amplitude;
}

float CGaki::FastWobble() const {
  // The angle grows one radian per frame, so the value swings 2.5 either way about every six
  // frames.
  return static_cast<float>(std::sin(static_cast<double>(frameCount)) * 2.5);
}

bool CGaki::PastLeaveBounds() const {
  return position.x < kLeaveMinX || position.x > kLeaveMaxX || position.y < kLeaveMinY ||
         position.y > kLeaveMaxY;
}

void CGaki::CheckLeaveBounds() {
  // Only raises the flag; FinishFrame, later in the same frame, takes the sprite away.
  if (PastLeaveBounds()) canDelete = true;
}

void CGaki::HeadForSpot(float speedLow, float speedHigh) {
  state = STATE_STAY;
  DrawSpotIndex();
  speed = Game()->GetRandom(speedLow, speedHigh);
  DrawSpotOffset();
}

bool CGaki::StepOntoSpot(float radius) {
  const engine::point target = SpotPoint();
  StepToward(target, speed);
  // The radius must be more than half of speed, or the kid can step back and forth across the spot
  // without arriving. At speed 4 with 6 to go, 2 remain and a radius of 3 catches it.
  if (DistanceTo(target) >= radius) return false;
  position = target;
  return true;
}

void CGaki::SettleAtSpot() {
  // The next spot is drawn at once, so from here SpotPoint() no longer tells where the kid stands;
  // zero speed keeps it in place until a new speed is set.
  DrawSpotIndex();
  randomDraw = Game()->GetRandom(0, 100);
  speed = 0.0f;
  frameCount = 0;
}

void CGaki::LoopOffToSpot(float speedLow, float speedHigh) {
  speed = Game()->GetRandom(speedLow, speedHigh);
  DrawSpotOffset();
  DrawSpotIndex();
  randomDraw = Game()->GetRandom(0, 100);
  frameCount = 0;
}

void CGaki::LoopToward(engine::point target) {
  const float angle = static_cast<float>(frameCount) * kLoopRate;
  const float a = std::sin(angle) * kLoopRadius;
  const float b = std::cos(angle) * kLoopRadius;
  // The kid steers for a point 50 units from the target that goes round it in about 126 frames. A
  // draw up to 49 starts that point above and turns it clockwise; a higher one starts it at the
  // right and turns it the other way.
  const engine::point aim = randomDraw <= 49 ? engine::point(a, b) : engine::point(b, a);
  position += (target - position + aim).getNormalized() * speed;
}

void CGaki::WaitOnFloorLine(int walkFrames) {
  sprite->setRotation(0.0f);
  speed = Game()->GetRandom(2.0f, 4.0f);
  if (Game()->GetRandom(0, 100) <= kSmallHopChance) {
    velocity = engine::point(0.0f, kSmallHopUp);
    gravity = Game()->GetRandom(0.3f, 0.4f);
  } else {
    gravity = 0.0f;
  }
  // Checked after the hop draw, so that a hop begun in this very call is cancelled and the walk
  // starts with no velocity or gravity.
  if (frameCount > walkFrames) {
    DrawTargetX();
    gravity = 0.0f;
    frameCount = 0;
    velocity = engine::point();
    state = STATE_WALK;
  }
}

bool CGaki::BeginTantrum() {
  // A bad kid rolls on each call, so its tantrum usually starts within a few frames. The true
  // result lets the kind set up its own part, such as the centre of its shaking.
  if (!isBad || !Chance20()) return false;
  state = STATE_BAD;
  frameCount = 0;
  return true;
}

void CGaki::ShakeAtOrigin(int reach) {
  // Offsets are taken from the fixed origin, not the last position, so shakes do not add up:
  // origin 350 and reach 4 stay within 346 to 354.
  position = engine::point(jumpOrigin.x + static_cast<float>(Game()->GetRandom(-reach, reach)),
                           jumpOrigin.y);
}

void CGaki::LeaveBounce() {
  // jumpVelocity keeps the launch speed of the current hop and shrinks at each landing. An upward
  // 6 becomes 3.6, 2.16, 1.3 and 0.78, so LeaveHopping turns false at the fourth landing.
  if (position.y < jumpOrigin.y) {
    jumpVelocity = engine::point(jumpVelocity.x * kBounceKeepX, jumpVelocity.y * kBounceKeepY);
    velocity = jumpVelocity;
    position.y = jumpOrigin.y;
  }
  gravity = kBounceGravity;
}

bool CGaki::LeaveHopping() const {
  return std::fabs(jumpVelocity.y) > kHopsOverY;
}

void CGaki::DepthScale() {
  sprite->setScale(Game()->GetScaleZRate(sprite->getPositionY(), true, kDepthBase) *
                   kDepthScaleRate);
}

void CGaki::DepthZ() {
  sprite->setGlobalZOrder(Game()->GetScaleZRate(sprite->getPositionY(), false, kDepthBase) +
                          kDepthZBase);
}

void CGaki::MovingZ() {
  sprite->setGlobalZOrder(kMovingZ);
}

void CGaki::FaceToward(float dx) {
  if (dx > 0.0f) {
    sprite->setFlippedX(true);
  } else if (dx < 0.0f) {
    sprite->setFlippedX(false);
  }
}

void CGaki::TextureDirec(engine::point previous) {
  const float movedRight = sprite->getPositionX() - previous.x;
  if (movedRight != 0.0f) {
    FaceToward(movedRight);
    return;
  }
  if (isBad) return;
  const int period = charaType == HANATARE ? kFacingFramesHanatare : kFacingFrames;
  // A standing kid looks left on 0 to 24 and right on 25 to 49. This overwrites randomDraw with a
  // value no higher than 49, so a later choice split at 49 needs a fresh draw.
  if (frameCount % period == 0) randomDraw = Game()->GetRandom(0, 49);
  sprite->setFlippedX(randomDraw > 24);
}

void CGaki::StepState() {
  // Taken before the state method moves the kid, for the facing test that follows. A state set
  // inside the method runs from the next frame.
  frameStartX = position.x;
  switch (state) {
    case STATE_ENTER:
      Enter();
      break;
    case STATE_WALK:
      Walk();
      break;
    case STATE_STAY:
      Stay();
      break;
    case STATE_BAD:
      Bad();
      break;
    case STATE_GO_OUT:
      GoOut();
      break;
  }
}

void CGaki::MoveAndPlace() {
  position += velocity;
  // Only the sprite gets the scroll: world x -280 at offset 500 shows at 220. Storing that sum in
  // position would add the scroll again each frame.
  sprite->setPosition(Game()->GetOffsetPositionX() + position.x, position.y);
}

bool CGaki::FinishFrame(float dt) {
  if (canDelete) {
    // The removal may free the sprite, so the return must come before TurnBad could touch it.
    sprite->removeFromParentAndCleanup(true);
    return false;
  }
  // A leaving kid was uncounted at its tap: it neither waits nor turns bad any more.
  if (state == STATE_GO_OUT || Game()->GetSiireFlag()) return false;
  bool turned = false;
  const int level = std::clamp(shop->GetOkashiLV(), 1, kMaxLevel);
  // The rate scales the kid's patience: a limit of 30 at rate 1.5 lasts 45. dt is added below, so
  // the test sees the time up to the previous frame.
  if (waitTime > badLimit * okashiBadRate[level - 1] && !isBad) {
    TurnBad();
    turned = true;
  }
  waitTime += dt;
  return turned;
}

void CGaki::TurnBad() {
  isBad = true;
  ShowBadFrame();
  Game()->AddGakiNowBad(charaType, 1);
  if (inShop) Game()->AddShopGakiNowBad(charaType, 1);
}

void CGaki::OnTouchBegan(engine::point p) {
  if (state == STATE_GO_OUT || !Game()->GetCanTouch()) return;
  if (!Game()->GetSpriteRect(sprite, kHitRateW, kHitRateH).containsPoint(p)) return;
  // Switches the state first, so a second tap on the same kid fails the test at the top and pays
  // nothing.
  SetupGoOUT();
  shop->AddMoney(isBad ? kBadCoinValue : price);
}

void CGaki::SetupGoOUT() {
  state = STATE_GO_OUT;
  speed = leaveSpeed;
  const float dirX = Chance50() ? -1.0f : 1.0f;
  // The direction is not normalised: with y between -1 and 0, a slanted exit is up to about 1.4
  // times faster.
  leaveDir = engine::point(dirX, Game()->GetRandom(-1.0f, 0.0f));
  PlayLeaveSounds();
  if (isBad) {
    Game()->AddGakiNowBad(charaType, -1);
    if (inShop) Game()->AddShopGakiNowBad(charaType, -1);
  }
  // Comes after the general speed and leaveDir, as some kinds replace the one and read the other.
  SetupKindLeave();
  const int zukanId = kZukanIdBase + charaType;
  if (Game()->GetIsCollection(zukanId)) Game()->AddNoGakiCreateCount();
  Game()->OnCollection(zukanId);
  createCoin(gakiCoinNum[charaType]);
  // Bonus kids never raised the live count; and it never drops below 0.
  if (!isVideoBonus && Game()->GetGakiNumNow() > 0) Game()->AddGakiNumNow(-1);
  Game()->AddGakiTypeNumNow(charaType, -1);
  if (inShop) Game()->AddGakiShopNumNow(charaType, -1);
}

void CGaki::PlayLeaveSounds() {
  // The flags are shared between kids, so while one is set, further leaving kids stay silent.
  if (!Game()->GetIsGakiJumpSE()) {
    PlayOnce(isBad ? kSoundBadLeaveJump : kSoundLeaveJump);
    Game()->SetIsGakiJumpSE(true);
  }
  if (!isBad && !Game()->GetIsGakiHappySE()) {
    PlayOnce(kSoundHappy);
    Game()->SetIsGakiHappySE(true);
  }
}

void CGaki::SetupKindLeave() {
  switch (charaType) {
    case HANATARE:
      speed = kHanatareLeaveSpeed;
      break;
    case OKAME:
    case SHUSAI:
      velocity = engine::point(-leaveDir.x, kHopBackUp);
      jumpVelocity = velocity;
      jumpOrigin = sprite->getPosition();
      break;
    case DEBCHIN:
      // This kind's leaving motion changes position itself, so velocity left from a hop in
      // progress must be cleared or MoveAndPlace would go on adding it.
      velocity = engine::point();
      frameCount = 0;
      speed = Game()->GetRandom(1.0f, 2.0f);
      gravity = 0.2f;
      break;
    case DEKO:
      randomDraw = Game()->GetRandom(0, 100);
      frameCount = 0;
      break;
    case TAISHO:
      frameCount = 0;
      break;
    case REMAN:
      speed = Game()->GetRandom(12.0f, 14.0f);
      velocity = engine::point();
      break;
    case SHACYO:
      velocity = engine::point(0.0f, kLeapUp);
      jumpVelocity = velocity;
      jumpOrigin = sprite->getPosition();
      gravity = 0.4f;
      sprite->setRotationSkewY(rotation);
      rotation = 0.0f;
      randomDraw = Game()->GetRandom(0, 100);
      break;
    case MUSHISENSHI:
      leaveDir = engine::point();
      velocity = Chance50() ? engine::point(10.0f, 15.0f) : engine::point(-10.0f, 15.0f);
      frameCount = 0;
      tilt = 0.0f;
      gravity = 0.9f;
      break;
    case SHOUGAKUSEI:
      velocity = engine::point(-leaveDir.x, kHopBackUp);
      jumpVelocity = velocity;
      jumpOrigin = sprite->getPosition();
      // Done after the hop back has read leaveDir.x: 1 becomes 6, which at speed 0.5 is 3 units a
      // frame.
      leaveDir.x += leaveDir.x > 0.0f ? 5.0f : -5.0f;
      speed = Game()->GetRandom(0.5f, 0.8f);
      tilt = 0.0f;
      break;
    case KUMICHO:
      velocity = engine::point(0.0f, kLeapUp);
      jumpVelocity = velocity;
      jumpOrigin = sprite->getPosition();
      rotation = 0.0f;
      sprite->setRotationSkewY(0.0f);
      randomDraw = Game()->GetRandom(0, 100);
      break;
    case WARASHI:
      velocity = engine::point(0.0f, -0.2f);
      gravity = 0.4f;
      sprite->setRotationSkewY(rotation);
      rotation = 0.0f;
      break;
  }
}

void CGaki::createCoin(int n) {
  // The kid's world position: the coin adds the scroll itself, whatever the view.
  if (isBad) {
    gakiManager->createCoin(gameMain, position, kBadCoinValue);
    return;
  }
  // The kind's coin count must not be 0, as it divides here. The share is a whole number: 10 over
  // 3 coins gives 3 each. These coins raise the displayed money, while OnTouchBegan passes the
  // price to AddMoney.
  const int value = gakiPrice[charaType] / gakiCoinNum[charaType];
  for (int i = 0; i < n; ++i) gakiManager->createCoin(gameMain, position, value);
}
