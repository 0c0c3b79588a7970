// @file The school map's story medal with its chip count.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

// Declares a layout-built node that pairs a count label with timelines started by name. Its loader
// class lets createFromCCB build it, the reader binds the label through the member assigner, and
// onLoadCCB supplies the animation manager the timelines need.
class CCBAnimationManager;
class CCBReader;
class CCLabelTTF;

// Read from "CCBPartsSchoolMapNovelMedal.ccbi" with the label "ccbLabelChip", which shows " × <count>".
class CCBPartsSchoolMapNovelMedal : public CCNode,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSchoolMapNovelMedal";

  static CCBPartsSchoolMapNovelMedal* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSchoolMapNovelMedal* createFromCCB();
  ~CCBPartsSchoolMapNovelMedal() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // The end of a timeline triggers nothing here.
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // The count is written to the label and not stored, so a call made before the label is bound has
  // no lasting effect.
  void setChip(int count);
  // Writes the count, then plays the timeline.
  void playAnimationWithChip(const char* name, int count);
  void playAnimation(const char* name);
  CCLabelTTF* getChipLabel() const { return m_chipLabel.get(); }

 private:
  // Taken from the reader and not retained; while it is null, playAnimation does nothing.
  CCBAnimationManager* m_animationManager { nullptr };
  // Null when the layout has not bound "ccbLabelChip", so users of getChipLabel must check it.
  engine::RetainPtr<CCLabelTTF> m_chipLabel;
};

class CCBPartsSchoolMapNovelMedalBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapNovelMedalBuilderLoader, CCBPartsSchoolMapNovelMedal, CCNodeLoader> {};
