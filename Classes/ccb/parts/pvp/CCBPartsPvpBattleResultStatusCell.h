// @file The HP of one party in the battle log: a heading line, then per main card its group, its
// hit points and their share. It is laid out as the log cell is (the same members, thumbnail
// side and long tap), so it derives from it.
#pragma once

#include <vector>

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleResultCell.h"

class CCBPartsPvpBattleResultStatusCell : public CCBPartsPvpBattleResultCell {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpBattleResultStatusCell";
  static constexpr float kPlayerTextX = 58;

  static CCBPartsPvpBattleResultStatusCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsPvpBattleResultStatusCell* createFromCCB();

  // "【%d班】", " (%d/%d ", " %d%%" and ")" per main card: the last and the maximum hit points
  // after the battle, the maximum twice before it. A card without maximum shows 0 %.
  void setMainCardData(const Work::PvpBattleDeck& deck, bool afterBattle);
  // The lines drawn, the heading included (0 before setMainCardData).
  int getLineCount() const { return static_cast<int>(m_statusLines.size()); }
  // Puts `node` on the line `lines` below the anchor node's line.
  void changeLineNode(CCNode* anchorNode, CCNode* node, int lines) const;
  // The status lines, heading first, labels left to right.
  const std::vector<std::vector<CCLabelTTF*>>& getStatusLines() const { return m_statusLines; }
  float getStatusHeight() const { return m_height; }

 private:
  CCLabelTTF* addLabel(const std::string& text, const ccColor3B& color);
  void layOutLine(size_t index) const;
  float lineHeight() const;

  std::vector<std::vector<CCLabelTTF*>> m_statusLines;  // children of the cell's label parent
  float m_height { 0 };
};

class CCBPartsPvpBattleResultStatusCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpBattleResultStatusCellBuilderLoader,
                                                   CCBPartsPvpBattleResultStatusCell, CCNodeLoader> {};
