// @file The raid party panel: the party's offence, defence, cost and skill count, the composition name, the status switch, and the front and back groups.
#pragma once

#include <string>

#include "Classes/Work/RaidDeckRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckBackGroupDelegate.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckFrontGroupDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsRaidCellDeckFormDelegate;
class CCBPartsRaidDeckBackGroup;
class CCBPartsRaidDeckFrontGroup;
class CCBReader;
class CCLabelBMFont;
class CCLabelTTF;

// Read from "CCBPartsRaidCellDeckForm.ccbi". It shows the saved party of its attribute (0, the
// plain raid's) and re-reads it on every refresh; it keeps only the figures of the last one.
class CCBPartsRaidCellDeckForm : public CCNode,
                                 public CCBSelectorResolver,
                                 public CCBMemberVariableAssigner,
                                 public CCBPartsRaidDeckFrontGroupDelegate,
                                 public CCBPartsRaidDeckBackGroupDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsRaidCellDeckForm";
  static constexpr int kSceneSkillList = 14009;

  static CCBPartsRaidCellDeckForm* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsRaidCellDeckForm() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsRaidCellDeckFormDelegate* delegate) { m_delegate = delegate; }
  void setSortName(const char* text);
  // Both groups and the figures from the saved party, then the stored thumbnail status.
  void setDeckData();
  void updateList();

  void pressedDisplaySwitch(CCObject* sender, CCControlEvent event);
  void pressedCoopBonus(CCObject* sender, CCControlEvent event);
  void pressedSort(CCObject* sender, CCControlEvent event);

  virtual void onSingleTap();
  void onSingleTapFromBackGroup() override {}
  void onSingleTapFromFrontGroup() override { onSingleTap(); }

  int getAttribute() const { return m_attribute; }
  int getFrontOffense() const { return m_frontOffense; }
  int getFrontDefense() const { return m_frontDefense; }
  int getTotalOffense() const { return m_totalOffense; }
  int getTotalDefense() const { return m_totalDefense; }
  int getDeckPointLimit() const { return m_deckPointLimit; }
  int getTotalCost() const { return m_totalCost; }
  CCLabelTTF* getFrontAtkLabel() const { return m_frontAtk.get(); }
  CCLabelTTF* getFrontDefLabel() const { return m_frontDef.get(); }
  CCLabelTTF* getBackAtkLabel() const { return m_backAtk.get(); }
  CCLabelTTF* getBackDefLabel() const { return m_backDef.get(); }
  CCLabelTTF* getPartyCostLabel() const { return m_partyCost.get(); }
  CCLabelTTF* getSortNameLabel() const { return m_sortName.get(); }
  CCLabelBMFont* getCoopBonusLabel() const { return m_coopBonus.get(); }
  CCBPartsRaidDeckFrontGroup* getFrontGroup() const { return m_frontGroup.get(); }
  CCBPartsRaidDeckBackGroup* getBackGroup() const { return m_backGroup.get(); }

 protected:
  // The source named in the log of a missing member.
  virtual const char* sourceName() const { return "CCBPartsRaidCellDeckForm.cpp"; }
  // The scene the skill button opens.
  virtual int skillListScene() const { return kSceneSkillList; }
  void applyStatusType(int type);

  int m_attribute { 0 };
  CCBPartsRaidCellDeckFormDelegate* m_delegate { nullptr };  // not retained

 private:
  void showFigures(const Work::RaidDeckData& deck);

  int m_frontOffense { 0 };
  int m_frontDefense { 0 };
  int m_totalOffense { 0 };
  int m_totalDefense { 0 };
  int m_deckPointLimit { 0 };
  int m_totalCost { 0 };
  engine::RetainPtr<CCLabelTTF> m_frontAtk;
  engine::RetainPtr<CCLabelTTF> m_frontDef;
  engine::RetainPtr<CCLabelTTF> m_backAtk;
  engine::RetainPtr<CCLabelTTF> m_backDef;
  engine::RetainPtr<CCLabelTTF> m_partyCost;
  engine::RetainPtr<CCLabelTTF> m_sortName;
  engine::RetainPtr<CCLabelBMFont> m_coopBonus;
  engine::RetainPtr<CCBPartsRaidDeckFrontGroup> m_frontGroup;
  engine::RetainPtr<CCBPartsRaidDeckBackGroup> m_backGroup;
};

class CCBPartsRaidCellDeckFormBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidCellDeckFormBuilderLoader, CCBPartsRaidCellDeckForm,
                                                   CCNodeLoader> {};
