// @file The election's banner strip.
#include "Classes/ccb/parts/election/CCBPartsElectionBannerList.h"

#include <cmath>

#include "Classes/ccb/parts/common/CCBPartsCommonBanner.h"
#include "Classes/ccb/parts/common/CCBPartsPagerCircle.h"
#include "Classes/core/Util.h"
#include "data/work/CommonDataWork.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/Autoreleased.h"
#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"

// Lays the banners out as pages of one horizontal strip and moves that strip so that the current
// page lies at the layer's origin. The timer in step() and the swipe in ccTouchEnded() both change
// the page held by m_cycle and then call showPage(), which moves the strip and the pager together.
// The touch handlers tell a tap from a scroll with m_touching and m_scrolling, and step() hands
// m_scrolling to the cycle on each tick. init() has to run before onEnter(), which asks m_cycle
// whether a timer is needed.
CCBPartsElectionBannerList* CCBPartsElectionBannerList::create() {
  return engine::createAutoreleased<CCBPartsElectionBannerList>(
      [](CCBPartsElectionBannerList* list) { return list->init(); });
}

bool CCBPartsElectionBannerList::init() {
  if (!CCLayer::init()) return false;
  setContentSize(CCSize(kWidth, kHeight));
  m_strip = CCNode::create();
  addChild(m_strip);
  m_banners = Data::CommonDataWork::getMBannerEnableList(kBannerGroup);
  for (size_t i = 0; i < m_banners.size(); ++i) {
    CCBPartsCommonBanner* banner = CCBPartsCommonBanner::createFromCCB();
    if (!banner) continue;
    // The part gets the address of an element, so m_banners is filled before this loop and must
    // not be resized afterwards.
    banner->setBanner(&m_banners[i]);
    banner->setSize(CCSize(kWidth, kHeight));
    // Page i starts at x = 320 * i: the third banner sits at 640, and showPage(2) moves the strip
    // to -640 to bring it to the origin.
    banner->setPosition(CCPoint(kWidth * static_cast<float>(i), 0));
    m_strip->addChild(banner);
    m_parts.push_back(banner);
  }
  m_cycle = ElectionBannerCycle(static_cast<int>(m_banners.size()));
  if (m_cycle.turns()) {
    m_pager = dynamic_cast<CCBPartsPagerCircle*>(
        Util::loadCustomParts("CCBPartsPagerCircle", CCBPartsPagerCircleBuilderLoader::loader()));
  }
  if (m_pager) {
    const int pages = static_cast<int>(m_banners.size());
    m_pager->setMaxPage(pages);
    m_pager->setCurrentPage(0, false, 0.0f);
    // The dots of n pages span n - 1 gaps, so half of the width left over centres them; with three
    // pages two spacings are taken off 320.
    m_pager->setPosition(CCPoint((kWidth - CCBPartsPagerCircle::kDotSpacing * static_cast<float>(pages - 1)) / 2, kPagerY));
    addChild(m_pager);
  }
  setTouchEnabled(true);
  return true;
}

void CCBPartsElectionBannerList::onEnter() {
  CCLayer::onEnter();
  if (m_cycle.turns()) schedule(schedule_selector(&CCBPartsElectionBannerList::step));
}

void CCBPartsElectionBannerList::onExit() {
  unscheduleAllSelectors();
  CCLayer::onExit();
}

void CCBPartsElectionBannerList::registerWithTouchDispatcher() {
  // A targeted delegate gets single touches through ccTouchBegan(), whose result decides whether
  // the later calls follow. The false leaves the touch unswallowed, so other delegates can receive
  // it too.
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

void CCBPartsElectionBannerList::step(float dt) {
  const int page = m_cycle.step(dt, m_scrolling);
  if (page >= 0) showPage(page);
}

void CCBPartsElectionBannerList::showPage(int page) {
  // A swipe can arrive while the strip is still sliding; without the stop two moves would both
  // write its position.
  m_strip->stopAllActions();
  m_strip->runAction(CCMoveTo::create(ElectionBannerCycle::kMoveSeconds, CCPoint(-kWidth * static_cast<float>(page), 0)));
  if (m_pager) m_pager->setCurrentPage(page, true, ElectionBannerCycle::kMoveSeconds);
}

bool CCBPartsElectionBannerList::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  if (!isVisible() || m_banners.empty()) return false;
  const CCPoint local = convertTouchToNodeSpace(touch);
  if (local.x < 0 || local.y < 0 || local.x > kWidth || local.y > kHeight) return false;
  m_touchStart = touch->getLocation();
  m_touching = true;
  m_scrolling = false;
  return true;
}

void CCBPartsElectionBannerList::ccTouchMoved(CCTouch* touch, CCEvent* /*event*/) {
  if (!m_touching) return;
  const CCPoint now = touch->getLocation();
  // The flag is only set here, so a finger that wanders off and comes back is still a scroll. A
  // move of exactly 10 points remains a tap.
  if (std::abs(now.x - m_touchStart.x) > kTapSlop || std::abs(now.y - m_touchStart.y) > kTapSlop) m_scrolling = true;
}

void CCBPartsElectionBannerList::ccTouchEnded(CCTouch* touch, CCEvent* /*event*/) {
  // Both results are taken before the flags are reset below.
  const bool tapped = m_touching && !m_scrolling;
  const bool swiped = m_touching && m_scrolling;
  m_touching = false;
  m_scrolling = false;
  if (tapped) {
    pressBanner(m_cycle.page());
    return;
  }
  if (!swiped || !m_cycle.turns()) return;
  const float moved = touch->getLocation().x - m_touchStart.x;
  if (std::abs(moved) < kSwipeDistance) return;
  // Dragging left goes forward: from page 1, a move of -50 gives page 2 and +50 gives page 0. The
  // check below drops a page past either end.
  const int page = m_cycle.page() + (moved < 0 ? 1 : -1);
  if (page < 0 || static_cast<size_t>(page) >= m_banners.size()) return;
  // The cycle has to know the new page, because later taps and swipes start from m_cycle.page().
  m_cycle.setPage(page);
  showPage(page);
}

void CCBPartsElectionBannerList::ccTouchCancelled(CCTouch* /*touch*/, CCEvent* /*event*/) {
  m_touching = false;
  m_scrolling = false;
}

void CCBPartsElectionBannerList::pressBanner(int page) {
  if (page < 0 || static_cast<size_t>(page) >= m_banners.size()) return;
  // The daily kind returns even when no callback is set, so it does not fall through to the common
  // banner action.
  if (m_banners[static_cast<size_t>(page)].actionType == kKindDaily) {
    if (onDailyBanner) onDailyBanner();
    return;
  }
  if (static_cast<size_t>(page) < m_parts.size()) m_parts[static_cast<size_t>(page)]->bannerPressedAction();
}
