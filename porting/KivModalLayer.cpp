/*
 * Builds the common parts of a two-button dialog, a dimmed backdrop, a background image and the
 * buttons, and passes ended touches to the subclass. initModal runs the steps in order, because
 * the image and the buttons are added to the dimLayer that initLayer creates. Global z values 1000
 * to 1002 stack the three. Subclasses keep the returned button pointers and test touches against
 * them.
 */
#include "porting/KivModalLayer.h"

#include "core/GameManager.h"

namespace {
constexpr std::uint8_t kDimOpacity = 80;  // of 255
constexpr float kDimZ = 1000.0f;
constexpr float kBackZ = 1001.0f;
constexpr float kButtonZ = 1002.0f;
constexpr int kDimLocalZ = 1;
constexpr float kBackRaise = 40.0f;    // units above the centre, past 2/5 of its height
constexpr float kButtonRaise = 80.0f;  // units above the centre
}  // namespace

engine::Rect KivModalLayer::GetSpriteRect(const engine::Sprite* sprite, float rw, float rh) {
  return GameManager::GetSpriteRect(sprite, rw, rh);
}

KivModalLayer::Buttons KivModalLayer::initModal(const char* backImage, const char* leftImage,
                                                const char* rightImage) {
  initLayer();
  initTouch();
  initBack(backImage);
  const Buttons buttons = initbtn(leftImage, rightImage);
  initLable();
  return buttons;
}

engine::point KivModalLayer::TouchInLayer(const engine::Touch* touch) const {
  return convertToNodeSpace(touch->getLocation());
}

void KivModalLayer::initLayer() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  dimLayer =
      engine::LayerColor::create(engine::Color4B{0, 0, 0, 255}, visible.width, visible.height);
  // Replaces the colour's alpha of 255: 80 leaves the black a little under a third opaque.
  dimLayer->setOpacity(kDimOpacity);
  // Buttons are placed in dimLayer's space while TouchInLayer converts to this layer's, so
  // dimLayer has to stay at the origin for the two to match.
  dimLayer->setPosition(0.0f, 0.0f);
  dimLayer->setGlobalZOrder(kDimZ);
  addChild(dimLayer, kDimLocalZ);
}

void KivModalLayer::initTouch() {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
    onTouchEnded(touch, event);
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void KivModalLayer::initBack(const char* image) {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  engine::Sprite* back = engine::Sprite::create(image);
  const engine::Size size = back->getContentSize();
  back->setAnchorPoint(engine::point(0.5f, 0.5f));
  back->setGlobalZOrder(kBackZ);
  // The unscaled height is used: an image 500 high in a view 1000 high sits at 500 + 200 + 40 =
  // 740.
  back->setPosition(visible.width / 2.0f,
                    visible.height / 2.0f + (2.0f * size.height) / 5.0f + kBackRaise);
  // A missing image has width 0: leave it unscaled rather than divide by it.
  if (size.width > 0.0f) back->setScale(visible.width / size.width);
  dimLayer->addChild(back);
}

KivModalLayer::Buttons KivModalLayer::initbtn(const char* leftImage, const char* rightImage) {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const float y = visible.height / 2.0f + kButtonRaise;
  Buttons buttons{engine::Sprite::create(leftImage), engine::Sprite::create(rightImage)};
  // Half a width in from either side puts the buttons flush with the edges: in a view 640 wide,
  // buttons 200 wide are centred at 100 and 540.
  buttons.left->setPosition(buttons.left->getContentSize().width / 2.0f, y);
  buttons.right->setPosition(visible.width - buttons.right->getContentSize().width / 2.0f, y);
  for (engine::Sprite* button : {buttons.left, buttons.right}) {
    button->setGlobalZOrder(kButtonZ);
    dimLayer->addChild(button);
  }
  return buttons;
}

void KivModalLayer::initLable() {}
