// @file One owned interior piece in the sell list.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSellThumb.h"

#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows one owned piece with its picture, state marks and selection number, and turns touches into
// a tap or a long press for its delegate. The list fills it through setInteriorData and setNumber,
// again and again as cells are recycled. Two inputs meet in m_press: the touch callbacks feed it
// positions for the long press, and the layout's button asks it whether a press counts as a tap.
const char* const kSource = "CCBPartsVothInteriorSellThumb";

}  // namespace

CCBPartsVothInteriorSellThumb* CCBPartsVothInteriorSellThumb::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothInteriorSellThumb>(parent, reader);
}

CCBPartsVothInteriorSellThumb* CCBPartsVothInteriorSellThumb::createFromCCB() {
  return dynamic_cast<CCBPartsVothInteriorSellThumb*>(
      Util::loadCustomParts(kLayout, CCBPartsVothInteriorSellThumbBuilderLoader::loader()));
}

CCBPartsVothInteriorSellThumb::~CCBPartsVothInteriorSellThumb() { m_delegate = nullptr; }

void CCBPartsVothInteriorSellThumb::onEnter() {
  CCNode::onEnter();
  // The last argument leaves touches unswallowed, so the thumbnail can watch a press while the
  // button and the scrolling table still receive it.
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void CCBPartsVothInteriorSellThumb::onExit() {
  // Pairs with onEnter: the dispatcher must not keep calling a thumbnail that has left the scene.
  CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  CCNode::onExit();
}

SEL_CCControlHandler CCBPartsVothInteriorSellThumb::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsVothInteriorSellThumb::pressed);
  return nullptr;
}

bool CCBPartsVothInteriorSellThumb::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeGray_")) return bindMember(m_grayNode, node, kSource);
  if (isMemberName(name, "ccbSpriteBg_")) return bindMember(m_bgSprite, node, kSource);
  if (isMemberName(name, "ccbSpriteThumb_")) return bindMember(m_thumbSprite, node, kSource);
  if (isMemberName(name, "ccbSpriteNumber_")) return bindMember(m_numberSprite, node, kSource);
  if (isMemberName(name, "ccbSpriteSetting_")) return bindMember(m_settingSprite, node, kSource);
  if (isMemberName(name, "ccbSpriteCannotSell_")) return bindMember(m_cannotSellSprite, node, kSource);
  if (isMemberName(name, "ccbLabelNumber_")) return bindMember(m_numberLabel, node, kSource);
  if (isMemberName(name, "ccbButton_")) return bindMember(m_button, node, kSource);
  return false;
}

void CCBPartsVothInteriorSellThumb::setInteriorData(const IUserMinivothInterior& owned, int rowIndex) {
  m_owned = owned;
  m_rowIndex = rowIndex;
  // Reset first, so a recycled thumbnail does not keep the master row of its former piece when the
  // read below fails.
  m_master = MMinivothInterior {};
  if (!Data::MiniVothDataWork().getMMinivothInterior(owned.minivothInteriorId, &m_master)) {
    engine::assertFailed(engine::formatLine("getMMinivothInterior fail, minivothInteriorId = %d", owned.minivothInteriorId));
  }
  if (m_thumbSprite) {
    const std::string name = "minivoth_thumb_interior_" + std::to_string(owned.minivothInteriorId) + ".jpg";
    if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true)) {
      m_thumbSprite->setTexture(texture);
    }
    // Scales by width so that pictures of different sizes come out kSize wide; one twice as wide
    // is scaled by 0.5. A width of 0 is skipped to avoid dividing by it.
    const float width = m_thumbSprite->getContentSize().width;
    if (width > 0) m_thumbSprite->setScale(kSize / width);
  }
  setSetting(isPlaced());
  setCannotSell(m_master.canNotSellFlg != 0);
  // Grey covers both reasons for which the list refuses a tap: the piece is placed, or it cannot
  // be sold.
  setGlayColor(isPlaced() || m_cannotSell);
}

void CCBPartsVothInteriorSellThumb::setNumber(bool show, int number) {
  // A hidden number is kept as 0, whatever number was passed.
  m_selectNumber = show ? number : 0;
  if (m_numberSprite) m_numberSprite->setVisible(show);
  if (show && m_numberLabel) m_numberLabel->setString(std::to_string(number).c_str());
}

void CCBPartsVothInteriorSellThumb::setSetting(bool placed) {
  if (m_settingSprite) m_settingSprite->setVisible(placed && !m_cannotSell);
}

void CCBPartsVothInteriorSellThumb::setCannotSell(bool cannotSell) {
  m_cannotSell = cannotSell;
  if (m_cannotSellSprite) m_cannotSellSprite->setVisible(cannotSell);
  if (cannotSell && m_settingSprite) m_settingSprite->setVisible(false);
}

void CCBPartsVothInteriorSellThumb::setGlayColor(bool grey) {
  if (m_grayNode) m_grayNode->setVisible(grey);
}

// Tests a square of side kSize around the node's position, in world coordinates like the touch
// point. The position belongs to the parent's space, so the parent converts it; without a parent
// nothing is inside.
bool CCBPartsVothInteriorSellThumb::isInside(const CCPoint& worldPoint) {
  if (!getParent()) return false;
  const CCPoint centre = getParent()->convertToWorldSpace(getPosition());
  const CCRect area(centre.x - kSize / 2, centre.y - kSize / 2, kSize, kSize);
  return area.containsPoint(worldPoint);
}

bool CCBPartsVothInteriorSellThumb::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  // The list hides the unused thumbnails of a partly filled row without removing them, so they
  // still receive touches and must turn them down here.
  if (!m_touchEnabled || !isVisible()) return false;
  const CCPoint point = touch->getLocation();
  if (!isInside(point)) return false;
  m_press.begin(point);
  // The check runs once after the delay, while the finger may still be down, so a long press is
  // reported without waiting for the release.
  scheduleOnce(schedule_selector(&CCBPartsVothInteriorSellThumb::checkLongPress), VothLongPress::kDelay);
  return true;
}

void CCBPartsVothInteriorSellThumb::ccTouchMoved(CCTouch* touch, CCEvent* /*event*/) { m_press.move(touch->getLocation()); }

void CCBPartsVothInteriorSellThumb::ccTouchEnded(CCTouch* /*touch*/, CCEvent* /*event*/) { m_press.end(); }

// A cancelled touch ends the press just as a release does, for instance when the table takes over
// to scroll.
void CCBPartsVothInteriorSellThumb::ccTouchCancelled(CCTouch* touch, CCEvent* event) { ccTouchEnded(touch, event); }

void CCBPartsVothInteriorSellThumb::checkLongPress(float /*dt*/) {
  // The timer is not stopped when the finger lifts, so the press state decides here whether it
  // still counts as a long press.
  if (!m_press.check()) return;
  if (m_delegate) m_delegate->longPressInteriorSellThumb(this);
}

void CCBPartsVothInteriorSellThumb::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Asks the press state first, so the button's event reaches the list only when it is accepted as
  // a tap.
  if (!m_press.takeTap()) return;
  if (m_delegate) m_delegate->pressInteriorSellThumb(this);
}
