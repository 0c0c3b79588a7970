// @file The battle log's skills tab: up to three cooperation skills, support skills and skills
// that fired, each section with a "no entry" label when empty and a button to the full list when
// it is full.
#pragma once

#include <utility>
#include <vector>

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsPvpResultListContainerSkillDelegate;
class CCControlButton;
class CCLabelTTF;
class CCScale9Sprite;

class CCBPartsPvpResultListContainerSkill : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpResultListContainerSkill";
  static constexpr const char* kWishLayout = "CCBPartsWishPvpResultListContainerSkill";
  static constexpr int kCooperationTag = 10;
  static constexpr int kSupportTag = 15;
  static constexpr int kSkillTag = 20;
  static constexpr int kCooperationKind = 1;
  static constexpr int kSuperCooperationKind = 2;

  // A cooperation entry: (skill id, kind).
  using CooperationEntry = std::pair<int, int>;

  static CCBPartsPvpResultListContainerSkill* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpResultListContainerSkill* createFromCCB(bool wish = false);
  // A cooperation row of the entry, from its master row (an empty cell of the kind without one).
  static CCNode* createCooperationCell(const CooperationEntry& entry);

  ~CCBPartsPvpResultListContainerSkill() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  // Lays the sections out (once; entering does it too).
  void onEnter() override;
  void layOutSections();
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsPvpResultListContainerSkillDelegate* delegate) { m_delegate = delegate; }
  // Each keeps the first three.
  void setSkillList(const std::vector<Work::PvpBattleAction>& actions);
  void setSupportSkillList(const std::vector<Work::PvpBattleAction>& actions);
  // Up to three super-cooperation entries first, then cooperation entries while fewer than three.
  void setCooperationSkillList(const std::vector<Work::PvpBattleAction>& superActions,
                               const std::vector<Work::PvpBattleCooperationSkillAction>& cooperationActions);
  void setTouchPriority(int priority);
  // Tag 10 the cooperation list, 15 the support list, 20 the skill list.
  void pressedButton(CCObject* sender, CCControlEvent event);

  const std::vector<CooperationEntry>& getCooperationEntries() const { return m_cooperation; }
  CCControlButton* getListButton(int tag) const;
  CCLabelTTF* getNoEntryLabel(int tag) const;
  CCNode* getAddNode(int tag) const;

 private:
  void addSuperCooperationSkillList(const std::vector<Work::PvpBattleAction>& superActions);
  void addCooperationSkillList(const std::vector<Work::PvpBattleCooperationSkillAction>& cooperationActions);
  float layOutCooperation();
  float layOutActions(CCNode* holder, const std::vector<Work::PvpBattleAction>& actions, bool support);

  CCBPartsPvpResultListContainerSkillDelegate* m_delegate { nullptr };
  std::vector<Work::PvpBattleAction> m_skills;
  std::vector<Work::PvpBattleAction> m_supports;
  std::vector<CooperationEntry> m_cooperation;
  bool m_laidOut { false };
  engine::RetainPtr<CCScale9Sprite> m_cooperationNode;
  engine::RetainPtr<CCNode> m_cooperationAdd;
  engine::RetainPtr<CCControlButton> m_cooperationButton;
  engine::RetainPtr<CCLabelTTF> m_cooperationNone;
  engine::RetainPtr<CCScale9Sprite> m_supportNode;
  engine::RetainPtr<CCNode> m_supportAdd;
  engine::RetainPtr<CCControlButton> m_supportButton;
  engine::RetainPtr<CCLabelTTF> m_supportNone;
  engine::RetainPtr<CCScale9Sprite> m_skillNode;
  engine::RetainPtr<CCNode> m_skillAdd;
  engine::RetainPtr<CCControlButton> m_skillButton;
  engine::RetainPtr<CCLabelTTF> m_skillNone;
  engine::RetainPtr<CCNode> m_headerPosition;
  engine::RetainPtr<CCNode> m_centerPosition;
};

class CCBPartsPvpResultListContainerSkillBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpResultListContainerSkillBuilderLoader,
                                                   CCBPartsPvpResultListContainerSkill, CCNodeLoader> {};
