// @file The member search form (scene 12150): a name and the wished policy and experience of the
// players waiting for an invitation; the result opens on scene 12151.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberSearchDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

// Declares the search form scene, which receives the events of its header, form and picker as
// their delegate. The chosen policy and experience are kept as list rows, and m_pickerKind links
// an open picker to the row that its closing will change.
class CCBPartsInnerHeader;

class CCBSceneGuildMemberSearch : public CCLayer,
                                  public CCBSelectorResolver,
                                  public CCBMemberVariableAssigner,
                                  public CCBPartsInnerHeaderDelegate,
                                  public CCBPartsGuildMemberSearchDelegate,
                                  public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate {
 public:
  // kPickerNone means that no picker result is expected; pickerClose rejects a result in that
  // state.
  enum PickerKind { kPickerNone = 0, kPickerPolicy = 1, kPickerExperience = 2 };
  static constexpr const char* kTitle = "メンバーを勧誘する";
  // Asks the player to specify a member name, an activity policy or an experience level; the \n
  // splits the message into two lines.
  static constexpr const char* kNoCondition = "メンバー名・活動方針・経験\nのいずれかを指定してください。";
  static constexpr int kSceneIdResult = 12151;
  static constexpr int kSceneIdGuidance = 12100;

  static CCBSceneGuildMemberSearch* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneGuildMemberSearch() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // The layout gets no selectors from the scene; button presses come in through
  // memberSearchCallback and backButtonClicked.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void memberSearchCallback(CCObject* sender, CCBPartsGuildMemberSearch::eSelectedBtnType type) override;
  void memberNameChangeCallback(const char* name) override;
  // The index is a row in the list of the field the picker was opened for, so it has no meaning
  // without m_pickerKind.
  void pickerClose(CCString* value, int index) override;
  void backButtonClicked(CCObject* sender) override;

  // May return null when the layout supplied no form; ownership stays with the scene.
  CCBPartsGuildMemberSearch* getForm() const { return m_form.get(); }
  int getPolicyRow() const { return m_policyRow; }
  int getExperienceRow() const { return m_experienceRow; }

 private:
  void openPicker(PickerKind kind);
  void search();

  // Updated with each name change the form reports, so search() need not ask the form for its
  // text.
  std::string m_name;
  // Both are row numbers, not the values sent with the search. Reordering a choice list therefore
  // changes what a given row stands for.
  int m_policyRow { 0 };
  int m_experienceRow { 0 };
  PickerKind m_pickerKind { kPickerNone };
  // The nodes are retained and start empty until onAssignCCBMemberVariable binds them, which is
  // why the code tests them before use.
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCBPartsGuildMemberSearch> m_form;
  engine::RetainPtr<CCNode> m_pickerNode;
};

class CCBSceneGuildMemberSearchBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildMemberSearchBuilderLoader, CCBSceneGuildMemberSearch,
                                                   CCLayerLoader> {};
