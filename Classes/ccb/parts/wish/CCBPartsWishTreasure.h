// @file One chest of the treasure chance: pressed, opened to show its reward, sent away.
#pragma once

#include "Classes/Work/Reward.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/local/OUserWishTreasureOpen.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsWishTreasureDelegate;
class CCControlButton;
class CCLabelBMFont;

// Starting "open" or "loop" marks the chest opened. A card reward shows a card thumbnail and no
// count; any other its picture and "x<count>".
class CCBPartsWishTreasure : public CCNode,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishTreasure";
  static constexpr const char* kPressSound = "se_8015.mp3";
  static constexpr int kPlaceTag = 100;
  enum eWishTreasurerAnimType { kDefault = 0, kIn = 1, kOut = 2, kOpen = 3, kLoop = 4, kNone = -1 };

  static CCBPartsWishTreasure* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishTreasure() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void playAnimation(eWishTreasurerAnimType kind);
  void setBtnEnabled(bool enabled);
  bool isEnabled() const;
  bool isOpened() const { return m_opened; }
  // Disables the button and shows the reward.
  void setReward(const Work::Reward& reward);
  void setReward(const OUserWishTreasureOpen& opening);
  const Work::Reward& getReward() const { return m_reward; }
  void pressedTreasure(CCObject* sender, CCControlEvent event);

  void setIndex(int index) { m_index = index; }
  int getIndex() const { return m_index; }
  void setDelegate(CCBPartsWishTreasureDelegate* delegate) { m_delegate = delegate; }
  eWishTreasurerAnimType getPlaying() const { return m_playing; }
  CCNode* getThumbNode() const { return m_thumbNode.get(); }
  CCLabelBMFont* getCountLabel() const { return m_countLabel.get(); }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCNode> m_thumbNode;
  engine::RetainPtr<CCControlButton> m_openButton;
  engine::RetainPtr<CCLabelBMFont> m_countLabel;
  CCBPartsWishTreasureDelegate* m_delegate { nullptr };  // not retained
  eWishTreasurerAnimType m_playing { kNone };
  Work::Reward m_reward;
  int m_index { -1 };
  bool m_opened { false };
};

class CCBPartsWishTreasureBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishTreasureBuilderLoader, CCBPartsWishTreasure,
                                                   CCNodeLoader> {};
