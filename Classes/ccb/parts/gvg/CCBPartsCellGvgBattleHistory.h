// @file One entry of the guild-battle history list: the partner card, coloured lines of what
// happened and when, on the own circle's side (left) or the enemy's (right).
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/GvgBattleTexts.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

namespace Work {
struct GvgBattleHistory;
}
class CCBPartsThumb;
class CCLabelTTF;
class CCScale9Sprite;
class CCSprite;

// Read from "CCBPartsCellGvgBattleHistory.ccbi": "ccbBgSelf_", "ccbBgEnemy_" (stretchable
// backgrounds), "ccbSpriteFeverRed_", "ccbSpriteFeverBlue_" and "ccbPartsThumb_". A cell taller
// than 68 points stretches both backgrounds and moves its texts and thumbnail up by the excess.
class CCBPartsCellGvgBattleHistory : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsCellGvgBattleHistory";
  static constexpr const char* kFont = "Helvetica-Bold";
  static constexpr float kFontSize = 11.0f;
  static constexpr float kLayoutHeight = 68.0f;
  // Where the first line stands before the cell grows.
  static constexpr float kFirstLineY = 58.0f;
  // The start of own lines and the end of enemy lines (inside the content node).
  static constexpr float kOwnTextX = 72.0f;
  static constexpr float kEnemyTextX = 147.0f;

  static CCBPartsCellGvgBattleHistory* create(CCNode* parent, CCBReader* reader);
  // Reads the layout; null when it cannot be read.
  static CCBPartsCellGvgBattleHistory* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setText(const Work::GvgBattleHistory* entry);
  void setBg(bool own);
  float getCellHeight() const { return m_height; }

  CCNode* getContent() const { return m_content.get(); }
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }
  CCScale9Sprite* getBackground(bool own) const { return own ? m_ownBackground.get() : m_enemyBackground.get(); }
  CCSprite* getFeverMark(bool own) const { return own ? m_feverBlue.get() : m_feverRed.get(); }
  // The labels of each line, in order.
  const std::vector<std::vector<CCLabelTTF*>>& getLines() const { return m_lines; }

 private:
  // One line's labels side by side: from x for own entries, ending at x for the enemy's.
  std::vector<CCLabelTTF*> layout(const GvgBattleTexts::Line& line, float x, float y, bool own);
  void grow();

  engine::RetainPtr<CCScale9Sprite> m_ownBackground;
  engine::RetainPtr<CCScale9Sprite> m_enemyBackground;
  engine::RetainPtr<CCSprite> m_feverRed;
  engine::RetainPtr<CCSprite> m_feverBlue;
  engine::RetainPtr<CCBPartsThumb> m_thumb;
  engine::RetainPtr<CCNode> m_content;
  std::vector<std::vector<CCLabelTTF*>> m_lines;  // owned by the content node
  float m_height { 16.0f };
};

class CCBPartsCellGvgBattleHistoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellGvgBattleHistoryBuilderLoader,
                                                   CCBPartsCellGvgBattleHistory, CCNodeLoader> {};
