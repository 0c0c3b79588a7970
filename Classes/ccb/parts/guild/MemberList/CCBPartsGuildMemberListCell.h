// @file A row of the member list and of the hand-over list: the player's role, card, texts and
// the management buttons the viewer may use, each confirmed in a popup before it acts.
#pragma once

#include "Classes/Work/GuildRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "data/user/IGuildMember.h"
#include "data/user/IUserGuildJoinApplication.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsGuildMemberListCellDelegate;
class CCBReader;
class CCControlButton;
class CCLabelTTF;
class CCScale9Sprite;
class CCSprite;

// Read from "CCBPartsGuildMemberListCell.ccbi". A confirmed action runs once its popup has
// finished closing.
class CCBPartsGuildMemberListCell : public CCNode,
                                    public CCBMemberVariableAssigner,
                                    public CCBSelectorResolver,
                                    public CCBPartsThumbDelegate,
                                    public CCBPartsPopupMasterDelegate {
 public:
  enum eActionType { kActionNone = 0, kActionRemove = 1, kActionReject = 2, kActionApprove = 3, kActionDelegate = 4 };
  static constexpr const char* kLayout = "CCBPartsGuildMemberListCell";
  static constexpr float kRookieRise = 22;
  static constexpr float kApplicationRise = 15;
  static constexpr int kSceneIdProfile = 1003;
  static constexpr int kSceneIdMinivoth = 30000;

  static CCBPartsGuildMemberListCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsGuildMemberListCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  void onEnter() override;
  void onExit() override;

  // The members tab: the buttons by the viewer's and the row's roles.
  void setDataMember(const IGuildMember* member, const Work::UserDetail* detail);
  // The applicants tab: row `index` of the answer; approve and reject, or the centre button alone
  // in a full guild.
  void setDataApplication(const Work::ApiGuildMemberApplicationGet* answer, int index);
  // The hand-over list: only the hand-over button, for the master.
  void setDataDelegate(const IGuildMember* member, const Work::UserDetail* detail);
  void setRoleSprite(int roleType);
  void setDelegate(CCBPartsGuildMemberListCellDelegate* delegate) { m_delegate = delegate; }

  void pressRight(CCObject* sender, CCControlEvent event);
  void pressLeft(CCObject* sender, CCControlEvent event);
  void pressRemove(CCObject* sender, CCControlEvent event);
  void pressDelegate(CCObject* sender, CCControlEvent event);
  void pressRole(CCObject* sender, CCControlEvent event);
  void pressMinivoth(CCObject* sender, CCControlEvent event);
  void singleTapFromThumb(CCObject* sender) override;
  void longTapFromThumb(CCObject* sender) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;

  int getUserId() const { return m_detail.userId; }
  int getActionType() const { return m_actionType; }
  bool isMasterNotRemovable() const { return m_masterNotRemovable; }
  CCLabelTTF* getLabel(const char* member) const;
  CCNode* getNode(const char* member) const;

 private:
  void copyRow(const IGuildMember* member, const Work::UserDetail* detail);
  int showRole();
  void hideButtons();
  void tintRemoveButton(const ccColor3B& color);
  void layoutRookie();
  void fillTexts(bool withLoginAndFund);
  void placeMinivoth(bool role, bool expel);
  void confirm(eActionType type, const char* pattern);
  void openProfile();

  CCBPartsGuildMemberListCellDelegate* m_delegate { nullptr };
  IGuildMember m_member {};
  Work::UserDetail m_detail;
  IUserGuildJoinApplication m_application {};
  eActionType m_actionType { kActionNone };
  bool m_positivePressed { false };
  bool m_masterNotRemovable { false };
  engine::RetainPtr<CCScale9Sprite> m_back;
  engine::RetainPtr<CCNode> m_roleNode, m_userNode, m_thumb, m_rookieNode, m_rookie, m_infoNode, m_buttonNode;
  engine::RetainPtr<CCNode> m_nodeRole, m_nodeMinivoth;
  engine::RetainPtr<CCSprite> m_roleSprite;
  engine::RetainPtr<CCLabelTTF> m_roleLabel, m_name, m_level, m_power, m_love, m_login, m_invest;
  engine::RetainPtr<CCControlButton> m_left, m_centre, m_right, m_delegateButton, m_remove, m_roleButton;
  engine::RetainPtr<CCLabelTTF> m_leftLabel, m_centreLabel, m_rightLabel, m_delegateLabel, m_removeLabel,
      m_roleButtonLabel;
};

class CCBPartsGuildMemberListCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildMemberListCellBuilderLoader,
                                                   CCBPartsGuildMemberListCell, CCNodeLoader> {};
