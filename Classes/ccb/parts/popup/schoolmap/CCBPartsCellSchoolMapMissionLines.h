// @file A school-map mission cell of one label that shows one line per entry of the mission:
// the shared body of the reward and appearance cells.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"

class CCLabelTTF;
class CCBPartsCellSchoolMapMissionDetailDelegate;
struct SchoolMapMissionData;

class CCBPartsCellSchoolMapMissionLines : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsCellSchoolMapMissionLines() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Shows the record's lines; a null record empties the label.
  void setMissionData(const SchoolMapMissionData* mission);
  const SchoolMapMissionData* getMission() const { return m_mission; }
  void setDelegate(CCBPartsCellSchoolMapMissionDetailDelegate* delegate) { m_delegate = delegate; }
  CCBPartsCellSchoolMapMissionDetailDelegate* getDelegate() const { return m_delegate; }

 protected:
  // `labelMember` is the layout's name of the label; `source` names the cell in load errors.
  CCBPartsCellSchoolMapMissionLines(const char* labelMember, const char* source);
  CCLabelTTF* lineLabel() const { return m_label.get(); }

 private:
  // The cell's lines for the mission, in order.
  virtual std::vector<std::string> linesOf(const SchoolMapMissionData& mission) const = 0;

  const char* m_labelMember;
  const char* m_source;
  engine::RetainPtr<CCLabelTTF> m_label;
  const SchoolMapMissionData* m_mission { nullptr };  // not owned
  CCBPartsCellSchoolMapMissionDetailDelegate* m_delegate { nullptr };  // not retained
};
