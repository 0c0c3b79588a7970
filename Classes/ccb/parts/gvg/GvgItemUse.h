// @file The item popups of the guild battle's BP menu and oracle: the chosen item, the buttons of
// the quest-point and BP item popups, the item use request and its answer's popups.
#pragma once

#include <functional>
#include <memory>

#include "Classes/Work/WorkResponseDelegate.h"

class CCBPartsPopupMaster;
class CCBPartsPopupMasterDelegate;
class CCBPartsContainerPvpSelectItemDelegate;
class CCBPartsContainerQuestSelectItemDelegate;
namespace Work {
class ItemWork;
}

// Tags: 444 the item popup with items held, 333 the one that leads to the shop. The owner passes
// its popup buttons and chooser answers on; after a used item it hears `onUsed`.
class GvgItemUse : public Work::WorkResponseDelegate {
 public:
  static constexpr int kItemsTag = 444;
  static constexpr int kShopTag = 333;
  static constexpr int kShopType = 1;
  static constexpr int kShopScene = 10110;
  explicit GvgItemUse(std::function<void()> onUsed = nullptr);
  ~GvgItemUse() override;
  GvgItemUse(const GvgItemUse&) = delete;
  GvgItemUse& operator=(const GvgItemUse&) = delete;

  // The item work reads the player's battle-point items again, as the PvP screens do (also after
  // each use).
  void initialize();
  void choose(int itemId, int count);
  int getChosenItemId() const { return m_itemId; }
  // The quest-point item popup on the running scene.
  CCBPartsPopupMaster* openQuestPointPopup(CCBPartsPopupMasterDelegate* delegate,
                                           CCBPartsContainerQuestSelectItemDelegate* chooser);
  // The BP item popup on the running scene.
  CCBPartsPopupMaster* openBpItemPopup(CCBPartsPopupMasterDelegate* delegate,
                                       CCBPartsContainerPvpSelectItemDelegate* chooser);
  // The battle screen's BP shortage popup on the running scene: "BPが足りません" (444) with items,
  // "BPがなくなりました" (333) without.
  CCBPartsPopupMaster* openShortagePopup(CCBPartsPopupMasterDelegate* delegate,
                                         CCBPartsContainerPvpSelectItemDelegate* chooser);
  // The shop for 333; for 444 with an item chosen the use request, the choice cleared.
  void pressedPositive(CCBPartsPopupMaster* popup);
  // 444: the chooser of the open popup forgets its choice.
  void pressedNeutral(CCBPartsPopupMaster* popup);

  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override {}

  Work::ItemWork* getItemWork() const { return m_work.get(); }

 private:
  std::unique_ptr<Work::ItemWork> m_work;
  std::function<void()> m_onUsed;
  int m_itemId { 0 };
  int m_count { 0 };
};
