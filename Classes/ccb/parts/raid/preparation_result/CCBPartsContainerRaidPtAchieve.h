// @file Popup content of one raid-point achievement reward: its title by circle and rescue raid,
// and the points reached, chained and centred.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a layout-backed popup body with a title and a centred line of points, plus the loader
// that builds it. createFromCCB hands that loader to the layout loading, the node members are
// filled by name, and the owner then calls the two setters.
class CCLabelTTF;

class CCBPartsContainerRaidPtAchieve : public CCNode,
                                       public CCBSelectorResolver,
                                       public CCBMemberVariableAssigner,
                                       public CCBAnimationManagerDelegate {
 public:
  // createFromCCB uses this both as its fixed first argument and as the default layoutName, so a
  // change here affects both.
  static constexpr const char* kLayoutName = "CCBPartsContainerRaidPtAchieve";

  static CCBPartsContainerRaidPtAchieve* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsContainerRaidPtAchieve* createFromCCB(const char* layoutName = kLayoutName);
  bool init() override { return CCNode::init(); }
  // No part loader is registered here, so a layout for this part can use only node types the
  // reader's library already knows.
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void setAchievePoint(unsigned int points);
  void setTitleTextType(bool circle, bool reverse);

  // The getters lend their pointer without retaining it for the caller, and give null until the
  // layout has bound that member.
  CCLabelTTF* getTitleLabel() const { return ccbLabelAchive_.get(); }
  CCLabelTTF* getPointLabel() const { return ccbLabelRaidPtValue_.get(); }
  CCLabelTTF* getConcatLabel() const { return ccbLabelRaidPtConcat_.get(); }
  CCNode* getLine() const { return ccbNodeCentering_.get(); }

 private:
  // Each member holds its own reference, so a bound node stays valid even after it leaves the node
  // tree.
  engine::RetainPtr<CCLabelTTF> ccbLabelAchive_;
  engine::RetainPtr<CCNode> ccbNodeCentering_;
  engine::RetainPtr<CCLabelTTF> ccbLabelRaidPtValue_;
  engine::RetainPtr<CCLabelTTF> ccbLabelRaidPtConcat_;
};

class CCBPartsContainerRaidPtAchieveBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerRaidPtAchieveBuilderLoader,
                                                   CCBPartsContainerRaidPtAchieve, CCNodeLoader> {};
