// @file The guild condition search form (scene 12101): the conditions go to the guild manager
// and the search list shows the result.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/guild/CCBPartsGuildGuidanceSearchDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

// Declares the form layer that gathers conditions from three kinds of callback: buttons, text
// boxes and a picker. What the player has chosen so far lives in plain fields here, not in the
// form, so it survives each picker being opened and closed. The form, the header and the picker's
// parent node are bound from the layout and may be null.
class CCBPartsGuildGuidanceSearch;
class CCBPartsInnerHeader;

class CCBSceneGuildGuidanceSearch : public CCLayer,
                                    public CCBSelectorResolver,
                                    public CCBMemberVariableAssigner,
                                    public CCBPartsInnerHeaderDelegate,
                                    public CCBPartsGuildGuidanceSearchDelegate,
                                    public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate {
 public:
  // Names the condition a closing picker fills; with kPickerNone no answer is awaited and
  // pickerClose changes nothing.
  enum PickerKind { kPickerNone = 0, kPickerPolicy = 1, kPickerAutoApprove = 2 };
  static constexpr const char* kTitle = "条件を指定して検索";
  static constexpr const char* kNoCondition = "ギルド名・活動方針\n・自動承認・平均総戦闘力\nのいずれかを指定してください。";
  static constexpr int kSceneIdSearchList = 12006;
  static constexpr int kSceneIdGuidance = 12100;

  static CCBSceneGuildGuidanceSearch* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneGuildGuidanceSearch() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void guidanceSearchCallback(CCObject* sender, int buttonType) override;
  // Called with the box's whole text, which replaces the stored one; a box type other than name or
  // power is ignored.
  void stringChangeCallback(const std::string& text, int boxType) override;
  // The index is the row in the list that openPicker filled, counted from 0 like the vectors
  // behind it.
  void pickerClose(CCString* value, int index) override;
  void backButtonClicked(CCObject* sender) override;

  CCBPartsGuildGuidanceSearch* getForm() const { return m_form.get(); }
  CCNode* getPickerNode() const { return m_pickerNode.get(); }
  int getPickerKind() const { return m_pickerKind; }
  int getPolicyRow() const { return m_policyRow; }
  int getAutoApproveRow() const { return m_autoApproveRow; }

 private:
  // Replaces any children of the picker node; without that node the press does nothing.
  void openPicker(PickerKind kind);
  void search();

  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCBPartsGuildGuidanceSearch> m_form;
  engine::RetainPtr<CCNode> m_pickerNode;
  // Starts at none and returns there after each accepted close.
  PickerKind m_pickerKind { kPickerNone };
  // A row in the choice list, not the value searched for; search translates it. Row 0 is shown at
  // first.
  int m_policyRow { 0 };
  int m_autoApproveRow { 0 };
  std::string m_name;
  // Kept as typed and turned into a number when the search starts, so an empty box counts as 0.
  std::string m_powerText;
};

class CCBSceneGuildGuidanceSearchBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildGuidanceSearchBuilderLoader, CCBSceneGuildGuidanceSearch,
                                                   CCLayerLoader> {};
