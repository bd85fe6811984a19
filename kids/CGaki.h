// The base of the twelve kinds of child: every field a kid has, the per-kind tables,
// the tap, the start of leaving, the coins it pays, and the steps the kinds share.
// Each kind overrides the steps of its states and MovePatern, which runs StepState,
// then MoveAndPlace, its own facing, then FinishFrame.
#pragma once

#include "engine/engine.h"

class CGakiManager;
class CGameMain;
class CShop;
class GameManager;

// A kid's movement state; 3 and 4 are free for a kind that needs them.
enum GAKI_STATE {
  STATE_ENTER = 0,
  STATE_WALK = 1,
  STATE_STAY = 2,
  STATE_BAD = 5,
  STATE_GO_OUT = 6,
};

class CGaki {
 public:
  enum CHARA_TYPE {
    HANATARE = 0,
    OKAME,
    SHUSAI,
    DEBCHIN,
    DEKO,
    TAISHO,
    REMAN,
    SHACYO,
    MUSHISENSHI,
    SHOUGAKUSEI,
    KUMICHO,
    WARASHI,
  };
  static constexpr int kCharaTypeCount = 12;
  static constexpr int kSpotCount = 11;
  static constexpr int kZukanIdBase = 36;  // picture-book entry = 36 + kind
  // The waiting time of a kid saved as bad: the largest 32-bit int as a float.
  static constexpr float kBadWaitMarker = 2147483648.0f;

  static constexpr int gakiPrice[kCharaTypeCount] = {10,  5,   10, 10, 10,  40,
                                                     100, 150, 5,  50, 300, 150};
  static constexpr int gakiCoinNum[kCharaTypeCount] = {1, 1, 1, 1, 1, 2, 2, 2, 1, 2, 5, 3};
  static constexpr int gakiBadLimit[kCharaTypeCount] = {28800, 28800, 28800, 28800, 28800, 28800,
                                                        28800, 21600, 21600, 21600, 14400, 14400};
  static const engine::point shopGakiPos[kSpotCount];
  static const engine::point streetGakiPos[kSpotCount];
  static const char* const gakiBadTexture[kCharaTypeCount];  // the bad frame of each kind

  virtual void MovePatern(float dt) = 0;
  virtual ~CGaki();
  CGaki(const CGaki&) = delete;
  CGaki& operator=(const CGaki&) = delete;

  void Init(CHARA_TYPE kind);
  // A finished kid has given its sprite back to the scene graph: it runs no more.
  void Update(float dt) {
    if (!canDelete) MovePatern(dt);
  }
  void Draw() {}
  // Mirrors by the sprite's move since `previous`; a kid standing still and not bad
  // turns to a random side every 20 (HANATARE) or 50 frames.
  void TextureDirec(engine::point previous);
  void createCoin(int n);
  void SetupGoOUT();
  void OnTouchBegan(engine::point p);  // p in scene coordinates
  bool isDelete() const { return canDelete; }

  // A kid of a video bonus was never counted in the live count, so its leaving
  // does not lower it.
  void MarkVideoBonus() { isVideoBonus = true; }
  bool IsVideoBonus() const { return isVideoBonus; }

  CHARA_TYPE GetCharaType() const { return charaType; }
  GAKI_STATE GetState() const { return state; }
  bool GetIsBad() const { return isBad; }
  bool GetInShop() const { return inShop; }
  float GetWaitTime() const { return waitTime; }
  int GetPrice() const { return price; }
  const engine::point& GetPosition() const { return position; }
  engine::Sprite* GetSprite() const { return sprite; }  // held by the scene graph

 protected:
  // Stores the pointers and the side, draws spotIndex (the first draw of every kid).
  CGaki(CGakiManager* gakiManager, CShop* shop, CGameMain* gameMain, float waitTime, bool inShop);

  static GameManager* Game();  // the game's single manager

  // --- construction ---------------------------------------------------------
  void CreateSprite();  // the kind's normal frame
  // Draws fromRight: in the shop a 50/50 draw or the back yard in view, on the street a
  // 50/50 draw and the back yard in view.
  void DrawEntrySide();
  // Start x at the chosen end of the area: shopRightX or -50 in the shop (plus the
  // scroll offset when withScroll), 50 or -620 on the street.
  float EntryStartX(float shopRightX, bool withScroll = true) const;
  // Places the sprite at p, copies it into position, scale 1, into the running scene, z 15.
  void PlaceEnteringSprite(engine::point p);
  // Init, the sprite, the side, placed on the floor line at the start x; STATE_ENTER at
  // startSpeed with no gravity.
  void WalkIn(CHARA_TYPE kind, float shopRightX);
  // STATE_ENTER at startSpeed, leaping in: velocity from whole draws in [xLow, xHigh]
  // then [yLow, yHigh], its x pointing into the area.
  void BeginEntryLeap(int xLow, int xHigh, int yLow, int yHigh);
  // The restoring steps every kind shares: side, spot, speed in [speedLow, speedHigh),
  // offset, resting at the spot in the game layer, and the bad marker.
  void SetupRestoring(float speedLow, float speedHigh);
  void ShowBadFrame();

  // --- spots and draws -------------------------------------------------------
  engine::point SpotEntry() const;  // the side's table entry at spotIndex
  engine::point SpotPoint() const;  // the entry plus spotOffset
  void DrawSpotIndex();
  void DrawSpotOffset();  // (-15..15, -15..15), x drawn first
  float DrawTargetX();    // sets and returns targetX: 250..450 in the shop, -500..-200 outside
  bool Chance20();        // GetRandom(0, 100) <= 19
  bool Chance50();        // GetRandom(0, 100) <= 49

  // --- motion ----------------------------------------------------------------
  void StepToward(engine::point target, float step);  // zero-safe: no move when on target
  void StepTowardX(float x, float step);              // along the floor line only
  float DistanceTo(engine::point target) const { return position.distance(target); }
  // Within radius of targetX on the floor line.
  bool NearWalkTarget(float radius) const {
    return DistanceTo(engine::point(targetX, floorFrontY)) < radius;
  }
  // sin(frameCount * radiansPerFrame) * amplitude, in single precision.
  float FrameSine(float radiansPerFrame, float amplitude = 1.0f) const;
  float FastWobble() const;  // sin(frameCount) * 2.5, in double precision
  bool PastLeaveBounds() const;
  void CheckLeaveBounds();  // canDelete once past the leaving bounds

  // --- moves several kinds share ---------------------------------------------
  // STATE_STAY, heading for a new spot: draws the spot index, the speed in
  // [speedLow, speedHigh), then the offset.
  void HeadForSpot(float speedLow, float speedHigh);
  // One step toward the spot at speed; once within radius the kid stands on it: true.
  bool StepOntoSpot(float radius);
  // At a spot: draws the next spot index, then randomDraw; stands still, frameCount 0.
  void SettleAtSpot();
  // A resting kid loops off to a new spot: the speed in [speedLow, speedHigh), the
  // offset, the spot index, then the loop's way in randomDraw; frameCount 0.
  void LoopOffToSpot(float speedLow, float speedHigh);
  // One step toward target on a path that loops around the straight line: the aim is
  // offset 50 units, turning with frameCount, one way or the other by randomDraw.
  void LoopToward(engine::point target);
  // A kid below the floor line at the end of its arrival: upright, a new speed, and a
  // small hop on 5 draws in 101, otherwise no more gravity. Past walkFrames it stops
  // and walks toward a new targetX.
  void WaitOnFloorLine(int walkFrames);
  // A bad kid starts its tantrum on a 20 % draw per frame: STATE_BAD, frameCount 0.
  bool BeginTantrum();
  // Sets the kid on jumpOrigin, shifted sideways by a whole draw in [-reach, reach].
  void ShakeAtOrigin(int reach);
  // A leaving hop that comes down through jumpOrigin's y takes off again at 0.8 (x) and
  // 0.6 (y) of its last velocity; the hops fall with gravity 0.4.
  void LeaveBounce();
  bool LeaveHopping() const;  // the hops go on while they take off faster than 1 unit a frame

  // --- depth and facing ------------------------------------------------------
  void DepthScale();  // from the sprite's current y
  void DepthZ();
  void MovingZ();  // the fixed global z of entering and walking
  // Mirrored when heading right (dx > 0), not when heading left, kept when dx is 0.
  void FaceToward(float dx);
  void FaceByMove(float x0) { FaceToward(position.x - x0); }       // mirrored after a move right
  void FaceAgainstMove(float x0) { FaceToward(x0 - position.x); }  // the reverse

  // --- state steps -----------------------------------------------------------
  // One frame of the kid's state; a step that faces by its move compares with frameStartX.
  // A state a kind never takes keeps the empty step.
  virtual void Enter() {}
  virtual void Walk() {}
  virtual void Stay() {}
  virtual void Bad() {}
  virtual void GoOut() {}
  void StepState();  // records frameStartX, then runs the current state's step

  // --- common tail -----------------------------------------------------------
  void MoveAndPlace();  // position += velocity, then the sprite drawn with the scroll
  // Removes the sprite of a finished kid, and counts the waiting outside purchase
  // periods; true in the frame the kid turns bad, for kinds that set more then.
  bool FinishFrame(float dt);

  CHARA_TYPE charaType = HANATARE;
  int price = 0;
  const float startSpeed = 0.0f;
  const float leaveSpeed = 5.0f;
  const float floorFrontY = 330.0f;
  const float floorBackY = 530.0f;
  float badLimit = 0.0f;
  CShop* shop = nullptr;                // not owned
  CGakiManager* gakiManager = nullptr;  // not owned
  CGameMain* gameMain = nullptr;        // not owned
  engine::point jumpOrigin;
  engine::point jumpVelocity;
  engine::point leaveDir;
  engine::point velocity;
  engine::point position;    // world position, without the scroll offset
  float frameStartX = 0.0f;  // position.x before this frame's step
  engine::point spotOffset;
  engine::Sprite* sprite = nullptr;  // held by the scene graph
  GAKI_STATE state = STATE_ENTER;
  float speed = 0.0f;
  float gravity = 0.0f;
  float targetX = 0.0f;
  float rotation = 0.0f;  // degrees
  float tilt = 0.0f;      // degrees
  bool fromRight = false;
  bool isBad = false;
  bool canDelete = false;
  bool inShop = true;
  float waitTime = 0.0f;  // seconds waited while no purchase period ran
  int frameCount = 0;
  int randomDraw = 0;
  int spotIndex = 0;
  bool isVideoBonus = false;

 private:
  void SetupKindLeave();
  void PlayLeaveSounds();
  void TurnBad();
};
