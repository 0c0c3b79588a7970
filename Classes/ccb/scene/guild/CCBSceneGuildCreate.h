// @file The guild creation form (scene 12002): name, policy, comment and auto-approval.
#pragma once

#include <memory>

#include "Classes/Work/GuildWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/scene/guild/GuildProfileForm.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

// Declares the creation scene, which ties the layout's buttons to a form object and a guild work
// object. The form holds the input, the scene sends it when the create button is pressed, and the
// work object's callbacks end in a popup whose tag decides what closing it does.
class CCBPartsInnerHeader;
class CCControlButton;

namespace Work {
class GuildWork;
}

// "pressedButton:" by tag: 100 create, 200 auto-approval off, 201 on; "pressedPicker:" opens the
// policy picker. The success popup's "サークルへ" opens the new guild's top.
class CCBSceneGuildCreate : public CCLayer,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public CCBPartsInnerHeaderDelegate,
                            public CCBPartsPopupMasterDelegate,
                            public Work::GuildWorkDelegate {
 public:
  static constexpr const char* kTitle = "サークル作成";
  static constexpr const char* kEmptyName = "サークル名は１文字以上入力してください";
  static constexpr const char* kCreated = "サークルを作成しました！";
  // These three must equal the tags given to the buttons in the layout, since pressedButton has
  // nothing else to tell them apart.
  static constexpr int kTagCreate = 100;
  static constexpr int kTagApproveOff = 200;
  static constexpr int kTagApproveOn = 201;
  // Closing a popup with this tag opens the guild top; kTagErrorPopup must stay different, or a
  // failed creation would go there as well.
  static constexpr int kTagCreatedPopup = 1000;
  static constexpr int kTagErrorPopup = 9988;
  // The back button's target, whereas kSceneIdGuildTop is reached only after a successful
  // creation.
  static constexpr int kSceneIdEntrance = 12001;
  static constexpr int kSceneIdGuildTop = 12000;

  static CCBSceneGuildCreate* create(CCNode* parent, CCBReader* reader);
  CCBSceneGuildCreate();
  // Defined in the .cpp because the unique_ptr member needs the complete GuildWork type to delete
  // it.
  ~CCBSceneGuildCreate() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // No menu items are handled; the layout's buttons reach the scene through the control selectors
  // below.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  // Offers each node to the form before the scene's own members.
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void pressedButton(CCObject* sender, CCControlEvent event);
  void pressedPicker(CCObject* sender, CCControlEvent event);
  void backButtonClicked(CCObject* sender) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  // The popup's summary text is made from the guild in the answer, not from the form.
  void getGuildCreateResponseCallback(Work::GuildInfo guild) override;
  void guildWorkRequestErrorCallback(int status, std::string message) override;

  // Gives access to the live form, not a copy: changes made through it are what the next create
  // request sends.
  GuildProfileForm& getForm() { return m_form; }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  CCControlButton* getCreateButton() const { return m_createButton.get(); }

 private:
  // Checks the name and sends the form's present values; the result arrives in one of the two
  // callbacks above.
  void requestCreate();

  // Held by value, so the input lasts exactly as long as the scene. The destructor detaches it
  // before the members are released.
  GuildProfileForm m_form;
  // Empty until the first onEnter; requestCreate sends nothing without it.
  std::unique_ptr<Work::GuildWork> m_work;
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCNode> m_header, m_footer;
  engine::RetainPtr<CCControlButton> m_createButton;
};

class CCBSceneGuildCreateBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildCreateBuilderLoader, CCBSceneGuildCreate,
                                                   CCLayerLoader> {};
