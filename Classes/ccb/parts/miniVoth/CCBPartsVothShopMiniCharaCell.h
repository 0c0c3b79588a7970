// @file One invitation row: the character's class badge, name, first parameters and picture, the new mark, the medal price and the invite button.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopMiniCharaCellDelegate.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"

// Read from "CCBPartsVothShopMiniCharaCell".
class CCBPartsVothShopMiniCharaCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // Name createFromCCB hands to the layout loader. The root node of that layout has to be of this
  // class, or the cast there yields null.
  static constexpr const char* kLayout = "CCBPartsVothShopMiniCharaCell";
  static constexpr float kWidth = 300.0f;
  static constexpr float kHeight = 110.0f;

  static CCBPartsVothShopMiniCharaCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothShopMiniCharaCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  // Turns down each menu item name, because the row's one button is a control and is resolved by
  // the next method.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Not owned.
  void setDelegate(CCBPartsVothShopMiniCharaCellDelegate* delegate) { m_delegate = delegate; }
  // The invite button shows when `medals` reach the price, else the buy text.
  void setData(const Data::TVothShopCharacterInfo& info, int medals);
  // Keep these parameters as they are: the method's address is handed out as a
  // SEL_CCControlHandler.
  void pressedInviteButton(CCObject* sender, CCControlEvent event);

  CCLabelTTF* getLabel(const char* member) const;
  // This getter and the ones below lend a pointer the row keeps holding, and give null while the
  // node is unbound.
  CCSprite* getNewSprite() const { return m_newSprite.get(); }
  CCSprite* getCharaSprite() const { return m_charaSprite.get(); }
  CCSprite* getBadgeSprite() const { return m_badgeSprite.get(); }
  CCControlButton* getInviteButton() const { return m_buyButton.get(); }

 private:
  static void showTexture(CCSprite* sprite, const std::string& name);

  // Both ids stay 0 until setData copies them from the record.
  int m_shopArticleId { 0 };
  int m_minivothCharacterId { 0 };
  // A plain pointer the row does not keep alive, so a delegate that goes away first must be
  // cleared with setDelegate(nullptr).
  CCBPartsVothShopMiniCharaCellDelegate* m_delegate { nullptr };

  // The nodes from here down are filled one by one as the layout is read. One whose name the
  // layout lacks stays null, which is why setData tests before it writes.
  engine::RetainPtr<CCSprite> m_badgeSprite;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCLabelTTF> m_love;
  engine::RetainPtr<CCLabelTTF> m_trust;
  engine::RetainPtr<CCLabelTTF> m_friendship;
  engine::RetainPtr<CCLabelTTF> m_sum;
  engine::RetainPtr<CCLabelTTF> m_price;
  // Takes the place of m_buyButton when the medals do not reach the price; setData shows exactly
  // one of the two.
  engine::RetainPtr<CCLabelTTF> m_buyText;
  engine::RetainPtr<CCSprite> m_charaSprite;
  engine::RetainPtr<CCSprite> m_newSprite;
  // Bound from the layout, but setData leaves its visibility alone and switches the button and the
  // text instead.
  engine::RetainPtr<CCNode> m_buttonNode;
  engine::RetainPtr<CCControlButton> m_buyButton;
};

// Passes itself to the base template, which supplies the loader() that createFromCCB calls.
class CCBPartsVothShopMiniCharaCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothShopMiniCharaCellBuilderLoader,
                                                   CCBPartsVothShopMiniCharaCell, CCNodeLoader> {};
