// @file One table (bet) of a casino game: its bet, the player's high score and its chip.
#pragma once

#include <string>

#include "Classes/Work/CasinoWork/CasinoBetCellInfo.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

// Declares a table cell read from a layout and the interface through which it reports taps. An
// owner creates the cell, gives it the table data and sets itself as delegate; a tap then comes
// back with the table's id and the cell itself. The cell retains its bound nodes but not its
// delegate, so the owner must clear that pointer before going away.
class CCBReader;
class CCLabelTTF;
class CCSprite;
class CCBPartsCasinoBetCell;

class CCBPartsCasinoBetCellDelegate {
 public:
  virtual ~CCBPartsCasinoBetCellDelegate() = default;
  // Called on each tap with the id from the last setCasinoTableInfo, so one delegate can serve
  // several cells.
  virtual void pressedBetCell(int casinoGameTableId, CCBPartsCasinoBetCell* cell) = 0;
};

// Read from "CCBPartsCasinoBetCell" with "ccbBetLabel_", "ccbHighScoreLabel_", "ccbChipSprite_"
// and a button of selector "pressed:".
class CCBPartsCasinoBetCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsCasinoBetCell";

  static CCBPartsCasinoBetCell* create(CCNode* parent, CCBReader* reader);
  // Null when the loaded root is not a cell, so check the result before use.
  static CCBPartsCasinoBetCell* createFromCCB();
  ~CCBPartsCasinoBetCell() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // "%dベット%s" with the game's title ("ポーカー" for poker).
  static std::string betText(int betNum, int gameType);
  // File name of the chip picture, with the bet padded to two digits.
  static std::string chipImageName(int betNum);
  // Replaces all shown data, so a cell can be given another table.
  void setCasinoTableInfo(const Work::CasinoBetCellInfo& info);
  int getCasinoGameTableId() const { return m_info.casinoGameTableId; }

  // Pass null to detach the owner; later taps are then ignored.
  void setDelegate(CCBPartsCasinoBetCellDelegate* delegate) { m_delegate = delegate; }
  CCLabelTTF* getBetLabel() const { return m_betLabel.get(); }
  CCLabelTTF* getHighScoreLabel() const { return m_highScoreLabel.get(); }
  CCSprite* getChipSprite() const { return m_chipSprite.get(); }

  void pressed(CCObject* sender, unsigned int event);

 private:
  CCBPartsCasinoBetCellDelegate* m_delegate { nullptr };
  // Each bound node may be null when the layout lacks it, and setCasinoTableInfo then skips it.
  engine::RetainPtr<CCLabelTTF> m_betLabel;
  engine::RetainPtr<CCLabelTTF> m_highScoreLabel;
  engine::RetainPtr<CCSprite> m_chipSprite;
  Work::CasinoBetCellInfo m_info;
};

class CCBPartsCasinoBetCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCasinoBetCellBuilderLoader, CCBPartsCasinoBetCell,
                                                   CCNodeLoader> {};
