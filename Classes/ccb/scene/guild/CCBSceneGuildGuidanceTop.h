// @file The guidance office (scene 12100): every road between players and guilds.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsInnerHeader;
class CCBPartsScrollTemplateView;
class CCControlButton;

// "pressedButton:" by tag: 1 recommended guilds, 2 the search form, 3 the last battle's ranking,
// 4 own applications, 5 invitations received, 6 member search, 7 invitation settings, 8 and 9
// the guild's applications and invitations. The member buttons are disabled without a guild.
class CCBSceneGuildGuidanceTop : public CCLayer,
                                 public CCBSelectorResolver,
                                 public CCBMemberVariableAssigner,
                                 public CCBPartsInnerHeaderDelegate {
 public:
  static constexpr const char* kTitle = "案内所";
  static constexpr int kSceneIdGuildTop = 12000;

  static CCBSceneGuildGuidanceTop* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneGuildGuidanceTop() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void pressedButton(CCObject* sender, CCControlEvent event);
  void backButtonClicked(CCObject* sender) override;
  // What a button of the tag does.
  static void openRoad(int tag);

  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }
  CCNode* getMainNode() const { return m_mainNode.get(); }
  CCControlButton* getMemberSearchButton() const { return m_memberSearch.get(); }
  CCControlButton* getMemberApplicationButton() const { return m_memberApplication.get(); }
  CCControlButton* getMemberInviteButton() const { return m_memberInvite.get(); }

 private:
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCNode> m_mainNode;
  engine::RetainPtr<CCControlButton> m_memberSearch, m_memberApplication, m_memberInvite;
};

class CCBSceneGuildGuidanceTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildGuidanceTopBuilderLoader, CCBSceneGuildGuidanceTop,
                                                   CCLayerLoader> {};
