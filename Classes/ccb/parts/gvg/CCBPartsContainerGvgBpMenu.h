// @file The BP recovery menu of the guild-battle screen: the BP marks and the three ways to refill
// BP (the oracle, BP items and the circle members' support).
#pragma once

#include <memory>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/CCBPartsOracleDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItemDelegate.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItemDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCControlButton;
class CCLabelTTF;
class CCSprite;
class GvgItemUse;

// Read from "CCBPartsContainerGvgBpMenu.ccbi": "ccbBp1_" to "ccbBp5_", "ccbBtnOracle_"
// ("pressedOracle:"), "ccbBtnSupport_" ("pressedSupport:"), "ccbBtnPortion_" ("pressedPortion:")
// and "ccbLabelOracleQuestPoint_". The battle screen shows it in its popup tagged 9997.
class CCBPartsContainerGvgBpMenu : public CCNode,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCBAnimationManagerDelegate,
                                   public CCBPartsPopupMasterDelegate,
                                   public CCBPartsContainerPvpSelectItemDelegate,
                                   public CCBPartsContainerQuestSelectItemDelegate,
                                   public CCBPartsOracleDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsContainerGvgBpMenu";
  static constexpr int kMarks = 5;
  // The oracle's quest-point cost when the configuration has none.
  static constexpr int kDefaultOracleCost = 20;

  CCBPartsContainerGvgBpMenu();
  ~CCBPartsContainerGvgBpMenu() override;
  static CCBPartsContainerGvgBpMenu* create(CCNode* parent, CCBReader* reader);
  // Reads the layout; null when it cannot be read.
  static CCBPartsContainerGvgBpMenu* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // A non-zero BP is the one the oracle reported; 0 reads the live BP and forgets it.
  void updateBP(int bp);
  void cildApiResponce(int bp) override { updateBP(bp); }
  void pressedOracle(CCObject* sender, CCControlEvent event);
  void pressedSupport(CCObject* sender, CCControlEvent event);
  void pressedPortion(CCObject* sender, CCControlEvent event);
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  void selectUseItemId(int itemId, int count) override;

  int shownMarks() const;
  int getReportedBp() const { return m_reportedBp; }
  CCLabelTTF* getOracleCostLabel() const { return m_oracleCost.get(); }
  GvgItemUse* getItemUse() const { return m_items.get(); }
  static int oracleCost();

 private:
  std::unique_ptr<GvgItemUse> m_items;
  engine::RetainPtr<CCSprite> m_marks[kMarks];
  engine::RetainPtr<CCControlButton> m_oracle;
  engine::RetainPtr<CCControlButton> m_support;
  engine::RetainPtr<CCControlButton> m_portion;
  engine::RetainPtr<CCLabelTTF> m_oracleCost;
  int m_reportedBp { 0 };
};

class CCBPartsContainerGvgBpMenuBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerGvgBpMenuBuilderLoader, CCBPartsContainerGvgBpMenu,
                                                   CCNodeLoader> {};
