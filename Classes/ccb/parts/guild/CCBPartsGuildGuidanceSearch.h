// @file The guild search form: the name and average-power boxes and the policy and
// auto-approval choices.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCEditBox.h"

// Declares the search form as a layout node that is also the delegate of its own edit boxes. The
// reader binds labels and placeholders, entering the scene turns the placeholders into boxes, and
// the results leave through the form's delegate. The form itself does no searching.
class CCBPartsGuildGuidanceSearchDelegate;
class CCBReader;
class CCLabelTTF;

// "pressedButton:" reports its tag (1 policy, 2 auto-approval, 3 search).
class CCBPartsGuildGuidanceSearch : public CCNode,
                                    public CCBMemberVariableAssigner,
                                    public CCBSelectorResolver,
                                    public CCEditBoxDelegate {
 public:
  static constexpr const char* kBoxBackground = "ui_common_textform_004.png";
  // One limit for both boxes, so a power can be typed with up to 11 characters as well.
  static constexpr int kMaxLength = 11;

  static CCBPartsGuildGuidanceSearch* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsGuildGuidanceSearch() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  void onEnter() override;

  void editBoxEditingDidBegin(CCEditBox* box) override;
  void editBoxEditingDidEnd(CCEditBox* box) override;
  // The text is already reported when editing ends, so the return key has nothing to add.
  void editBoxReturn(CCEditBox* /*box*/) override {}

  void pressedButton(CCObject* sender, CCControlEvent event);
  // The delegate is not owned; whoever sets it must pass null before it is destroyed.
  void setDelegate(CCBPartsGuildGuidanceSearchDelegate* delegate) { m_delegate = delegate; }
  void setDirectionText(const char* text);
  void setAutoAcceptText(const char* text);

  // Both box getters give null until onEnter has run, and afterwards too if the placeholder was
  // not bound.
  CCEditBox* getNameBox() const { return m_nameBox.get(); }
  CCEditBox* getPowerBox() const { return m_powerBox.get(); }
  CCLabelTTF* getNameLabel() const { return m_nameLabel.get(); }
  CCLabelTTF* getPowerLabel() const { return m_powerLabel.get(); }
  CCLabelTTF* getDirectionLabel() const { return m_directionLabel.get(); }
  CCLabelTTF* getAutoAcceptLabel() const { return m_autoAcceptLabel.get(); }

 private:
  // Builds one box with the placeholder's size, position and anchor. The tag is the value that
  // stringChangeCallback later receives.
  CCEditBox* makeBox(CCNode* placeholder, EditBoxInputMode mode, int tag);

  CCBPartsGuildGuidanceSearchDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCLabelTTF> m_nameLabel, m_powerLabel, m_directionLabel, m_autoAcceptLabel;
  // They only mark where the boxes go and how large they are.
  engine::RetainPtr<CCNode> m_namePlaceholder, m_powerPlaceholder;
  // Created once and kept across later entries into the scene.
  engine::RetainPtr<CCEditBox> m_nameBox, m_powerBox;
};

class CCBPartsGuildGuidanceSearchBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildGuidanceSearchBuilderLoader, CCBPartsGuildGuidanceSearch,
                                                   CCNodeLoader> {};
