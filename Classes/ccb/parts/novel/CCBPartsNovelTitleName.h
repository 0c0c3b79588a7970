// @file The story's title caption: the story's name over the stage.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCLabelTTF;

// The label "ccbLabelTitle"; a title type n runs the timeline "type<n>" when the layout has
// one, else "In". The part hides itself when a timeline named "Out" ends.
class CCBPartsNovelTitleName : public CCNode,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kIn = "In";
  static constexpr const char* kOut = "Out";

  static CCBPartsNovelTitleName* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Shows the part with the text.
  void showTitle(int titleType, const std::string& text);

  const std::string& getTitle() const { return m_title; }
  int getTitleType() const { return m_titleType; }
  CCLabelTTF* getLabelTitle() const { return m_labelTitle.get(); }

 private:
  bool hasTimeline(const std::string& name) const;

  engine::RetainPtr<CCLabelTTF> m_labelTitle;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root
  std::string m_title;
  int m_titleType { 0 };
};

class CCBPartsNovelTitleNameBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsNovelTitleNameBuilderLoader, CCBPartsNovelTitleName,
                                                   CCNodeLoader> {};
