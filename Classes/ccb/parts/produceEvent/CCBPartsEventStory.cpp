// @file The scroll content of the produce event story list.
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStory.h"

#include <vector>

#include "Classes/Work/ProduceEventWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryCell.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryCharaCell.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryDelegate.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryRanking.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/network/ClientPlatform.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/produceevent/MProduceQuest.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Builds a two-tab story list whose own height grows with its content inside a scroll view.
// setEventInfo fills the head for one event and then opens a tab through tabClicked, the same path
// a tap takes. A tab's list is built when first opened and its total height is cached, so later
// switches only change visibility, move the children and reset the scroll offset. Taps in the
// cells come back as pressedNovel and go on to the delegate.
const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsEventStory";

// Starts at the parent and climbs, since a scroll view holds its content in an inner container and
// is not the direct parent. Returns null when the node is not inside a scroll view.
CCScrollView* enclosingScrollView(CCNode* node) {
  for (CCNode* up = node ? node->getParent() : nullptr; up; up = up->getParent()) {
    if (auto* view = dynamic_cast<CCScrollView*>(up)) return view;
  }
  return nullptr;
}

void setShown(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

CCBPartsEventStory::~CCBPartsEventStory() {
  // The tabs hold a plain pointer to this object and may outlive it if something else retains
  // them, so the link is cut here.
  if (m_tabs) m_tabs->setDelegate(nullptr);
}

CCBPartsEventStory* CCBPartsEventStory::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEventStory>(parent, reader);
}

// Gives null when the layout cannot be loaded or its root is of another type.
CCBPartsEventStory* CCBPartsEventStory::createFromCCB() {
  return dynamic_cast<CCBPartsEventStory*>(
      Util::loadCustomParts("CCBPartsEventStory", CCBPartsEventStoryBuilderLoader::loader()));
}

void CCBPartsEventStory::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // These names must be known to the library before the reader can build the nested parts that use
  // them.
  library->registerCCNodeLoader("CCBPartsTwoTabs", CCBPartsTwoTabsBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsEventStoryRanking", CCBPartsEventStoryRankingBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

void CCBPartsEventStory::onEnter() {
  CCNode::onEnter();
  if (!m_tabs) return;
  m_tabs->setButtonTitle("生徒編", "本編");
  // The tabs report taps only once this is set, so the part has to enter the scene before the user
  // can switch.
  m_tabs->setDelegate(this);
}

SEL_CCControlHandler CCBPartsEventStory::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsEventStory::pressedButton);
  return nullptr;
}

bool CCBPartsEventStory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsTwoTabs")) return bindMember(m_tabs, node, kSource);
  if (isMemberName(name, "ccbEventMessageLabel_")) return bindMember(m_messageLabel, node, kSource);
  if (isMemberName(name, "ccbPartsRankingPtNode_")) return bindMember(m_rankingPart, node, kSource);
  if (isMemberName(name, "ccbEventStoryCellNode_")) return bindMember(m_cellNode, node, kSource);
  if (isMemberName(name, "ccbEventStoryMemoryCellNode_")) return bindMember(m_memoryCellNode, node, kSource);
  if (isMemberName(name, "ccbMemoryNode_")) return bindMember(m_memoryNode, node, kSource);
  if (isMemberName(name, "ccbRankingNode_")) return bindMember(m_rankingNode, node, kSource);
  if (isMemberName(name, "ccbEndingButton_")) return bindMember(m_endingButton, node, kSource);
  if (isMemberName(name, "ccbEndingSprite_")) return bindMember(m_endingSprite, node, kSource);
  if (isMemberName(name, "ccbEventBanner")) return bindMember(m_eventBanner, node, kSource);
  return false;
}

// The main tab adds a share of the head's height below the list. With a head of 400 and a list of
// 600 it is 1000 plus 400 times kMainTailShare.
float CCBPartsEventStory::mainTabHeight(float headHeight, float listHeight) {
  return headHeight + listHeight + kMainTailShare * headHeight;
}

// The student tab is shorter than head plus list by a share of the head: with 400 and 600 it is
// 1000 minus 400 times kStudentHeadCut.
float CCBPartsEventStory::studentTabHeight(float headHeight, float listHeight) {
  return headHeight - kStudentHeadCut * headHeight + listHeight;
}

float CCBPartsEventStory::getTabHeight(int tab) const { return m_tabHeights[indexOf(tab)]; }

int CCBPartsEventStory::getBuildCount(int tab) const { return m_buildCounts[indexOf(tab)]; }

// The event id, the ranking point and the head height must be in place before the tabClicked call
// at the end, because building a list reads them.
void CCBPartsEventStory::setEventInfo(int eventId, bool studentTab) {
  m_eventId = eventId;
  m_tab = CCBPartsTwoTabs::kTabFirst;
  m_rankingPoint = Work::ProduceEventWork::getUserRankingPoint(eventId);
  if (m_rankingPart) {
    m_rankingPart->setRankingPoint(static_cast<unsigned>(m_rankingPoint));
    const Work::ProduceEventWork::NextEpisode next = Work::ProduceEventWork::nextStoryEpisode(
        Work::ProduceEventWork::getEventRankingPointList(eventId), m_rankingPoint);
    // The next reward is filled in only while the event runs; outside that period the whole
    // ranking part is hidden. With no further episode to earn, just the next-reward display goes.
    if (Work::ProduceEventWork::isEventPeriod(eventId)) {
      if (next.found) m_rankingPart->setNextReward(static_cast<unsigned>(next.missingPoints), next.number);
    } else {
      m_rankingPart->setVisible(false);
    }
    if (!next.found) m_rankingPart->setNextRewardVisible(false);
  }
  m_endingImage.clear();
  // Until the event has ended the ending button is disabled and its sprite shows the locked image.
  if (!Work::ProduceEventWork::isEventEnd(eventId)) {
    if (m_endingButton) m_endingButton->setEnabled(false);
    m_endingImage = kEndingLockedImage;
    CCBPartsEventStoryCell::showImage(m_endingSprite.get(), m_endingImage);
  }
  m_bannerImage = Work::ProduceEventWork::getEventBanner(eventId);
  // The name comes from event data, so one that fails the file name check is logged and cleared
  // before showImage gets it. An empty name skips the check.
  if (!m_bannerImage.empty() && !Data::ResourceManager::isSafeFileName(m_bannerImage)) {
    CCLog("CCBPartsEventStory: the banner name \"%s\" is refused", m_bannerImage.c_str());
    m_bannerImage.clear();
  }
  CCBPartsEventStoryCell::showImage(m_eventBanner.get(), m_bannerImage);
  // A negative value means not measured yet. The height is taken once, before applyHeight first
  // changes the content size; measured later, it would include a list.
  if (m_headHeight < 0) {
    m_headHeight = getContentSize().height;
    m_appliedHeight = m_headHeight;
  }
  tabClicked(studentTab ? CCBPartsTwoTabs::kTabFirst : CCBPartsTwoTabs::kTabSecond);
}

void CCBPartsEventStory::tabClicked(CCBPartsTwoTabs::ETabType tab) {
  // Other values are dropped here because the tab becomes an index into the cached heights.
  if (tab != CCBPartsTwoTabs::kTabFirst && tab != CCBPartsTwoTabs::kTabSecond) return;
  m_tab = tab;
  if (m_tabs) m_tabs->setCurrentTab(tab);
  const size_t index = indexOf(tab);
  if (tab == CCBPartsTwoTabs::kTabFirst) {
    setShown(m_memoryNode.get(), true);
    setShown(m_rankingNode.get(), false);
    if (m_messageLabel) m_messageLabel->setString(kStudentMessage);
    // A height of 0 or less marks a tab that has not been built; the build stores the real one.
    // The indicator is up only around this build.
    if (m_tabHeights[index] <= 0) {
      Network::ClientPlatform::get().showLoadingIndicator(true, false);
      setMemoryNode();
      Network::ClientPlatform::get().hideLoadingIndicator();
    }
  } else {
    setShown(m_memoryNode.get(), false);
    setShown(m_rankingNode.get(), true);
    if (m_tabHeights[index] <= 0) setRankingNode();
    // Asked again on each visit, since the message depends on whether the list is empty and the
    // cache keeps only a height.
    const bool none = Work::ProduceEventWork::getEventStoryCellDataList(m_eventId, m_rankingPoint, 0).empty();
    if (m_messageLabel) m_messageLabel->setString(none ? kNoMainStoryMessage : kMainMessage);
  }
  // The order matters: scrollToTop hands the content size set by applyHeight to the scroll view.
  applyHeight(m_tabHeights[index]);
  scrollToTop();
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // The saved record is read, changed in one field and written back, so its other fields survive.
  // The flag is true for the student tab.
  Data::EventStorySelectGameData record;
  data->getEventStorySelectGameData(&record);
  record.flag = tab == CCBPartsTwoTabs::kTabFirst;
  data->setEventStorySelectGameData(&record);
}

void CCBPartsEventStory::setRankingNode() {
  ++m_buildCounts[indexOf(CCBPartsTwoTabs::kTabSecond)];
  float listHeight = 0;
  if (m_cellNode) {
    // Old cells go first, so a rebuild does not stack a second list on the first.
    m_cellNode->removeAllChildren();
    const std::vector<Work::TEventStoryCellData> entries =
        Work::ProduceEventWork::getEventStoryCellDataList(m_eventId, m_rankingPoint, 0);
    for (size_t i = 0; i < entries.size(); ++i) {
      CCBPartsEventStoryCell* cell = CCBPartsEventStoryCell::createFromCCB();
      if (!cell) continue;
      cell->setData(entries[i]);
      // A single entry is header and footer at once. Comparing i + 1 avoids subtracting from an
      // unsigned size.
      cell->isHeader(i == 0);
      cell->isFooter(i + 1 == entries.size());
      cell->setDelegate(this);
      // The height is added before placing, because y is negative downwards and marks the cell's
      // lower edge: two cells of 100 land at -100 and -200. A cell that could not be created adds
      // nothing and leaves no gap.
      listHeight += cell->getContentSize().height;
      cell->setPosition(CCPoint(0, -listHeight));
      m_cellNode->addChild(cell);
    }
  }
  // Stored even when the cell node is missing; the list height is then 0.
  m_tabHeights[indexOf(CCBPartsTwoTabs::kTabSecond)] = mainTabHeight(m_headHeight, listHeight);
}

void CCBPartsEventStory::setMemoryNode() {
  ++m_buildCounts[indexOf(CCBPartsTwoTabs::kTabFirst)];
  float listHeight = 0;
  if (m_memoryCellNode) {
    m_memoryCellNode->removeAllChildren();
    for (const MProduceQuest& quest : Work::ProduceEventWork::getProdceQuestList(m_eventId)) {
      CCBPartsEventStoryCharaCell* block = CCBPartsEventStoryCharaCell::createFromCCB();
      if (!block) continue;
      block->setData(m_eventId, quest.characterId, quest.produceQuestId);
      block->setDelegate(this);
      block->setTag(quest.produceQuestId);
      // Placement uses the content height, but the next block starts after the full block height.
      // With a content height of 80 and a block height of 200, the first block sits at -80 and the
      // second at -280.
      block->setPosition(CCPoint(0, -listHeight - block->getContentSize().height));
      listHeight += block->getBlockHeight();
      m_memoryCellNode->addChild(block);
    }
  }
  m_tabHeights[indexOf(CCBPartsTwoTabs::kTabFirst)] = studentTabHeight(m_headHeight, listHeight);
}

void CCBPartsEventStory::applyHeight(float height) {
  // Children are placed from the bottom edge, so a taller part must lift them to keep the head at
  // the top. Going from 400 to 1000 moves each child up by 600; a switch to 700 then moves it down
  // by 300. Only the difference from the last applied height counts, so applying the same height
  // twice moves nothing.
  const float shift = height - m_appliedHeight;
  m_appliedHeight = height;
  CCArray* children = getChildren();
  // The null test covers a node that has no child array.
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i))) {
      child->setPositionY(child->getPositionY() + shift);
    }
  }
  setContentSize(CCSize(getContentSize().width, height));
}

void CCBPartsEventStory::scrollToTop() {
  CCScrollView* view = enclosingScrollView(this);
  if (!view) return;
  // The size has to be set first, since the minimum offset is worked out from it. For a view 400
  // high, content of 1000 at scale 1 gives -600, which shows the top edge.
  view->setContentSize(getContentSize());
  view->setContentOffset(view->minContainerOffset(), false);
}

void CCBPartsEventStory::pressedNovel(int novelId) {
  if (m_delegate) m_delegate->pressedNovel(novelId);
}

// The opening and ending buttons share this handler and are told apart by their node tags; another
// tag does nothing.
void CCBPartsEventStory::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node || !m_delegate) return;
  if (node->getTag() == kTagOpening) m_delegate->pressedOpening();
  if (node->getTag() == kTagEnding) m_delegate->pressedEnding();
}
