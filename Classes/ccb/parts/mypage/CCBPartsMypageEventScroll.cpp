// @file The home menu's strip of event banners.
#include "Classes/ccb/parts/mypage/CCBPartsMypageEventScroll.h"

#include "Classes/Work/BannerWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "Classes/customView/FitScrollView.h"
#include "data/work/CommonDataWork.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

const char* const kSource = "Classes/ccb/parts/mypage/CCBPartsMypageEventScroll";

}  // namespace

CCBPartsMypageEventScroll::~CCBPartsMypageEventScroll() = default;

CCBPartsMypageEventScroll* CCBPartsMypageEventScroll::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMypageEventScroll>(parent, reader);
}

CCBPartsMypageEventScroll* CCBPartsMypageEventScroll::createFromCCB() {
  return dynamic_cast<CCBPartsMypageEventScroll*>(
      Util::loadCustomParts("CCBPartsMypageEventScroll", CCBPartsMypageEventScrollBuilderLoader::loader()));
}

bool CCBPartsMypageEventScroll::init() { return CCNode::init(); }
void CCBPartsMypageEventScroll::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsMypageEventScroll::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsMypageEventScroll::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsMypageEventScroll::pressed);
  return nullptr;
}

bool CCBPartsMypageEventScroll::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbMainNode_")) return bindMember(m_mainNode, node, kSource);
  if (isMemberName(name, "ccbTouchGuard_")) return bindMember(m_touchGuard, node, kSource);
  return false;
}

void CCBPartsMypageEventScroll::onEnter() {
  CCNode::onEnter();
  if (!m_scrollView) createEventScrollView();
}

void CCBPartsMypageEventScroll::onExit() {
  unschedule(schedule_selector(&CCBPartsMypageEventScroll::autoSlideBanner));
  CCNode::onExit();
}

void CCBPartsMypageEventScroll::createEventScrollView() {
  m_banners = Data::CommonDataWork::getMBannerEnableList(kInstallationType);
  if (m_banners.empty()) {
    setVisible(false);
    return;
  }
  const int count = static_cast<int>(m_banners.size());
  CCNode* content = CCNode::create();
  content->setContentSize(CCSize(kCellWidth * static_cast<float>(count), kCellHeight));
  for (int i = 0; i < count; ++i) {
    CCSprite* banner = CCSprite::create();
    Zorvik::CCB::Parts::showLookedUpImage(banner, m_banners[static_cast<size_t>(i)].bannerImagePath);
    banner->setAnchorPoint(CCPoint(0, 0));
    banner->setPosition(CCPoint(kBannerX + kCellWidth * static_cast<float>(i), 0));
    banner->setTag(i);
    content->addChild(banner);
  }
  m_scrollView.reset(FitScrollView::create(CCSize(kCellWidth, kCellHeight), content));
  if (!m_scrollView) return;
  m_scrollView->setDirection(kCCScrollViewDirectionHorizontal);
  m_scrollView->setContentSize(content->getContentSize());
  m_scrollView->setPosition(CCPoint(kViewX, kViewY));
  m_scrollView->setup(count, kCellWidth);
  m_scrollView->setContentOffset(CCPoint(0, 0));
  m_scrollView->setContentIndexOffset(0);
  m_scrollView->setContentOffsetImmediately();
  if (m_touchGuard) m_scrollView->setTouchPriority(m_touchGuard->getTouchPriority() - 1);
  addChild(m_scrollView.get());
  schedule(schedule_selector(&CCBPartsMypageEventScroll::autoSlideBanner), kSlideSeconds);
}

void CCBPartsMypageEventScroll::setTouchPriority(int priority) {
  if (m_scrollView) m_scrollView->setTouchPriority(priority);
  if (m_touchGuard) m_touchGuard->setTouchPriority(priority + 1);
}

void CCBPartsMypageEventScroll::autoSlideBanner(float /*dt*/) {
  if (!m_scrollView || m_banners.empty()) return;
  const int next = m_scrollView->getFocusIndex() + 1;
  m_scrollView->setContentIndexOffset(next < static_cast<int>(m_banners.size()) ? next : 0);
}

void CCBPartsMypageEventScroll::pressed(CCObject* sender, CCControlEvent /*event*/) {
  if (!m_scrollView || m_scrollView->isDragging() || m_scrollView->isMoved()) return;
  if (!m_touchGuard || sender != m_touchGuard.get()) return;
  const int focus = m_scrollView->getFocusIndex();
  if (focus < 0 || focus >= static_cast<int>(m_banners.size())) return;
  Work::BannerWork::bannerPressedAction(m_banners[static_cast<size_t>(focus)], true);
}
