// @file The member search form: the name box and the policy and experience choices.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCEditBox.h"

// Declares a form node that a layout file fills with labels and that gains an edit box on entering
// the scene. While the layout is read, the assigner side binds named nodes to the members and the
// resolver side hands out handlers for the controls. After that the form works by callbacks:
// controls and the edit box call in, and the delegate interface carries the pressed button's type
// or the typed name out to the screen.
class CCBPartsGuildMemberSearchDelegate;
class CCBReader;
class CCLabelTTF;

// Read from "CCBPartsGuildMemberSearch.ccbi"; makes its name box when it enters.
class CCBPartsGuildMemberSearch : public CCNode,
                                  public CCBMemberVariableAssigner,
                                  public CCBSelectorResolver,
                                  public CCEditBoxDelegate {
 public:
  // Nested here because the delegate's header includes this one to use the type, so this header
  // can only forward-declare the delegate.
  enum eSelectedBtnType { kBtnDirection = 1, kBtnExperience = 2, kBtnSearch = 3 };
  static constexpr const char* kBoxBackground = "ui_common_textform_004.png";

  static CCBPartsGuildMemberSearch* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsGuildMemberSearch() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // Menu items get no handler from this form; its buttons are controls and are resolved by the
  // function below.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  void onEnter() override;

  void editBoxEditingDidBegin(CCEditBox* box) override;
  void editBoxEditingDidEnd(CCEditBox* box) override;
  void editBoxReturn(CCEditBox* /*box*/) override {}

  void searchBtnClicked(CCObject* sender, CCControlEvent event);
  void directionSelectClicked(CCObject* sender, CCControlEvent event);
  void expSelectClicked(CCObject* sender, CCControlEvent event);
  void setDelegate(CCBPartsGuildMemberSearchDelegate* delegate) { m_delegate = delegate; }
  void setDirectionString(const char* text);
  void setExpString(const char* text);

  // Null until the edit box has been made, so a caller that runs before the form enters must check
  // it.
  CCEditBox* getNameBox() const { return m_nameBox.get(); }
  CCLabelTTF* getNameLabel() const { return m_nameLabel.get(); }
  CCLabelTTF* getDirectionLabel() const { return m_directionLabel.get(); }
  CCLabelTTF* getExpLabel() const { return m_expLabel.get(); }

 private:
  void report(CCObject* sender, eSelectedBtnType type);

  // A plain pointer that the form does not own: a screen that goes away before the form has to set
  // it to null first.
  CCBPartsGuildMemberSearchDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCLabelTTF> m_nameLabel, m_directionLabel, m_expLabel;
  engine::RetainPtr<CCNode> m_namePlaceholder;
  engine::RetainPtr<CCEditBox> m_nameBox;
};

class CCBPartsGuildMemberSearchBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildMemberSearchBuilderLoader, CCBPartsGuildMemberSearch,
                                                   CCNodeLoader> {};
