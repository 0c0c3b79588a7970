// @file The greeting list of the mini room's like and message panel.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsGreetingDelegate;

// Loaded by its layout name "CCBPartsGreeting", which holds the list holder "ccbListNode_". The
// room sets its mode once: 2100 lists the likes, 2101 the messages. The list stays empty.
class CCBPartsGreeting : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsGreeting";
  static constexpr int kModeLike = 2100;
  static constexpr int kModeMessage = 2101;

  static CCBPartsGreeting* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBPartsGreeting>(parent, reader);
  }
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsGreetingDelegate* delegate) { m_delegate = delegate; }
  // Sets the mode (2100 or 2101) and tells the delegate which title the panel shows; a later
  // call, or another value, is refused with a logged line.
  void setMode(int mode);
  int getMode() const { return m_mode; }
  CCNode* getListNode() const { return m_listNode.get(); }

 private:
  engine::RetainPtr<CCNode> m_listNode;
  CCBPartsGreetingDelegate* m_delegate { nullptr };
  int m_mode { 0 };
};

class CCBPartsGreetingBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGreetingBuilderLoader, CCBPartsGreeting, CCNodeLoader> {};
