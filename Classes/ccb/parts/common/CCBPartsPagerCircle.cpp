// @file The page indicator of dots with a marker that moves to the current page.
#include "Classes/ccb/parts/common/CCBPartsPagerCircle.h"

#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Builds a row of page dots from the single dot in the layout and slides a marker along it.
// onEnter records the layout size and tags the two laid-out sprites, so it has to run before
// setMaxPage, which widens the node and adds the other dots. After that setCurrentPage puts the
// marker on a dot found by its tag, while setCirclePosition places it from a scroll offset scaled
// by setParentCellWidth.
const char* const kSource = "Classes/ccb/parts/common/CCBPartsPagerCircle";

}  // namespace

// The bound members release themselves.
CCBPartsPagerCircle::~CCBPartsPagerCircle() = default;

CCBPartsPagerCircle* CCBPartsPagerCircle::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPagerCircle>(parent, reader);
}

bool CCBPartsPagerCircle::init() {
  return CCNode::init();
}

void CCBPartsPagerCircle::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsPagerCircle::onEnter() {
  CCNode::onEnter();
  m_layoutSize = getContentSize();
  if (m_buttonBg) m_buttonBg->setTag(0);
  if (m_buttonOn) {
    // The largest int keeps the marker clear of the page tags, so the loops that remove dots by
    // tag leave it in place.
    m_buttonOn->setTag(kMarkerTag);
    m_buttonOn->setZOrder(kMarkerZOrder);
  }
  CCTextureCache::sharedTextureCache()->addImage(kDotImage);
}

SEL_MenuHandler CCBPartsPagerCircle::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsPagerCircle::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsPagerCircle::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbButtonBg_")) return bindMember(m_buttonBg, node, kSource);
  if (isMemberName(name, "ccbButtonOn_")) return bindMember(m_buttonOn, node, kSource);
  return false;
}

void CCBPartsPagerCircle::completedAnimationSequenceNamed(const char* /*name*/) {}

void CCBPartsPagerCircle::setMaxPage(int count) {
  // The dots made for the previous count go; the laid-out first dot (tag 0) stays, and comes
  // back when clearButton took it away.
  if (getChildrenCount() > 2) {
    // Runs before m_maxPage changes, because the old count tells which tags are in use: with 4
    // pages, tags 1 to 3 go.
    for (int tag = 1; tag < m_maxPage; ++tag) removeChildByTag(tag, true);
  }
  if (m_buttonBg && !m_buttonBg->getParent()) addChild(m_buttonBg.get(), m_buttonBg->getZOrder(), 0);
  m_maxPage = count;
  // Based on m_layoutSize, not the current size, so a second call does not add to the first one's
  // widening; 5 pages add 60.
  setContentSize(CCSize(m_layoutSize.width + count * kDotSpacing, m_layoutSize.height));
  if (!m_buttonBg) return;
  CCPoint first = m_buttonBg->getPosition();
  for (int i = 1; i < count; ++i) {
    CCSprite* dot = CCSprite::create(kDotImage);
    if (!dot) continue;
    dot->setPosition(CCPoint(first.x + kDotSpacing * i, first.y));
    addChild(dot, 0, i);
  }
}

void CCBPartsPagerCircle::setCurrentPage(int index, bool animate, float duration) {
  // After clearButton the count is 0, so page 0 is refused too.
  if (index >= m_maxPage || !m_buttonOn) return;
  CCNode* dot = getChildByTag(index);
  if (!dot) return;
  if (animate) {
    m_buttonOn->runAction(CCMoveTo::create(duration, dot->getPosition()));
  } else {
    m_buttonOn->setPositionX(dot->getPositionX());
  }
}

void CCBPartsPagerCircle::setParentCellWidth(float width) {
  // With cells 240 wide the factor is 0.05, so scrolling by one cell moves the marker 12, one dot.
  // A width of 0 or less gives 0, which avoids the division.
  m_positionFactor = width > 0 ? kDotSpacing / width : 0;
}

void CCBPartsPagerCircle::setCirclePosition(float offset) {
  float x = kDotSpacing + offset * m_positionFactor + 2;
  // A negative x wraps towards the right end: at factor 0.05 an offset of -480 gives -10, which
  // becomes 74 in a node 100 wide.
  if (x < 0) x += getContentSize().width - 16;
  if (m_buttonOn) m_buttonOn->setPositionX(x);
}

void CCBPartsPagerCircle::clearButton() {
  m_maxPage = 0;
  // Taken once, since the children shrink during the loop. Three dots and the marker give 4, which
  // covers tags 0 to 2.
  int count = static_cast<int>(getChildrenCount());
  for (int tag = 0; tag < count; ++tag) removeChildByTag(tag, true);
}
