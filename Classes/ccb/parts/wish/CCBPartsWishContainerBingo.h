// @file The popup content with the ranking points a completed bingo brought.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a popup content node with one label, which the layout loader binds by name and
// setLabelInfo() fills. The label has to be bound before setLabelInfo() is called, since the
// points are not stored for later.
class CCLabelTTF;

class CCBPartsWishContainerBingo : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishContainerBingo";

  static CCBPartsWishContainerBingo* create(CCNode* parent, CCBReader* reader);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // "1,234,567pt".
  void setLabelInfo(int points);
  // Null until the layout has bound the label.
  CCLabelTTF* getPointsLabel() const { return m_points.get(); }

 private:
  // Retained, so the label stays valid for this node even if it is taken out of its parent.
  engine::RetainPtr<CCLabelTTF> m_points;
};

class CCBPartsWishContainerBingoBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishContainerBingoBuilderLoader, CCBPartsWishContainerBingo,
                                                   CCNodeLoader> {};
