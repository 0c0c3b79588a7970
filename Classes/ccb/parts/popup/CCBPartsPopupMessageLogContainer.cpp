// @file The content of the story's log popup.
#include "Classes/ccb/parts/popup/CCBPartsPopupMessageLogContainer.h"

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/list/CCBPartsListTemplateTableView.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/popup/PopupPanels.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/ui/CCTableViewCell.h"

namespace {

// Gives an empty string for a null line, a missing key or a value that is not a CCString, so
// callers can pass the result of lineAt straight in without checking it.
std::string textOf(CCDictionary* line, const char* key) {
  auto* text = line ? dynamic_cast<CCString*>(line->objectForKey(key)) : nullptr;
  return text ? text->getCString() : "";
}

}  // namespace

// The new node has neither lines nor a table; both arrive with setTableData.
CCBPartsPopupMessageLogContainer* CCBPartsPopupMessageLogContainer::create() {
  return engine::createAutoreleased<CCBPartsPopupMessageLogContainer>(
      [](CCBPartsPopupMessageLogContainer* made) { return made->init(); });
}

bool CCBPartsPopupMessageLogContainer::init() { return CCNode::init(); }

// Null until setTableData has built the table, which is how that method tells a first call from a
// refill.
CCTableView* CCBPartsPopupMessageLogContainer::getTable() const {
  return dynamic_cast<CCTableView*>(getChildByTag(kTableTag));
}

// Null when no lines are set, when idx is past the end or when the entry is not a dictionary.
CCDictionary* CCBPartsPopupMessageLogContainer::lineAt(unsigned int idx) const {
  if (!m_lines || idx >= m_lines->count()) return nullptr;
  return dynamic_cast<CCDictionary*>(m_lines->objectAtIndex(idx));
}

// Can be called again with another array: the table found by its tag is kept and only reloaded.
void CCBPartsPopupMessageLogContainer::setTableData(CCArray* lines) {
  SceneManager::getInstance()->hideLoadingIndicator();
  m_lines = lines;
  // Rows without the story feature's line part stay empty; say so once.
  if (!PopupPanels::has(PopupPanels::kQuestStoryLogCell)) PopupPanels::make(PopupPanels::kQuestStoryLogCell, {});
  CCTableView* table = getTable();
  // Must follow the assignment of m_lines, which supplies the row count; the table may still be
  // null here because the count ignores its argument. Ten lines give 650.
  const float contentHeight = kCellHeight * static_cast<float>(numberOfCellsInTableView(table));
  if (!table) {
    table = CCBPartsListTemplateTableView::create(this, CCSize(kViewWidth, kViewHeight));
    table->setContentSize(CCSize(kCellWidth, contentHeight));
    table->ignoreAnchorPointForPosition(false);
    table->setAnchorPoint(CCPoint(0, 0));
    table->setVerticalFillOrder(kCCTableViewFillTopDown);
    table->setTouchPriority(Util::getPopupContainerScrollTouchPriority());
    table->setTouchEnabled(true);
    table->setDelegate(this);
    addChild(table);
  }
  // The tag is what lets getTable find this table on the next call.
  table->setTag(kTableTag);
  table->reloadData();
  // Five rows are 325 high and fit in the 358 view, so they stay where the reload put them; six
  // are 390, and offset 0 then shows the bottom of the content, where the top-down fill puts the
  // last lines.
  if (table->getContentSize().height > kViewHeight) {
    table->setContentOffset(CCPoint(table->getContentOffset().x, 0), false);
  }
}

unsigned int CCBPartsPopupMessageLogContainer::numberOfCellsInTableView(CCTableView* /*table*/) {
  return m_lines ? m_lines->count() : 0;
}

CCSize CCBPartsPopupMessageLogContainer::cellSizeForTable(CCTableView* /*table*/) {
  return CCSize(kCellWidth, kCellHeight);
}

CCTableViewCell* CCBPartsPopupMessageLogContainer::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table->dequeueCell();
  if (!cell) cell = CCTableViewCell::create();
  CCDictionary* line = lineAt(idx);
  if (!PopupPanels::has(PopupPanels::kQuestStoryLogCell) || !line) return cell;
  // The replaced texts go into a new dictionary, so the caller's line keeps its raw text.
  CCDictionary* shown = CCDictionary::create();
  shown->setObject(CCString::create(Util::replaceMessage(textOf(line, KEY_NAME))), KEY_NAME);
  shown->setObject(CCString::create(Util::replaceMessage(textOf(line, KEY_MSG))), KEY_MSG);
  const std::string voice = Util::replaceMessage(textOf(line, KEY_VOICE));
  shown->setObject(CCString::create(voice), KEY_VOICE);
  PopupPanelArgs args;
  // A recycled cell may still hold the part of another row; it is offered for refilling, and
  // getting the same node back means it is already attached and placed.
  args.reuse = cell->getChildByTag(kLineTag);
  args.data = shown;
  args.value = static_cast<int>(idx);
  args.flag = !voice.empty();
  args.storyLogDelegate = this;
  CCNode* part = PopupPanels::make(PopupPanels::kQuestStoryLogCell, args);
  if (!part || part == args.reuse) return cell;
  // The old part goes first, so that a single child carries kLineTag.
  if (args.reuse) cell->removeChild(args.reuse, true);
  part->setAnchorPoint(CCPoint(0.5f, 0.5f));
  // Centred across the content, at x 144 for a width of 288, with its lower edge on the cell's.
  part->setPosition(CCPoint(table->getContentSize().width / 2, part->getContentSize().height / 2));
  cell->addChild(part, 0, kLineTag);
  return cell;
}

void CCBPartsPopupMessageLogContainer::tableCellTouched(CCTableView* /*table*/, CCTableViewCell* cell) {
  if (!cell) return;
  const std::string voice = textOf(lineAt(cell->getIdx()), KEY_VOICE);
  // A tap on an unvoiced line leaves m_voiceId alone, so closing still stops the voice played
  // before it.
  if (voice.empty()) return;
  m_voiceId = static_cast<int>(
      SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceAndStopFlagWithDurationAdx2(voice.c_str(), 0, nullptr));
}

void CCBPartsPopupMessageLogContainer::pressedPopupNeutralButton(CCBPartsPopupMaster* /*popup*/) {
  // Nothing was played: there is no voice to stop.
  if (m_voiceId == kNoVoice) return;
  // The id is kept as an int so that -1 can mean no voice, hence the cast back.
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->stopSoundWithIdAdx2(static_cast<CriAtomExPlaybackId>(m_voiceId));
}

void CCBPartsPopupMessageLogContainer::storyLogPressedStop(CCNode* /*sender*/) {
  if (!m_playing || m_voiceId == kNoVoice) return;
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->stopSoundWithIdAdx2(static_cast<CriAtomExPlaybackId>(m_voiceId));
}
