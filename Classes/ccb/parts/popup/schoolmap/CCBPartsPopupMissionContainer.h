// @file The school-map mission panel: type belt, name, time limit, clear conditions with the
// player's progress, rewards and appearances, laid out from the bottom up; or the mission type's
// text when there is nothing to show.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionData.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsCellSchoolMapMissionConditionDelegate;
class CCBPartsCellSchoolMapMissionDetailDelegate;
class CCLabelTTF;
class CCSprite;
struct PopupPanelArgs;

namespace Data {
class SchoolDataWork;
}  // namespace Data

namespace Work {
struct Mission;
struct SchoolMapReward;
}  // namespace Work

class CCBPartsPopupMissionContainer : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr int kListRows = 3;

  static CCBPartsPopupMissionContainer* create(CCNode* parent, CCBReader* reader);
  // The panel of the popup factories: with `flag` the clear popup's record of mission `value`
  // (popup type 1, character missions); otherwise popup type `value` of mission type `value2`.
  static CCNode* makePanel(const PopupPanelArgs& args);
  ~CCBPartsPopupMissionContainer() override;
  bool init() override;
  // Registers the loaders of the four cells.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Fills the panel and sizes it to what it shows. With data its own mission type is used; the
  // data must outlive the panel's use of it.
  void setData(const SchoolMapMissionData* data, eSCHOOL_MAP_MISSION_POPUP_TYPE popupType,
               kSCHOOL_MAP_MISSION_TYPE missionType);
  // Builds the record of character mission `missionId` from the local data (kept by the panel)
  // and shows it; an unknown mission logs and shows the empty-list text.
  void setDataByMissionId(int missionId, const Work::Mission& missions, eSCHOOL_MAP_MISSION_POPUP_TYPE popupType,
                          kSCHOOL_MAP_MISSION_TYPE missionType);
  // Every detail cell of the three list nodes.
  void setMissionDetailDelegate(CCBPartsCellSchoolMapMissionDetailDelegate* delegate);
  // Every condition cell of the condition node.
  void setMissionConditionDelegate(CCBPartsCellSchoolMapMissionConditionDelegate* delegate);

  void updateMissionBeltSprite(kSCHOOL_MAP_MISSION_TYPE missionType);
  // Row 1 to 3 of the list layout: its background gets the type's name belt, its label the
  // type's belt label.
  void updateListMissionBeltSprite(int row, kSCHOOL_MAP_MISSION_TYPE missionType);
  // How a reward is shown; false (with one logged line and `out` left with kind -1) for an
  // unknown reward type or a missing row.
  static bool getSchoolMapMissionRewardData(const Work::SchoolMapReward& reward, SchoolMapMissionRewardData* out);

  const SchoolMapMissionData* getData() const { return m_data; }
  eSCHOOL_MAP_MISSION_POPUP_TYPE getPopupType() const { return m_popupType; }
  float getCursor() const { return m_cursor; }
  CCNode* getNodeMissionName() const { return m_nodeMissionName.get(); }
  CCLabelTTF* getLabelMissionName() const { return m_labelMissionName.get(); }
  CCLabelTTF* getLabelMissionType() const { return m_labelMissionType.get(); }
  CCNode* getNodeCondition() const { return m_nodeCondition.get(); }
  CCNode* getNodeReward() const { return m_nodeReward.get(); }
  CCNode* getNodeLimitTime() const { return m_nodeLimitTime.get(); }
  CCLabelTTF* getLabelLimitTime() const { return m_labelLimitTime.get(); }
  CCNode* getNodeAppearance() const { return m_nodeAppearance.get(); }
  CCNode* getNodeNotData() const { return m_nodeNotData.get(); }
  CCLabelTTF* getLabelNotData() const { return m_labelNotData.get(); }
  CCLabelTTF* getLabelList(int row) const;

 private:
  void hideSections();
  void fillSections(kSCHOOL_MAP_MISSION_TYPE missionType);
  // Shows the node at the cursor and advances the cursor by its height and the gap.
  void place(CCNode* node, float gap);
  void placeConditions();
  void placeRewards();
  void placeAppearances();
  void placeLimitTime();
  void placeName();
  void placeNotData(kSCHOOL_MAP_MISSION_TYPE missionType);
  // One cell under the section title; the node's height becomes cell + title + 3.
  void fillSingleCellSection(CCNode* section, CCNode* cell, CCSprite* title, CCLabelTTF* label);
  // The shown rewards of a character mission (reward kind 2), in their order; rows that cannot
  // be shown are left out.
  static std::vector<SchoolMapMissionRewardData> characterMissionRewards(Data::SchoolDataWork& school, int missionId);
  // Up to five clear conditions with their type texts, descriptions and the player's progress.
  static std::vector<SchoolMapMissionConditionData> characterMissionConditions(Data::SchoolDataWork& school,
                                                                               int missionId,
                                                                               const Work::Mission& missions);
  // The missions whose clear makes the character mission appear, by occurrence condition, each
  // with its main mission's name (empty when the main mission is missing).
  static std::vector<SchoolMapMissionAppearanceData> characterMissionAppearances(Data::SchoolDataWork& school,
                                                                                 int missionId);

  engine::RetainPtr<CCNode> m_nodeMissionName;
  engine::RetainPtr<CCSprite> m_spriteMissionName;
  engine::RetainPtr<CCLabelTTF> m_labelMissionName;
  engine::RetainPtr<CCLabelTTF> m_labelMissionType;
  engine::RetainPtr<CCSprite> m_spriteMissionTypeBg;
  engine::RetainPtr<CCNode> m_nodeCondition;
  engine::RetainPtr<CCSprite> m_spriteCondition;
  engine::RetainPtr<CCLabelTTF> m_labelCondition;
  engine::RetainPtr<CCNode> m_nodeReward;
  engine::RetainPtr<CCSprite> m_spriteReward;
  engine::RetainPtr<CCLabelTTF> m_labelReward;
  engine::RetainPtr<CCLabelTTF> m_labelPresent;
  engine::RetainPtr<CCNode> m_nodeLimitTime;
  engine::RetainPtr<CCLabelTTF> m_labelLimitTime;
  engine::RetainPtr<CCNode> m_nodeAppearance;
  engine::RetainPtr<CCSprite> m_spriteAppearance;
  engine::RetainPtr<CCLabelTTF> m_labelAppearance;
  engine::RetainPtr<CCNode> m_nodeNotData;
  engine::RetainPtr<CCSprite> m_spriteNotDataBg;
  engine::RetainPtr<CCLabelTTF> m_labelNotData;
  engine::RetainPtr<CCNode> m_nodeList[kListRows];
  engine::RetainPtr<CCSprite> m_spriteListBg[kListRows];
  engine::RetainPtr<CCLabelTTF> m_labelList[kListRows];

  const SchoolMapMissionData* m_data { nullptr };  // not owned, unless it is m_ownRecord
  SchoolMapMissionData m_ownRecord;                // the record setDataByMissionId builds
  eSCHOOL_MAP_MISSION_POPUP_TYPE m_popupType { eSCHOOL_MAP_MISSION_POPUP_TYPE_DETAIL };
  float m_cursor { 0 };
};

class CCBPartsPopupMissionContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupMissionContainerBuilderLoader,
                                                   CCBPartsPopupMissionContainer, CCNodeLoader> {};
