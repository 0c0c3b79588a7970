// @file The master hand-over (scene 12007): the guild's members ten to a page, each row with only
// the hand-over button; the master passes his role to a member and goes to the guild top.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/GuildRecords.h"
#include "Classes/Work/GuildWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPagerDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListCellDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/scene/guild/GuildMemberListView.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

// Declares a layer that shows guild members page by page and takes its events through delegate
// bases: page changes, the rows' hand-over presses, the answers to guild requests and the popup's
// button. These arrive as separate calls, so the current page, the member record and the view
// built for it are kept as fields between them. The scene owns its request object, while the nodes
// it works on are bound by name when the layout is read.
class CCBPartsInnerHeader;

namespace Work {
class GuildWork;
}

class CCBSceneGuildDelegateMemberList : public CCLayer,
                                        public CCBSelectorResolver,
                                        public CCBMemberVariableAssigner,
                                        public CCBPartsPagerDelegate,
                                        public Work::GuildWorkDelegate,
                                        public CCBPartsInnerHeaderDelegate,
                                        public CCBPartsGuildMemberListCellDelegate,
                                        public CCBPartsPopupMasterDelegate {
 public:
  static constexpr const char* kTitle = "代表引き継ぎ";
  static constexpr const char* kHandedOver = "代表を引き継ぎました。";
  static constexpr int kTagDone = 101;
  static constexpr int kTagDoneToo = 100;
  static constexpr int kSceneIdSetting = 12004;

  static CCBSceneGuildDelegateMemberList* create(CCNode* parent, CCBReader* reader);
  CCBSceneGuildDelegateMemberList();
  // Defined in the source file because m_work is a unique_ptr to a type that is merely
  // forward-declared here: destroying it needs the complete GuildWork, which an inline body in
  // this header would not have.
  ~CCBSceneGuildDelegateMemberList() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // Null for every name, as for the control selector below: the layout cannot wire a button
  // straight to this scene, whose input comes through the delegate callbacks.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void pagerPageChanged(CCNode* pager, int page) override;
  void backButtonClicked(CCObject* sender) override;
  void getMembersCallback(Work::ApiGuildMemberGet members) override;
  void getGuildDelegateResponseCallback(Work::GuildInfo guild) override;
  void guildWorkRequestErrorCallback(int status, std::string message) override;
  using Work::GuildWorkDelegate::guildWorkRequestErrorCallback;
  void ownerDelegate(int userId) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  int getCurrentPage() const { return m_page; }
  // Refers to a member of the scene, so the reference must not be kept beyond the scene's life.
  const GuildMemberListView& getView() const { return m_view; }

 private:
  void showMessage(const char* text, int tag);

  std::unique_ptr<Work::GuildWork> m_work;
  int m_page { 0 };
  int m_total { 0 };
  Work::ApiGuildMemberGet m_members;
  GuildMemberListView m_view;
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  // RetainPtr holds a reference of its own, so a bound node stays alive even after it is taken off
  // its parent.
  engine::RetainPtr<CCNode> m_scrollNode, m_header, m_footer;
};

class CCBSceneGuildDelegateMemberListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildDelegateMemberListBuilderLoader,
                                                   CCBSceneGuildDelegateMemberList, CCLayerLoader> {};
