// @file One student of the dice story list.
#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryCharaList.h"

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryCell.h"
#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryCharaListDelegate.h"
#include "Classes/core/Util.h"
#include "data/master/character/MCharacter.h"
#include "data/work/CharacterDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Fills one student's block of the story list from two layouts: the block itself and one cell
// layout per novel. The layout's named nodes are bound first through onAssignCCBMemberVariable;
// setData then writes the name, count and icon into them and stacks the cells, and a node that was
// not bound just skips its part. Each cell gets this object as its delegate, so a press on an
// unlocked novel goes from the cell through pressedNovel to the list's own delegate.
const char* const kSource = "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryCharaList";
}  // namespace

CCBPartsDiceEventStoryCharaList* CCBPartsDiceEventStoryCharaList::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsDiceEventStoryCharaList>(parent, reader);
}

CCBPartsDiceEventStoryCharaList* CCBPartsDiceEventStoryCharaList::createFromCCB() {
  return dynamic_cast<CCBPartsDiceEventStoryCharaList*>(
      Util::loadCustomParts(kLayoutName, CCBPartsDiceEventStoryCharaListBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsDiceEventStoryCharaList::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Names are resolved only when this node is the target, so an equal name meant for another
  // object is not taken here.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedNovel:")) return cccontrol_selector(&CCBPartsDiceEventStoryCharaList::pressedNovelButton);
  return nullptr;
}

bool CCBPartsDiceEventStoryCharaList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteFooter_")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbInnerBackGround_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbLabelCharaName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbNodeCell_")) return bindMember(m_cellNode, node, kSource);
  if (isMemberName(name, "ccbNodeTitleHeader_")) return bindMember(m_titleHeader, node, kSource);
  if (isMemberName(name, "ccbNodeGoodChoice_")) return bindMember(m_goodChoiceNode, node, kSource);
  if (isMemberName(name, "ccbSpriteCharaIcon_")) return bindMember(m_icon, node, kSource);
  if (isMemberName(name, "ccbLabelGoodChoice_")) return bindMember(m_goodChoice, node, kSource);
  return false;
}

void CCBPartsDiceEventStoryCharaList::setData(const std::vector<TAllEventStoryCellData>& entries, int reachedCount,
                                              int characterId, int eventId) {
  MCharacter character;
  // The label keeps its layout text when the master table has no row for the character.
  if (m_name && Data::CharacterDataWork().getMCharacter(&character, characterId)) m_name->setString(character.name);
  if (m_goodChoice) m_goodChoice->setString(std::to_string(reachedCount).c_str());
  char icon[96];
  // Event 12 and character 7 give "event_0012_chara_007_storyicon.png". If no texture comes back,
  // the icon keeps the picture it had.
  std::snprintf(icon, sizeof icon, "event_%04d_chara_%03d_storyicon.png", eventId, characterId);
  if (m_icon) {
    if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(icon)) m_icon->setTexture(texture);
  }
  // m_cells holds plain pointers that the cell node's children keep alive, so it is emptied before
  // those children are removed.
  m_cells.clear();
  if (!m_cellNode) return;
  m_cellNode->removeAllChildren();
  // The cells go downward from the cell node; the title part above them moves up as they grow.
  float y = 0;
  for (const TAllEventStoryCellData& entry : entries) {
    CCBPartsDiceEventStoryCell* cell = CCBPartsDiceEventStoryCell::createFromCCB();
    if (!cell) continue;
    cell->setData(entry);
    cell->setDelegate(this);
    // y is lowered before the cell is placed, so each cell sits its own height plus the gap under
    // the previous one. Two cells 60 high land at -63 and -126.
    y -= cell->getContentSize().height + kCellGap;
    cell->setPosition(CCPoint(0, y));
    m_cellNode->addChild(cell);
    m_cells.push_back(cell);
  }
  // The distance the stack reaches down, as a positive number: 126 in that case, 0 without
  // entries.
  const float grown = -y;
  CCArray* children = getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i));
    // The cell node is moved together with the block's other direct children, so the last cell
    // ends up at the height where the cell node stood and nothing hangs below the block.
    if (child) child->setPositionY(child->getPositionY() + grown);
  }
  // The height grows by the same amount, so whoever stacks these blocks can read it after setData.
  setContentSize(CCSize(kWidth, getContentSize().height + grown));
}

void CCBPartsDiceEventStoryCharaList::pressedNovel(int novelId) {
  if (m_delegate) m_delegate->pressedNovel(novelId);
}
