// @file The item corner of the mini room: the three choices (mini shop, item list, item sale), each swapped for its screen.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemListDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemMenuDelegate.h"
#include "Classes/ccb/parts/miniVoth/VothFooterTimeline.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsVothItemList;
class CCBPartsVothShopItemList;
class CCBPartsVothShopItemListDelegate;

// Read from "CCBPartsVothItemMenu"; its "out" timeline removes it. At most one shop list and one
// item list are shown at a time; a new mode removes them first. GL thread.
class CCBPartsVothItemMenu : public CCNode,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBPartsVothItemListDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothItemMenu";
  enum eMode { kModeSelect = 0, kModeShop = 1, kModeItemList = 2, kModeItemSell = 3 };
  static constexpr float kTallScreenShift = 32.0f;
  static constexpr const char* kListTitle = "ミニアイテム一覧";
  static constexpr const char* kSellTitle = "ミニアイテム売却";
  // The mini shop's shop type and the my-page log entry of its last visit.
  static constexpr int kShopType = 9;
  static constexpr int kShopLogType = 10;

  static CCBPartsVothItemMenu* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothItemMenu* createFromCCB();
  ~CCBPartsVothItemMenu() override;

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Not owned.
  void setDelegate(CCBPartsVothItemMenuDelegate* delegate) { m_delegate = delegate; }
  // Handed on to the shop list. Not owned.
  void setShopListDelegate(CCBPartsVothShopItemListDelegate* delegate) { m_shopDelegate = delegate; }
  void setMode(int mode);
  // Tags 0 shop, 1 item list, 2 item sale; only in the choice.
  void pressedButton(CCObject* sender, CCControlEvent event);
  // The background: back to the room, only in the choice.
  void pressedScreen(CCObject* sender, CCControlEvent event);
  void playOutAnime() { m_timeline.play(false); }
  // CCBPartsVothItemListDelegate
  void updateMiniCoin() override;

  int getMode() const { return m_mode; }
  CCBPartsVothShopItemList* getShopList() const { return m_shopList.get(); }
  CCBPartsVothItemList* getItemList() const { return m_itemList.get(); }
  CCNode* getSelectNode() const { return m_nodeSelect.get(); }
  CCNode* getShopNewMark() const { return m_newShop.get(); }

 private:
  void removeScreens();
  void addScreen(CCNode* screen);
  void showItemList(int listType, const char* title);
  static bool shopHasNew();

  int m_mode { kModeSelect };
  bool m_entered { false };
  CCBPartsVothItemMenuDelegate* m_delegate { nullptr };
  CCBPartsVothShopItemListDelegate* m_shopDelegate { nullptr };
  engine::RetainPtr<CCBPartsVothShopItemList> m_shopList;
  engine::RetainPtr<CCBPartsVothItemList> m_itemList;
  engine::RetainPtr<CCNode> m_nodeSelect;
  engine::RetainPtr<CCNode> m_nodeAddTarget;
  engine::RetainPtr<CCNode> m_nodeItemList;
  engine::RetainPtr<CCNode> m_nodeItemSell;
  engine::RetainPtr<CCNode> m_layerColorBg;
  engine::RetainPtr<CCNode> m_newShop;
  VothFooterTimeline m_timeline { this, nullptr };
};

class CCBPartsVothItemMenuBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothItemMenuBuilderLoader, CCBPartsVothItemMenu,
                                                   CCNodeLoader> {};
