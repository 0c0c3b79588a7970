// @file A push button.
#include "engine/ui/CCControlButton.h"

#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCString.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelProtocol.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScale9Sprite.h"

namespace {

// Runs a push button whose title, colour, label and background can differ per state, with the
// normal state filling the gaps. Setters store a part in a map keyed by state and lay the button
// out again if that state is current; needsLayout() then shows the one matching label and
// background and sizes the button around them. Touch handlers change the pushed and highlighted
// flags first, which triggers layout and zoom, and send the control events afterwards. The
// initializers given a title or only a background all end in initWithLabelAndBackgroundSprite(),
// and until it has run needsLayout() does nothing. The maps hold their own reference to each
// title, label and sprite.
template <class Init>
CCControlButton* make(Init init) {
  auto* button = new CCControlButton();
  if (!init(button)) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

// A null entry counts as missing, so a state with nothing of its own shows the normal state's
// part. The result may still be null when the normal state has none either.
template <class T>
T* stateValue(const std::map<CCControlState, T*>& table, CCControlState state) {
  auto found = table.find(state);
  if (found != table.end() && found->second) return found->second;
  found = table.find(CCControlStateNormal);
  return found != table.end() ? found->second : nullptr;
}

template <class T>
void releaseAll(std::map<CCControlState, T*>& table) {
  for (auto& entry : table) CC_SAFE_RELEASE(entry.second);
  table.clear();
}

}  // namespace

CCControlButton::CCControlButton() = default;

// Gives back the references the setters took. Labels and sprites are also children of the button,
// and the reference held for that is separate.
CCControlButton::~CCControlButton() {
  releaseAll(m_titles);
  releaseAll(m_titleLabels);
  releaseAll(m_backgroundSprites);
}

CCControlButton* CCControlButton::create() {
  return make([](CCControlButton* b) { return b->init(); });
}

CCControlButton* CCControlButton::create(CCNode* label, CCScale9Sprite* backgroundSprite) {
  return make([&](CCControlButton* b) { return b->initWithLabelAndBackgroundSprite(label, backgroundSprite); });
}

CCControlButton* CCControlButton::create(const std::string& title, const char* fontName, float fontSize) {
  return make([&](CCControlButton* b) { return b->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize); });
}

CCControlButton* CCControlButton::create(CCScale9Sprite* backgroundSprite) {
  return make([&](CCControlButton* b) { return b->initWithBackgroundSprite(backgroundSprite); });
}

bool CCControlButton::init() {
  return initWithLabelAndBackgroundSprite(CCLabelTTF::create("", "Helvetica", 12), CCScale9Sprite::create());
}

bool CCControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const char* fontName,
                                                          float fontSize) {
  return initWithLabelAndBackgroundSprite(CCLabelTTF::create(title.c_str(), fontName, fontSize),
                                          CCScale9Sprite::create());
}

bool CCControlButton::initWithBackgroundSprite(CCScale9Sprite* backgroundSprite) {
  return initWithLabelAndBackgroundSprite(CCLabelTTF::create("", "Helvetica", 30), backgroundSprite);
}

bool CCControlButton::initWithLabelAndBackgroundSprite(CCNode* label, CCScale9Sprite* backgroundSprite) {
  if (!CCControl::init()) return false;
  auto* text = dynamic_cast<CCLabelProtocol*>(label);
  // A dynamic_cast of null yields null, so a missing label and a node that is not a label both
  // fail here, before anything is stored.
  if (!label || !text || !backgroundSprite) return false;
  // Opens needsLayout(), so each setter below already lays out. That layout has to cope with a
  // label or background that is not there yet.
  m_bParentInited = true;
  m_isPushed = false;
  m_preferredSize = CCSizeZero;
  m_doesAdjustBackgroundImage = true;
  // In cocos2d a layer ignores its anchor point when positioned; turning that off makes the
  // button's position mean its centre.
  ignoreAnchorPointForPosition(false);
  setAnchorPoint(CCPoint(0.5f, 0.5f));

  // Text and colour are copied from the label before the label is installed. Installing it
  // triggers a layout that writes the stored title and colour into it, so in the opposite order
  // the label's own text would be overwritten first.
  setTitleForState(CCString::create(text->getString()), CCControlStateNormal);
  setTitleColorForState(label->getColor(), CCControlStateNormal);
  setTitleLabelForState(label, CCControlStateNormal);
  setBackgroundSpriteForState(backgroundSprite, CCControlStateNormal);
  needsLayout();
  return true;
}

// ---- states ----

void CCControlButton::setEnabled(bool enabled) {
  CCControl::setEnabled(enabled);
  needsLayout();
}

void CCControlButton::setSelected(bool selected) {
  CCControl::setSelected(selected);
  needsLayout();
}

void CCControlButton::setHighlighted(bool highlighted) {
  CCControl::setHighlighted(highlighted);
  zoomFor(highlighted);
}

void CCControlButton::zoomFor(bool highlighted) {
  // The previous zoom is stopped by its tag; otherwise a quick press and release would leave two
  // scale actions working against each other.
  if (CCAction* running = getActionByTag(kZoomActionTag)) stopAction(running);
  if (!getZoomOnTouchDown()) return;
  // Only a highlighted button that is enabled and not selected grows; any other combination scales
  // back to 1.
  float scale = highlighted && isEnabled() && !isSelected() ? m_zoomScale : 1.0f;
  CCAction* zoom = CCScaleTo::create(0.05f, scale);
  zoom->setTag(kZoomActionTag);
  runAction(zoom);
}

void CCControlButton::setZoomOnTouchDown(bool zoom) { m_zoomScale = zoom ? kDefaultZoomScale : 1.0f; }

void CCControlButton::setZoomOnTouchDown(float zoomScale) { m_zoomScale = zoomScale; }

// ---- per-state parts ----

CCString* CCControlButton::getTitleForState(CCControlState state) { return stateValue(m_titles, state); }

void CCControlButton::setTitleForState(CCString* title, CCControlState state) {
  // Retain comes before release, so setting the title already stored cannot destroy it. On first
  // use the map creates a null slot, which the release macro skips.
  CC_SAFE_RETAIN(title);
  CC_SAFE_RELEASE(m_titles[state]);
  m_titles[state] = title;
  if (getState() == state) needsLayout();
}

void CCControlButton::setTitleForState(const char* title, CCControlState state) {
  // A null C string still stores a title object, so the state gets an entry of its own and no
  // longer falls back to the normal title.
  setTitleForState(CCString::create(title ? title : ""), state);
}

// Colours are stored by value, so an entry's presence alone decides: the state's own, then the
// normal one, then white.
ccColor3B CCControlButton::getTitleColorForState(CCControlState state) {
  auto found = m_titleColors.find(state);
  if (found != m_titleColors.end()) return found->second;
  found = m_titleColors.find(CCControlStateNormal);
  return found != m_titleColors.end() ? found->second : ccWHITE;
}

void CCControlButton::setTitleColorForState(ccColor3B color, CCControlState state) {
  m_titleColors[state] = color;
  if (getState() == state) needsLayout();
}

CCNode* CCControlButton::getTitleLabelForState(CCControlState state) { return stateValue(m_titleLabels, state); }

void CCControlButton::setTitleLabelForState(CCNode* label, CCControlState state) {
  // Null and nodes that are not labels are ignored, leaving the current label in place.
  if (!dynamic_cast<CCLabelProtocol*>(label)) return;
  // A reference into the map, so assigning to slot below updates the table itself; std::map keeps
  // it valid.
  CCNode*& slot = m_titleLabels[state];
  if (slot && slot != label) {
    // Drops the pointer to the label on show, which would otherwise go on naming a label that is
    // being removed. The map's reference keeps the old label alive until the release below.
    if (slot == m_titleLabel) m_titleLabel = nullptr;
    removeChild(slot, true);
  }
  CC_SAFE_RETAIN(label);
  CC_SAFE_RELEASE(slot);
  slot = label;
  // Order 1 puts labels above the backgrounds, which are added without an explicit order. The
  // label starts hidden, and needsLayout() reveals it when its state is the current one.
  if (!label->getParent()) addChild(label, 1);
  label->setVisible(false);
  label->setAnchorPoint(m_labelAnchorPoint);
  if (getState() == state) needsLayout();
}

void CCControlButton::setTitleTTFForState(const char* fontName, CCControlState state) {
  // Looks only at the state's own entry. getTitleLabelForState() could return the normal label as
  // a fallback, and changing that one's font would alter other states too.
  auto found = m_titleLabels.find(state);
  if (found != m_titleLabels.end()) {
    if (auto* ttf = dynamic_cast<CCLabelTTF*>(found->second)) {
      ttf->setFontName(fontName);
      if (getState() == state) needsLayout();
      return;
    }
  }
  CCString* title = getTitleForState(state);
  float size = getTitleTTFSizeForState(state);
  // The size comes from the state's label or the normal one; when neither gives a TTF size the
  // query returns 0 and 12 is used.
  setTitleLabelForState(CCLabelTTF::create(title ? title->getCString() : "", fontName, size > 0 ? size : 12), state);
}

const char* CCControlButton::getTitleTTFForState(CCControlState state) {
  auto* ttf = dynamic_cast<CCLabelTTF*>(getTitleLabelForState(state));
  return ttf ? ttf->getFontName() : "";
}

void CCControlButton::setTitleTTFSizeForState(float size, CCControlState state) {
  auto found = m_titleLabels.find(state);
  CCLabelTTF* ttf = found != m_titleLabels.end() ? dynamic_cast<CCLabelTTF*>(found->second) : nullptr;
  if (!ttf) {
    // The state has no label of its own yet: give it a copy of the normal one at this size.
    auto* normal = dynamic_cast<CCLabelTTF*>(getTitleLabelForState(CCControlStateNormal));
    CCString* title = getTitleForState(state);
    ttf = CCLabelTTF::create(title ? title->getCString() : "", normal ? normal->getFontName() : "Helvetica", size);
    setTitleLabelForState(ttf, state);
    return;
  }
  ttf->setFontSize(size);
  if (getState() == state) needsLayout();
}

float CCControlButton::getTitleTTFSizeForState(CCControlState state) {
  auto* ttf = dynamic_cast<CCLabelTTF*>(getTitleLabelForState(state));
  return ttf ? ttf->getFontSize() : 0.0f;
}

void CCControlButton::setTitleBMFontForState(const char* fntFile, CCControlState state) {
  // Always builds a new label from the state's title, so a label the state already had is replaced
  // and removed.
  CCString* title = getTitleForState(state);
  setTitleLabelForState(CCLabelBMFont::create(title ? title->getCString() : "", fntFile), state);
}

CCScale9Sprite* CCControlButton::getBackgroundSpriteForState(CCControlState state) {
  return stateValue(m_backgroundSprites, state);
}

void CCControlButton::setBackgroundSpriteForState(CCScale9Sprite* sprite, CCControlState state) {
  if (!sprite) return;
  CCScale9Sprite*& slot = m_backgroundSprites[state];
  if (slot && slot != sprite) {
    if (slot == m_backgroundSprite) m_backgroundSprite = nullptr;
    removeChild(slot, true);
  }
  CC_SAFE_RETAIN(sprite);
  CC_SAFE_RELEASE(slot);
  slot = sprite;
  if (!sprite->getParent()) addChild(sprite);
  sprite->setVisible(false);
  sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
  // A preferred size set earlier reached only the sprites present at that time, so a sprite added
  // later receives it here.
  if (m_preferredSize.width > 0 || m_preferredSize.height > 0) sprite->setPreferredSize(m_preferredSize);
  if (getState() == state) needsLayout();
}

void CCControlButton::setBackgroundSpriteFrameForState(CCSpriteFrame* frame, CCControlState state) {
  if (!frame) return;
  setBackgroundSpriteForState(CCScale9Sprite::createWithSpriteFrame(frame), state);
}

CCString* CCControlButton::getCurrentTitle() { return getTitleForState(getState()); }

ccColor3B CCControlButton::getCurrentTitleColor() { return getTitleColorForState(getState()); }

// ---- layout ----

void CCControlButton::setPreferredSize(const CCSize& size) {
  m_preferredSize = size;
  // Fitting the background to the title stays on only if neither side is given. With (200, 0) it
  // is off, and needsLayout() takes a side that the sprite reports as zero or less from the title.
  m_doesAdjustBackgroundImage = size.width <= 0 && size.height <= 0;
  if (!m_doesAdjustBackgroundImage) {
    for (auto& entry : m_backgroundSprites) {
      if (entry.second) entry.second->setPreferredSize(size);
    }
  }
  needsLayout();
}

void CCControlButton::setLabelAnchorPoint(const CCPoint& anchor) {
  m_labelAnchorPoint = anchor;
  for (auto& entry : m_titleLabels) {
    if (entry.second) entry.second->setAnchorPoint(anchor);
  }
  needsLayout();
}

void CCControlButton::setAdjustBackgroundImage(bool adjust) {
  // Overrides the choice made by setPreferredSize(), which sets the same flag; whichever is called
  // last wins.
  m_doesAdjustBackgroundImage = adjust;
  needsLayout();
}

void CCControlButton::setMargins(float marginH, float marginV) {
  // Margins enter the layout only while the background is being fitted to the title; with a fixed
  // preferred size they have no effect.
  m_marginH = marginH;
  m_marginV = marginV;
  needsLayout();
}

void CCControlButton::needsLayout() {
  if (!m_bParentInited) return;
  // Everything is hidden first, because the part shown before may belong to another state; only
  // the pair chosen below becomes visible again.
  for (auto& entry : m_titleLabels) {
    if (entry.second) entry.second->setVisible(false);
  }
  for (auto& entry : m_backgroundSprites) {
    if (entry.second) entry.second->setVisible(false);
  }
  CCControlState state = getState();
  m_titleLabel = getTitleLabelForState(state);
  m_backgroundSprite = getBackgroundSpriteForState(state);

  CCString* title = getTitleForState(state);
  if (auto* text = dynamic_cast<CCLabelProtocol*>(m_titleLabel)) text->setString(title ? title->getCString() : "");
  if (m_titleLabel) {
    m_titleLabel->setColor(getTitleColorForState(state));
    m_titleLabel->setAnchorPoint(m_labelAnchorPoint);
  }

  // Measured after the text has been set, so the size belongs to the title now shown and not to
  // the previous one.
  CCSize titleSize = m_titleLabel ? m_titleLabel->boundingBox().size : CCSizeZero;
  if (m_backgroundSprite) {
    if (m_doesAdjustBackgroundImage) {
      // Margins count on both sides: an 80 x 20 title with margins 10 and 5 gets a 100 x 30
      // background.
      m_backgroundSprite->setContentSize(CCSize(titleSize.width + m_marginH * 2, titleSize.height + m_marginV * 2));
    } else {
      CCSize size = m_backgroundSprite->getPreferredSize();
      if (size.width <= 0) size.width = titleSize.width;
      if (size.height <= 0) size.height = titleSize.height;
      m_backgroundSprite->setContentSize(size);
    }
  }

  CCSize backgroundSize = m_backgroundSprite ? m_backgroundSprite->boundingBox().size : CCSizeZero;
  // The larger of the two on each axis, so a title that sticks out of a fixed-size background
  // still lies within the button's touch area.
  CCSize size(std::max(titleSize.width, backgroundSize.width), std::max(titleSize.height, backgroundSize.height));
  CCNode::setContentSize(size);
  CCPoint centre(size.width / 2, size.height / 2);
  if (m_titleLabel) {
    m_titleLabel->setPosition(centre);
    m_titleLabel->setVisible(true);
  }
  if (m_backgroundSprite) {
    m_backgroundSprite->setPosition(centre);
    m_backgroundSprite->setVisible(true);
  }
}

// ---- touches ----

bool CCControlButton::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  // Returning false leaves the touch unclaimed. The ancestors are checked too, because a button
  // inside a hidden parent still reports itself visible.
  if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
  m_isPushed = true;
  setHighlighted(true);
  sendActionsForControlEvents(CCControlEventTouchDown);
  return true;
}

void CCControlButton::ccTouchMoved(CCTouch* touch, CCEvent* /*event*/) {
  // A handler may disable or select the button while the finger is down; the highlight is then
  // removed and no drag event is sent.
  if (!isEnabled() || !isPushed() || isSelected()) {
    if (isHighlighted()) setHighlighted(false);
    return;
  }
  bool inside = isTouchInside(touch);
  // The highlight flag remembers whether the finger was inside at the last move, so comparing it
  // with the present position tells a crossing from a stay. Moving out sends DragExit once, and
  // further moves outside send DragOutside.
  if (inside && !isHighlighted()) {
    setHighlighted(true);
    sendActionsForControlEvents(CCControlEventTouchDragEnter);
  } else if (inside) {
    sendActionsForControlEvents(CCControlEventTouchDragInside);
  } else if (isHighlighted()) {
    setHighlighted(false);
    sendActionsForControlEvents(CCControlEventTouchDragExit);
  } else {
    sendActionsForControlEvents(CCControlEventTouchDragOutside);
  }
}

void CCControlButton::ccTouchEnded(CCTouch* touch, CCEvent* /*event*/) {
  engine::RetainPtr<CCControlButton> keep(this);
  // Both flags are reset before the event goes out, so handlers see the button already released.
  m_isPushed = false;
  setHighlighted(false);
  sendActionsForControlEvents(isTouchInside(touch) ? CCControlEventTouchUpInside : CCControlEventTouchUpOutside);
}

void CCControlButton::ccTouchCancelled(CCTouch* /*touch*/, CCEvent* /*event*/) {
  engine::RetainPtr<CCControlButton> keep(this);
  m_isPushed = false;
  setHighlighted(false);
  // A cancelled touch has its own event, so actions registered for a release inside or outside do
  // not run.
  sendActionsForControlEvents(CCControlEventTouchCancel);
}
