// @file The appointment time choice of an invitation: up to four meeting times with their rewards.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/core/GameDataRecords.h"
#include "data/master/school/MAppointmentTime.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsSchoolAppointSelectBaseDelegate;
class CCBReader;
class CCControlButton;
class CCLabelTTF;

// Read from "CCBPartsSchoolAppointSelectBase.ccbi": per row n (1 to 4) the node
// "ccbApoointNode<n>_", the labels "ccbAppointTitle<n>_" and "ccbAppointReward<n>_" and the
// button "ccbAppointButton<n>_" (tag n, "pressedSelect:"). Timelines "AppointSelect<n>",
// "AppointSelectAll_IN", "AppointSelectAll_OUT" and "AppointSelectAll_LOOP".
class CCBPartsSchoolAppointSelectBase : public CCNode,
                                       public CCBSelectorResolver,
                                       public CCBMemberVariableAssigner,
                                       public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSchoolAppointSelectBase";
  static constexpr int kRows = 4;

  struct Row {
    engine::RetainPtr<CCNode> node;
    engine::RetainPtr<CCLabelTTF> title;
    engine::RetainPtr<CCLabelTTF> reward;
    engine::RetainPtr<CCControlButton> button;
  };

  static CCBPartsSchoolAppointSelectBase* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSchoolAppointSelectBase* createFromCCB();
  ~CCBPartsSchoolAppointSelectBase() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Not owned; may be null.
  void setDelegate(CCBPartsSchoolAppointSelectBaseDelegate* delegate) { m_delegate = delegate; }
  // Builds the choice for the student's invitation at the clock's reading; when its windows
  // are missing the rows stay as laid out.
  void setDataInfo(const Data::SchoolMapCharacterData& student);
  // 0 brings the choice in, 1 takes it out.
  void playAnimation(int type);

  // "pressedSelect:": once only; every button is disabled, the row's timeline runs and the
  // delegate receives the time id of the time row at tag − 1.
  void pressedSelect(CCObject* sender, CCControlEvent event);

  const Row& getRow(int index) const { return m_rows.at(index); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  bool bindRowMember(const char* name, CCNode* node);

  CCBAnimationManager* m_animationManager { nullptr };
  CCBPartsSchoolAppointSelectBaseDelegate* m_delegate { nullptr };
  std::vector<Row> m_rows { static_cast<size_t>(kRows) };
  std::vector<MAppointmentTime> m_times;
  bool m_pressed { false };
};

class CCBPartsSchoolAppointSelectBaseBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolAppointSelectBaseBuilderLoader,
                                                   CCBPartsSchoolAppointSelectBase, CCNodeLoader> {};
