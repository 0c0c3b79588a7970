// @file The balloon over the dice story list's entries: its picture by kind and its message.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;
class CCSprite;

// Loaded from the layout "CCBPartsDiceEventStoryBaloon" (`createFromCCB`).
class CCBPartsDiceEventStoryBaloon : public CCNode, public CCBMemberVariableAssigner {
 public:
  enum eBaloonType { kBaloonTypeChara = 1, kBaloonTypeMain = 2 };
  static constexpr const char* kLayoutName = "CCBPartsDiceEventStoryBaloon";

  static CCBPartsDiceEventStoryBaloon* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceEventStoryBaloon* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setData(eBaloonType type, const char* message);
  // The picture of a kind: "ui_produce_event_balloon_002.png" for the students, "…003.png" for the main story.
  static const char* imageOf(eBaloonType type);

  CCLabelTTF* getLabelMessage() const { return m_message.get(); }

 private:
  engine::RetainPtr<CCSprite> m_baloon;
  engine::RetainPtr<CCLabelTTF> m_message;
};

class CCBPartsDiceEventStoryBaloonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceEventStoryBaloonBuilderLoader,
                                                   CCBPartsDiceEventStoryBaloon, CCNodeLoader> {};
