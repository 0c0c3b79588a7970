// @file One medal of a medal challenge row: its downloaded image and its count.
#pragma once

#include <string>

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;
class CCSprite;

class CCBPartsEventMedal : public CCNode,
                           public CCBSelectorResolver,
                           public CCBMemberVariableAssigner,
                           public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsEventMedal";

  static CCBPartsEventMedal* create(CCNode* parent, CCBReader* reader);
  static CCBPartsEventMedal* createFromCCB();
  // "× %d".
  static std::string countText(int count);

  ~CCBPartsEventMedal() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // The image named `imgPath` (the resource manager refuses a name leaving its folder and shows
  // the placeholder) and the count.
  void setEventTopBoxInfo(const Work::EventTopBoxInfo& info);

  CCSprite* getMedalSprite() const { return m_medal.get(); }
  CCLabelTTF* getCountLabel() const { return m_count.get(); }

 private:
  engine::RetainPtr<CCSprite> m_medal;
  engine::RetainPtr<CCLabelTTF> m_count;
};

class CCBPartsEventMedalBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEventMedalBuilderLoader, CCBPartsEventMedal, CCNodeLoader> {
};
