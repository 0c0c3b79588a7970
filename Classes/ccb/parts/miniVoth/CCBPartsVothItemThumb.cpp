// @file A mini item's thumbnail.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemThumb.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/scene/CCDirector.h"
#include "engine/base/LogGuard.h"
#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Draws one mini item and tells a short tap from a long one. An owned item's text id is resolved
// to a master id, which picks the picture and loads the master row that the captions read. Touches
// arrive by two routes: the dispatcher feeds the raw touch to m_press and starts a timer, while
// the layout's button reports its own press. Both routes ask m_press before calling the delegate.
// The other setters store their value first and then update whichever nodes the layout has bound.
const char* const kSource = "CCBPartsVothItemThumb";

// The caption of each view type: its name and the item's value.
struct ViewCaption {
  const char* name;
  int (*value)(const MMinivothItem&);
};
// Indexed by view type, so the order and the number of entries must match kViewTypeCount. Entry 0
// has no value function and must never be called.
const ViewCaption kCaptions[] = {
  { "", nullptr },
  { "総合", [](const MMinivothItem& item) { return static_cast<int>(item.lovePoint + item.trustPoint + item.friendshipPoint); } },
  { "愛情", [](const MMinivothItem& item) { return static_cast<int>(item.lovePoint); } },
  { "信頼", [](const MMinivothItem& item) { return static_cast<int>(item.trustPoint); } },
  { "友情", [](const MMinivothItem& item) { return static_cast<int>(item.friendshipPoint); } },
};

}  // namespace

CCBPartsVothItemThumb* CCBPartsVothItemThumb::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothItemThumb>(parent, reader);
}

CCBPartsVothItemThumb* CCBPartsVothItemThumb::createFromCCB() {
  return dynamic_cast<CCBPartsVothItemThumb*>(
      Util::loadCustomParts(kLayout, CCBPartsVothItemThumbBuilderLoader::loader()));
}

CCBPartsVothItemThumb::~CCBPartsVothItemThumb() { m_delegate = nullptr; }

bool CCBPartsVothItemThumb::init() { return CCNode::init(); }

void CCBPartsVothItemThumb::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

void CCBPartsVothItemThumb::onEnter() {
  CCNode::onEnter();
  // Registered without swallowing, so the thumb's button and other touch handlers still receive
  // the same touch. onExit must undo this, or the dispatcher would go on sending touches to a
  // thumb that is off screen.
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void CCBPartsVothItemThumb::onExit() {
  CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  CCNode::onExit();
}

SEL_MenuHandler CCBPartsVothItemThumb::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothItemThumb::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedVothItemThumb:")) return cccontrol_selector(&CCBPartsVothItemThumb::pressedVothItemThumb);
  return nullptr;
}

bool CCBPartsVothItemThumb::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteItem_")) return bindMember(m_itemSprite, node, kSource);
  if (isMemberName(name, "ccbSpriteAdd_")) return bindMember(m_addSprite, node, kSource);
  if (isMemberName(name, "ccbBtnThumb_")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbSpriteNumber_")) return bindMember(m_numberSprite, node, kSource);
  if (isMemberName(name, "ccbLabelSelectedNumber_")) return bindMember(m_numberLabel, node, kSource);
  if (isMemberName(name, "ccbNodeGray_")) return bindMember(m_grayNode, node, kSource);
  if (isMemberName(name, "ccbNodeParam_")) return bindMember(m_paramNode, node, kSource);
  if (isMemberName(name, "ccbLabelParam_")) return bindMember(m_paramLabel, node, kSource);
  if (isMemberName(name, "ccbSpriteInDeck_")) return bindMember(m_inDeckSprite, node, kSource);
  return false;
}

void CCBPartsVothItemThumb::setVothItemId(int minivothItemId) {
  m_minivothItemId = minivothItemId;
  // The picture, the visibility and the master row all stay as they were; callers that clear a
  // thumb hide the picture themselves.
  if (minivothItemId == 0) return;
  if (m_itemSprite) {
    const std::string name = "minivoth_thumb_item_" + std::to_string(minivothItemId) + ".jpg";
    CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
    // When the texture cannot be had, the sprite keeps the one it already shows.
    if (texture) m_itemSprite->setTexture(texture);
  }
  setVisibleItem(true, false);
  // setViewType takes its numbers from this row and nothing here redraws the caption, so set the
  // item first and the view type after it.
  if (!Data::MiniVothDataWork().getMMinivothItem(minivothItemId, &m_item)) {
    engine::assertFailed(engine::formatLine("minivothItemIdが不正 minivothItemId: %d", minivothItemId));
  }
}

void CCBPartsVothItemThumb::setVothItemId(const std::string& userMinivothItemId) {
  m_userMinivothItemId = userMinivothItemId;
  // Goes through the integer form so that both ids are cleared together.
  if (userMinivothItemId.empty()) return setVothItemId(0);
  IUserMinivothItem owned {};
  // For an unknown owned id the text id is already stored, but the master id, picture and row
  // remain those of the item before.
  if (!Data::MiniVothDataWork().getIUserMinivothItem(userMinivothItemId.c_str(), &owned)) return;
  setVothItemId(owned.minivothItemId);
}

void CCBPartsVothItemThumb::setVisibleItem(bool item, bool add) {
  if (m_itemSprite) m_itemSprite->setVisible(item);
  if (m_addSprite) m_addSprite->setVisible(add);
}

void CCBPartsVothItemThumb::setSelectedNumber(int number) {
  m_selectedNumber = number;
  if (m_numberSprite) m_numberSprite->setVisible(number != 0);
  // At 0 the label keeps its last text; only the number sprite is hidden.
  if (number != 0 && m_numberLabel) m_numberLabel->setString(std::to_string(number).c_str());
}

void CCBPartsVothItemThumb::setActive(bool active) {
  m_active = active;
  // The grey cover is the only effect. An inactive thumb still reports taps and long taps, so the
  // delegate has to check isActive where it matters.
  if (m_grayNode) m_grayNode->setVisible(!active);
}

void CCBPartsVothItemThumb::setDeckStatus(int status) {
  m_deckStatus = status;
  if (m_inDeckSprite) m_inDeckSprite->setVisible(status != 0);
}

void CCBPartsVothItemThumb::setViewType(int viewType) {
  // Out-of-range types leave the current view in place, which also keeps the table lookup below in
  // bounds.
  if (viewType < 0 || viewType >= kViewTypeCount) return;
  m_viewType = viewType;
  if (m_paramNode) m_paramNode->setVisible(viewType != 0);
  // Type 0 has to leave here, as its table entry has a null value function.
  if (viewType == 0 || !m_paramLabel) return;
  const ViewCaption& caption = kCaptions[viewType];
  // Name and value go on two lines: love 10, trust 20 and friendship 5 give "総合" over "35" for
  // type 1, and "信頼" over "20" for type 3.
  m_paramLabel->setString((std::string(caption.name) + "\n" + std::to_string(caption.value(m_item))).c_str());
}

void CCBPartsVothItemThumb::setThumbTouchPriority(int priority) {
  if (m_button) m_button->setTouchPriority(priority);
}

bool CCBPartsVothItemThumb::isOnPicture(const CCPoint& worldPoint) {
  if (!m_itemSprite || !m_itemSprite->getParent()) return false;
  // A sprite's position is given in its parent's space, so the parent does the conversion.
  const CCPoint centre = m_itemSprite->getParent()->convertToWorldSpace(m_itemSprite->getPosition());
  const CCSize size = m_itemSprite->getContentSize();
  // Treats the position as the middle of the picture and uses its unscaled size: a centre of (100,
  // 50) and a size of 80 by 60 cover x 60 to 140 and y 20 to 80.
  const CCRect rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
  return rect.containsPoint(worldPoint);
}

bool CCBPartsVothItemThumb::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  // Returning false gives up this touch, so no move or end follows and no timer starts. The
  // button's own handling is not affected.
  if (!m_longTapEnabled || !isVisible()) return false;
  const CCPoint point = touch->getLocation();
  if (!isOnPicture(point)) return false;
  m_press.begin(point);
  m_scheduled = true;
  // The timer is not stopped when the finger lifts early; checkLongPress always runs and leaves
  // the decision to m_press.
  scheduleOnce(schedule_selector(&CCBPartsVothItemThumb::checkLongPress), VothLongPress::kDelay);
  return true;
}

void CCBPartsVothItemThumb::ccTouchMoved(CCTouch* touch, CCEvent* /*event*/) { m_press.move(touch->getLocation()); }

void CCBPartsVothItemThumb::ccTouchEnded(CCTouch* /*touch*/, CCEvent* /*event*/) { m_press.end(); }

void CCBPartsVothItemThumb::ccTouchCancelled(CCTouch* touch, CCEvent* event) { ccTouchEnded(touch, event); }

void CCBPartsVothItemThumb::checkLongPress(float /*dt*/) {
  m_scheduled = false;
  // A press that no longer counts as held ends here without a report.
  if (!m_press.check()) return;
  if (m_delegate) m_delegate->longPressedVothTitemThumb(this);
}

void CCBPartsVothItemThumb::pressedVothItemThumb(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The button also fires when a held press is released. takeTap decides whether that release
  // still counts as a tap, so removing this test could report one press twice.
  if (!m_press.takeTap()) return;
  if (m_delegate) m_delegate->pressedVothItemThumb(this);
}
