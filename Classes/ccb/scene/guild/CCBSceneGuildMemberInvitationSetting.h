// @file The invitation-wait settings (scene 12152): the player puts himself on the list guilds
// search, with his wished policy, his experience and a comment.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/GuildRecords.h"
#include "Classes/Work/GuildWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberInvitationSettingDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCBPartsInnerHeader;

namespace Work {
class GuildWork;
}

// One object is the layer, the ccb binding target and the delegate of its header, form, picker and
// guild requests, so layout nodes, the player's input and server answers all arrive on this class.
// The choices are kept as plain row numbers and a string, apart from the parts that display them.
class CCBSceneGuildMemberInvitationSetting : public CCLayer,
                                             public CCBSelectorResolver,
                                             public CCBMemberVariableAssigner,
                                             public CCBPartsInnerHeaderDelegate,
                                             public CCBPartsGuildMemberInvitationSettingDelegate,
                                             public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate,
                                             public Work::GuildWorkDelegate {
 public:
  // The callback pickerClose gets a value and an index but nothing that tells which picker was
  // open, so the kind has to be held in m_pickerKind to know which row an index belongs to.
  enum PickerKind { kPickerNone = 0, kPickerPolicy = 1, kPickerExperience = 2 };
  static constexpr const char* kTitle = "勧誘待ち設定";
  static constexpr const char* kSaved = "設定しました";
  // CCBSceneGuildMemberInvitationStatus declares the same id for itself, so a change of this scene
  // number has to be made in both classes.
  static constexpr int kSceneIdGuidance = 12100;

  static CCBSceneGuildMemberInvitationSetting* create(CCNode* parent, CCBReader* reader);
  CCBSceneGuildMemberInvitationSetting();
  // Declared here without a body because m_work points to a type that is merely forward declared;
  // the destructor has to be defined where Work::GuildWork is complete.
  ~CCBSceneGuildMemberInvitationSetting() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // No menu item is wired by selector name: input reaches the scene through the delegate callbacks
  // below.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void memberInvitationSettingCallback(CCObject* sender,
                                       CCBPartsGuildMemberInvitationSetting::eSelectedBtnType type) override;
  // The text comes as a borrowed C string, while m_comment is a std::string with its own storage.
  void commentChangeCallback(const char* comment) override;
  void pickerClose(CCString* value, int index) override;
  void backButtonClicked(CCObject* sender) override;
  void getGuildInviteAwaitGetResponseCallback(Work::ApiGuildInviteAwaitGetParam await) override;
  void getGuildInviteAwaitPutResponseCallback() override;
  // Overriding this one overload would hide the base's others of the same name; the
  // using-declaration that follows brings them back into view.
  void guildWorkRequestErrorCallback(int status, std::string message) override;
  using Work::GuildWorkDelegate::guildWorkRequestErrorCallback;

  // Lends the pointer without passing ownership; it is null until the form has been bound.
  CCBPartsGuildMemberInvitationSetting* getForm() const { return m_form.get(); }
  int getPolicyRow() const { return m_policyRow; }
  int getExperienceRow() const { return m_experienceRow; }
  const std::string& getComment() const { return m_comment; }

 private:
  void showMessage(const char* text);

  std::unique_ptr<Work::GuildWork> m_work;
  // Starts at 0, which is also a valid first row, so the value alone cannot tell an untouched
  // setting from a chosen first entry.
  int m_policyRow { 0 };
  int m_experienceRow { 0 };
  std::string m_comment;
  PickerKind m_pickerKind { kPickerNone };
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCBPartsGuildMemberInvitationSetting> m_form;
  engine::RetainPtr<CCNode> m_pickerNode;
};

class CCBSceneGuildMemberInvitationSettingBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildMemberInvitationSettingBuilderLoader,
                                                   CCBSceneGuildMemberInvitationSetting, CCLayerLoader> {};
