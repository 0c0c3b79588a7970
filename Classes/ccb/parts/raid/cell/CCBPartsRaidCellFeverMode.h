// @file The raid preparation screen's fever count-down: the time left as "mm:ss", recomputed in
// every drawing while the cell is visible.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;

// Loaded from "CCBPartsRaidCellFeverMode" (the rescue raid's from "CCBPartsRaidReverseCellFeverMode").
class CCBPartsRaidCellFeverMode : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaidCellFeverMode";
  static constexpr const char* kReverseLayoutName = "CCBPartsRaidReverseCellFeverMode";

  static CCBPartsRaidCellFeverMode* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsRaidCellFeverMode* createFromCCB(const char* layoutName = kLayoutName);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void draw() override;

  // The end in the server's time format; the time left is shown at once.
  void setTimeText(const char* end);
  // "%02d:%02d" while the minutes are at most 99; else the label stays.
  void updateTimeLabel(long seconds);

  long getEndTime() const { return m_endTime; }
  CCLabelTTF* getInfoLabel() const { return ccbLabelInfo_.get(); }
  CCLabelTTF* getTimeLabel() const { return ccbLabelTime_.get(); }

 private:
  long remaining() const;

  long m_endTime { 0 };
  long m_lastRemaining { 0 };
  engine::RetainPtr<CCLabelTTF> ccbLabelInfo_;
  engine::RetainPtr<CCLabelTTF> ccbLabelTime_;
};

class CCBPartsRaidCellFeverModeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidCellFeverModeBuilderLoader, CCBPartsRaidCellFeverMode,
                                                   CCNodeLoader> {};
