// @file The treasure chance's presentation: the chests coming in, the start banner with the
// cost of one opening and its reward list, and the chests going out.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsBasicAnim;
class CCBPartsWishTreasureHuntAnimDelegate;

// The start banner holds a node tagged kLinesTag with the free line (kFreeLineTag) and the cost
// line (kCostLineTag), each with its label tagged kLabelTag; its reward button is tagged
// kRewardButtonTag.
class CCBPartsWishTreasureHuntAnim : public CCNode,
                                     public CCBSelectorResolver,
                                     public CCBMemberVariableAssigner,
                                     public CCBAnimationManagerDelegate,
                                     public CCBPartsBasicAnimDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishTreasureHuntAnim";
  static constexpr int kLinesTag = 999;
  static constexpr int kFreeLineTag = 1;
  static constexpr int kCostLineTag = 2;
  static constexpr int kLabelTag = 3;
  static constexpr int kRewardButtonTag = 9999;
  static constexpr int kBannerTag = 1;
  static constexpr int kRewardPage = 399;
  static constexpr const char* kRewardTitle = "宝箱チャンス報酬一覧";
  enum eWishTreasurerAnimAnimType { kDefault = 0, kIn = 1, kOut = 2, kOpen = 3 };

  static CCBPartsWishTreasureHuntAnim* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishTreasureHuntAnim() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;
  void completedAnimationSequenceNamed(const char* name) override;
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;

  void playAnimation(eWishTreasurerAnimAnimType kind);
  // A count below 1 hides the free line and shows the cost line; otherwise the free line shows the count.
  void setLabelInfo(int freeOpenings);
  void ccbCallbackTreasureIn(CCNode* sender);
  void ccbCallbackTreasureStart(CCNode* sender);
  void ccbCallbackTreasureEnd(CCNode* sender);
  void pressedReward(CCObject* sender, CCControlEvent event);

  void setDelegate(CCBPartsWishTreasureHuntAnimDelegate* delegate) { m_delegate = delegate; }
  eWishTreasurerAnimAnimType getPlaying() const { return m_playing; }
  CCBPartsBasicAnim* getChestsIn() const { return m_chestsIn.get(); }
  CCBPartsBasicAnim* getStartBanner() const { return m_startBanner.get(); }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCBPartsBasicAnim> m_chestsIn;
  engine::RetainPtr<CCBPartsBasicAnim> m_startBanner;
  CCBPartsWishTreasureHuntAnimDelegate* m_delegate { nullptr };  // not retained
  eWishTreasurerAnimAnimType m_playing { kDefault };
};

class CCBPartsWishTreasureHuntAnimBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishTreasureHuntAnimBuilderLoader,
                                                   CCBPartsWishTreasureHuntAnim, CCNodeLoader> {};
