// @file The hint line at the head of the opponent choice: the text of its master message.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;

class CCBPartsPvpRewardHintMessage : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpRewardListHintMessage";

  static CCBPartsPvpRewardHintMessage* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpRewardHintMessage* createFromCCB();

  ~CCBPartsPvpRewardHintMessage() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The master message of that key; a missing message leaves the layout's text.
  void setMessageKey(const char* key);
  const char* getMessageKey() const { return m_key; }
  CCLabelTTF* getLabel() const { return m_label.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_label;
  const char* m_key { "" };
};

class CCBPartsPvpRewardHintMessageBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpRewardHintMessageBuilderLoader,
                                                   CCBPartsPvpRewardHintMessage, CCNodeLoader> {};
