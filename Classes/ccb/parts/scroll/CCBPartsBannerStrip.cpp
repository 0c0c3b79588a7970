// @file A strip of banners of one placement.
#include "Classes/ccb/parts/scroll/CCBPartsBannerStrip.h"

#include "Classes/Work/BannerWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/customView/FitScrollView.h"
#include "data/work/CommonDataWork.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the enabled banners of one placement as pages of a horizontal scroll view. onEnter fetches
// the list and builds the view if there is none yet; a timer then moves it on page by page, and
// pressed runs the action of the banner in focus. Page index, sprite tag and position in m_banners
// are the same number, which ties the view to the data. Subclasses supply the geometry and decide
// in acceptsPress which taps count.
const char* const kSource = "Classes/ccb/parts/scroll/CCBPartsBannerStrip";

}  // namespace

CCBPartsBannerStrip::CCBPartsBannerStrip(const Geometry& geometry) : m_geometry(geometry) {}

CCBPartsBannerStrip::~CCBPartsBannerStrip() = default;

bool CCBPartsBannerStrip::init() { return CCNode::init(); }

SEL_MenuHandler CCBPartsBannerStrip::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsBannerStrip::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsBannerStrip::pressed);
  return nullptr;
}

bool CCBPartsBannerStrip::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbMainNode_")) return bindMember(m_mainNode, node, kSource);
  if (isMemberName(name, "ccbTouchGuard_")) return bindMember(m_touchGuard, node, kSource);
  return false;
}

void CCBPartsBannerStrip::onEnter() {
  CCNode::onEnter();
  if (!m_scrollView) createEventScrollView();
}

void CCBPartsBannerStrip::onExit() {
  unschedule(schedule_selector(&CCBPartsBannerStrip::autoSlideBanner));
  CCNode::onExit();
}

void CCBPartsBannerStrip::createEventScrollView() {
  m_banners = Data::CommonDataWork::getMBannerEnableList(m_geometry.installationType);
  if (m_banners.empty()) {
    setVisible(false);
    return;
  }
  const int count = static_cast<int>(m_banners.size());
  const float width = m_geometry.cellWidth;
  CCNode* content = CCNode::create();
  // One cell per banner: 3 banners of width 200 give a content 600 wide, seen through a view one
  // cell wide.
  content->setContentSize(CCSize(width * static_cast<float>(count), m_geometry.cellHeight));
  for (int i = 0; i < count; ++i) {
    CCSprite* banner = CCSprite::create();
    Zorvik::CCB::Parts::showLookedUpImage(banner, m_banners[static_cast<size_t>(i)].bannerImagePath);
    // With the anchor at the lower left corner, the position below is the banner's left edge: with
    // bannerX 10 and width 200 the banners start at 10, 210 and 410.
    banner->setAnchorPoint(CCPoint(0, 0));
    banner->setPosition(CCPoint(m_geometry.bannerX + width * static_cast<float>(i), 0));
    banner->setTag(i);
    content->addChild(banner);
  }
  m_scrollView.reset(FitScrollView::create(CCSize(width, m_geometry.cellHeight), content));
  if (!m_scrollView) return;
  m_scrollView->setDirection(kCCScrollViewDirectionHorizontal);
  m_scrollView->setContentSize(content->getContentSize());
  m_scrollView->setPosition(CCPoint(m_geometry.viewX, m_geometry.viewY));
  m_scrollView->setup(count, width);
  m_scrollView->setContentOffset(CCPoint(0, 0));
  m_scrollView->setContentIndexOffset(0);
  m_scrollView->setContentOffsetImmediately();
  // A lower number is served first, so the view gets touches ahead of the guard. If
  // setTouchPriority(-200) ran before the view existed, the guard holds -199 and the view takes
  // -200 here, the same pair as if it had run afterwards.
  if (m_touchGuard) m_scrollView->setTouchPriority(m_touchGuard->getTouchPriority() - 1);
  addChild(m_scrollView.get());
  schedule(schedule_selector(&CCBPartsBannerStrip::autoSlideBanner), kSlideSeconds);
}

void CCBPartsBannerStrip::setTouchPriority(int priority) {
  if (m_scrollView) m_scrollView->setTouchPriority(priority);
  if (m_touchGuard) m_touchGuard->setTouchPriority(priority + 1);
}

void CCBPartsBannerStrip::autoSlideBanner(float /*dt*/) {
  if (!m_scrollView || m_banners.empty()) return;
  // Counted from the page in focus, not from a counter of its own. With 3 banners the pages go 0,
  // 1, 2, 0; a single banner stays at 0.
  const int next = m_scrollView->getFocusIndex() + 1;
  m_scrollView->setContentIndexOffset(next < static_cast<int>(m_banners.size()) ? next : 0);
}

void CCBPartsBannerStrip::pressed(CCObject* sender, CCControlEvent /*event*/) {
  if (!m_scrollView || !m_touchGuard || !acceptsPress(sender)) return;
  const int focus = m_scrollView->getFocusIndex();
  // The focus comes from the scroll view, so it is checked before it indexes the list.
  if (focus < 0 || focus >= static_cast<int>(m_banners.size())) return;
  Work::BannerWork::bannerPressedAction(m_banners[static_cast<size_t>(focus)], true);
}
