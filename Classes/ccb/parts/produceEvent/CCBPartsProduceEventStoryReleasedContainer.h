// @file The story-released popup's line: front, centre and back texts laid out one after another
// and centred as one line.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;

class CCBPartsProduceEventStoryReleasedContainer : public CCNode, public CCBMemberVariableAssigner {
 public:
  static CCBPartsProduceEventStoryReleasedContainer* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsProduceEventStoryReleasedContainer() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setFrontText(const char* text);
  void setCenterText(const char* text);
  void setBackText(const char* text);
  // The three labels one after another (anchor 0, 0.5) from x 0 of the centre node, which takes
  // their total width so that the line is centred.
  void setCentering();

  CCNode* getCenterNode() const { return m_center.get(); }
  CCLabelTTF* getFrontLabel() const { return m_front.get(); }
  CCLabelTTF* getCenterLabel() const { return m_level.get(); }
  CCLabelTTF* getBackLabel() const { return m_back.get(); }

 private:
  engine::RetainPtr<CCNode> m_center;
  engine::RetainPtr<CCLabelTTF> m_front;
  engine::RetainPtr<CCLabelTTF> m_level;
  engine::RetainPtr<CCLabelTTF> m_back;
};

class CCBPartsProduceEventStoryReleasedContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsProduceEventStoryReleasedContainerBuilderLoader,
                                                   CCBPartsProduceEventStoryReleasedContainer, CCNodeLoader> {};
