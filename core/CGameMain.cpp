/*
 * Runs the game scene. Setting up loads the stored game, builds the shop, icons and graph on the
 * layer, and registers the touch and key listeners; after that, update drives everything once per
 * frame. While isOpening is set, update handles only the autosave and the opening pages, and
 * touches just turn those pages. Afterwards a touch-down goes to the shop, then the icons, then
 * the help pages. Icons are found by their position in the vector, so the order they are pushed in
 * and the index constants have to agree.
 */
#include "core/CGameMain.h"

#include <algorithm>
#include <cmath>

#include "core/CShop.h"
#include "core/Common.h"
#include "core/GameManager.h"
#include "porting/KivESCLayer.h"
#include "porting/KivUpdateNode.h"
#include "porting/Kivmanager.h"
#include "ui/CBackIcon.h"
#include "ui/CGraph.h"
#include "ui/CHelp.h"
#include "ui/CMoveIcon.h"
#include "ui/COkashiIcon.h"
#include "ui/COmotyaIcon.h"
#include "ui/COptionIcon.h"
#include "ui/CSireIcon.h"
#include "ui/CSouziIcon.h"
#include "ui/CZukanIcon.h"

CGameMain* gameMainPtr = nullptr;

namespace {

constexpr int kTouchPriority = 1;
constexpr float kSaveInterval = 1.0f;    // seconds
constexpr float kVoiceInterval = 30.0f;  // seconds
constexpr float kSwipeDistance = 20.0f;  // units: a lift further right than this pages back
constexpr float kPageWidth = 640.0f;
constexpr float kOpeningStep = 60.0f;  // units per frame, scaled down near the target
constexpr float kOpeningSnap = 0.5f;
constexpr float kOpeningGoneX = -300.0f;
constexpr float kOpeningZ = 400.0f;
constexpr float kEscLayerZ = 1001.0f;
// The strip's offset for each openingPage, 0 to 5. Sprite i rests at 640 * i plus the offset: on
// page 2 sprite 1 stands at 640 - 320 = 320, the centre, and on page 5 the last sprite ends at
// 1920 - 2240 = -320.
constexpr float kPageOffsetX[] = {960.0f, 320.0f, -320.0f, -960.0f, -1600.0f, -2240.0f};
constexpr const char* kOpeningImages[] = {"UI_BG_25_opening.png", "UI_BG_22_tutorial01.png",
                                          "UI_BG_23_tutorial02.png", "UI_BG_24_tutorial03.png"};
constexpr int kCrowdLimit = 15;  // more children than this make the crowd voice

// Icon indices other code relies on.
constexpr std::size_t kSiireIcon = 2;
constexpr std::size_t kZukanIcon = 3;
constexpr std::size_t kOptionIcon = 4;
constexpr std::size_t kBackIcon = 6;
constexpr std::size_t kUraguchiIcon = 7;
constexpr std::size_t kShoumenIcon = 8;

constexpr int kPageTurnSound = 20;
constexpr int kCrowdSound = 8;

void PlaySound(int index) {
  engine::AudioPlayer::getInstance()->playEffect(sound[index]);
}

}  // namespace

engine::Scene* CGameMain::createScene() {
  engine::Scene* scene = engine::Scene::create();
  // If the layer's set-up fails, the caller still gets a scene, but an empty one.
  if (CGameMain* layer = CGameMain::create()) scene->addChild(layer);
  return scene;
}

CGameMain* CGameMain::create() {
  return engine::createRef<CGameMain>();
}

CGameMain::CGameMain() = default;

CGameMain::~CGameMain() {
  // Cleared only if it still points here, so destroying an old layer cannot wipe the pointer of a
  // newer one.
  if (gameMainPtr == this) gameMainPtr = nullptr;
  GameManager::GetInstance()->ClearGameMainPtr(this);
  // The listener's callbacks capture this, so leaving it registered would let a later touch call
  // into a destroyed layer. It is null if init stopped early.
  if (touchListener) {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener);
  }
  // Members go in reverse order: help pages, money counter, icons, then the shop (which saves).
}

bool CGameMain::init() {
  // Set first, so the pointer is already live while the shop and icons are being constructed.
  gameMainPtr = this;
  if (!engine::Layer::init()) return false;

  engine::Director* director = engine::Director::getInstance();
  if (engine::GLView* view = director->getOpenGLView()) {
    view->setDesignResolutionSize(designWidth, designHeight, engine::ResolutionPolicy::SHOW_ALL);
  }

  GameManager* gm = GameManager::GetInstance();
  gm->SetStartTime();
  gm->DataLoad();

  shop = std::make_unique<CShop>(this);
  CShop* s = shop.get();
  // Inserting an icon shifts all those after it: Save, for one, would call DataSave on the wrong
  // icon if COptionIcon left index 4.
  icons.push_back(std::make_unique<COkashiIcon>(this, s));
  icons.push_back(std::make_unique<COmotyaIcon>(this, s));
  icons.push_back(std::make_unique<CSireIcon>(this, s));
  icons.push_back(std::make_unique<CZukanIcon>(this, s));
  icons.push_back(std::make_unique<COptionIcon>(this, s));
  icons.push_back(std::make_unique<CSouziIcon>(this, s));
  icons.push_back(std::make_unique<CBackIcon>(this, s));
  icons.push_back(std::make_unique<CMoveIcon>(this, CMoveIcon::TYPE_URAGUCHI, s));
  icons.push_back(std::make_unique<CMoveIcon>(this, CMoveIcon::TYPE_SHOUMEN, s));
  graph = std::make_unique<CGraph>(this, icons[kSiireIcon].get(), s);

  touchListener = engine::EventListenerTouchOneByOne::create();
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
    return onTouchBegan(t, e);
  };
  touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  director->getEventDispatcher()->addEventListenerWithFixedPriority(touchListener, kTouchPriority);

  scheduleUpdate();

  // The warm-up leaves the effects at full volume; the stored switches come after it.
  gm->LoadSound(2);
  engine::UserDefault* store = engine::UserDefault::getInstance();
  // Unless save is 1 the two stored switches are not consulted and the volumes stay as they are.
  if (store->getIntegerForKey("save") == 1) {
    engine::AudioPlayer* audio = engine::AudioPlayer::getInstance();
    audio->setBackgroundMusicVolume(store->getBoolForKey("onBGM") ? bgmVolume : 0.0f);
    audio->setEffectsVolume(store->getBoolForKey("onSE") ? seVolume : 0.0f);
  }

  isOpening = isTutorial = store->getIntegerForKey("helpEnd") == 0;
  if (isOpening) {
    for (int i = 0; i < kOpeningSpriteCount; ++i) {
      openingSprites[i] = engine::Sprite::create(kOpeningImages[i]);
      addChild(openingSprites[i]);
      // Laid out with page 0's offset while openingPage starts at 1, so the first image slides in
      // from 960 to 320.
      openingSprites[i]->setPosition(kPageOffsetX[0] + kPageWidth * i, screenCenter.y);
      openingSprites[i]->setGlobalZOrder(kOpeningZ);
    }
  }

  touchStart = engine::point(0.0f, 0.0f);
  voiceTimer = kVoiceInterval;
  openingPage = 1;

  gm->SaveGameMainPtr(this);

  engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode k, engine::Event* e) { onKeyReleased(k, e); };
  // Tied to this layer through the scene graph, unlike touchListener, so the destructor has no
  // removal for it.
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

  Kivmanager* kiv = Kivmanager::getInstance();
  kiv->gameLayer = this;
  KivUpdateNode* node = KivUpdateNode::create();
  addChild(node);
  kiv->updateNode = node;
  kiv->LoadDBAndSetCD();
  return true;
}

void CGameMain::update(float dt) {
  GameManager* gm = GameManager::GetInstance();
  saveTimer += dt;
  // Placed above the opening's early return, so the autosave also runs while the opening pages
  // show.
  if (saveTimer >= kSaveInterval) {
    saveTimer = 0.0f;
    engine::SettingsBatch save;  // the shop's, the options' and the game's keys in one commit
    Save();
    gm->DataSave();
  }
  if (!gm->GetIsGameMain()) gm->OnIsGameMain();

  if (isOpening) {
    UpdateOpening();
    return;
  }

  shop->Update(this, dt);
  shop->Draw();
  if (!isTutorial) {
    for (auto& icon : icons) icon->Update(dt);
  }
  // Tested before the subtraction, so voices come slightly more than 30 seconds apart.
  if (voiceTimer < 0.0f) {
    PlayAmbientVoice();
    voiceTimer = kVoiceInterval;
  }
  voiceTimer -= dt;
  graph->Update();
  for (auto& help : helps) help->Update();
  // Finished pages are destroyed only here, after their updates, so the touch loops never lose a
  // page halfway through.
  helps.erase(
      std::remove_if(helps.begin(), helps.end(),
                     [](const std::unique_ptr<CHelp>& help) { return help->GetCanDelete(); }),
      helps.end());
}

void CGameMain::UpdateOpening() {
  for (int i = 0; i < kOpeningSpriteCount; ++i) {
    engine::Sprite* sprite = openingSprites[i];
    const float target = kPageWidth * i + kPageOffsetX[openingPage];
    float x = sprite->getPositionX();
    // Stepping along (dx, 568) eases each page in instead of moving at constant speed.
    x += engine::point(target - x, screenCenter.y).getNormalized().x * kOpeningStep;
    if (std::fabs(x - target) < kOpeningSnap) x = target;
    sprite->setPosition(x, screenCenter.y);
  }
  // On the final page the last sprite heads for -320, so it passes -300 shortly before coming to
  // rest. The pointers are nulled because leaving the parent ends the scene graph's hold on the
  // sprites.
  if (openingPage == openingPageCount &&
      openingSprites[kOpeningSpriteCount - 1]->getPositionX() < kOpeningGoneX) {
    for (engine::Sprite*& sprite : openingSprites) {
      sprite->removeFromParent();
      sprite = nullptr;
    }
    isOpening = false;
  }
}

// Picks one sound by chance. A choice of 3 stands for the crowd, which needs more than 15 children
// on the side being viewed: 16 play the crowd sound, 15 cause a new draw from 0 to 2. After the
// crowd sound c stays 3, which matches none of the later cases, so no second sound follows.
void CGameMain::PlayAmbientVoice() {
  GameManager* gm = GameManager::GetInstance();
  int inShop = 0;
  for (int k = 0; k < kGakiKindCount; ++k) inShop += gm->GetGakiShopNumNow(k);
  const auto draw = [gm](int a, int b) { return gm->GetRandom(a, b); };

  int c = 0;
  if (gm->GetShopFocus()) {
    c = draw(0, 3);
    // Forces the crowd choice in 60 of 101 draws, whatever the first draw gave.
    if (draw(0, 100) <= 59) c = 3;
    if (c == 3) {
      if (inShop > kCrowdLimit) {
        PlaySound(kCrowdSound);
      } else {
        c = draw(0, 2);
      }
    }
  } else {
    c = draw(0, 7);
    if (draw(0, 100) <= 59) c = 3;
    if (c == 3) {
      // Away from the shop, the children counted are those not inside it.
      if (gm->GetGakiNumNow() - inShop > kCrowdLimit) {
        PlaySound(kCrowdSound);
      } else {
        c = draw(0, 2);
      }
    }
    if (c >= 4 && c <= 7) PlaySound(c - 2);  // the street voices, entries 2 to 5
  }
  constexpr int kVoiceOfChoice[] = {6, 1, 7};
  if (c >= 0 && c <= 2) PlaySound(kVoiceOfChoice[c]);
}

bool CGameMain::onTouchBegan(engine::Touch* touch, engine::Event*) {
  const engine::point p = convertToNodeSpace(touch->getLocation());
  if (isOpening) {
    touchStart = p;
    return true;
  }
  shop->onTouchBegan(p);
  shop->onTouchAd(p);

  GameManager* gm = GameManager::GetInstance();
  // This pass runs before any icon receives the touch, so open windows are closed and the back
  // icon is reset before the pressed icon reacts in OnTouch below.
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const bool hit = icons[i]->getIconSpriteRect().containsPoint(p);
    if (hit && !icons[i]->IsOpenWindow() && gm->GetIconCanTouch()) {
      if (!gm->GetShopFocus() && i != kBackIcon) shop->OffIsShowAd();
      // The option and the two move icons leave open windows alone; pressing one of the others
      // while its own window is closed closes whichever window is open.
      if (i != kOptionIcon && i != kUraguchiIcon && i != kShoumenIcon) {
        gm->OffCanOpenOption();
        CloseWindowAll();
        icons[kBackIcon]->Init();
      }
    }
    if (hit && gm->GetIconCanTouch()) {
      const bool windowIcon =
          i != kOptionIcon && i != kBackIcon && i != kUraguchiIcon && i != kShoumenIcon;
      if (windowIcon) {
        gm->OffCanTouch();
        icons[kBackIcon]->OnSprite();
      } else if (i == kOptionIcon) {
        gm->OffCanTouch();
      }
    }
  }
  for (auto& icon : icons) icon->OnTouch(p);
  // The size is read again on each turn, so the loop stays valid even if CreateHelp adds a page
  // and the vector reallocates.
  for (std::size_t i = 0; i < helps.size(); ++i) helps[i]->OnTouch(p);
  return true;
}

void CGameMain::onTouchMoved(engine::Touch* touch, engine::Event*) {
  const engine::point p = convertToNodeSpace(touch->getLocation());
  if (isOpening) {
    // The start follows a finger that has not yet moved far from it.
    if (std::fabs(touchStart.x - p.x) < kSwipeDistance) touchStart = p;
    return;
  }
  // Each point of a drag reaches the shop as a new touch, so sliding acts like a run of taps;
  // onTouchAd is left to the first contact.
  shop->onTouchBegan(p);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    if (i == kZukanIcon) {
      icons[i]->OnTouchMoved(p);
    } else {
      icons[i]->OnTouchEnded(p);
    }
  }
  for (std::size_t i = 0; i < helps.size(); ++i) helps[i]->OnTouchMoved(p);
}

void CGameMain::onTouchEnded(engine::Touch* touch, engine::Event*) {
  const engine::point p = convertToNodeSpace(touch->getLocation());
  if (isOpening) {
    const float dx = p.x - touchStart.x;
    if (dx > kSwipeDistance) {
      if (openingPage > openingFirstPage) {
        --openingPage;
        PlaySound(kPageTurnSound);
      }
    } else {
      // From page 4 on, a forward lift marks the opening as seen. Resetting the page to 4 before
      // the increment means repeated taps always land on 5, the last entry of kPageOffsetX.
      if (openingPage >= openingPageCount - 1) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setIntegerForKey("helpEnd", 1);
        // Flushed at once, so the mark does not wait for the next autosave.
        store->flush();
        openingPage = openingPageCount - 1;
        isTutorial = false;
      }
      PlaySound(kPageTurnSound);
      ++openingPage;
    }
    return;
  }
  for (auto& icon : icons) icon->OnTouchEnded(p);
  for (std::size_t i = 0; i < helps.size(); ++i) helps[i]->OnTouchEnded(p);
}

void CGameMain::onKeyReleased(engine::KeyCode key, engine::Event*) {
  if (key != engine::KeyCode::KEY_BACK) return;
  Kivmanager* kiv = Kivmanager::getInstance();
  if (kiv->useEscLayer) {
    // A second press while the layer is up is ignored, so the layers cannot stack.
    if (kiv->isEscLayerShown) return;
    KivESCLayer* layer = KivESCLayer::create();
    layer->setGlobalZOrder(kEscLayerZ);
    addChild(layer);
    kiv->isEscLayerShown = true;
  } else {
    kiv->KivManagerCallJni("Quit");
  }
}

void CGameMain::CloseWindowAll() {
  for (auto& icon : icons) {
    if (icon->IsOpenWindow()) icon->CloseWindow();
  }
}

void CGameMain::CreateHelp() {
  helps.push_back(std::make_unique<CHelp>());
}

void CGameMain::Save() {
  shop->DataSave();
  icons[kOptionIcon]->DataSave();
}

void CGameMain::ShowInterstitialAdDelay(float delay) {
  scheduleOnce([this](float dt) { ShowInterstitialAd(dt); }, delay, "ShowInterstitialAd");
}
