// @file The ranking points an item brought: the points gained, and how many are still needed for the next reward or that all are reached.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;
class CCSprite;

class CCBPartsContainerMamonoGet : public CCNode, public CCBMemberVariableAssigner {
 public:
  static CCBPartsContainerMamonoGet* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsContainerMamonoGet"; null when it cannot be read.
  static CCBPartsContainerMamonoGet* createFromCCB();
  ~CCBPartsContainerMamonoGet() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // With `remaining` below 1 the all-clear label replaces both next labels.
  void setData(int gained, int remaining);

  CCLabelTTF* getLabelGetValue() const { return m_labelGetValue.get(); }
  CCLabelTTF* getLabelGetType() const { return m_labelGetType.get(); }
  CCLabelTTF* getLabelNextValue() const { return m_labelNextValue.get(); }
  CCLabelTTF* getLabelNext() const { return m_labelNext.get(); }
  CCLabelTTF* getLabelAllClear() const { return m_labelAllClear.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelGetValue;
  engine::RetainPtr<CCLabelTTF> m_labelGetType;
  engine::RetainPtr<CCLabelTTF> m_labelNextValue;
  engine::RetainPtr<CCLabelTTF> m_labelNext;
  engine::RetainPtr<CCLabelTTF> m_labelAllClear;
  engine::RetainPtr<CCSprite> m_spriteIcon;
};

class CCBPartsContainerMamonoGetBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerMamonoGetBuilderLoader, CCBPartsContainerMamonoGet,
                                                   CCNodeLoader> {};
