// @file The button of popup button rows: a menu item with one or two lines of title.
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"

#include "Classes/network/ResourceManager.h"
#include "Classes/core/Util.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCMenu.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs a popup button whose image and labels are bound from a layout and may each be absent, so
// the methods check them before use. Entering the scene darkens the selected image, sets the
// menu's touch priority, registers the button as a touch observer and starts the per-frame update
// that scales the first label with the image. A press travels from the menu item through the
// resolved selector to the delegate. Leaving the scene or being destroyed ends the observing.
const char* const kSource = "Classes/ccb/parts/popup/CCBPartsPopupButton";

CCTouchDispatcher* touchDispatcher() { return CCDirector::sharedDirector()->getTouchDispatcher(); }

}  // namespace

CCBPartsPopupButton::~CCBPartsPopupButton() {
  stopObserving();
  m_delegate = nullptr;
}

CCBPartsPopupButton* CCBPartsPopupButton::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupButton>(parent, reader);
}

bool CCBPartsPopupButton::init() { return CCNode::init(); }

void CCBPartsPopupButton::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsPopupButton::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
  if (target == this && isMemberName(name, "pressedButton:")) return menu_selector(&CCBPartsPopupButton::pressedButton);
  return nullptr;
}

SEL_CCControlHandler CCBPartsPopupButton::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsPopupButton::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbButtonImage")) return bindMember(m_buttonImage, node, kSource);
  if (isMemberName(name, "ccbButtonLabel")) return bindMember(m_buttonLabel, node, kSource);
  if (isMemberName(name, "ccbButtonLabel2")) return bindMember(m_buttonLabel2, node, kSource);
  if (isMemberName(name, "ccbNodeLabel")) return bindMember(m_nodeLabel, node, kSource);
  return false;
}

void CCBPartsPopupButton::onEnter() {
  CCNode::onEnter();
  makeSelectedOverlay();
  // The menu and the observer registration share this one priority, so both sit at the same level
  // among the touch receivers.
  const int priority = Util::getPopupButtonToucnPriority();
  if (CCMenu* menu = getMenu()) menu->setTouchPriority(priority);
  startObserving(priority);
  scheduleUpdate();
}

void CCBPartsPopupButton::onExit() {
  CCNode::onExit();
  stopObserving();
}

// Runs each frame because the image's scale can change without notice to this class. With an image
// scale of 1.1 and a label scale of 0.8 the label gets 0.88.
void CCBPartsPopupButton::update(float /*dt*/) {
  if (!m_buttonImage || !m_buttonLabel) return;
  const float imageScale = m_buttonImage->getScale();
  if (m_buttonLabel->getScale() == imageScale) return;
  m_buttonLabel->setScale(m_labelScale == 1.0f ? imageScale : imageScale * m_labelScale);
}

// Returning false leaves the touch unclaimed, so the button's own menu can still receive it.
bool CCBPartsPopupButton::ccTouchBegan(CCTouch* /*touch*/, CCEvent* /*event*/) { return false; }

// Finds the menu only when it is the direct parent of the image; otherwise the result is null and
// the callers skip their menu step.
CCMenu* CCBPartsPopupButton::getMenu() const {
  return m_buttonImage ? dynamic_cast<CCMenu*>(m_buttonImage->getParent()) : nullptr;
}

// Splits at the first line break only: "Buy\nNow" breaks at index 3, giving "Buy" at height 29 and
// "Now" at height 13. Further breaks stay in the second label's text. Without a second label the
// whole text goes into the first one at height 21. Null counts as an empty title.
void CCBPartsPopupButton::setButtonTitle(const char* title) {
  if (!m_buttonLabel) return;
  const std::string text = title ? title : "";
  const size_t lineBreak = text.find('\n');
  // Half the label node's width is its middle; without that node the first label's present x
  // serves both lines.
  const float centreX = m_nodeLabel ? m_nodeLabel->getContentSize().width / 2 : m_buttonLabel->getPositionX();
  if (lineBreak != std::string::npos && m_buttonLabel2) {
    m_buttonLabel->setString(text.substr(0, lineBreak).c_str());
    m_buttonLabel->setPosition(CCPoint(centreX, kFirstLineY));
    m_buttonLabel2->setString(text.substr(lineBreak + 1).c_str());
    m_buttonLabel2->setPosition(CCPoint(centreX, kSecondLineY));
    m_buttonLabel2->setVisible(true);
    return;
  }
  // A former two-line title may have left the second label showing its old text.
  if (m_buttonLabel2) m_buttonLabel2->setVisible(false);
  m_buttonLabel->setString(text.c_str());
  m_buttonLabel->setPosition(CCPoint(m_buttonLabel->getPositionX(), kSingleLineY));
}

void CCBPartsPopupButton::setButtonFont(const char* fontFile) {
  if (m_buttonLabel) m_buttonLabel->setFntFile(fontFile);
  if (m_buttonLabel2) m_buttonLabel2->setFntFile(fontFile);
}

void CCBPartsPopupButton::setButtonTexture(CCTexture2D* texture) {
  if (!m_buttonImage || !texture) return;
  // Each state needs its own sprite, since a node can have only one parent.
  m_buttonImage->setNormalImage(CCSprite::createWithTexture(texture));
  m_buttonImage->setSelectedImage(CCSprite::createWithTexture(texture));
  m_buttonImage->setDisabledImage(CCSprite::createWithTexture(texture));
  // The new selected sprite has no overlay yet, so it must be made again after the swap.
  makeSelectedOverlay();
}

void CCBPartsPopupButton::setTextureButton(std::string imagePath) {
  if (!m_buttonImage || imagePath.empty()) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(imagePath, true);
  if (!texture) return;
  // Removing the former image by its tag keeps repeated calls from stacking images; this comes
  // after the texture check, so a failed load leaves the button as it was.
  m_buttonImage->removeChildByTag(kTextureButtonTag);
  CCSprite* image = CCSprite::createWithTexture(texture);
  const CCSize& size = m_buttonImage->getContentSize();
  image->setPosition(CCPoint(size.width / 2, size.height / 2));
  m_buttonImage->addChild(image, 1, kTextureButtonTag);
  if (m_buttonLabel) m_buttonLabel->setVisible(false);
  if (m_buttonLabel2) m_buttonLabel2->setVisible(false);
}

void CCBPartsPopupButton::setSelectedImage(CCSprite* sprite) {
  if (!m_buttonImage) return;
  m_buttonImage->setSelectedImage(sprite);
  makeSelectedOverlay();
}

void CCBPartsPopupButton::setButtonEnable(bool enabled) {
  if (CCMenu* menu = getMenu()) menu->setEnabled(enabled);
  if (m_buttonImage) m_buttonImage->setEnabled(enabled);
  // Runs for true as well as false; observing starts again only at the next onEnter.
  stopObserving();
}

void CCBPartsPopupButton::setEnabled(bool enabled) {
  if (m_buttonImage) m_buttonImage->setEnabled(enabled);
}

void CCBPartsPopupButton::setTouchPriority(int priority) {
  if (CCMenu* menu = getMenu()) menu->setTouchPriority(priority);
}

void CCBPartsPopupButton::setColor(const ccColor3B& color) {
  CCNode::setColor(color);
  if (m_buttonLabel) m_buttonLabel->setColor(color);
  if (m_buttonLabel2) m_buttonLabel2->setColor(color);
}

void CCBPartsPopupButton::setLabelScale(float scale) {
  m_labelScale = scale;
  if (m_buttonLabel) m_buttonLabel->setScale(scale);
  if (m_buttonLabel2) m_buttonLabel2->setScale(scale);
}

// Moves the node relative to where it stands, so offsets add up: two calls with x 5 shift it by
// 10.
void CCBPartsPopupButton::setLabelOffsetPos(const CCPoint& offset) {
  if (!m_nodeLabel) return;
  const CCPoint& at = m_nodeLabel->getPosition();
  m_nodeLabel->setPosition(CCPoint(at.x + offset.x, at.y + offset.y));
}

void CCBPartsPopupButton::setLabelAlign(CCTextAlignment alignment) {
  if (m_buttonLabel) m_buttonLabel->setAlignment(alignment);
  if (m_buttonLabel2) m_buttonLabel2->setAlignment(alignment);
}

// Also relative to the present positions: from heights 29 and 13, a distance of 3 gives 26 and 16,
// and a second call moves them on to 23 and 19. Setting a two-line title puts them back to 29 and
// 13.
void CCBPartsPopupButton::setNearCenter(float distance) {
  if (!m_buttonLabel || !m_buttonLabel2) return;
  m_buttonLabel->setPositionY(m_buttonLabel->getPositionY() - distance);
  m_buttonLabel2->setPositionY(m_buttonLabel2->getPositionY() + distance);
}

void CCBPartsPopupButton::pressedButton(CCObject* /*sender*/) {
  if (m_delegate) m_delegate->pressedPopupButton(this);
}

// A darkened copy of the selected image lies on it, so that a pressed button looks pressed.
void CCBPartsPopupButton::makeSelectedOverlay() {
  if (!m_buttonImage) return;
  CCSprite* selected = dynamic_cast<CCSprite*>(m_buttonImage->getSelectedImage());
  if (!selected || !selected->getTexture()) return;
  // Entering the scene again reaches this point with the same sprite; without the removal each
  // pass would add another black layer and darken it further.
  selected->removeChildByTag(kSelectedOverlayTag);
  CCSprite* overlay = CCSprite::createWithTexture(selected->getTexture());
  overlay->setColor(ccc3(0, 0, 0));
  overlay->setOpacity(kSelectedOverlayOpacity);
  const CCSize& size = selected->getContentSize();
  overlay->setPosition(CCPoint(size.width / 2, size.height / 2));
  selected->addChild(overlay, 0, kSelectedOverlayTag);
}

void CCBPartsPopupButton::startObserving(int priority) {
  // Dropping an earlier registration first keeps the button from being registered twice.
  stopObserving();
  touchDispatcher()->addTargetedDelegate(this, priority, false);
  m_observing = true;
}

void CCBPartsPopupButton::stopObserving() {
  // The flag makes repeated calls harmless, as when onExit has already run before the destructor.
  if (!m_observing) return;
  m_observing = false;
  if (CCTouchDispatcher* dispatcher = touchDispatcher()) dispatcher->removeDelegate(this);
}
