// @file Popup content after a raise level rise: the old and new raise level and raise points, and the levels to the next card copy.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCLabelTTF;

// Loaded from the layout "CCBPartsDiceContainerRaiseLevelUp" (`createFromCCB`).
class CCBPartsDiceContainerRaiseLevelUp : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsDiceContainerRaiseLevelUp";
  // Where the level lines move when the card line is hidden.
  static constexpr float kLevelUpYWithoutCard = 72;

  ~CCBPartsDiceContainerRaiseLevelUp() override;
  static CCBPartsDiceContainerRaiseLevelUp* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsDiceContainerRaiseLevelUp* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setRaiseLevel(int oldLevel, int nowLevel);
  void setRaisePt(int oldPoints, int nowPoints);
  // Levels to the next card copy; 0 or below hides the card line and moves the level lines up.
  void setLevelForCardGet(int level);

  CCLabelTTF* getLabelOldLevel() const { return m_oldLevel.get(); }
  CCLabelTTF* getLabelNowLevel() const { return m_nowLevel.get(); }
  CCLabelTTF* getLabelOldPoints() const { return m_oldPoints.get(); }
  CCLabelTTF* getLabelNowPoints() const { return m_nowPoints.get(); }
  CCNode* getNodeLevelUp() const { return m_levelUp.get(); }
  CCNode* getNodeLevelForCard() const { return m_levelForCard.get(); }
  CCLabelTTF* getLabelLevelForCard() const { return m_labelLevelForCard.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_oldLevel;
  engine::RetainPtr<CCLabelTTF> m_nowLevel;
  engine::RetainPtr<CCLabelTTF> m_oldPoints;
  engine::RetainPtr<CCLabelTTF> m_nowPoints;
  engine::RetainPtr<CCNode> m_levelUp;
  engine::RetainPtr<CCNode> m_levelForCard;
  engine::RetainPtr<CCLabelTTF> m_labelLevelForCard;
};

class CCBPartsDiceContainerRaiseLevelUpBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceContainerRaiseLevelUpBuilderLoader,
                                                   CCBPartsDiceContainerRaiseLevelUp, CCNodeLoader> {};
