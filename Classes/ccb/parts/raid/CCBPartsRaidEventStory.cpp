// @file The raid event story list's content.
#include "Classes/ccb/parts/raid/CCBPartsRaidEventStory.h"

#include <cstdio>
#include <vector>

#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/common/PartsContentShrink.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidEventStoryCell.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidEventStoryDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Builds the story list of a raid event: a message, a column of story cells, opening and ending
// buttons and a banner. The event id has to be set after the layout has bound its nodes and before
// the part enters the scene, because entering creates the cells for that id. The layout work
// happens once, on the first enter. Taps on the buttons and on the cells both end up at the part's
// delegate, if there is one.
const char* const kSource = "Classes/ccb/parts/raid/CCBPartsRaidEventStory";
// Buttons in the scroll list answer before the scroll view does.
constexpr int kScrollButtonPriority = -100;

}  // namespace

CCBPartsRaidEventStory::~CCBPartsRaidEventStory() = default;

CCBPartsRaidEventStory* CCBPartsRaidEventStory::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidEventStory>(parent, reader);
}

CCBPartsRaidEventStory* CCBPartsRaidEventStory::createFromCCB() {
  // Null when the layout gives no node of this class.
  return dynamic_cast<CCBPartsRaidEventStory*>(
      Util::loadCustomParts("CCBPartsRaidEventStory", CCBPartsRaidEventStoryBuilderLoader::loader()));
}

void CCBPartsRaidEventStory::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // Registers the cell's class name so that a layout that contains story cells can create them.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsRaidEventStoryCell",
                                                         CCBPartsRaidEventStoryCellBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsRaidEventStory::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsRaidEventStory::pressedButton);
  return nullptr;
}

bool CCBPartsRaidEventStory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Only names addressed to this object are bound; false reports that the name was not taken.
  if (target != this) return false;
  if (isMemberName(name, "ccbRaidEventMessageLabel_")) return bindMember(m_messageLabel, node, kSource);
  if (isMemberName(name, "ccbRaidEventStoryCellNode_")) return bindMember(m_cellNode, node, kSource);
  if (isMemberName(name, "ccbRaidEventStoryNode_")) return bindMember(m_storyNode, node, kSource);
  if (isMemberName(name, "ccbEndingButton_")) return bindMember(m_endingButton, node, kSource);
  if (isMemberName(name, "ccbEndingSprite_")) return bindMember(m_endingSprite, node, kSource);
  if (isMemberName(name, "ccbEventBanner")) return bindMember(m_eventBanner, node, kSource);
  return false;
}

void CCBPartsRaidEventStory::onEnter() {
  CCNode::onEnter();
  // A second pass would add every cell again and resize the part once more, so later enters stop
  // here.
  if (m_laidOut) return;
  m_laidOut = true;
  if (m_messageLabel) {
    // The message and the cells both follow m_eventId as it is at this moment; an id set later
    // does not change them.
    m_messageLabel->setString(Work::RaidWork::isRaidReverseEvent(m_eventId) ? kRescueMessage : kRaidMessage);
  }
  // The order matters: createCells leaves the lower end of the column in m_nextCellY, fitToCells
  // sizes the part from it, and the touch priority is set last so that it also reaches the buttons
  // inside the new cells.
  createCells();
  fitToCells();
  Zorvik::CCB::Parts::setTreeButtonsTouchPriority(this, kScrollButtonPriority);
}

// Each cell below the one before, by that one's height; the first marked header, the last footer.
void CCBPartsRaidEventStory::createCells() {
  // Set before the early return, so fitToCells has a defined position even when no cell is made.
  m_nextCellY = kFirstCellY;
  if (!m_cellNode) return;
  const std::vector<Work::RaidEventStoryCell> stories = Work::RaidWork::getEventStoryCell(m_eventId);
  for (size_t index = 0; index < stories.size(); ++index) {
    CCBPartsRaidEventStoryCell* cell = CCBPartsRaidEventStoryCell::createFromCCB();
    if (!cell) {
      CCLog("%s: the story cell layout could not be read", kSource);
      // Cells already added stay. As the loop ends early, none of them is marked as the footer.
      return;
    }
    cell->setData(stories[index]);
    cell->setHeader(index == 0);
    // A single story is header and footer at once.
    cell->setFooter(index + 1 == stories.size());
    // The cell reports its taps to this part, which passes them on in pressedNovel.
    cell->setDelegate(this);
    cell->setPositionY(m_nextCellY);
    m_cellNode->addChild(cell);
    // With cells 100 high, the second sits 100 below the first, and after two cells m_nextCellY is
    // 200 below kFirstCellY.
    m_nextCellY -= cell->getContentSize().height;
  }
}

// The part keeps 30 % of its height below the last cell: it shrinks (or grows with many cells)
// and its children move by the same amount.
void CCBPartsRaidEventStory::fitToCells() {
  // The share is taken from the height as it is before the change, so a second call would work
  // from an already altered height.
  Zorvik::CCB::Parts::shrinkFromTop(this, m_nextCellY + kBottomShare * getContentSize().height);
}

void CCBPartsRaidEventStory::setEventId(int eventId) {
  m_eventId = eventId;
  // While the raid event is enabled, the ending cannot be opened: its button is disabled and its
  // picture replaced. Otherwise both stay as they are; nothing here enables the button again.
  if (Work::RaidWork::isEnableRaidEvent()) {
    if (m_endingButton) m_endingButton->setEnabled(false);
    if (m_endingSprite) {
      CCTexture2D* locked = Data::ResourceManager::sharedResourceManager()->getDBTexture(kLockedEndingImage, true);
      // If the locked picture cannot be had, the sprite keeps its present one.
      if (locked) m_endingSprite->setTexture(locked);
    }
  }
  char banner[64];
  std::snprintf(banner, sizeof banner, kBannerFormat, eventId);
  Data::ResourceManager* resources = Data::ResourceManager::sharedResourceManager();
  // The banner's file name is made from the event id. When no such file exists, the banner already
  // in the layout stays.
  if (!m_eventBanner || !resources->isExist(banner)) return;
  if (CCTexture2D* texture = resources->getDBTexture(banner, true)) m_eventBanner->setTexture(texture);
}

void CCBPartsRaidEventStory::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  // The sender arrives as a plain object; it is cast to a node because the tag tells the two
  // buttons apart. Other tags do nothing.
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button || !m_delegate) return;
  if (button->getTag() == kTagOpening) m_delegate->pressedOpening();
  if (button->getTag() == kTagEnding) m_delegate->pressedEnding();
}

void CCBPartsRaidEventStory::pressedNovel(int novelId) {
  // Hands on the novel id without change; without a delegate the tap has no effect.
  if (m_delegate) m_delegate->pressedNovel(novelId);
}
