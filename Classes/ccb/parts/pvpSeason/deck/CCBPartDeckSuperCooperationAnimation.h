// @file The frame of a season deck panel's super-cooperation effect: the panel image shown behind
// the effect and, invisible, as the clipping stencil that keeps the effect inside the panel.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsClippingNode.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/CCNodeLoaderListener.h"
#include "engine/scene/CCSprite.h"

class CCBPartDeckSuperCooperationAnimation : public CCNode,
                                             public CCBMemberVariableAssigner,
                                             public CCNodeLoaderListener {
 public:
  static constexpr const char* kLayout = "CCBPartDeckSuperCooperationAnimation";

  // The panel types; the number only forms the image name.
  enum eDeckAnimType {
    kDeckAnimTypeNone = 0,
    kDeckAnimType1 = 1,
    kDeckAnimType2 = 2,
    kDeckAnimType3 = 3,
  };

  static CCBPartDeckSuperCooperationAnimation* create(CCNode* parent, CCBReader* reader);
  static CCBPartDeckSuperCooperationAnimation* createFromCCB();
  // "ui_deck_rizer_parts_renkei_bg_%03d.png" of the type.
  static std::string maskImageName(int type);

  bool init() override { return CCNode::init(); }
  // Registers the loaders of the clipping node and of the particle holder.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Both members are required: a missing one gives one assertion line.
  void onNodeLoaded(CCNode* node, CCNodeLoader* loader) override;

  // Shows the panel image of the type in the background and makes a fully transparent copy of it
  // the clipping node's stencil (alpha threshold 0, not inverted); both share one anchor point.
  void setTypeMask(eDeckAnimType type);

  CCBPartsClippingNode* getClippingNode() const { return m_clipping.get(); }
  CCNode* getBackgroundNode() const { return m_background.get(); }

 private:
  engine::RetainPtr<CCBPartsClippingNode> m_clipping;
  engine::RetainPtr<CCNode> m_background;
};

class CCBPartDeckSuperCooperationAnimationBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartDeckSuperCooperationAnimationBuilderLoader,
                                                   CCBPartDeckSuperCooperationAnimation, CCNodeLoader> {};
