// @file The PvP top's panel of the next rank: its emblem, its bonuses and the PvP banner below.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCLabelTTF;
class CCSprite;
class CCBPartsCommonBanner;
namespace Zorvik {
class CCBPartsPvpTitleName;
}

// Reads the player's rank from the PvP hand-over record on entering and shows rank + 1; at the
// top rank it tells that there is none. The banner is the first shown PvP banner (installation
// type 2); without one the panel is 80 points shorter.
class CCBPartsPvpNextRank : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpNextRank";
  static constexpr int kBannerTag = 9999;
  static constexpr int kBannerInstallationType = 2;
  static constexpr float kNoNextRankRise = 20;
  static constexpr float kNoBannerShrink = 80;
  static constexpr float kNoBannerCentreScale = 3.0f;

  static CCBPartsPvpNextRank* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpNextRank* createFromCCB();

  ~CCBPartsPvpNextRank() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // "pressedBanner:": the banner's own action, unless the page is being dragged.
  void pressedBanner(CCObject* sender, CCControlEvent event);

  CCLabelTTF* getBonusLabel() const { return m_bonusLabel.get(); }
  CCLabelTTF* getBannerText() const { return m_bannerText.get(); }
  Zorvik::CCBPartsPvpTitleName* getEmblem() const { return m_emblem.get(); }
  CCBPartsCommonBanner* getBanner() const;

 private:
  void showRank(int rank);
  void showBanner();

  engine::RetainPtr<CCSprite> m_centre;
  engine::RetainPtr<CCSprite> m_bottom;
  engine::RetainPtr<CCSprite> m_line;
  engine::RetainPtr<CCLabelTTF> m_bonusLabel;
  engine::RetainPtr<Zorvik::CCBPartsPvpTitleName> m_emblem;
  engine::RetainPtr<CCNode> m_bannerNode;
  engine::RetainPtr<CCLabelTTF> m_bannerText;
};

class CCBPartsPvpNextRankBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpNextRankBuilderLoader, CCBPartsPvpNextRank, CCNodeLoader> {
};
