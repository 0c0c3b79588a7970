// @file The interior menu: the three choices (shop, owned interiors, selling), then the hosted list, whose reports it forwards to the room.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/VothFooterTimeline.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorListDelegate.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorMenuDelegate.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSellListDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Shows three choices and hosts the list that belongs to the chosen one, standing between that
// list and the room scene. The list reports through the two delegate interfaces implemented here,
// and the menu passes the reports to its own delegate. Callers create it from the layout, set the
// delegate and then use setMode, which alone decides which list exists.
class CCBPartsVothInteriorList;
class CCBPartsVothInteriorSellList;

// Read from "CCBPartsVothInteriorMenu"; its "out" timeline removes it. GL thread.
class CCBPartsVothInteriorMenu : public CCNode,
                                 public CCBSelectorResolver,
                                 public CCBMemberVariableAssigner,
                                 public CCBPartsVothInteriorListDelegate,
                                 public CCBPartsVothInteriorSellListDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothInteriorMenu";
  // Shop and owned modes share one list class and differ in the kind given to it; selling has a
  // class of its own. The numbers are tied to the button tags, which run from 0 to 2 for modes 1
  // to 3.
  enum eMode { kModeSelect = 0, kModeShop = 1, kModeHave = 2, kModeSell = 3 };
  // Compared with window height divided by width.
  static constexpr float kTallScreenRatio = 1.7f;
  static constexpr float kTallScreenShift = 32.0f;

  static CCBPartsVothInteriorMenu* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothInteriorMenu* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The layout's buttons are controls, resolved below; no menu item is bound.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Raw and not retained: the owner has to clear it or outlive the menu. Null is allowed and drops
  // the reports.
  void setDelegate(CCBPartsVothInteriorMenuDelegate* delegate) { m_delegate = delegate; }
  void setMode(int mode);
  // Starts the leaving animation; the menu stays in the tree until that has finished.
  void playOutAnime() { m_timeline.play(false); }
  // From a detail back to the grid, else back to the choice.
  void pressFooterBackButton();

  // CCBPartsVothInteriorListDelegate
  void buyShopInterior(bool placed) override;
  void selectAddInterior() override;
  void selectShopInteriorSetting() override;
  void cancelInterior() override;
  // CCBPartsVothInteriorSellListDelegate
  void sellMinivothInterior() override;
  void stockMinivothInterior(CCBPartsVothInteriorSellList* sellList,
                             const std::vector<IUserMinivothInterior>& interiors) override;

  int getMode() const { return m_mode; }
  // Null outside shop and owned modes, and also when the layout could not be read. A later setMode
  // releases the list, so the pointer should not be stored.
  CCBPartsVothInteriorList* getList() const { return m_list.get(); }
  CCBPartsVothInteriorSellList* getSellList() const { return m_sellList.get(); }
  CCNode* getSelectNode() const { return m_nodeSelect.get(); }
  CCNode* getShopNewBadge() const { return m_newShop.get(); }

 private:
  void pressedButton(CCObject* sender, CCControlEvent event);
  void pressedScreen(CCObject* sender, CCControlEvent event);
  void showList(int mode);
  void showSellList();
  void addToTarget(CCNode* screen);

  // Set before the list is built, so it names the requested screen even if that list failed to
  // load.
  int m_mode { kModeSelect };
  engine::RetainPtr<CCNode> m_nodeSelect;
  engine::RetainPtr<CCNode> m_nodeAddTarget;
  engine::RetainPtr<CCNode> m_newShop;
  // At most one of the two lists is set, because setMode empties both before it builds another.
  engine::RetainPtr<CCBPartsVothInteriorList> m_list;
  engine::RetainPtr<CCBPartsVothInteriorSellList> m_sellList;
  bool m_tallScreenDone { false };
  CCBPartsVothInteriorMenuDelegate* m_delegate { nullptr };
  // Receives `this`, gets the layout reader in onLoadCCB and starts listening in onEnter, so
  // playOutAnime needs both to have happened.
  VothFooterTimeline m_timeline { this, nullptr };
};

class CCBPartsVothInteriorMenuBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothInteriorMenuBuilderLoader, CCBPartsVothInteriorMenu,
                                                   CCNodeLoader> {};
