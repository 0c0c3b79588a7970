// @file The guild entrance (scene 12001) of a player without a guild: look for a guild, found
// one, or go to the guidance office.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/guild/CCBPartsGuildEntranceScrollConetntDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

// Declares the layer that receives presses from two sides: the scrolled content reports a tag
// through its delegate interface, and the guidance button calls a control handler that the layout
// finds by name. Both sides end in a scene change or the help popup. The bound nodes are held as
// retained members and stay null until the reader has assigned them.
class CCBPartsGuildEntranceScrollConetnt;
class CCBPartsInnerHeader;
class CCBPartsScrollTemplateView;
class CCControlButton;

class CCBSceneGuildEntrance : public CCLayer,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBPartsGuildEntranceScrollConetntDelegate,
                              public CCBPartsPopupMasterDelegate {
 public:
  static constexpr const char* kTitle = "サークル";
  // The button tags must equal the ones the scrolled content reports; entranceButtonPressed
  // ignores a tag outside this group.
  static constexpr int kTagSearch = 100;
  static constexpr int kTagCreate = 200;
  static constexpr int kTagQuest = 201;
  static constexpr int kTagHelp = 300;
  // The condition search form opens this same scene, so the request kind in the guild manager has
  // to be set before going there.
  static constexpr int kSceneIdSearchList = 12006;
  static constexpr int kSceneIdCreate = 12002;
  static constexpr int kSceneIdQuestMap = 7005;
  static constexpr int kSceneIdGuidance = 12100;
  static constexpr int kHelpWebKind = 341;
  static constexpr int kHelpPopupTag = 9988;
  static constexpr const char* kHelpTitle = "ヘルプ";

  static CCBSceneGuildEntrance* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneGuildEntrance() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void entranceButtonPressed(int tag) override;
  void entranceGuidancePressed() override;
  // Has the signature a control event selector requires, so that it can be resolved by name; both
  // arguments go unused.
  void guidanceBtnClicked(CCObject* sender, CCControlEvent event);

  // Looked up through the scroll view on each call instead of being stored, so the result follows
  // a change of container.
  CCBPartsGuildEntranceScrollConetnt* getContent() const;
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  CCControlButton* getGuidanceButton() const { return m_guidanceButton.get(); }

 private:
  void openHelp();

  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCControlButton> m_guidanceButton;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
};

class CCBSceneGuildEntranceBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildEntranceBuilderLoader, CCBSceneGuildEntrance,
                                                   CCLayerLoader> {};
