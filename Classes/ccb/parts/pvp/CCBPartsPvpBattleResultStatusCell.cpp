// @file The HP of one party in the battle log.
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleResultStatusCell.h"

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScale9Sprite.h"

namespace {

// Lists a party's hit points as a heading and one entry per main card, with current and maximum
// points and a percentage. setMainCardData rebuilds m_statusLines, addLabel appends to its last
// line, and layOutLine places the lines once all labels exist and can be measured. The side must
// be set beforehand, since the heading and the x positions depend on it.
constexpr float kNumbersWrapWidth = 198;
constexpr float kFallbackLineHeight = 14;

// A pattern with a single %d simply ignores `second`.
std::string format(const char* pattern, int first, int second = 0) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, first, second);
  return text;
}

}  // namespace

CCBPartsPvpBattleResultStatusCell* CCBPartsPvpBattleResultStatusCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpBattleResultStatusCell>(parent, reader);
}

CCBPartsPvpBattleResultStatusCell* CCBPartsPvpBattleResultStatusCell::createFromCCB() {
  return dynamic_cast<CCBPartsPvpBattleResultStatusCell*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpBattleResultStatusCellBuilderLoader::loader()));
}

float CCBPartsPvpBattleResultStatusCell::lineHeight() const {
  CCLabelTTF* detail = getLabelDetail();
  const float height = detail ? detail->getContentSize().height : 0;
  return height > 0 ? height : kFallbackLineHeight;
}

// Needs at least one line in m_statusLines, as it appends to the last. The lists hold plain
// pointers; the parent node keeps the labels alive.
CCLabelTTF* CCBPartsPvpBattleResultStatusCell::addLabel(const std::string& text, const ccColor3B& color) {
  CCLabelTTF* detail = getLabelDetail();
  const char* font = detail ? detail->getFontName() : kFontName;
  const float size = detail ? detail->getFontSize() : kFontSize;
  CCLabelTTF* label = CCLabelTTF::create(text.c_str(), font, size);
  label->setColor(color);
  CCNode* parent = detail && detail->getParent() ? detail->getParent() : this;
  parent->addChild(label);
  m_statusLines.back().push_back(label);
  return label;
}

void CCBPartsPvpBattleResultStatusCell::layOutLine(size_t index) const {
  CCLabelTTF* detail = getLabelDetail();
  const float top = detail ? detail->getPositionY() : 0;
  const float y = top - static_cast<float>(index) * lineHeight();
  const std::vector<CCLabelTTF*>& line = m_statusLines[index];
  float width = 0;
  for (CCLabelTTF* label : line) width += label->getContentSize().width;
  // Words run left to right on both sides; an enemy line just starts further left, so a width of
  // 150 begins at 54 to end at 204.
  float x = isEnemy() ? kEnemyLineRight - width : kPlayerTextX;
  for (CCLabelTTF* label : line) {
    label->setAnchorPoint(CCPoint(0, 1));
    label->setPosition(CCPoint(x, y));
    x += label->getContentSize().width;
  }
}

void CCBPartsPvpBattleResultStatusCell::changeLineNode(CCNode* anchorNode, CCNode* node, int lines) const {
  if (!anchorNode || !node) return;
  // Three lines of height 14 put the node 42 below the anchor node.
  node->setPositionY(anchorNode->getPositionY() - static_cast<float>(lines) * lineHeight());
}

void CCBPartsPvpBattleResultStatusCell::setMainCardData(const Work::PvpBattleDeck& deck, bool afterBattle) {
  // Emptied but kept, because it still supplies the font, the top position and the parent for the
  // new labels.
  if (CCLabelTTF* detail = getLabelDetail()) detail->setString("");
  m_statusLines.assign(1, {});
  addLabel(isEnemy() ? "敵パーティHP" : "自パーティHP", kDark);
  for (const Work::PvpBattleCard& card : deck.mainPvpBattleCardList) {
    const int shown = afterBattle ? card.lastHitPoint : card.maxHitPoint;
    int percent = 0;
    // The check avoids dividing by zero and leaves 0%. Fractions are dropped: 350 of 1200 gives
    // 29.
    if (card.maxHitPoint > 0) percent = afterBattle ? shown * 100 / card.maxHitPoint : 100;
    m_statusLines.emplace_back();
    CCLabelTTF* group = addLabel(format("【%d班】", card.dispNo), kDark);
    CCLabelTTF* points = addLabel(format(" (%d/%d ", shown, card.maxHitPoint), kDark);
    CCLabelTTF* share = addLabel(format(" %d%%", percent), kBlue);
    CCLabelTTF* close = addLabel(")", kDark);
    const float width = group->getContentSize().width + points->getContentSize().width +
                        share->getContentSize().width + close->getContentSize().width;
    // A width of exactly 198 already counts as too wide.
    if (width < kNumbersWrapWidth) continue;
    // The numbers go to a line of their own.
    m_statusLines.back().pop_back();
    // The three labels are only taken off the list; they remain in the scene and are listed again
    // in the line added below.
    m_statusLines.back().pop_back();
    m_statusLines.back().pop_back();
    m_statusLines.push_back({ points, share, close });
  }
  for (size_t i = 0; i < m_statusLines.size(); ++i) layOutLine(i);
  const int lines = getLineCount();
  m_height = getContentSize().height;
  if (lines <= 2) return;
  // Three lines add 5; every further one adds a line height, so five lines of 14 add 33.
  m_height = getContentSize().height + 5 + static_cast<float>(lines - 3) * lineHeight();
  setContentSize(CCSize(getContentSize().width, m_height));
  if (CCScale9Sprite* background = getBackground()) {
    background->setPreferredSize(CCSize(background->getContentSize().width, m_height));
  }
}
