// @file The battle log window of the guild-battle screen: one entry at a time, on the side of the
// player who acted, as a name and two lines of coloured texts.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/GvgBattleTexts.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCLabelTTF;

// Read from "CCBPartsGvgBattleLogWindow.ccbi": per side ("Player" or "Enemy") the name label
// "ccbLabelName<Side>_" and the line holders "ccbNodeLine1<Side>_" and "ccbNodeLine2<Side>_".
// Each line is a row of labels laid side by side and centred on its holder's origin.
class CCBPartsGvgBattleLogWindow : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBattleLogWindow";
  static constexpr const char* kFont = "Helvetica-Bold";
  static constexpr float kFontSize = 11.0f;

  static CCBPartsGvgBattleLogWindow* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Runs "<Enemy|player>In", writes the name and builds the entry's two lines on that side.
  void setHistoryLabel(int type, bool enemySide, const char* name, const char* name2, int a, int b, int c);
  // Runs "<Enemy|player>Out" for the side last shown and empties its lines.
  void hideLogWindow();
  static void setColorHistoryUserNameLabel(CCLabelTTF* label, bool ownSide);

  CCLabelTTF* getNameLabel(bool enemySide) const { return m_sides[enemySide ? 1 : 0].name.get(); }
  CCNode* getLine(bool enemySide, int line) const;

 private:
  struct Side {
    engine::RetainPtr<CCLabelTTF> name;
    engine::RetainPtr<CCNode> lines[2];
  };
  static std::string sideName(bool enemySide) { return enemySide ? "Enemy" : "player"; }
  void clearLines(bool enemySide);
  static void buildLine(CCNode* holder, const GvgBattleTexts::Line& line);

  Side m_sides[2];
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  bool m_lastEnemySide { false };
};

class CCBPartsGvgBattleLogWindowBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattleLogWindowBuilderLoader, CCBPartsGvgBattleLogWindow,
                                                   CCNodeLoader> {};
