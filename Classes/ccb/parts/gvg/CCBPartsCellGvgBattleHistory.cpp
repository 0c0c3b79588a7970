// @file One entry of the guild-battle history list.
#include "Classes/ccb/parts/gvg/CCBPartsCellGvgBattleHistory.h"

#include "Classes/Work/GvgRecords.h"
#include "Classes/ccb/parts/gvg/GvgHistoryLines.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one battle event as a partner thumbnail beside lines of coloured text, mirrored for own
// and enemy entries. setText drives it: it picks the background, rebuilds the content node, places
// the thumbnail, lays out the lines, sets the fever marks and finally calls grow. That order
// matters, because grow shifts positions which the earlier steps have just reset. The side flag
// taken from the entry decides every mirrored choice.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsCellGvgBattleHistory";
const CCPoint kOwnThumb { 37, 34 };
const CCPoint kEnemyThumb { 232, 34 };
// Shifts the enemy's texts: their right edge is x 147 in the content node, so 50 + 147 = 197 in
// the cell, left of the thumbnail's x of 232.
const CCPoint kEnemyContent { 50, 0 };

}  // namespace

CCBPartsCellGvgBattleHistory* CCBPartsCellGvgBattleHistory::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellGvgBattleHistory>(parent, reader);
}

CCBPartsCellGvgBattleHistory* CCBPartsCellGvgBattleHistory::createFromCCB() {
  return dynamic_cast<CCBPartsCellGvgBattleHistory*>(
      Util::loadCustomParts(kLayout, CCBPartsCellGvgBattleHistoryBuilderLoader::loader()));
}

void CCBPartsCellGvgBattleHistory::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // Lets the reader build the nested thumbnail, which it looks up by this class name.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsCellGvgBattleHistory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBgSelf_")) return bindMember(m_ownBackground, node, kSource);
  if (isMemberName(name, "ccbBgEnemy_")) return bindMember(m_enemyBackground, node, kSource);
  if (isMemberName(name, "ccbSpriteFeverRed_")) return bindMember(m_feverRed, node, kSource);
  if (isMemberName(name, "ccbSpriteFeverBlue_")) return bindMember(m_feverBlue, node, kSource);
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_thumb, node, kSource);
  return false;
}

// Exactly one side's background is meant to show, so both are switched on each call; one missing
// from the layout is skipped.
void CCBPartsCellGvgBattleHistory::setBg(bool own) {
  if (m_ownBackground) m_ownBackground->setVisible(own);
  if (m_enemyBackground) m_enemyBackground->setVisible(!own);
}

void CCBPartsCellGvgBattleHistory::setText(const Work::GvgBattleHistory* entry) {
  // A null entry leaves the cell's previous contents as they are.
  if (!entry) return;
  const bool own = entry->uf;
  setBg(own);
  // Dropping the old content node takes its labels along, which allows the cell to be filled
  // again. m_lines holds plain pointers to those labels and has to be emptied with it.
  if (m_content) m_content->removeFromParent();
  m_content.reset(CCNode::create());
  addChild(m_content.get());
  m_lines.clear();
  m_height = GvgHistoryLines::kBaseHeight;
  if (m_thumb) {
    m_thumb->setCardId(static_cast<unsigned int>(entry->p.cardId), entry->p.limitBreakCount, 0, 0);
    // Set on each fill, which also undoes the upward shift that grow gave the previous entry.
    m_thumb->setPosition(own ? kOwnThumb : kEnemyThumb);
  }
  if (!own) m_content->setPosition(kEnemyContent);

  const std::vector<GvgBattleTexts::Line> lines = GvgHistoryLines::linesFor(*entry);
  float y = kFirstLineY;
  for (const GvgBattleTexts::Line& line : lines) {
    m_lines.push_back(layout(line, own ? kOwnTextX : kEnemyTextX, y, own));
    y -= GvgHistoryLines::kLineHeight;
  }
  m_height = GvgHistoryLines::heightFor(lines.size());

  const bool fever = GvgHistoryLines::inFever(*entry);
  // Blue marks an own entry and red an enemy one. Both are set each time, so a refilled cell loses
  // its earlier mark.
  if (m_feverBlue) m_feverBlue->setVisible(fever && own);
  if (m_feverRed) m_feverRed->setVisible(fever && !own);
  grow();
}

// Works in two passes, because an enemy line's start is known only once its total width is. Enemy
// labels 30 and 20 wide with x = 147 start at 97 and have their right edges at 127 and 147; own
// ones with x = 72 have left edges at 72 and 102. The vertical anchor of 0.5 makes y the middle of
// the line.
std::vector<CCLabelTTF*> CCBPartsCellGvgBattleHistory::layout(const GvgBattleTexts::Line& line, float x, float y,
                                                              bool own) {
  std::vector<CCLabelTTF*> labels;
  float width = 0;
  for (const GvgBattleTexts::Segment& segment : line) {
    CCLabelTTF* label = CCLabelTTF::create(segment.text.c_str(), kFont, kFontSize);
    // A label that can't be created is left out and adds no width, so the line closes up.
    if (!label) continue;
    label->setColor(segment.color);
    label->setAnchorPoint(own ? CCPoint(0, 0.5f) : CCPoint(1, 0.5f));
    width += label->getContentSize().width;
    labels.push_back(label);
  }
  // Own runs start at x; the enemy's end there, so each label's right edge follows the ones before.
  float left = own ? x : x - width;
  for (CCLabelTTF* label : labels) {
    const float labelWidth = label->getContentSize().width;
    label->setPosition(CCPoint(own ? left : left + labelWidth, y));
    left += labelWidth;
    m_content->addChild(label);
  }
  return labels;
}

// Keeps the distance to the top edge as the cell gets taller. At height 90 the excess is 22: the
// first line moves from 58 to 80, still 10 below the top. Heights up to 68 need no shift. It may
// run just once per fill, since it adds to the current positions.
void CCBPartsCellGvgBattleHistory::grow() {
  if (m_height <= kLayoutHeight) return;
  const float excess = m_height - kLayoutHeight;
  for (CCScale9Sprite* background : { m_ownBackground.get(), m_enemyBackground.get() }) {
    if (background) background->setPreferredSize(CCSize(background->getContentSize().width, m_height));
  }
  m_content->setPositionY(m_content->getPositionY() + excess);
  if (m_thumb) m_thumb->setPositionY(m_thumb->getPositionY() + excess);
}
