// @file The breakable pieces of a raid boss figure: rows of intact pieces and their smoke, hidden and shown by stage.
#pragma once

#include <array>

#include "Classes/ccb/parts/quest/CCBPartsQuestBossAction.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsRaidBossAction : public CCBPartsQuestBossAction {
 public:
  static constexpr int kPiecesPerRow = 8;

  static CCBPartsRaidBossAction* create(CCNode* parent, CCBReader* reader);
  // Registers its own loader, then loads as a boss action.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // "ccbBossPartsBreak70A" ... "ccbBossPartsFog30H".
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Stage 70, 50 or 30: its break pieces take `visible`, its fog pieces the opposite; other
  // stages change nothing. Unbound pieces are skipped.
  void setPartsVisible(int stage, bool visible);
  CCNode* getBreakPiece(int stage, int index) const;
  CCNode* getFogPiece(int stage, int index) const;

 private:
  using Row = std::array<engine::RetainPtr<CCNode>, kPiecesPerRow>;
  // The row index of a stage: 0 for 70, 1 for 50, 2 for 30; -1 for any other.
  static int rowOf(int stage);

  std::array<Row, 3> m_breaks;
  std::array<Row, 3> m_fogs;
};

class CCBPartsRaidBossActionBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidBossActionBuilderLoader, CCBPartsRaidBossAction,
                                                   CCNodeLoader> {};
