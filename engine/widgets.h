// Interface widgets: nine-slice sprites, TTF labels and control buttons. They keep what
// they were made with and their layout; no render backend draws them.
#pragma once

#include <map>
#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// An image stretched by its nine slices: the cap insets stay unscaled.
class Scale9Sprite : public Node {
 public:
  // rect: the part of the image used; capInsets: the centre slice, inside rect. A missing
  // image logs one line and gives an empty, usable sprite.
  static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
  ~Scale9Sprite() override;

  Texture2D* getTexture() const { return texture_; }  // null when the image is missing
  const std::string& getFile() const { return file_; }
  const Rect& getSpriteRect() const { return rect_; }
  const Rect& getCapInsets() const { return capInsets_; }
  void setPreferredSize(const Size& size) { setContentSize(size); }
  const Size& getPreferredSize() const { return getContentSize(); }

 public:
  Scale9Sprite() = default;
  bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);

 private:
  Texture2D* texture_ = nullptr;  // retained
  std::string file_;
  Rect rect_;
  Rect capInsets_;
};

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A text in a TrueType font found through the search paths; the colour is the node's.
class Label : public Node {
 public:
  // dimensions (0, 0): no fixed box. A missing font logs one line; the label still works.
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = {},
                              TextHAlignment hAlignment = TextHAlignment::LEFT,
                              TextVAlignment vAlignment = TextVAlignment::TOP);

  const std::string& getString() const { return text_; }
  const std::string& getFontFile() const { return fontFile_; }
  float getFontSize() const { return fontSize_; }
  const Size& getDimensions() const { return dimensions_; }
  TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
  TextVAlignment getVerticalAlignment() const { return vAlignment_; }

 public:
  Label() = default;
  bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

 private:
  std::string text_;
  std::string fontFile_;
  float fontSize_ = 0.0f;
  Size dimensions_;
  TextHAlignment hAlignment_ = TextHAlignment::LEFT;
  TextVAlignment vAlignment_ = TextVAlignment::TOP;
};

// A button: an optional title over a background for each state; the normal state's
// background is used for any state that has none of its own.
class ControlButton : public Node {
 public:
  enum class State { NORMAL, HIGH_LIGHTED, DISABLED, SELECTED };

  static ControlButton* create(Label* title, Scale9Sprite* background);  // both added as children
  static ControlButton* create(Scale9Sprite* background);                // no title
  ~ControlButton() override;

  Label* getTitleLabel() const { return title_; }
  void setBackgroundSpriteForState(Scale9Sprite* background, State state);  // retained
  Scale9Sprite* getBackgroundSpriteForState(State state) const;
  void setPreferredSize(const Size& size);  // the content size and every background's size
  const Size& getPreferredSize() const { return getContentSize(); }
  void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
  bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }

 public:
  ControlButton() = default;
  bool initWithTitleAndBackground(Label* title, Scale9Sprite* background);

 private:
  point centre() const;                         // where the title and the backgrounds sit
  Label* title_ = nullptr;                      // held by the scene graph
  std::map<State, Scale9Sprite*> backgrounds_;  // retained
  bool zoomOnTouchDown_ = false;
};

}  // namespace engine
