// @file The wish menu's popup content: the switch between the quest and the create-challenge
// screen, menu buttons that carry scene ids in their layout tags, and the circle board button.
#pragma once

#include <array>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsWishContainerMenuDelegate;
class CCControlButton;
class CCSprite;

// A menu button tagged -1 opens the wish help page instead of changing scene.
class CCBPartsWishContainerMenu : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishContainerMenu";
  enum eMenuMode { kMenuModeNone = 0, kMenuModeCreate = 1, kMenuModeQuest = 2 };
  static constexpr const char* kTextureTbl[] = { "", "ui_wish_event_btn_menu_create.png",
                                                 "ui_wish_event_btn_menu_quest.png" };
  static constexpr int kSceneCreateChallenge = 15002;
  static constexpr int kSceneWishQuest = 15001;
  static constexpr int kHelpTag = -1;
  static constexpr int kHelpPopupTag = 9988;
  static constexpr int kWebHelp = 395;
  static constexpr int kButtons = 6;

  static CCBPartsWishContainerMenu* create(CCNode* parent, CCBReader* reader);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // Every button takes the popup button touch priority.
  void onEnter() override;

  void setMenuMode(eMenuMode mode);
  void setNoticeIcon(bool visible);
  void setAllBtnTouchPriority(int priority);
  void setDelegate(CCBPartsWishContainerMenuDelegate* delegate) { m_delegate = delegate; }
  void pressedWishBtn(CCObject* sender, CCControlEvent event);
  void pressedMenuButton(CCObject* sender, CCControlEvent event);
  void pressedBbs(CCObject* sender, CCControlEvent event);

  eMenuMode getMenuMode() const { return m_mode; }
  // 0 the switch button, 1 the top-right one, 2 to 5 the numbered ones.
  CCControlButton* getButton(int index) const;
  CCSprite* getNoticeIcon() const { return m_noticeIcon.get(); }

 private:
  eMenuMode m_mode { kMenuModeNone };
  CCBPartsWishContainerMenuDelegate* m_delegate { nullptr };
  std::array<engine::RetainPtr<CCControlButton>, kButtons> m_buttons;
  engine::RetainPtr<CCSprite> m_noticeIcon;
};

class CCBPartsWishContainerMenuBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishContainerMenuBuilderLoader, CCBPartsWishContainerMenu,
                                                   CCNodeLoader> {};
