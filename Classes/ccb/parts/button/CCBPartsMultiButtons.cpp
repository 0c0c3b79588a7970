// @file A row of one to four buttons made in code at the placeholders of its layout.
#include "Classes/ccb/parts/button/CCBPartsMultiButtons.h"

#include "Classes/ccb/parts/button/CCBPartsMultiButtonsDelegate.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills a layout node with a row of one to four buttons and their one- or two-line labels. Each
// row setter stores the layout type, then places its buttons by tag: a button that exists is
// changed, a missing one is created. Buttons, first lines and second lines sit in three lists, and
// a label carries the tag of its button, which is how the two are matched. A press plays the tap
// sound and goes to the delegate. The button node must be bound before a row is set, or no button
// is made.
const char* const kSource = "Classes/ccb/parts/button/CCBPartsMultiButtons";

// The pictures of a button: normal, highlighted, disabled.
struct ButtonImages {
  const char* normal;
  const char* highlighted;
  const char* disabled;
};

// By width (normal, and short for four buttons), then by image type (red, blue).
const ButtonImages kImages[2][2] = {
  {
    { "ui_common_btn_nomal_red.png", "ui_common_btn_nomal_red_hover.png", "ui_common_btn_nomal_desable.png" },
    { "ui_common_btn_nomal_blue.png", "ui_common_btn_nomal_blue_hover.png", "ui_common_btn_nomal_desable.png" },
  },
  {
    { "ui_common_btn_short_red.png", "ui_common_btn_short_red_hover.png", "ui_common_btn_short_desable.png" },
    { "ui_common_btn_short_blue.png", "ui_common_btn_short_blue_hover.png", "ui_common_btn_short_desable.png" },
  },
};

// Only the four-button type selects the short pictures and only the blue type the blue ones; other
// values fall back to normal width and red. Four buttons with blue give kImages[1][1].
const ButtonImages& imagesFor(int type, int imageType) {
  const int width = type == CCBPartsMultiButtons::kButtonTypeFour ? 1 : 0;
  const int colour = imageType == CCBPartsMultiButtons::kImageTypeBlue ? 1 : 0;
  return kImages[width][colour];
}

// The tag of the placeholder of a button in a layout type; -1 when it has none.
int placeholderTag(int type, int tag) {
  struct Placeholder {
    int type;
    int tag;
    int placeholder;
  };
  // One tag can stand in several layouts, so both columns must match: 302 is at placeholder 10
  // when alone but at 31 in the middle of three.
  static const Placeholder kPlaceholders[] = {
    { CCBPartsMultiButtons::kButtonTypeOne, 302, 10 },
    { CCBPartsMultiButtons::kButtonTypeTwo, 301, 20 },
    { CCBPartsMultiButtons::kButtonTypeTwo, 303, 21 },
    { CCBPartsMultiButtons::kButtonTypeThree, 301, 30 },
    { CCBPartsMultiButtons::kButtonTypeThree, 302, 31 },
    { CCBPartsMultiButtons::kButtonTypeThree, 303, 32 },
    { CCBPartsMultiButtons::kButtonTypeFour, 304, 40 },
    { CCBPartsMultiButtons::kButtonTypeFour, 305, 41 },
    { CCBPartsMultiButtons::kButtonTypeFour, 306, 42 },
    { CCBPartsMultiButtons::kButtonTypeFour, 307, 43 },
  };
  for (const Placeholder& entry : kPlaceholders) {
    if (entry.type == type && entry.tag == tag) return entry.placeholder;
  }
  return -1;
}

// The first node of the list with the tag, as a T.
template <class T>
T* findByTag(CCArray* list, int tag) {
  if (!list) return nullptr;
  for (unsigned int i = 0; i < list->count(); ++i) {
    // Entries of another type are passed over, and the first match wins, so a tag should occur
    // once per list.
    auto* node = dynamic_cast<T*>(list->objectAtIndex(i));
    if (node && node->getTag() == tag) return node;
  }
  return nullptr;
}

// The first two lines of a text.
struct TwoLines {
  std::string first;
  std::string second;
  // Tells "A" from "A\n": the latter has a second line, though an empty one.
  bool hasSecond { false };
};

TwoLines splitLines(const char* text) {
  TwoLines lines;
  const std::string whole(text ? text : "");
  const size_t firstBreak = whole.find('\n');
  lines.first = whole.substr(0, firstBreak);
  if (firstBreak == std::string::npos) return lines;
  lines.hasSecond = true;
  const size_t secondBreak = whole.find('\n', firstBreak + 1);
  // Text after a second break is dropped. "Buy\nnow\n!" has breaks at 3 and 7, so the second line
  // starts at 4 and is 7 - 3 - 1 = 3 characters long: "now".
  lines.second = whole.substr(firstBreak + 1, secondBreak == std::string::npos ? std::string::npos
                                                                                : secondBreak - firstBreak - 1);
  return lines;
}

}  // namespace

// The bound members and the lists release themselves.
CCBPartsMultiButtons::~CCBPartsMultiButtons() = default;

CCBPartsMultiButtons* CCBPartsMultiButtons::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsMultiButtons>(parent, reader);
}

bool CCBPartsMultiButtons::init() {
  if (!CCNode::init()) return false;
  // The lists must exist before any row is set or a priority given, since buttons and labels are
  // added to them without a null check.
  m_buttons.reset(CCArray::create());
  m_firstLineLabels.reset(CCArray::create());
  m_secondLineLabels.reset(CCArray::create());
  return true;
}

void CCBPartsMultiButtons::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsMultiButtons::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsMultiButtons::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  // The layout supplies no handlers; createButton attaches pressedButton to each button in code.
  return nullptr;
}

bool CCBPartsMultiButtons::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeButton_")) return bindMember(m_nodeButton, node, kSource);
  if (isMemberName(name, "ccbSpriteBg_")) return bindMember(m_spriteBg, node, kSource);
  if (isMemberName(name, "ccbButtonTouchGuard_")) return bindMember(m_buttonTouchGuard, node, kSource);
  return false;
}

void CCBPartsMultiButtons::setOneButton(const char* text) {
  // Set before placing, because the position lookup reads this member and not the type passed to
  // placeButton.
  m_buttonType = kButtonTypeOne;
  placeButton(kButtonTypeOne, kButtonTag2, kImageTypeRed, text);
  // Buttons 1 and 3 may remain from an earlier row of two or three; hiding a tag that has no
  // button does nothing.
  hideButton(kButtonTag1);
  hideButton(kButtonTag3);
}

void CCBPartsMultiButtons::setTwoButton(const char* left, const char* right) {
  m_buttonType = kButtonTypeTwo;
  placeButton(kButtonTypeTwo, kButtonTag1, kImageTypeBlue, left);
  placeButton(kButtonTypeTwo, kButtonTag3, kImageTypeRed, right);
  hideButton(kButtonTag2);
}

void CCBPartsMultiButtons::setThreeButton(const char* left, const char* center, const char* right) {
  m_buttonType = kButtonTypeThree;
  placeButton(kButtonTypeThree, kButtonTag1, kImageTypeBlue, left);
  placeButton(kButtonTypeThree, kButtonTag2, kImageTypeRed, center);
  placeButton(kButtonTypeThree, kButtonTag3, kImageTypeRed, right);
  // Comes after placing, because setting the pictures resets the size to the full picture and
  // would undo the narrowing.
  for (int tag : { kButtonTag1, kButtonTag2, kButtonTag3 }) setButtonScale(tag, CCPoint(kThreeButtonScaleX, 1));
}

void CCBPartsMultiButtons::setFourButton(const char* first, const char* second, const char* third,
                                         const char* fourth) {
  m_buttonType = kButtonTypeFour;
  placeButton(kButtonTypeFour, kButtonTag4, kImageTypeRed, first);
  placeButton(kButtonTypeFour, kButtonTag5, kImageTypeRed, second);
  placeButton(kButtonTypeFour, kButtonTag6, kImageTypeRed, third);
  placeButton(kButtonTypeFour, kButtonTag7, kImageTypeRed, fourth);
  for (int tag : { kButtonTag4, kButtonTag5, kButtonTag6, kButtonTag7 }) {
    setButtonScale(tag, CCPoint(kFourButtonScaleX, 1));
  }
}

CCControlButton* CCBPartsMultiButtons::getButton(int tag) const {
  return findByTag<CCControlButton>(m_buttons.get(), tag);
}

void CCBPartsMultiButtons::setEnableButton(int tag, bool enabled) {
  if (CCControlButton* button = getButton(tag)) button->setEnabled(enabled);
}

// Does nothing for an unknown tag. The highlighted picture also serves the selected state.
void CCBPartsMultiButtons::setButtonImage(int tag, const char* normal, const char* highlighted,
                                          const char* disabled) {
  CCControlButton* button = getButton(tag);
  if (!button) return;
  CCScale9Sprite* normalSprite = CCScale9Sprite::create(normal);
  button->setBackgroundSpriteForState(normalSprite, CCControlStateNormal);
  button->setBackgroundSpriteForState(CCScale9Sprite::create(highlighted), CCControlStateHighlighted);
  button->setBackgroundSpriteForState(CCScale9Sprite::create(highlighted), CCControlStateSelected);
  button->setBackgroundSpriteForState(CCScale9Sprite::create(disabled), CCControlStateDisabled);
  // The button takes the size of its normal picture, which also removes any scaling left from an
  // earlier row.
  if (normalSprite) button->setPreferredSize(normalSprite->getOriginalSize());
}

void CCBPartsMultiButtons::setButtonScale(int tag, const CCPoint& scale) {
  CCControlButton* button = getButton(tag);
  if (!button) return;
  CCScale9Sprite* background = button->getBackgroundSpriteForState(CCControlStateNormal);
  if (!background) return;
  // Measured from the picture's original size and not from the button's current one, so repeated
  // calls don't add up. A picture 200 wide with scale (0.8, 1) gives a button 160 wide; the height
  // stays that of the picture.
  const CCSize& picture = background->getOriginalSize();
  button->setPreferredSize(CCSize(picture.width * scale.x * scale.y, picture.height));
}

void CCBPartsMultiButtons::setButtonPriority(int priority) {
  for (unsigned int i = 0; i < m_buttons->count(); ++i) {
    static_cast<CCControlButton*>(m_buttons->objectAtIndex(i))->setTouchPriority(priority);
  }
  // Lower numbers get touches first, so the guard comes right after the buttons: with -200 for
  // them it gets -199. An equal or lower number could let the guard take touches meant for a
  // button.
  if (m_buttonTouchGuard) m_buttonTouchGuard->setTouchPriority(priority + 1);
}

// Reuses the labels that exist and makes those that are missing. New labels are not positioned
// here, so callers follow up with setLabelPos.
void CCBPartsMultiButtons::setLabel(int tag, const char* text) {
  const TwoLines lines = splitLines(text);
  if (CCLabelBMFont* first = getLabel(tag, kFirstLine)) {
    first->setString(lines.first.c_str());
  } else {
    makeLabel(tag, lines.first, m_firstLineLabels.get());
  }
  if (!lines.hasSecond) {
    // A second line left from an earlier text has to go, or setLabelPos would still lay the label
    // out as two lines.
    eraseLabel(tag, kSecondLine);
    return;
  }
  if (CCLabelBMFont* second = getLabel(tag, kSecondLine)) {
    second->setString(lines.second.c_str());
  } else {
    makeLabel(tag, lines.second, m_secondLineLabels.get());
  }
}

void CCBPartsMultiButtons::setLabelVisible(int tag, bool visible) {
  for (int line : { kFirstLine, kSecondLine }) {
    if (CCLabelBMFont* label = getLabel(tag, line)) label->setVisible(visible);
  }
}

void CCBPartsMultiButtons::setLabelPos(int tag, const CCPoint& point) {
  CCLabelBMFont* first = getLabel(tag, kFirstLine);
  if (!first) return;
  CCLabelBMFont* second = getLabel(tag, kSecondLine);
  if (!second) {
    first->setPosition(point);
    return;
  }
  // The lines are centred on either side of the point, each moved by half the first line's height
  // less 2. At a height of 30 the offset is 13, so the centres are 26 apart. The content size
  // ignores the label's scale, so setBMFontScale does not change this distance.
  const float offset = first->getContentSize().height * 0.5f - 2;
  first->setPosition(CCPoint(point.x, point.y + offset));
  second->setPosition(CCPoint(point.x, point.y - offset));
}

void CCBPartsMultiButtons::setBMFontScale(int tag, const CCPoint& scale) {
  for (int line : { kFirstLine, kSecondLine }) {
    CCLabelBMFont* label = getLabel(tag, line);
    if (!label) continue;
    label->setScaleX(scale.x);
    label->setScaleY(scale.y);
  }
}

CCLabelBMFont* CCBPartsMultiButtons::getLabel(int tag, int line) const {
  return findByTag<CCLabelBMFont>(labelsOfLine(line), tag);
}

void CCBPartsMultiButtons::eraseLabel(int tag, int line) {
  CCLabelBMFont* label = getLabel(tag, line);
  if (!label) return;
  label->removeFromParent();
  // Both removals are needed: a label left in the list would still be found by getLabel after it
  // has left the screen.
  labelsOfLine(line)->removeObject(label);
}

void CCBPartsMultiButtons::changeButton(int type, int tag, int imageType, const char* text) {
  CCControlButton* button = getButton(tag);
  if (!button) return;
  const ButtonImages& images = imagesFor(type, imageType);
  setButtonImage(tag, images.normal, images.highlighted, images.disabled);
  setLabel(tag, text);
  // The pictures follow the type argument, but the position follows the stored layout type, so the
  // two should agree when this is called directly.
  button->setPosition(getButtonNodePos(m_buttonType, tag));
  button->setVisible(true);
  // Undoes an earlier hideButton, which hides the labels along with the button.
  setLabelVisible(tag, true);
  // Done after the text is set, because the number of lines decides whether the label sits on the
  // button's centre or is split around it.
  setLabelPos(tag, button->getPosition());
}

CCControlButton* CCBPartsMultiButtons::createButton(int type, int tag, int imageType, const char* text) {
  // An existing button is returned untouched, with the new picture and text ignored; placeButton
  // sends that case to changeButton.
  if (CCControlButton* existing = getButton(tag)) return existing;
  if (!m_nodeButton) {
    CCLogError("%s: no button node to put button %d in", kSource, tag);
    return nullptr;
  }
  CCControlButton* button = CCControlButton::create();
  button->setPosition(getButtonNodePos(m_buttonType, tag));
  button->setTag(tag);
  button->addTargetWithActionForControlEvents(this, cccontrol_selector(&CCBPartsMultiButtons::pressedButton),
                                              CCControlEventTouchUpInside);
  button->setZoomOnTouchDown(1.0f);
  m_nodeButton->addChild(button);
  // The button must have its tag and be in the list before the next calls, since setButtonImage
  // finds it through getButton and would otherwise return without setting pictures.
  m_buttons->addObject(button);
  const ButtonImages& images = imagesFor(type, imageType);
  setButtonImage(tag, images.normal, images.highlighted, images.disabled);
  setLabel(tag, text);
  setLabelPos(tag, button->getPosition());
  return button;
}

CCPoint CCBPartsMultiButtons::getButtonNodePos(int type, int tag) const {
  const int placeholder = placeholderTag(type, tag);
  CCNode* node = placeholder >= 0 && m_nodeButton ? m_nodeButton->getChildByTag(placeholder) : nullptr;
  // Without a bound node, a table entry or a matching child the position falls back to (0, 0). For
  // two buttons, tag 303 leads to the child tagged 21.
  return node ? node->getPosition() : CCPointZero;
}

void CCBPartsMultiButtons::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  // Checked before the sound, so a press that nobody receives is silent.
  if (!m_delegate) return;
  SoundManager::sharedSoundManager()->playSe("se_1000.mp3", false);
  // The sender is the pressed button, whose tag tells the delegate which one it was.
  m_delegate->buttonClicked(sender);
}

void CCBPartsMultiButtons::placeButton(int type, int tag, int imageType, const char* text) {
  if (getButton(tag)) {
    changeButton(type, tag, imageType, text);
  } else {
    createButton(type, tag, imageType, text);
  }
}

void CCBPartsMultiButtons::hideButton(int tag) {
  // Hidden, not removed, so that a later row with the same tag can reuse the button through
  // changeButton.
  if (CCControlButton* button = getButton(tag)) button->setVisible(false);
  setLabelVisible(tag, false);
}

CCArray* CCBPartsMultiButtons::labelsOfLine(int line) const {
  // Any value other than the second line selects the first-line list.
  return line == kSecondLine ? m_secondLineLabels.get() : m_firstLineLabels.get();
}

CCLabelBMFont* CCBPartsMultiButtons::makeLabel(int tag, const std::string& text, CCArray* list) {
  if (!m_nodeButton) return nullptr;
  // The font file is read only here; a label that already exists keeps its font when its text
  // changes.
  CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), m_fontFile.c_str());
  if (!label) return nullptr;
  label->setAnchorPoint(CCPoint(0.5f, 0.5f));
  label->setTag(tag);
  // The label is a sibling of its button, not a child, so moving or hiding the button does not
  // affect it and each must be handled separately.
  m_nodeButton->addChild(label);
  list->addObject(label);
  return label;
}
