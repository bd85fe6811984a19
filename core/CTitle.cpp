/*
 * Shows a logo while the textures load, reveals the title behind it and starts the game on a
 * touch. Loading callbacks count the finished textures, and update does little more than keep time
 * until the count is complete. It then sets up touch and sound once, and UpdateLogo builds the
 * title art under the logo and fades the logo out. The isLogo flag decides what a touch does and
 * holds back the blinking sign and the music.
 */
#include "core/CTitle.h"

#include <cstdio>
#include <string>

#include "core/CGameMain.h"
#include "core/Common.h"
#include "core/GameManager.h"
#include "porting/Kivmanager.h"

bool isLogo = false;
bool isLogoFirst = true;

namespace {

constexpr int kTouchPriority = 99;
constexpr float kTitleArtDelay = 0.5f;  // seconds of logo before the title art goes behind it
constexpr float kLogoFadeStart = 3.0f;  // seconds
constexpr int kLogoFadeStep = 30;       // opacity per frame
constexpr float kBlinkShown = 1.7f;     // seconds
constexpr float kBlinkCycle = 2.0f;     // seconds
constexpr float kLogoZ = 5.0f;
constexpr float kTitleArtZ = 1.0f;
constexpr float kSignZ = 2.0f;
constexpr float kSignBelowCentre = 80.0f;
constexpr float kNorvixBelowQuarter = 60.0f;
constexpr int kMusicSound = 0;
constexpr int kStartSound = 1;

// The buffer holds 31 characters and a terminator; snprintf cuts off anything longer.
std::string Numbered(const char* format, int n) {
  char name[32];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

}  // namespace

engine::Scene* CTitle::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (CTitle* layer = CTitle::create()) scene->addChild(layer);
  return scene;
}

CTitle* CTitle::create() {
  return engine::createRef<CTitle>();
}

// The listener's callback captures this, so it must not outlive the layer. StartGame clears the
// pointer when it has already removed the listener.
CTitle::~CTitle() {
  if (touchListener) {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener);
  }
}

bool CTitle::init() {
  if (!engine::Layer::init()) return false;
  isObjInit = false;
  // The counters are reset before loadResource, because the completion callbacks build on them.
  loadedCount = 0;
  loadTimer = 0.0f;
  isLoaded = false;

  engine::Director* director = engine::Director::getInstance();
  if (engine::GLView* view = director->getOpenGLView()) {
    view->setDesignResolutionSize(designWidth, designHeight, engine::ResolutionPolicy::SHOW_ALL);
  }

  // The logo goes up before loading is requested, so there is something to show meanwhile.
  InitLogo();

  engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode k, engine::Event* e) { onKeyReleased(k, e); };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

  scheduleUpdate();
  loadResource();
  Kivmanager::getInstance()->KivManagerCallJni("ShowSplash");
  return true;
}

void CTitle::InitLogo() {
  const engine::point origin = engine::Director::getInstance()->getVisibleOrigin();
  logo = engine::Sprite::create("logobg.png");
  logo->setPosition(origin.x + screenCenter.x, origin.y + screenCenter.y);
  addChild(logo);
  logo->setGlobalZOrder(kLogoZ);
  isLogo = true;
}

void CTitle::loadResource() {
  for (int i = 1; i <= textureCount; ++i) {
    engine::TextureCache::getInstance()->addImageAsync(
        Numbered("texture%d.png", i),
        [this](engine::Texture2D* texture) { didLoadResource(texture); });
  }
}

void CTitle::didLoadResource(engine::Texture2D* texture) {
  // Raised before the name is built because the files are numbered from 1: the first completion
  // reads texture1.plist.
  ++loadedCount;
  // Paired by completion count, which the loader keeps in request order.
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
      Numbered("texture%d.plist", loadedCount), texture);
  if (loadedCount >= textureCount) isLoaded = true;
}

void CTitle::update(float dt) {
  if (!isLoaded) {
    loadTimer += dt;
    // Loading time counts as logo time. After a 4 second load, the first loaded frame is past both
    // 0.5 and 3 seconds, so it builds the title art and begins the fade together.
    logoTimer = loadTimer;
    return;
  }
  // The touch listener is created here, so touches do nothing on this screen until loading is
  // done.
  if (!isObjInit) {
    InitObj();
    isObjInit = true;
  }
  UpdateLogo(dt);
  if (!isLogo && touchToStart) {
    // The sign shows for 1.7 seconds and hides until 2.0. The frame that resets the timer leaves
    // it hidden, and the next one shows it again.
    if (blinkTimer < kBlinkShown) {
      touchToStart->setOpacity(255);
    } else if (blinkTimer < kBlinkCycle) {
      touchToStart->setOpacity(0);
    } else {
      blinkTimer = 0.0f;
    }
    blinkTimer += dt;
  }
  engine::AudioPlayer* audio = engine::AudioPlayer::getInstance();
  // Checked on each frame after the logo has gone, so music that stops is started again.
  if (!audio->isBackgroundMusicPlaying() && !isLogo) {
    audio->playBackgroundMusic(sound[kMusicSound], true);
  }
}

void CTitle::InitObj() {
  blinkTimer = 0.0f;
  touchListener = engine::EventListenerTouchOneByOne::create();
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
    return onTouchBegan(t, e);
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
      touchListener, kTouchPriority);

  // The warm-up leaves the effects at full volume; the stored switches come after it.
  GameManager::GetInstance()->LoadSound(1);
  engine::UserDefault* store = engine::UserDefault::getInstance();
  engine::AudioPlayer* audio = engine::AudioPlayer::getInstance();
  // Without a save both volumes are full; with one, a switch that is off gives volume 0.
  const bool saved = store->getIntegerForKey("save") == 1;
  audio->setBackgroundMusicVolume(!saved || store->getBoolForKey("onBGM") ? bgmVolume : 0.0f);
  audio->setEffectsVolume(!saved || store->getBoolForKey("onSE") ? seVolume : 0.0f);
}

void CTitle::UpdateLogo(float dt) {
  logoTimer += dt;
  if (!isLogo) return;

  // The art and the sign have global z 1 and 2, below the logo's 5, so they stay behind it until
  // it fades.
  if (isLogoFirst && logoTimer > kTitleArtDelay) {
    isLogoFirst = false;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::point origin = director->getVisibleOrigin();

    engine::Sprite* art = engine::Sprite::create("Kivres/KivTitleBG.jpg");
    art->setPosition(visible.width / 2 + origin.x, visible.height / 2 + origin.y);
    addChild(art);
    art->setGlobalZOrder(kTitleArtZ);

    touchToStart = engine::Sprite::create("UI_Infomation_02_TOUCH to START.png");
    touchToStart->setPosition(screenCenter.x, screenCenter.y - kSignBelowCentre);
    addChild(touchToStart);
    touchToStart->setGlobalZOrder(kSignZ);

    // The pointer is set only when the button is enabled at this moment, which is why onTouchBegan
    // checks both the flag and the pointer.
    if (Kivmanager::getInstance()->isShowNorvixButton) {
      norvixButton = engine::Sprite::create("Kivres/Kivnorvix.png");
      norvixButton->setPosition(visible.width - norvixButton->getContentSize().width / 2,
                                visible.height / 4 - kNorvixBelowQuarter);
      norvixButton->setGlobalZOrder(kSignZ);
      addChild(norvixButton);
    }
    InitIcon();
  }

  if (logoTimer > kLogoFadeStart) {
    // Kept as an int so that it can go negative; in eight bits it would wrap round to a bright
    // value. From 255, eight steps reach 15, and the ninth hides the logo and clears isLogo.
    const int opacity = logo->getOpacity() - kLogoFadeStep;
    if (opacity < 0) {
      logo->setOpacity(0);
      isLogo = false;
    } else {
      logo->setOpacity(static_cast<std::uint8_t>(opacity));
    }
  }
}

// The button is tested first, so touching it neither skips the logo nor starts the game. Any other
// touch skips a showing logo, and starts the game once the logo is gone.
bool CTitle::onTouchBegan(engine::Touch* touch, engine::Event*) {
  const engine::point p = convertToNodeSpace(touch->getLocation());
  Kivmanager* kiv = Kivmanager::getInstance();
  if (kiv->isShowNorvixButton && norvixButton &&
      GameManager::GetSpriteRect(norvixButton, 1.0f, 1.0f).containsPoint(p)) {
    kiv->KivManagerCallJni("Norvix");
    return true;
  }
  if (isLogo) {
    // UpdateLogo adds the frame time before comparing, which takes the timer past the limit. The
    // jump also passes the title art delay, so an early touch still gets the art built before the
    // fade.
    logoTimer = kLogoFadeStart;  // the fade starts on the next frame
    return true;
  }
  StartGame();
  return true;
}

void CTitle::StartGame() {
  // Touches that arrive before the replacement takes effect must not start a second game.
  engine::Director* director = engine::Director::getInstance();
  director->getEventDispatcher()->removeEventListener(touchListener);
  // Cleared so that the destructor does not remove the same listener again.
  touchListener = nullptr;
  director->replaceScene(CGameMain::createScene());
  engine::AudioPlayer::getInstance()->playEffect(sound[kStartSound]);
}
