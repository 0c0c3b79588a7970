// @file One button of the produce play's item panel: use the item, talk without it, or get it
// in the shop; with the item count, the expiry badge and the item's images.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControl.h"

class CCBAnimationManager;
class CCBPartsProducePanelBtnDelegate;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

class CCBPartsProducePanelBtn : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  enum ButtonType : int { kUseItem = 0, kYell = 1, kGetItem = 2, kTypeCount = 3 };

  static CCBPartsProducePanelBtn* create(CCNode* parent, CCBReader* reader);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Not owned; may be null.
  void setDelegate(CCBPartsProducePanelBtnDelegate* delegate) { m_delegate = delegate; }
  // Plays the type's timeline and shows only that type's button; the light only for UseItem.
  void setButtonType(int type);
  // "所持数:%d".
  void setItemCount(int count);
  void showBadge(bool shown);
  // The normal image on the light and on the button's normal and highlighted states, the gray
  // one on its disabled state. A missing file changes nothing.
  void setItemButtonImage(const char* normal, const char* gray);
  void setTouchEnable(bool enabled);
  void pressedButton(CCObject* sender, CCControlEvent event);

  int getButtonType() const { return m_type; }
  CCControlButton* getButton(int type) const;
  CCLabelTTF* getCountLabel() const { return m_count.get(); }
  CCSprite* getBadge() const { return m_badge.get(); }
  CCSprite* getLight() const { return m_light.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  engine::RetainPtr<CCLabelTTF> m_count;
  engine::RetainPtr<CCSprite> m_badge;
  engine::RetainPtr<CCSprite> m_light;
  engine::RetainPtr<CCControlButton> m_buttons[kTypeCount];
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsProducePanelBtnDelegate* m_delegate { nullptr };
  int m_type { -1 };
};

class CCBPartsProducePanelBtnBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsProducePanelBtnBuilderLoader, CCBPartsProducePanelBtn,
                                                   CCNodeLoader> {};
