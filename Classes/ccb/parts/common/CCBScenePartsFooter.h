// @file The footer menu: six global navigation buttons, their menu panels and the campaign badges.
#pragma once

#include <functional>
#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBScenePartsFooterMenuListener.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/layout/RetainPtr.h"

class CCControlButton;

namespace Zorvik {
namespace CCB {
namespace Parts {

// Loaded from the layout "CCBScenePartsFooter". Home, school map and gacha change scene; the
// Student, Friend and global-menu buttons open or close a menu panel in the holder (tag 777)
// that the screen keeps beside the footer. Campaign and gold-sale badges come from master data
// 0.1 s after entering.
//
// The popup master's delegate interface joins the bases when the popup master is built; the
// footer then answers its end of the closing animation (popup tag 100: the popup's content
// holder emptied with cleanup).
class CCBScenePartsFooter : public CCLayer, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  enum EFooterBtnType : int {
    FOOTER_BTN_TYPE_NONE = 0,
    FOOTER_BTN_TYPE_MYPAGE = 1,
    FOOTER_BTN_TYPE_STUDENT = 2,
    FOOTER_BTN_TYPE_FRIEND = 3,
    FOOTER_BTN_TYPE_SCHOOL = 4,
    FOOTER_BTN_TYPE_GACHA = 5,
    FOOTER_BTN_TYPE_GLOBAL_MENU = 6,
  };

  // Menu panel types (the home screen's menu panel container types).
  static constexpr int kMenuPanelNone = 0;
  static constexpr int kMenuPanelFriend = 1;
  static constexpr int kMenuPanelStudent = 2;
  static constexpr int kMenuPanelGlobal = 4;
  static constexpr int kTagMenuHolder = 777;
  static constexpr int kTagTouchGuard = 5678;

  // The gold-sale flag is the game-data manager's; tests put their own function in.
  struct Hooks {
    std::function<bool()> isGoldSale;
  };
  static Hooks& hooks();
  static void resetHooks();

  static CCBScenePartsFooter* create(CCNode* parent, CCBReader* reader);
  ~CCBScenePartsFooter() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void onEnter() override;

  // A disabled footer ignores presses.
  void setEnable(bool enable) { m_enable = enable; }
  bool isEnable() const { return m_enable; }
  // Stores the priority and gives it to every control button among the children of the first child.
  void setTouchPriority(int priority) override;
  // Types outside 1-6 are ignored.
  void setTouchEnable(bool enable, EFooterBtnType type);
  void setTouchEnableAll(bool enable);
  // Lights the button that owns the menu panel type (1 Friend, 2 Student, 4 global menu).
  void setIconLight(int panelType, bool light);
  CCControlButton* getFooterButton(EFooterBtnType type) const;
  void showMenu(EFooterBtnType type);
  void hideMenu();
  void setBadge();

  void setMenuListener(CCBScenePartsFooterMenuListener* listener) { m_menuListener = listener; }
  int getOpenMenuType() const { return m_openMenuType; }
  int getCampaignFooterBtnType() const { return m_campaignFooterBtnType; }
  const std::string& getCampaignImageName() const { return m_campaignImageName; }
  CCNode* getCampaignNode() const { return ccbNodeCampaign_.get(); }
  CCNode* getGoldSaleNode() const { return ccbNodeGoldSale_.get(); }

  // The layout's "footerBtnClicked:".
  void footerBtnClicked(CCObject* sender, CCControlEvent event);

  static EFooterBtnType functionMenuTypeToFooterBtnType(int functionMenuType);

 private:
  void setBadgeLater(float delay);
  // The holder (tag 777) among the footer's siblings; logs the assertion when there is none.
  CCNode* findMenuHolder() const;
  void tellListener(bool opened);
  void addCampaignBadge(EFooterBtnType type, const char* image, bool goldSale);
  void updateGoldSaleBadge(bool goldSale);
  void guardAndOpenGacha();

  engine::RetainPtr<CCControlButton> ccbControlButtonMypage_;
  engine::RetainPtr<CCControlButton> ccbControlButtonStudent_;
  engine::RetainPtr<CCControlButton> ccbControlButtonFrined_;
  engine::RetainPtr<CCControlButton> ccbControlButtonSchool_;
  engine::RetainPtr<CCControlButton> ccbControlButtonGacha_;
  engine::RetainPtr<CCControlButton> ccbControlButtonGlobalMenu_;
  engine::RetainPtr<CCNode> ccbNodeCampaign_;
  engine::RetainPtr<CCNode> ccbNodeGoldSale_;

  bool m_enable { true };
  int m_openMenuType { kMenuPanelNone };
  int m_campaignFooterBtnType { FOOTER_BTN_TYPE_NONE };
  std::string m_campaignImageName;
  CCBScenePartsFooterMenuListener* m_menuListener { nullptr };
};

class CCBScenePartsFooterBuilderLoader
    : public PartBuilderLoader<CCBScenePartsFooterBuilderLoader, CCBScenePartsFooter, CCLayerLoader> {};

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
