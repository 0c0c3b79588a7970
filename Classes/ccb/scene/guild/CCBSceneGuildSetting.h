// @file The guild settings (scene 12004): the master edits the guild's name, policy, comment
// and auto-approval, hands the master role over or dissolves the guild.
#pragma once

#include <memory>

#include "Classes/Work/GuildWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/scene/guild/GuildProfileForm.h"
#include "data/user/IGuild.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

// Keeps two states side by side, an editable form and the stored guild it is compared with, and
// lets the save button follow the difference between them. Button and picker events arrive through
// the resolved control selectors, popup answers through the popup delegate, and server answers
// through the guild work's callbacks. Tags tell the buttons apart, and a second set of tags tells
// the popups apart. The class holds the work object itself and keeps the layout's nodes in
// retaining pointers once the reader has assigned them.
class CCBPartsInnerHeader;
class CCControlButton;

namespace Work {
class GuildWork;
}

// "pressedButton:" by tag: 100 dissolve, 101 hand the master role over, 200/201 auto-approval
// off/on, 300 save; "pressedPicker:" the policy picker. Only the master stays on the screen.
class CCBSceneGuildSetting : public CCLayer,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBPartsInnerHeaderDelegate,
                             public CCBPartsPopupMasterDelegate,
                             public Work::GuildWorkDelegate {
 public:
  static constexpr const char* kTitle = "サークル情報変更";
  static constexpr const char* kUpdated = "サークル情報を変更しました。";
  static constexpr const char* kDissolveTitle = "サークルを解散しますか？";
  static constexpr const char* kDissolveAgain = "本当に解散してもよろしいですか？";
  static constexpr const char* kDissolved = "サークルを解散しました。";
  static constexpr int kTagDissolve = 100;
  static constexpr int kTagDelegate = 101;
  static constexpr int kTagApproveOff = 200;
  static constexpr int kTagApproveOn = 201;
  static constexpr int kTagSave = 300;
  // Popup tags and button tags are separate number spaces: 100 is both the dissolve button and the
  // dissolved popup, so a tag means something only together with the callback it arrived in.
  static constexpr int kTagMessagePopup = 0;
  static constexpr int kTagDissolvedPopup = 100;
  // Separate tags for the two dissolve questions let the one positive-button callback tell which
  // of them was answered.
  static constexpr int kTagFirstConfirm = 3000;
  static constexpr int kTagSecondConfirm = 3001;
  static constexpr int kSceneIdDelegate = 12007;

  static CCBSceneGuildSetting* create(CCNode* parent, CCBReader* reader);
  CCBSceneGuildSetting();
  ~CCBSceneGuildSetting() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // No menu item is bound here; the layout's buttons are controls and go through the control
  // selector below.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void pressedButton(CCObject* sender, CCControlEvent event);
  void pressedPicker(CCObject* sender, CCControlEvent event);
  void backButtonClicked(CCObject* sender) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  void getGuildUpdateResponseCallback(Work::GuildInfo guild) override;
  void getGuildDeleteResponseCallback(IGuild guild) override;
  void guildWorkRequestErrorCallback(int status, std::string message) override;

  // The save button is enabled only while the form differs from the stored guild.
  void checkChanged();

  // Hands out the live form, not a copy, so an edit made through it changes what checkChanged
  // compares.
  GuildProfileForm& getForm() { return m_form; }
  const IGuild& getStoredGuild() const { return m_guild; }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  CCControlButton* getSaveButton() const { return m_saveButton.get(); }
  CCControlButton* getDeleteButton() const { return m_deleteButton.get(); }

 private:
  void copyGuild();
  void showMessage(const char* text, int tag);

  GuildProfileForm m_form;
  // The reference side of the save button's comparison, value-initialised so that it is never read
  // with indeterminate fields.
  IGuild m_guild {};
  // GuildWork is only forward declared here, so the constructor and destructor must be defined
  // where the full type is known.
  std::unique_ptr<Work::GuildWork> m_work;
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCNode> m_header, m_footer;
  engine::RetainPtr<CCControlButton> m_deleteButton, m_saveButton;
};

// Passes itself as the first template argument, so the shared base can build this loader type for
// the scene.
class CCBSceneGuildSettingBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildSettingBuilderLoader, CCBSceneGuildSetting,
                                                   CCLayerLoader> {};
