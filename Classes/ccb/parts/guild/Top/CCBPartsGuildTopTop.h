// @file The guild top's upper card: the guild's name, owner, comment, members, policy, level and fund, and the controls that fit the player's state towards the guild.
#pragma once

#include <string>

#include "Classes/Work/GuildRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsGuildTopTopDelegate;
class CCBReader;
class CCControlButton;
class CCLabelTTF;

// Read from "CCBPartsGuildTopTop.ccbi". The state is `GuildManager::eStateTop`: -1 the player's
// own guild, 0 to 7 another guild's page. Each action asks first ("はい" / "キャンセル") and tells
// the listener on "はい"; the guild's own buttons open its member list, board, shop and settings.
class CCBPartsGuildTopTop : public CCNode,
                            public CCBMemberVariableAssigner,
                            public CCBSelectorResolver,
                            public CCBPartsPopupMasterDelegate,
                            public CCBPartsThumbDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildTopTop";
  static constexpr float kHeight = 376.0f;
  static constexpr const char* kRedButtonImage = "ui_common_btn_nomal_red.png";
  static constexpr const char* kMasterCannotApply = "代表は加入申請できません。";
  static constexpr const char* kGuildFull = "所属人数の上限に達しているため、加入申請できません";
  static constexpr int kSceneIdMemberList = 12003;
  static constexpr int kSceneIdSetting = 12004;
  static constexpr int kSceneIdBbs = 12005;
  static constexpr int kSceneIdShop = 12009;
  static constexpr int kSceneIdProfile = 1003;
  // The action the open popup confirms.
  enum PendingAction { kActionNone = 0, kActionApply = 1, kActionWithdraw = 2, kActionRefuse = 3 };

  static CCBPartsGuildTopTop* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsGuildTopTop* createFromCCB();

  bool init() override { return CCNode::init(); }
  // Registers the loader of the owner's standing character read with the card.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;

  void pressCenter(CCObject* sender = nullptr, CCControlEvent event = 0);
  void pressRight(CCObject* sender = nullptr, CCControlEvent event = 0);
  void pressLeft(CCObject* sender = nullptr, CCControlEvent event = 0);
  void pressMember(CCObject* sender = nullptr, CCControlEvent event = 0);
  void pressBbs(CCObject* sender = nullptr, CCControlEvent event = 0);
  void pressShop(CCObject* sender = nullptr, CCControlEvent event = 0);
  void pressSetting(CCObject* sender = nullptr, CCControlEvent event = 0);
  // A tap or long tap on the owner's thumbnail opens the owner's profile (none for user id 0).
  void singleTapFromThumb(CCObject* sender) override;
  void longTapFromThumb(CCObject* sender) override;
  void setDelegate(CCBPartsGuildTopTopDelegate* delegate) { m_delegate = delegate; }
  int getPendingAction() const { return m_pending; }

  // Fills the labels from the record and shows the controls of the state; in state 1 the guild
  // manager's shown guild becomes this one.
  void setData(const Work::ApiGuildTopParam& top, int state);
  int getState() const { return m_state; }
  bool joinsAtOnce() const { return m_joinsAtOnce; }
  const Work::ApiGuildTopParam& getRecord() const { return m_record; }
  // The layout's owner partner node (a standing character or a thumbnail), null when absent.
  CCNode* getOwnerPartner() const { return m_chara.get(); }

  CCLabelTTF* getLabel(const char* member) const;
  CCControlButton* getButton(const char* member) const;

 private:
  void showControls(bool playerIsMaster);
  void openOwnerProfile();
  void ask(PendingAction action, const std::string& text);
  void askJoinOrApply();
  void askWithdraw();
  void askRefuse();
  void showCentre(const char* caption, bool red, float lower);
  // The owner's partner card as a standing character, when the layout holds one; hidden for
  // a card missing from the master.
  void showOwnerPartner(int cardId);
  void showLimit(const char* text, float lower);
  void showSides(const char* left, const char* right);
  void showGuildButtons(bool settings, bool others);

  static constexpr const char* kLabelNames[] = {
    "ccbLabelName_",      "ccbLabelLeaderName_", "ccbLabelLeaderComment_", "ccbLabelMemberNum_", "ccbLabelPolicy_",
    "ccbLabelLevel_",     "ccbLabelHoldings_",   "ccbLabelMember_",        "ccbLabelBbs_",       "ccbLabelNeutral_",
    "ccbLabelLeft_",      "ccbLabelRight_",      "ccbLabelLimit_",
  };
  static constexpr const char* kButtonNames[] = {
    "ccbButtonChangeSetting_", "ccbButtonMember_", "ccbButtonBbs_", "ccbButtonNeutral_", "ccbButtonLeft_", "ccbButtonRight_",
  };
  static constexpr size_t kLabelCount = sizeof(kLabelNames) / sizeof(kLabelNames[0]);
  static constexpr size_t kButtonCount = sizeof(kButtonNames) / sizeof(kButtonNames[0]);

  void setText(const char* member, const char* text);
  void show(const char* member, bool visible);
  CCNode* node(const char* member) const;

  engine::RetainPtr<CCLabelTTF> m_labels[kLabelCount];
  engine::RetainPtr<CCControlButton> m_buttons[kButtonCount];
  engine::RetainPtr<CCNode> m_chara;
  Work::ApiGuildTopParam m_record;
  int m_state { -1 };
  bool m_joinsAtOnce { false };
  PendingAction m_pending { kActionNone };
  CCBPartsGuildTopTopDelegate* m_delegate { nullptr };
};

class CCBPartsGuildTopTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildTopTopBuilderLoader, CCBPartsGuildTopTop,
                                                   CCNodeLoader> {};
