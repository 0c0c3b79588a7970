// @file The profile panel: one player's partner card, name, level, guild, comment, strength, collection counts, badge and rookie mark.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/mydata/CCBPartsPopupCommentContainerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

// Combines a scene layer, the layout's name resolver and the receivers of popup, comment and
// network answers in one panel class. The resolver methods fill the retained node members while
// the layout loads, and onEnter creates the user-data object that the setData methods read from.
// Network answers and finished comment edits come back through the delegate overrides and refill
// all or part of the panel. The getters expose the bound nodes and the current state without
// handing over ownership.
class CCBPartsCardFull;
class CCBPartsMyDataDelegate;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

// The viewed player is the game-data manager's profile target: 0 or the own id shows the own
// profile from the cache, any other id another player's, fetched on every entry (the panel stays
// blank until it arrives). Leaving resets the target to the own id.
class CCBPartsMyData : public CCLayer,
                       public CCBSelectorResolver,
                       public CCBMemberVariableAssigner,
                       public CCBPartsPopupMasterDelegate,
                       public Zorvik::CCB::Parts::Popup::CCBPartsPopupCommentContainerDelegate,
                       public Work::WorkResponseDelegate {
 public:
  static constexpr const char* kLayoutName = "CCBPartsMyData";
  static constexpr int kTagInvitePopup = 4000;
  static constexpr int kTagWithdrawPopup = 4001;
  // A popup carrying this tag sends the player back to the previous scene when its neutral button
  // is pressed.
  static constexpr int kTagInviteResultPopup = 4002;
  // Height added on entry on tall screens; the next value is added while a rookie's data is filled
  // in, so both can apply, 43 in all.
  static constexpr float kTallGrowth = 33;
  static constexpr float kRookieGrowth = 10;
  // Background for a guild name or an invitation text; the next image marks a player without a
  // guild who cannot be invited, and the own profile without a guild.
  static constexpr const char* kGuildButtonImage = "ui_common_btn_l_003.png";
  static constexpr const char* kNoGuildButtonImage = "ui_common_btn_l_005.png";
  // Stands in for a missing badge on the own profile, and the next image on another player's.
  static constexpr const char* kOwnBadgePlaceholder = "ui_my_data_titleselect_text_001.png";
  static constexpr const char* kOtherBadgePlaceholder = "ui_my_data_titleselect_text_002.png";

  static CCBPartsMyData* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsMyData() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // Fills the whole panel. useType selects the strength figures, with values other than 1 and 2
  // read as 1; other selects the fetched player's records over the own ones.
  void setData(int useType, bool other);
  // Clears the labels and hides the card, guild button, edit button, badge nodes and rookie mark
  // until a setData call brings them back.
  void setDataWait(bool wait);
  void setDataOfUserInfo(bool other);
  void setDataOfCombatPower(int useType, bool other);
  void setDataOfCommentBelovedBadge(bool other);
  // A null text shows as empty and a null image leaves the background unchanged.
  void setDataOfGuildButton(const char* text, const char* image, bool enabled);

  // Zorvik::CCB::Parts::Popup::CCBPartsPopupCommentContainerDelegate
  void updateCommentData() override;
  // Work::WorkResponseDelegate
  void ApiConnectResponse() override;
  // Shows the answer's "message" string in a popup and leaves the panel blank.
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override {}
  // CCBPartsPopupMasterDelegate
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  // The delegate is not owned: it has to outlive the panel or be reset to null. It is told the
  // like flag after another player's data has arrived.
  void setDelegate(CCBPartsMyDataDelegate* delegate) { m_delegate = delegate; }
  // True when the viewed id is 0 or the player's own.
  static bool isOwnProfile(int viewedUserId);
  // Gives the target as it was read on entry, so the own profile may appear here as 0; compare
  // through isOwnProfile, not with the own id.
  int getViewedUserId() const { return m_viewedUserId; }
  // 1 when an invitation can be withdrawn, 0 when one can be sent, otherwise -1. It is set only
  // for another player without a guild.
  int getInviteState() const { return m_inviteState; }
  const std::string& getGuildId() const { return m_guildId; }
  // Null until the first onEnter; the panel keeps ownership.
  Work::MyUserWork* getUserWork() const { return m_userWork.get(); }

  void pressedGuildButton(CCObject* sender, CCControlEvent event);
  void pressedPartnerButton(CCObject* sender, CCControlEvent event);
  void pressedCommentButton(CCObject* sender, CCControlEvent event);
  void pressedBelovedButton(CCObject* sender, CCControlEvent event);
  void pressedBadgeButton(CCObject* sender, CCControlEvent event);

  // This and the following node getters return null until the layout has bound the node, and the
  // pointers are borrowed from the panel.
  CCLabelTTF* getLevelLabel() const { return ccbLabelLevel_.get(); }
  CCLabelTTF* getNameLabel() const { return ccbLabelName_.get(); }
  CCLabelTTF* getUserIdLabel() const { return ccbLabelUserId_.get(); }
  CCControlButton* getGuildButton() const { return ccbGuildButton_.get(); }
  CCLabelTTF* getGuildNameLabel() const { return ccbLabelGuildName_.get(); }
  CCLabelTTF* getCommentLabel() const { return ccbLabelComment_.get(); }
  CCControlButton* getEditButton() const { return ccbButtonEdit_.get(); }
  CCControlButton* getSelectPartnerButton() const { return ccbButtonSelectPartner_.get(); }
  CCLabelTTF* getTotalPointLabel() const { return ccbLabelTotalPoint_.get(); }
  CCLabelTTF* getAtkTotalLabel() const { return ccbLabelAtkTotal_.get(); }
  CCLabelTTF* getDefTotalLabel() const { return ccbLabelDefTotal_.get(); }
  CCLabelTTF* getPartyPointLabel() const { return ccbLabelPartyPoint_.get(); }
  CCLabelTTF* getBelovedCountLabel() const { return ccbLabelBelovedCount_.get(); }
  CCLabelTTF* getBelovedCountMaxLabel() const { return ccbLabelBelovedCountMax_.get(); }
  CCControlButton* getBelovedButton() const { return ccbButtonBelove_.get(); }
  CCNode* getBadgeNonSetNode() const { return ccbNodeBadgeNonSet_.get(); }
  CCSprite* getBadgeNonFrontImage() const { return ccbSpriteBadgeNonFrontImage_.get(); }
  CCNode* getBadgeSetNode() const { return ccbNodeBadgeSet_.get(); }
  CCSprite* getBadgeImage() const { return ccbSpriteBadgeImage_.get(); }
  CCControlButton* getBadgeButton() const { return ccbButtonBadge_.get(); }
  CCSprite* getRookieImage() const { return ccbSpriteRookieImage_.get(); }
  CCBPartsCardFull* getCardFull() const { return ccbPartsCardFull_.get(); }

 private:
  // Depends on m_viewedUserId, so it is meaningful only once onEnter has read the target; before
  // that the 0 counts as the own profile.
  bool isOther() const { return !isOwnProfile(m_viewedUserId); }
  void setOwnGuildButton();
  void setOtherGuildButton();
  void askInvitation(int tag, const char* question);
  // The default delegate leaves this panel uninformed when the message is closed, which suits
  // plain error texts.
  void showMessage(const char* text, CCBPartsPopupMasterDelegate* delegate = nullptr, int tag = 0);

  // The last accepted strength selection, kept within 1 and 2 by setData.
  int m_useType { 1 };
  // Created on the first entry and reused on later ones.
  std::unique_ptr<Work::MyUserWork> m_userWork;
  int m_viewedUserId { 0 };
  // Guild of the viewed player, taken from the fetched record or the own membership; empty for an
  // own profile without a guild.
  std::string m_guildId;
  int m_inviteState { -1 };
  CCBPartsMyDataDelegate* m_delegate { nullptr };
  // The members from here on are retained, so the nodes stay valid for the panel even if they are
  // removed from their parent.
  engine::RetainPtr<CCBPartsCardFull> ccbPartsCardFull_;
  engine::RetainPtr<CCLabelTTF> ccbLabelLevel_;
  engine::RetainPtr<CCLabelTTF> ccbLabelName_;
  engine::RetainPtr<CCLabelTTF> ccbLabelUserId_;
  engine::RetainPtr<CCControlButton> ccbGuildButton_;
  engine::RetainPtr<CCLabelTTF> ccbLabelGuildName_;
  engine::RetainPtr<CCLabelTTF> ccbLabelComment_;
  engine::RetainPtr<CCControlButton> ccbButtonEdit_;
  engine::RetainPtr<CCControlButton> ccbButtonSelectPartner_;
  engine::RetainPtr<CCLabelTTF> ccbLabelTotalPoint_;
  engine::RetainPtr<CCLabelTTF> ccbLabelAtkTotal_;
  engine::RetainPtr<CCLabelTTF> ccbLabelDefTotal_;
  engine::RetainPtr<CCLabelTTF> ccbLabelPartyPoint_;
  engine::RetainPtr<CCLabelTTF> ccbLabelBelovedCount_;
  engine::RetainPtr<CCLabelTTF> ccbLabelBelovedCountMax_;
  engine::RetainPtr<CCSprite> ccbSpriteBeloveBackImage_;
  engine::RetainPtr<CCControlButton> ccbButtonBelove_;
  // Shown when the badge id is 0, while ccbNodeBadgeSet_ is shown otherwise; the two are never
  // visible together once the panel is filled.
  engine::RetainPtr<CCNode> ccbNodeBadgeNonSet_;
  engine::RetainPtr<CCSprite> ccbSpriteBadgeNonBackImage_;
  engine::RetainPtr<CCSprite> ccbSpriteBadgeNonFrontImage_;
  engine::RetainPtr<CCNode> ccbNodeBadgeSet_;
  engine::RetainPtr<CCSprite> ccbSpriteBadgeImage_;
  engine::RetainPtr<CCControlButton> ccbButtonBadge_;
  engine::RetainPtr<CCSprite> ccbSpriteRookieImage_;
};

// Supplies the loader that lets a layout reader create this panel as a custom node.
class CCBPartsMyDataBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMyDataBuilderLoader, CCBPartsMyData, CCLayerLoader> {};
