// @file Popup content after a battle during a PvP event: the points gained, the total before and
// after, the way to the next reward and a centred row of the box medals won.
#pragma once

#include <vector>

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;

class CCBPartsContainerPvpEvent : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsContainerPvpEvent";
  static constexpr const char* kAllObtained = "全ての報酬を獲得しました！";

  static CCBPartsContainerPvpEvent* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsContainerPvpEvent* createFromCCB();

  ~CCBPartsContainerPvpEvent() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setData(int added, int total, int next);
  // Only while a PvP event is open: one medal cell per medal, side by side, the row centred.
  void setMedalList(const std::vector<Work::PvpBoxMedal>& medals);

  CCNode* getMedalNode() const { return m_nodeMedal.get(); }
  CCLabelTTF* getAddPointLabel() const { return m_addPoint.get(); }
  CCLabelTTF* getBeforePointLabel() const { return m_beforePoint.get(); }
  CCLabelTTF* getTotalPointLabel() const { return m_totalPoint.get(); }
  CCNode* getNextNode() const { return m_nodeNext.get(); }
  CCLabelTTF* getNextLabel() const { return m_labelNext.get(); }

 private:
  engine::RetainPtr<CCNode> m_nodeMedal;
  engine::RetainPtr<CCLabelTTF> m_addPoint;
  engine::RetainPtr<CCLabelTTF> m_beforePoint;
  engine::RetainPtr<CCLabelTTF> m_totalPoint;
  engine::RetainPtr<CCNode> m_nodeNext;
  engine::RetainPtr<CCLabelTTF> m_labelNext;
};

class CCBPartsContainerPvpEventBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerPvpEventBuilderLoader, CCBPartsContainerPvpEvent,
                                                   CCNodeLoader> {};
