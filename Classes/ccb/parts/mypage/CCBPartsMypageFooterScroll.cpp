// @file The home menu's carousel of feature buttons.
#include "Classes/ccb/parts/mypage/CCBPartsMypageFooterScroll.h"

#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/parts/common/CCBPartsPagerCircle.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageFooterButton.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageScrollLayer.h"
#include "Classes/ccb/parts/mypage/MypageCarouselMath.h"
#include "Classes/core/Util.h"
#include "data/work/CommonDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Builds the row of feature buttons when the node first enters the scene and links it to the pager
// dots. currentFacts gathers what the home answer, the saved guide step and the banner list say,
// MypageFooterButtonList turns that into an ordered list of types, and createFitMenuScrollView
// makes one button for each. Afterwards the scroll layer reports its offset to this class, which
// passes it on to the pager. Calls for touch priority, animation and delegate are handed to all
// buttons found in the layer.
const char* const kSource = "Classes/ccb/parts/mypage/CCBPartsMypageFooterScroll";

// Read from the saved user settings on each call, so the button list and the position shift both
// use the step stored at that time.
int lossTimeProgress() {
  return CCUserDefault::sharedUserDefault()->getIntegerForKey(Work::TutorialWork::kLossTimeProgressKey);
}

}  // namespace

CCBPartsMypageFooterScroll::~CCBPartsMypageFooterScroll() {
  // The layer holds this object as its listener and may be kept alive by its parent node, so the
  // link is cut before this object goes.
  if (m_scrollLayer) m_scrollLayer->setListener(nullptr);
}

CCBPartsMypageFooterScroll* CCBPartsMypageFooterScroll::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMypageFooterScroll>(parent, reader);
}

CCBPartsMypageFooterScroll* CCBPartsMypageFooterScroll::createFromCCB() {
  return dynamic_cast<CCBPartsMypageFooterScroll*>(
      Util::loadCustomParts("CCBPartsMypageFooterScroll", CCBPartsMypageFooterScrollBuilderLoader::loader()));
}

bool CCBPartsMypageFooterScroll::init() { return CCNode::init(); }

void CCBPartsMypageFooterScroll::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsPagerCircle", CCBPartsPagerCircleBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsMypageFooterScroll::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsMypageFooterScroll::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsMypageFooterScroll::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbFitMenuScrollNode_")) return bindMember(m_fitMenuScrollNode, node, kSource);
  if (isMemberName(name, "ccbTouchGuard_")) return bindMember(m_touchGuard, node, kSource);
  if (isMemberName(name, "ccbPagerCircle_")) return bindMember(m_pagerCircle, node, kSource);
  if (isMemberName(name, "ccbArrowNode_")) return bindMember(m_arrowNode, node, kSource);
  return false;
}

void CCBPartsMypageFooterScroll::onEnter() {
  CCNode::onEnter();
  // onEnter runs each time the node comes back into a scene; the test keeps a second carousel from
  // being built on top of the first.
  if (!m_scrollLayer) createFitMenuScrollView();
}

MypageFooterButtonList::Facts CCBPartsMypageFooterScroll::currentFacts() {
  MyPageManager* manager = MyPageManager::sharedManager();
  MypageFooterButtonList::Facts facts;
  facts.lossTimeProgress = lossTimeProgress();
  facts.eventType = manager->getEventTypeByMypageApi();
  // The rescue kind is Work::RaidWork::isRaidReverseEvent(getRaidEventId()) once the raid work
  // exists; until then a raid event shows the raid button.
  facts.rescueRaid = false;
  // A mission id or chapter id of 0 stands for none.
  facts.mainMission = manager->getMainMissionStatus().missionId != 0;
  facts.outbreakChapter = manager->getQuestEventInfo().outBreakInfo.chapterId != 0;
  facts.bannerShown =
      !Data::CommonDataWork::getMBannerEnableList(MypageFooterButtonList::kBannerInstallationType).empty();
  return facts;
}

void CCBPartsMypageFooterScroll::setButtonList() { m_buttonList = MypageFooterButtonList::buttons(currentFacts()); }

// Uses the bound layout nodes where they exist and falls back to this node's own size, priority 0
// and this node as the parent, so it has to run after the layout has been read.
void CCBPartsMypageFooterScroll::createFitMenuScrollView() {
  setButtonList();
  const CCSize area = m_fitMenuScrollNode ? m_fitMenuScrollNode->getContentSize() : getContentSize();
  const int count = static_cast<int>(m_buttonList.size());
  m_scrollLayer.reset(CCBPartsMypageScrollLayer::create(area));
  if (!m_scrollLayer) return;
  m_scrollLayer->setCellSize(CCSize(kCellWidth, area.height), count);
  m_scrollLayer->setListener(this);
  const int guardPriority = m_touchGuard ? m_touchGuard->getTouchPriority() : 0;
  // Lower numbers receive touches first. With the guard at 0 the buttons get -1 and the carousel
  // -2, so the carousel sees a drag before the button under the finger does.
  m_scrollLayer->setTouchPriority(guardPriority - 2);
  for (int type : m_buttonList) {
    CCBPartsMypageFooterButton* button = CCBPartsMypageFooterButton::createFromCCB();
    if (!button) continue;
    button->setButtonType(type);
    // The delegate may still be null here; setButtonDelegate then reaches the button later through
    // getButtons.
    button->setDelegate(m_buttonDelegate);
    button->setTouchPriority(guardPriority - 1);
    m_scrollLayer->addChildNode(button);
  }
  // At guide step 1 or below the whole layer sits 3 units further left.
  if (lossTimeProgress() <= kGuideShiftProgress) m_scrollLayer->setPositionX(m_scrollLayer->getPositionX() - kGuideShift);
  if (m_pagerCircle) {
    m_pagerCircle->setMaxPage(count);
    // The pager is given the distance from one button to the next, cell plus gap, as it has to
    // turn a scroll offset into a dot position.
    m_pagerCircle->setParentCellWidth(kCellWidth + MypageCarouselMath::kCellGap);
  }
  m_scrollLayer->updateChildNode(0);
  CCNode* holder = m_fitMenuScrollNode ? m_fitMenuScrollNode.get() : this;
  holder->addChild(m_scrollLayer.get(), kCarouselZOrder);
  if (m_arrowNode) m_arrowNode->setZOrder(kArrowZOrder);
  // With 5 buttons the centre is set to index 4 and then to index 1, so the row runs past its
  // buttons; with fewer than 4 it stays where it is.
  if (count >= kIntroScrollButtons) {
    m_scrollLayer->setScrollCenterPosition(count - 1, false);
    m_scrollLayer->setScrollCenterPosition(1, true);
  }
}

// Takes the buttons from the layer's children, so there is no second list to keep in step. It is
// empty until the carousel has been built.
std::vector<CCBPartsMypageFooterButton*> CCBPartsMypageFooterScroll::getButtons() const {
  std::vector<CCBPartsMypageFooterButton*> buttons;
  if (!m_scrollLayer || !m_scrollLayer->getChildren()) return buttons;
  for (CCObject* child : *m_scrollLayer->getChildren()) {
    if (auto* button = dynamic_cast<CCBPartsMypageFooterButton*>(child)) buttons.push_back(button);
  }
  return buttons;
}

// Also works before the carousel exists: then only the guard is set to p + 2, and
// createFitMenuScrollView later derives p + 1 and p from it.
void CCBPartsMypageFooterScroll::setTouchPriority(int priority) {
  if (m_scrollLayer) m_scrollLayer->setTouchPriority(priority);
  for (CCBPartsMypageFooterButton* button : getButtons()) button->setTouchPriority(priority + 1);
  if (m_touchGuard) m_touchGuard->setTouchPriority(priority + 2);
}

void CCBPartsMypageFooterScroll::playAnimation(bool in) {
  for (CCBPartsMypageFooterButton* button : getButtons()) button->playAnimation(in);
}

// Stored as well as handed out, so that buttons built later get it too.
void CCBPartsMypageFooterScroll::setButtonDelegate(CCBPartsMypageFooterButtonDelegate* delegate) {
  m_buttonDelegate = delegate;
  for (CCBPartsMypageFooterButton* button : getButtons()) button->setDelegate(delegate);
}

void CCBPartsMypageFooterScroll::scrollLayerDidScroll(float offset) {
  if (m_pagerCircle) m_pagerCircle->setCirclePosition(offset);
}
