// @file A one- or two-line quest message.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a message node that the layout reader creates through the loader below and fills
// through the assigner interface. The two setters choose the form shown, and isTwoLines reports
// the latest choice. It has no press handlers, as both selector resolvers return null.
class CCLabelTTF;
class CCSprite;

class CCBPartsContainerQuestMessage : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsContainerQuestMessage* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsContainerQuestMessage() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setNormalData(const char* text);
  void set2LineData(const char* first, const char* second);
  // Tells which setter ran last, not what is visible: the flag is set even when the labels were
  // never bound. It is false before the first call.
  bool isTwoLines() const { return m_twoLines; }

  CCLabelTTF* getLabelMessage1() const { return m_labelMessage1.get(); }
  CCLabelTTF* getLabelMessage2() const { return m_labelMessage2.get(); }
  CCSprite* getSpriteLine() const { return m_spriteLine.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelMessage1;
  engine::RetainPtr<CCLabelTTF> m_labelMessage2;
  engine::RetainPtr<CCSprite> m_spriteLine;
  bool m_twoLines { false };
};

// Ties the node class to the shared loader base, with CCNodeLoader handling the plain node
// properties.
class CCBPartsContainerQuestMessageBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerQuestMessageBuilderLoader,
                                                   CCBPartsContainerQuestMessage, CCNodeLoader> {};
