// @file The popup panel shown when no mission is left: a banner picture and a text.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a display-only panel whose content lives in two nodes bound from the layout. It answers
// the reader's requests for members and selectors, and its owner fills it through two setters
// after createFromCCB.
class CCLabelTTF;
class CCSprite;

class CCBPartsMypageMissionCompleteContainer : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // Makes the node for a given parent and reader; owners who want the finished panel use
  // createFromCCB.
  static CCBPartsMypageMissionCompleteContainer* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsMypageMissionCompleteContainer".
  static CCBPartsMypageMissionCompleteContainer* createFromCCB();
  ~CCBPartsMypageMissionCompleteContainer() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The picture from the resource store.
  void setBannerImage(const char* name);
  // Null is accepted and empties the label.
  void setText(const char* text);
  // Null until the layout has bound the node, as is the label getter's result.
  CCSprite* getBannerSprite() const { return m_spriteBanner.get(); }
  CCLabelTTF* getTextLabel() const { return m_labelText.get(); }

 private:
  // Retained, so both nodes stay valid for as long as the panel lives.
  engine::RetainPtr<CCSprite> m_spriteBanner;
  engine::RetainPtr<CCLabelTTF> m_labelText;
};

class CCBPartsMypageMissionCompleteContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMypageMissionCompleteContainerBuilderLoader,
                                                   CCBPartsMypageMissionCompleteContainer, CCNodeLoader> {};
