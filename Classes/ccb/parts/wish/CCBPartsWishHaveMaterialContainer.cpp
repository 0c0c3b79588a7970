// @file The owned-materials popup's content.
#include "Classes/ccb/parts/wish/CCBPartsWishHaveMaterialContainer.h"

#include "Classes/ccb/parts/wish/CCBPartsWishChallengeHaveCell.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectCell2.h"
#include "Classes/ccb/parts/wish/WishHaveMaterialRows.h"
#include "Classes/ccb/parts/wish/WishUtil.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Rows = WishHaveMaterialRows;

namespace {

// Builds a popup's scrolling content from the challenge data of one event. setData gathers the
// groups, the challenges found for them and the materials derived from those, and a tab click only
// picks which list to lay out from them. Each list gets a new content node sized for its rows,
// which showContent puts into the scroll view in place of the last one.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishHaveMaterialContainer";
// Shared by the contents of both tabs, which differ only in height.
constexpr float kRowWidth = 270;

// The node is autoreleased, so it lasts only if something such as the scroll view retains it.
CCNode* contentOf(float height) {
  CCNode* content = CCNode::create();
  content->setContentSize(CCSize(kRowWidth, height));
  return content;
}

}  // namespace

CCBPartsWishHaveMaterialContainer* CCBPartsWishHaveMaterialContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishHaveMaterialContainer>(parent, reader);
}

CCBPartsWishHaveMaterialContainer* CCBPartsWishHaveMaterialContainer::createFromCCB() {
  return dynamic_cast<CCBPartsWishHaveMaterialContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsWishHaveMaterialContainerBuilderLoader::loader()));
}

CCBPartsWishHaveMaterialContainer::~CCBPartsWishHaveMaterialContainer() {
  // The tab strip can be retained elsewhere and outlive this object, so its pointer back is
  // cleared.
  if (m_tabs) m_tabs->setDelegate(nullptr);
}

void CCBPartsWishHaveMaterialContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsTwoTabs", CCBPartsTwoTabsBuilderLoader::loader());
}

void CCBPartsWishHaveMaterialContainer::onEnter() {
  CCNode::onEnter();
  if (m_tabs) {
    m_tabs->setDelegate(this);
    m_tabs->setButtonTitle(kChallengeTabTitle, kMaterialTabTitle);
    m_tabs->setTouchPriority(Util::getPopupButtonToucnPriority());
    // Hands the stored tab back to the strip, so a popup that is left and entered again keeps its
    // choice.
    m_tabs->setCurrentTab(m_currentTab);
  }
  if (m_scrollView) {
    m_scrollView->setTouchPriority(Util::getPopupButtonToucnPriority());
    m_scrollView->setDirection(kCCScrollViewDirectionVertical);
  }
}

bool CCBPartsWishHaveMaterialContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbPartsTwoTabs_")) return bindMember(m_tabs, node, kSource);
  return false;
}

void CCBPartsWishHaveMaterialContainer::setData(int eventId) {
  m_eventId = eventId;
  m_groups = WishUtil::getTWishChallengeGroupDataList(eventId);
  m_challenges.clear();
  for (const Data::TWishChallengeGroupData& group : m_groups) {
    for (int challengeId : group.challengeIdList) {
      Data::TWishChallengeParameter parameter;
      // Ids without a parameter are left out, so m_challenges can be shorter than the id lists in
      // m_groups. A position in one is therefore not a position in the other.
      if (WishUtil::getTWishChallengeParameter(eventId, challengeId, &parameter)) m_challenges.push_back(parameter);
    }
  }
  // Must follow the loop, as the materials are worked out from the finished challenge list.
  m_materials = Rows::materials(m_challenges);
  setChallenge();
}

void CCBPartsWishHaveMaterialContainer::tabClicked(CCBPartsTwoTabs::ETabType tab) {
  m_currentTab = tab;
  if (m_tabs) m_tabs->setCurrentTab(tab);
  // Either way the list is built anew, even for an unchanged tab, so the scroll position starts
  // over.
  if (tab == CCBPartsTwoTabs::kTabFirst) {
    setChallenge();
  } else {
    setMaterial();
  }
}

void CCBPartsWishHaveMaterialContainer::setChallenge() {
  // The height is worked out from the groups alone and does not depend on which challenges were
  // found.
  CCNode* content = contentOf(
      Rows::height(Rows::challengeIdCount(m_groups), Rows::kChallengeFirstHeight, Rows::kChallengeStep));
  for (const Rows::Placed& row : Rows::challengeRows(m_groups, m_challenges)) {
    CCBPartsWishChallengeSelectCell2* cell = CCBPartsWishChallengeSelectCell2::createFromCCB();
    if (!cell) continue;
    cell->setPosition(ccp(Rows::kRowX, row.y));
    content->addChild(cell);
    // The cell gets a pointer into m_challenges, valid only until setData next refills that
    // vector.
    cell->setData(&m_challenges[row.index], m_eventId);
  }
  showContent(content);
}

void CCBPartsWishHaveMaterialContainer::setMaterial() {
  CCNode* content =
      contentOf(Rows::height(static_cast<int>(m_materials.size()), Rows::kMaterialFirstHeight, Rows::kMaterialStep));
  for (size_t index = 0; index < m_materials.size(); ++index) {
    CCBPartsWishChallengeHaveCell* cell = CCBPartsWishChallengeHaveCell::createFromCCB();
    if (!cell) continue;
    // The place follows from the index, so index 2 sits two steps from kFirstRowY. A cell that
    // fails to load leaves its gap instead of moving the later rows.
    cell->setPosition(ccp(Rows::kRowX, Rows::kFirstRowY + static_cast<float>(index) * Rows::kMaterialStep));
    content->addChild(cell);
    cell->setData(m_materials[index].itemId, m_materials[index].count);
  }
  showContent(content);
}

void CCBPartsWishHaveMaterialContainer::showContent(CCNode* content) {
  if (!m_scrollView) return;
  m_scrollView->setContainer(content);
  // The offset is measured from the new container, so it has to follow setContainer. It lines up
  // the content's top with the view's top: a view 300 high with content 500 high gives a y of
  // -200.
  m_scrollView->setContentOffset(m_scrollView->minContainerOffset());
  // Content that just fits does not scroll: at 300 in a view of 300 touch is off, at 301 it is on.
  m_scrollView->setTouchEnabled(content->getContentSize().height > m_scrollView->getViewSize().height);
}
