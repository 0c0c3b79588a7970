// @file The invitation-wait settings form: the wished policy and experience choices, the comment
// field and the save button.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCEditBox.h"

// Declares a form that is at once a layout node, the binder of its own members and the listener of
// its edit box. The layout reader fills the labels and the placeholder first, onEnter then makes
// the field from them, and the edit callbacks move text between field and label. The delegate is
// only declared here because its header includes this one for eSelectedBtnType.
class CCBPartsGuildMemberInvitationSettingDelegate;
class CCBReader;
class CCLabelTTF;

// Read from "CCBPartsGuildMemberInvitationSetting.ccbi"; makes its comment field when it enters.
// While the player types, the comment label follows the field.
class CCBPartsGuildMemberInvitationSetting : public CCNode,
                                             public CCBMemberVariableAssigner,
                                             public CCBSelectorResolver,
                                             public CCEditBoxDelegate {
 public:
  // Tells the delegate which button was pressed; all three arrive through the same callback.
  enum eSelectedBtnType { kBtnDirection = 1, kBtnExperience = 2, kBtnSave = 3 };
  // Background image handed to the comment field when it is made.
  static constexpr const char* kFieldBackground = "ui_dummy.png";
  // Distance, in layout units, that the field moves down when editing ends.
  static constexpr float kFieldDropAfterEdit = 10;

  static CCBPartsGuildMemberInvitationSetting* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsGuildMemberInvitationSetting() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // The form answers no menu items; its buttons are controls and are resolved below.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  void onEnter() override;

  void editBoxEditingDidBegin(CCEditBox* box) override;
  void editBoxTextChanged(CCEditBox* box, const std::string& text) override;
  void editBoxEditingDidEnd(CCEditBox* box) override;
  // Nothing to do on return: the text is taken over on each change and again when editing ends.
  void editBoxReturn(CCEditBox* /*box*/) override {}

  void directionSelectClicked(CCObject* sender, CCControlEvent event);
  void expSelectClicked(CCObject* sender, CCControlEvent event);
  void searchBtnClicked(CCObject* sender, CCControlEvent event);
  // Kept as a plain pointer, so the owner must set null here before the delegate is destroyed.
  void setDelegate(CCBPartsGuildMemberInvitationSettingDelegate* delegate) { m_delegate = delegate; }
  // Null text is shown as empty in this setter and the two after it; a label missing from the
  // layout is skipped.
  void setDirectionString(const char* text);
  void setExpString(const char* text);
  void setCommentString(const char* text);

  // Null until onEnter has made the field.
  CCEditBox* getCommentField() const { return m_field.get(); }
  CCLabelTTF* getDirectionLabel() const { return m_directionLabel.get(); }
  CCLabelTTF* getExpLabel() const { return m_expLabel.get(); }
  CCLabelTTF* getCommentLabel() const { return m_commentLabel.get(); }

 private:
  // Common path of the three button handlers; does nothing without a delegate.
  void report(CCObject* sender, eSelectedBtnType type);

  CCBPartsGuildMemberInvitationSettingDelegate* m_delegate { nullptr };
  // Empty until the layout binds them, so each use checks for null.
  engine::RetainPtr<CCLabelTTF> m_directionLabel, m_expLabel, m_commentLabel;
  // Marks where the comment field goes; read when onEnter creates it.
  engine::RetainPtr<CCNode> m_commentPlaceholder;
  // Retained here; the destructor clears its delegate before this reference is released.
  engine::RetainPtr<CCEditBox> m_field;
};

class CCBPartsGuildMemberInvitationSettingBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildMemberInvitationSettingBuilderLoader,
                                                   CCBPartsGuildMemberInvitationSetting, CCNodeLoader> {};
