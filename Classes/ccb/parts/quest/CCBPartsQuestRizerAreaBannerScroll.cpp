// @file The quest screens' strip of quest banners.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaBannerScroll.h"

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

const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaBannerScroll";

}  // namespace

CCBPartsQuestRizerAreaBannerScroll::~CCBPartsQuestRizerAreaBannerScroll() = default;

CCBPartsQuestRizerAreaBannerScroll* CCBPartsQuestRizerAreaBannerScroll::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestRizerAreaBannerScroll>(parent, reader);
}

CCBPartsQuestRizerAreaBannerScroll* CCBPartsQuestRizerAreaBannerScroll::createFromCCB() {
  return dynamic_cast<CCBPartsQuestRizerAreaBannerScroll*>(
      Util::loadCustomParts("CCBPartsQuestRizerAreaBannerScroll", CCBPartsQuestRizerAreaBannerScrollBuilderLoader::loader()));
}

bool CCBPartsQuestRizerAreaBannerScroll::init() { return CCNode::init(); }
void CCBPartsQuestRizerAreaBannerScroll::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsQuestRizerAreaBannerScroll::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsQuestRizerAreaBannerScroll::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsQuestRizerAreaBannerScroll::pressed);
  return nullptr;
}

bool CCBPartsQuestRizerAreaBannerScroll::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbMainNode_")) return bindMember(m_mainNode, node, kSource);
  if (isMemberName(name, "ccbTouchGuard_")) return bindMember(m_touchGuard, node, kSource);
  return false;
}

void CCBPartsQuestRizerAreaBannerScroll::onEnter() {
  CCNode::onEnter();
  if (!m_scrollView) createEventScrollView();
}

void CCBPartsQuestRizerAreaBannerScroll::onExit() {
  unschedule(schedule_selector(&CCBPartsQuestRizerAreaBannerScroll::autoSlideBanner));
  CCNode::onExit();
}

void CCBPartsQuestRizerAreaBannerScroll::createEventScrollView() {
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
  schedule(schedule_selector(&CCBPartsQuestRizerAreaBannerScroll::autoSlideBanner), kSlideSeconds);
}

void CCBPartsQuestRizerAreaBannerScroll::setTouchPriority(int priority) {
  if (m_scrollView) m_scrollView->setTouchPriority(priority);
  if (m_touchGuard) m_touchGuard->setTouchPriority(priority + 1);
}

void CCBPartsQuestRizerAreaBannerScroll::autoSlideBanner(float /*dt*/) {
  if (!m_scrollView || m_banners.empty()) return;
  const int next = m_scrollView->getFocusIndex() + 1;
  m_scrollView->setContentIndexOffset(next < static_cast<int>(m_banners.size()) ? next : 0);
}

void CCBPartsQuestRizerAreaBannerScroll::pressed(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!m_scrollView || !m_touchGuard || !node || node->getTag() != m_touchGuard->getTag()) return;
  const int focus = m_scrollView->getFocusIndex();
  if (focus < 0 || focus >= static_cast<int>(m_banners.size())) return;
  Work::BannerWork::bannerPressedAction(m_banners[static_cast<size_t>(focus)], true);
}
