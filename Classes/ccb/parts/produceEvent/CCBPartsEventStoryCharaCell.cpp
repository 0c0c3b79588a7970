// @file One student's block of the produce event story list.
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryCharaCell.h"

#include <cstdio>
#include <vector>

#include "Classes/Work/ProduceEventWork.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryCell.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryCharaCellDelegate.h"
#include "Classes/core/Util.h"
#include "data/master/character/MCharacter.h"
#include "data/work/CharacterDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Builds a student's block by filling the heading and then stacking one novel cell per entry
// downward from the cell node. `setData` gathers the memory level and the entries, creates the
// cells and adds up their heights, which `getBlockHeight` later turns into the length of the whole
// block. The block is the delegate of its cells and hands their presses on to its own delegate.
// Its height therefore counts the novels only after `setData` has run.
const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsEventStoryCharaCell";

}  // namespace

CCBPartsEventStoryCharaCell::~CCBPartsEventStoryCharaCell() = default;

CCBPartsEventStoryCharaCell* CCBPartsEventStoryCharaCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEventStoryCharaCell>(parent, reader);
}

CCBPartsEventStoryCharaCell* CCBPartsEventStoryCharaCell::createFromCCB() {
  return dynamic_cast<CCBPartsEventStoryCharaCell*>(
      Util::loadCustomParts("CCBPartsEventStoryCharaCell", CCBPartsEventStoryCharaCellBuilderLoader::loader()));
}

bool CCBPartsEventStoryCharaCell::init() { return CCNode::init(); }

void CCBPartsEventStoryCharaCell::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsEventStoryCharaCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbMemoryHeaderTitle_")) return bindMember(m_headerTitle, node, kSource);
  if (isMemberName(name, "ccbMemoryLevel_")) return bindMember(m_memoryLevel, node, kSource);
  if (isMemberName(name, "ccbEventStoryCellNode_")) return bindMember(m_cellNode, node, kSource);
  if (isMemberName(name, "ccbCharaImage_")) return bindMember(m_charaImage, node, kSource);
  return false;
}

std::string CCBPartsEventStoryCharaCell::charaImageOf(int eventId, int characterId) {
  char name[64];
  // Numbers are zero-padded, so event 12 and character 7 give
  // "event_0012_chara_007_storyicon.png".
  std::snprintf(name, sizeof(name), "event_%04d_chara_%03d_storyicon.png", eventId, characterId);
  return name;
}

void CCBPartsEventStoryCharaCell::setData(int eventId, int characterId, int produceQuestId) {
  m_data = Work::TEventStoryCharaCellData(characterId, eventId, produceQuestId);
  // The level has to be known before the entries are fetched below, since it is an argument of
  // that query.
  m_data.memoryLevel = Work::ProduceEventWork::getUserMemoryLevel(eventId, produceQuestId);
  MCharacter character;
  // When the character's master record is not found the name is empty and the heading is just "編".
  m_data.heading = Data::CharacterDataWork().getMCharacter(&character, characterId) ? character.name : "";
  m_data.heading += "編";
  m_data.cells = Work::ProduceEventWork::getEventStoryCellDataList(eventId, m_data.memoryLevel, produceQuestId);
  if (m_headerTitle) m_headerTitle->setString(m_data.heading.c_str());
  if (m_memoryLevel) m_memoryLevel->setString(std::to_string(m_data.memoryLevel).c_str());
  CCBPartsEventStoryCell::showImage(m_charaImage.get(), charaImageOf(eventId, characterId));
  // Reset before the early return, so a block without a cell node does not keep the height of an
  // earlier fill.
  m_cellsHeight = 0;
  if (!m_cellNode) return;
  // Cells of an earlier call are dropped first, which lets the same block be filled again.
  m_cellNode->removeAllChildren();
  for (size_t i = 0; i < m_data.cells.size(); ++i) {
    CCBPartsEventStoryCell* cell = CCBPartsEventStoryCell::createFromCCB();
    // A cell that failed to load adds no height, so the next one closes up without a gap.
    if (!cell) continue;
    cell->setData(m_data.cells[i]);
    cell->isHeader(i == 0);
    // A block with a single novel gets both caps, as its only cell is first and last at once.
    cell->isFooter(i + 1 == m_data.cells.size());
    cell->setDelegate(this);
    // The height is added before placing, because y grows upward and the cell's origin is its
    // lower edge: two cells of height 100 land at -100 and -200.
    m_cellsHeight += cell->getContentSize().height;
    cell->setPosition(CCPoint(0, -m_cellsHeight));
    m_cellNode->addChild(cell);
  }
}

void CCBPartsEventStoryCharaCell::pressedNovel(int novelId) {
  if (m_delegate) m_delegate->pressedNovel(novelId);
}

float CCBPartsEventStoryCharaCell::getBlockHeight() const {
  // Depth of the cell node below the block's top. With a heading 120 high, the node at y 20 and
  // 300 of cells, the block is 100 + 300 = 400 long.
  const float cellNodeDepth = m_cellNode ? getContentSize().height - m_cellNode->getPositionY() : 0;
  return cellNodeDepth + m_cellsHeight;
}
