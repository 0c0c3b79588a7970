// @file A banner of the master banner table: its picture, sized by the owner, and its action on a tap.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/common/MBanner.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;
class CCSprite;

class CCBPartsCommonBanner : public CCNode,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBAnimationManagerDelegate {
 public:
  static CCBPartsCommonBanner* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsCommonBanner".
  static CCBPartsCommonBanner* createFromCCB();
  ~CCBPartsCommonBanner() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // Shows the banner's picture (null hides it) and keeps a copy of the row.
  void setBanner(const MBanner* banner);
  // Scales the picture to that size.
  void setSize(const CCSize& size);
  // Runs the banner's action with the tap sound; nothing without a banner.
  void bannerPressedAction();
  bool hasBanner() const { return m_hasBanner; }
  const MBanner& getBanner() const { return m_banner; }
  CCSprite* getBannerSprite() const { return m_sprite.get(); }
  CCLabelTTF* getBannerLabel() const { return m_label.get(); }

 private:
  engine::RetainPtr<CCSprite> m_sprite;
  engine::RetainPtr<CCLabelTTF> m_label;
  MBanner m_banner {};
  bool m_hasBanner { false };
};

class CCBPartsCommonBannerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCommonBannerBuilderLoader, CCBPartsCommonBanner, CCNodeLoader> {};
