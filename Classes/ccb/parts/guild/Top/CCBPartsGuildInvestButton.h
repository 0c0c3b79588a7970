// @file The guild top's button part: investment, with the ways to the guild shop and the facility list, and the "new" badge.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsGuildInvestButtonDelegate;
class CCBReader;
class CCControlButton;
class CCSprite;

// Read from "CCBPartsGuildInvestButton.ccbi". "pressInvest:" opens the investment (12008),
// "pressShop:" the guild shop (12009), "pressEquipment:" the facility list (12010).
class CCBPartsGuildInvestButton : public CCNode, public CCBMemberVariableAssigner, public CCBSelectorResolver {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildInvestButton";
  static constexpr int kSceneIdInvest = 12008;
  static constexpr int kSceneIdShop = 12009;
  static constexpr int kSceneIdEquipment = 12010;
  static constexpr int kButtonTouchPriority = -100;

  static CCBPartsGuildInvestButton* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsGuildInvestButton* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  void onEnter() override;

  void setButtonEnable(bool enable);
  void setNewSpriteVisible(bool visible);
  // The button's picture: the image of that name as the resource manager finds it.
  void setImage(const char* name);
  void setDelegate(CCBPartsGuildInvestButtonDelegate* delegate) { m_delegate = delegate; }
  CCBPartsGuildInvestButtonDelegate* getDelegate() const { return m_delegate; }

  void pressInvest(CCObject* sender = nullptr, CCControlEvent event = 0);
  void pressShop(CCObject* sender = nullptr, CCControlEvent event = 0);
  void pressEquipment(CCObject* sender = nullptr, CCControlEvent event = 0);

  CCControlButton* getButtonInvest() const { return m_buttonInvest.get(); }
  CCSprite* getLabelInvest() const { return m_labelInvest.get(); }
  CCNode* getSpriteNew() const { return m_spriteNew.get(); }

 private:
  engine::RetainPtr<CCControlButton> m_buttonInvest;
  engine::RetainPtr<CCSprite> m_labelInvest;
  engine::RetainPtr<CCNode> m_spriteNew;
  CCBPartsGuildInvestButtonDelegate* m_delegate { nullptr };
};

class CCBPartsGuildInvestButtonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildInvestButtonBuilderLoader, CCBPartsGuildInvestButton,
                                                   CCNodeLoader> {};
