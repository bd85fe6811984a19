/*
 * Builds nine-slice sprites, text labels and buttons as nodes of the scene graph. A static create
 * function allocates the object, hands it to an init method and returns it whatever that method
 * reports, so a missing image or font does not give a null widget. Textures and button backgrounds
 * are kept by retain and release, and a destructor gives back what its object still holds. A
 * button's layout hangs on its content size, from which the centre for its title and backgrounds
 * is worked out.
 */
#include "engine/widgets.h"

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/texture_cache.h"

namespace engine {

// --- nine-slice sprite --------------------------------------------------------

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect,
                                   const Rect& capInsets) {
  Scale9Sprite* sprite = createRef<Scale9Sprite>();
  if (sprite) sprite->initWithFile(file, rect, capInsets);
  return sprite;
}

Scale9Sprite::~Scale9Sprite() {
  if (texture_) texture_->release();
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
  file_ = file;
  rect_ = rect;
  capInsets_ = capInsets;
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  // Taking the new reference before dropping the old one keeps the texture alive when a second
  // init loads the same image.
  if (texture) texture->retain();
  if (texture_) texture_->release();
  texture_ = texture;
  setAnchorPoint(point(0.5f, 0.5f));
  setContentSize(texture ? rect.size : Size());
  return texture != nullptr;
}

// --- label --------------------------------------------------------------------

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment) {
  Label* label = createRef<Label>();
  if (label) label->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
  return label;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment,
                        TextVAlignment vAlignment) {
  text_ = text;
  fontFile_ = fontFile;
  fontSize_ = fontSize;
  dimensions_ = dimensions;
  hAlignment_ = hAlignment;
  vAlignment_ = vAlignment;
  setAnchorPoint(point(0.5f, 0.5f));
  setContentSize(dimensions);
  const bool found = FileUtils::getInstance()->isFileExist(fontFile);
  if (!found) log("label: font %s not found", fontFile.c_str());
  return found;
}

// --- control button -------------------------------------------------------------

ControlButton* ControlButton::create(Label* title, Scale9Sprite* background) {
  ControlButton* button = createRef<ControlButton>();
  if (button) button->initWithTitleAndBackground(title, background);
  return button;
}

ControlButton* ControlButton::create(Scale9Sprite* background) {
  return create(nullptr, background);
}

ControlButton::~ControlButton() {
  for (auto& entry : backgrounds_) entry.second->release();
}

bool ControlButton::initWithTitleAndBackground(Label* title, Scale9Sprite* background) {
  setAnchorPoint(point(0.5f, 0.5f));
  if (background) {
    // Comes before the background is registered, because that step stretches it to the button's
    // content size and centres it there: a 200 by 80 background gives the centre (100, 40).
    setContentSize(background->getContentSize());
    setBackgroundSpriteForState(background, State::NORMAL);
  }
  if (title) {
    title_ = title;
    title->setPosition(centre());
    addChild(title, 1);
  }
  return background != nullptr;
}

point ControlButton::centre() const {
  return point(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* background, State state) {
  if (!background) return;
  // The map holds its own reference beside the scene graph's. Retaining first also lets the sprite
  // that already fills this state be set again.
  background->retain();
  auto found = backgrounds_.find(state);
  if (found != backgrounds_.end()) {
    found->second->removeFromParent();
    found->second->release();
  }
  backgrounds_[state] = background;
  background->setPreferredSize(getContentSize());
  background->setPosition(centre());
  background->setVisible(state == State::NORMAL);
  addChild(background, 0);
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
  auto found = backgrounds_.find(state);
  if (found != backgrounds_.end()) return found->second;
  // Null comes back only when neither the asked state nor NORMAL has an entry.
  found = backgrounds_.find(State::NORMAL);
  return found == backgrounds_.end() ? nullptr : found->second;
}

void ControlButton::setPreferredSize(const Size& size) {
  // Set first, because centre() reads it: at 300 by 100 the backgrounds and the title go to (150,
  // 50).
  setContentSize(size);
  for (auto& entry : backgrounds_) {
    entry.second->setPreferredSize(size);
    entry.second->setPosition(centre());
  }
  if (title_) title_->setPosition(centre());
}

}  // namespace engine
