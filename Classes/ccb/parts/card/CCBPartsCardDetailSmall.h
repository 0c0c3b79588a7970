// @file The compact card detail a card list shows in a popup: thumbnail, heading, bond, level,
// cost, offence and defence, battle and support skills, and the lock button. It also shows the
// branch forms the evolution screen offers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/Work/PvpWork/PvpDeckWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/user/IUserCard.h"
#include "data/work/CompleteCardData.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsCardDetailSmallDelegate;
class CCBPartsCardSkillDetail;
class CCBPartsGaugeCardBeloved;
class CCBPartsThumb;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

// GL thread only. The caller sets the card (and the delegate) before the popup enters the
// scene; the page is filled once, on entering.
class CCBPartsCardDetailSmall : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public Work::PvpDeckWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsCardDetailSmall";
  static constexpr const char* kEeveeEvolutionPopupBG = "ui_popup_card_detail_bg_004.png";
  static constexpr const char* kLockedSupportBG = "ui_popup_card_detail_bg_003.png";
  static constexpr const char* kNoSkillText = "無し";
  static constexpr float kEeveeLabelX = 140.0f;

  static CCBPartsCardDetailSmall* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsCardDetailSmall"; null when it cannot be read.
  static CCBPartsCardDetailSmall* createFromCCB();
  ~CCBPartsCardDetailSmall() override;

  bool init() override;
  void onEnter() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The player's card of that id (logged when it is not cached).
  void setUserCardId(const char* userCardId);
  // A branch form by master id, at its awakened stage with its maximum values.
  void setEeveeCard(int cardId);
  // The branch-form look: its background, the figures moved, no lock.
  void setEeveeSelectView();
  void setProtectVisible(bool visible);
  void setProtect(int protect);
  bool isProtect() const;
  // Not retained.
  void setDelegate(CCBPartsCardDetailSmallDelegate* delegate) { m_delegate = delegate; }

  // "pressedProtect:": sends the other lock state of the held card.
  void pressedProtect(CCObject* sender, CCControlEvent event);

  void ApiCallBackCardProtect(std::vector<Work::UserCard> cards) override;
  void ApiCallBackErrorCardProtect() override;
  // A failed connection: the lock button works again and the lock stays as it was.
  void onApiConnectFailed() override;

  const IUserCard& getCard() const { return m_card; }
  CCLabelTTF* label(const char* member) const;
  CCSprite* sprite(const char* member) const;
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }
  CCBPartsCardSkillDetail* getSkillDetail() const { return m_skillDetail; }
  CCControlButton* getProtectButton() const { return m_protectButton.get(); }

 private:
  void setCardData();
  void fillSupport(const Data::CompleteCardData& card);

  std::map<std::string, engine::RetainPtr<CCLabelTTF>> m_labels;
  std::map<std::string, engine::RetainPtr<CCSprite>> m_sprites;
  engine::RetainPtr<CCBPartsThumb> m_thumb;
  engine::RetainPtr<CCBPartsGaugeCardBeloved> m_belovedGauge;
  engine::RetainPtr<CCNode> m_skillDetailHolder;
  engine::RetainPtr<CCControlButton> m_protectButton;
  CCBPartsCardSkillDetail* m_skillDetail { nullptr };  // a child of the holder
  Work::PvpDeckWork m_protectWork;
  CCBPartsCardDetailSmallDelegate* m_delegate { nullptr };  // not retained
  IUserCard m_card;
};

class CCBPartsCardDetailSmallBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCardDetailSmallBuilderLoader, CCBPartsCardDetailSmall,
                                                   CCNodeLoader> {};
