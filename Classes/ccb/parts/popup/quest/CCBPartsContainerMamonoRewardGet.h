// @file The ranking reward reached with the points: the points reached, the first reward with its icon and the number of the others.
#pragma once

#include <vector>

#include "Classes/Work/Reward.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;
class CCSprite;

class CCBPartsContainerMamonoRewardGet : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsContainerMamonoRewardGet";
  // The layout shown when no further reward is left.
  static constexpr const char* kLayoutComplete = "CCBPartsContainerMamonoRewardGetComplete";

  static CCBPartsContainerMamonoRewardGet* create(CCNode* parent, CCBReader* reader);
  // Reads the named layout; null when it cannot be read.
  static CCBPartsContainerMamonoRewardGet* createFromCCB(const char* layout = kLayout);
  ~CCBPartsContainerMamonoRewardGet() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setRankingPoint(int points);
  // The first reward's name, count and icon, and "・他%dつ" for the others. An empty list leaves
  // both item labels empty and the icon as it is.
  void setRewardList(const std::vector<Work::Reward>& rewards);

  CCLabelTTF* getLabelGetValue() const { return m_labelGetValue.get(); }
  CCLabelTTF* getLabelItem1() const { return m_labelItem1.get(); }
  CCLabelTTF* getLabelItem2() const { return m_labelItem2.get(); }
  CCSprite* getSpriteIcon() const { return m_spriteIcon.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelGetType;
  engine::RetainPtr<CCLabelTTF> m_labelGetValue;
  engine::RetainPtr<CCLabelTTF> m_labelItem1;
  engine::RetainPtr<CCLabelTTF> m_labelItem2;
  engine::RetainPtr<CCSprite> m_spriteIcon;
};

class CCBPartsContainerMamonoRewardGetBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerMamonoRewardGetBuilderLoader,
                                                   CCBPartsContainerMamonoRewardGet, CCNodeLoader> {};
