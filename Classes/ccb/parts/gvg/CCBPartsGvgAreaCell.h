// @file One area of the guild-battle area choice: its name, its entry count and its entry button.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsGvgAreaCellDelegate;
class CCControlButton;
class CCLabelTTF;

// Read from "CCBPartsGvgAreaCell.ccbi".
class CCBPartsGvgAreaCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgAreaCell";
  static constexpr int kTag = 1092;

  static CCBPartsGvgAreaCell* create(CCNode* parent, CCBReader* reader);
  // Reads the layout; null when it cannot be read.
  static CCBPartsGvgAreaCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The area and its name; the entry button enabled unless it is the disabled area.
  void setArea(int areaId, const std::string& name, bool enabled);
  // The entry count shows only when the counts are known.
  void setEntryCount(bool known, int count);
  void setDelegate(CCBPartsGvgAreaCellDelegate* delegate) { m_delegate = delegate; }
  void setTouchPriority(int priority);

  void entryBtnClicked(CCObject* sender, CCControlEvent event);

  int getAreaId() const { return m_areaId; }
  CCLabelTTF* getAreaNameLabel() const { return m_areaName.get(); }
  CCLabelTTF* getEntryCountLabel() const { return m_entryCount.get(); }
  CCControlButton* getEntryButton() const { return m_entryButton.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_areaName;
  engine::RetainPtr<CCLabelTTF> m_entryCount;
  engine::RetainPtr<CCControlButton> m_entryButton;
  CCBPartsGvgAreaCellDelegate* m_delegate { nullptr };
  int m_areaId { 0 };
};

class CCBPartsGvgAreaCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgAreaCellBuilderLoader, CCBPartsGvgAreaCell,
                                                   CCNodeLoader> {};
