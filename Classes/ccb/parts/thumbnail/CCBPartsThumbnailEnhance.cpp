// @file An item or material icon with a selection count badge and an owned-count line.
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailEnhance.h"

#include <algorithm>
#include <cstdio>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbTouch.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailEnhanceDelegate.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows an item picture on a plate with a selection badge and an owned-count line, and reports
// taps and long presses to a delegate. The layout reader binds the sprites and labels, and the
// setters skip those that are not bound. A touch accepted by ccTouchBegan starts a per-frame hold
// timer; updateTapHold reports the long press, and ccTouchEnded reports a tap if the finger has
// not moved. Touch registration lasts from onEnter to onExit.
const char* const kSource = "CCBPartsThumbnailEnhance";
constexpr int kBadgeZ = 10;
const ccColor3B kNormal { 255, 255, 255 };
// A sprite's colour multiplies its texture, so 128 of 255 shows the picture at about half
// brightness and 255 restores it.
const ccColor3B kDark { 128, 128, 128 };

}  // namespace

CCBPartsThumbnailEnhance* CCBPartsThumbnailEnhance::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsThumbnailEnhance>(parent, reader);
}

bool CCBPartsThumbnailEnhance::init() { return CCLayer::init(); }

void CCBPartsThumbnailEnhance::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

void CCBPartsThumbnailEnhance::onEnter() {
  CCLayer::onEnter();
  // Not swallowing lets handlers behind the icon, such as a scrolling list, see the same touch.
  // onExit has to undo this registration.
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
  if (m_iconSprite) m_iconSprite->setZOrder(kBadgeZ);
  if (m_iconCountLabel) m_iconCountLabel->setZOrder(kBadgeZ);
}

void CCBPartsThumbnailEnhance::onExit() {
  unscheduleAllSelectors();
  CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  CCLayer::onExit();
}

SEL_MenuHandler CCBPartsThumbnailEnhance::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsThumbnailEnhance::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

bool CCBPartsThumbnailEnhance::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbThumbnailSprite")) return bindMember(m_thumbnailSprite, node, kSource);
  if (isMemberName(name, "ccbIconSprite")) return bindMember(m_iconSprite, node, kSource);
  if (isMemberName(name, "ccbIconCountLabel")) return bindMember(m_iconCountLabel, node, kSource);
  if (isMemberName(name, "ccbMaterialCountLabel")) return bindMember(m_materialCountLabel, node, kSource);
  return false;
}

CCSprite* CCBPartsThumbnailEnhance::getIcon() const {
  // The picture is looked up on every call, not cached, so the result is null while the plate is
  // unbound or has no sprite under the tag.
  return m_thumbnailSprite ? dynamic_cast<CCSprite*>(m_thumbnailSprite->getChildByTag(kIconTag)) : nullptr;
}

void CCBPartsThumbnailEnhance::setCardDetail(CCDictionary* item, int scaleMode) {
  if (!item) {
    CCLog("setCardDetail:not cardDetail");
    // Only the picture goes; the owned-count line keeps its last text and visibility.
    setCardIcon(nullptr, scaleMode);
    return;
  }
  const CCString* image = item->valueForKey("imagePath");
  const std::string path =
      Data::ResourceManager::sharedResourceManager()->getDefaultPath() + (image ? image->getCString() : "");
  setCardIcon(path.c_str(), scaleMode);
  const CCString* count = item->valueForKey("count");
  // A missing "count" is shown as 0. This call also makes the line visible, so a caller that wants
  // it hidden must call setItemCountVisible(false) afterwards.
  setItemCount(count ? count->intValue() : 0);
}

void CCBPartsThumbnailEnhance::setCardIcon(const char* path, int scaleMode) {
  replacePlatePicture(m_thumbnailSprite.get(), kIconTag, path, scaleMode == 0 ? kSmallScale : 1.0f);
}

void CCBPartsThumbnailEnhance::setDark(bool dark) {
  // The dark state is not stored: it is just a colour on the current picture, and without a
  // picture the call does nothing.
  if (CCSprite* icon = getIcon()) icon->setColor(dark ? kDark : kNormal);
}

void CCBPartsThumbnailEnhance::setSelectCount(int count) {
  // The count is stored before any label check, so getSelectCount is right even without a badge:
  // -2 is kept as 0 and hides it, 3 shows "3".
  m_selectCount = std::max(count, 0);
  const bool shown = m_selectCount >= 1;
  if (m_iconSprite) m_iconSprite->setVisible(shown);
  if (!m_iconCountLabel) return;
  m_iconCountLabel->setVisible(shown);
  if (shown) m_iconCountLabel->setString(std::to_string(m_selectCount).c_str());
}

void CCBPartsThumbnailEnhance::setItemCount(int count) {
  if (!m_materialCountLabel) return;
  char text[64];
  // 7 gives "所持数07" and 120 gives "所持数120". The prefix takes nine bytes in UTF-8 and an int at
  // most eleven characters, so 64 bytes are enough.
  std::snprintf(text, sizeof text, "%s%02d", "所持数", count);
  m_materialCountLabel->setString(text);
  m_materialCountLabel->setVisible(true);
}

void CCBPartsThumbnailEnhance::setItemCountVisible(bool visible) {
  if (m_materialCountLabel) m_materialCountLabel->setVisible(visible);
}

bool CCBPartsThumbnailEnhance::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  // Stays true until both rectangles contain the point, so a refused touch can never pass the tap
  // test in ccTouchEnded.
  m_moved = true;
  const CCPoint point = ThumbTouch::designPoint(touch);
  if (!m_clipRect.containsPoint(point)) return false;
  if (!ThumbTouch::plateRect(m_thumbnailSprite.get(), 0).containsPoint(point)) return false;
  m_moved = false;
  m_touchStart = point;
  schedule(schedule_selector(&CCBPartsThumbnailEnhance::updateTapHold));
  return true;
}

void CCBPartsThumbnailEnhance::ccTouchMoved(CCTouch* touch, CCEvent* /*event*/) {
  // The flag is only ever set here, so sliding back to the start point does not make the touch a
  // tap again.
  if (ThumbTouch::movedBeyond(m_touchStart, ThumbTouch::designPoint(touch))) m_moved = true;
}

void CCBPartsThumbnailEnhance::stopHold() {
  unschedule(schedule_selector(&CCBPartsThumbnailEnhance::updateTapHold));
  m_holdTime = 0;
}

void CCBPartsThumbnailEnhance::updateTapHold(float dt) {
  m_holdTime += dt;
  if (m_holdTime < ThumbTouch::kLongPressSeconds) return;
  // Stopping first clears the timer before the delegate runs, so one hold gives one long-press
  // report.
  stopHold();
  if (m_delegate) m_delegate->longTapFromThumbnail(this);
}

void CCBPartsThumbnailEnhance::ccTouchEnded(CCTouch* /*touch*/, CCEvent* /*event*/) {
  stopHold();
  if (m_delegate && !m_moved) m_delegate->singleTapFromThumbnail(this);
}

void CCBPartsThumbnailEnhance::ccTouchCancelled(CCTouch* /*touch*/, CCEvent* /*event*/) { stopHold(); }
