// @file The defeat-history popup (the rescue history in the rescue raid): the boss battles the
// player took part in, asked of the server when the popup enters.
#pragma once

#include <memory>
#include <vector>

#include "Classes/Work/RaidRecords.h"
#include "Classes/Work/RaidWorkDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"

class CCBPartsPopupRaidSubjugationHistoryListDelegate;
struct PopupPanelArgs;
namespace Work {
class RaidWork;
}

// Made by the panel maker of its kind from the large header popup. Its rows hold pointers into
// the list it keeps, boxed for the popup table (kinds 25 and 27).
class CCBPartsPopupRaidSubjugationHistoryList : public CCBPartsPopupMaster, public Work::RaidWorkDelegate {
 public:
  static constexpr const char* kClose = "閉じる";

  ~CCBPartsPopupRaidSubjugationHistoryList() override;
  static CCBPartsPopupRaidSubjugationHistoryList* create(CCNode* parent, CCBReader* reader);
  // The maker of the popup kind: reads `args.layout` and keeps the delegate.
  static CCNode* makePanel(const PopupPanelArgs& args);

  // One close button, the title, and the history request (sent once).
  void onEnter() override;
  // A popup off the scene hears nothing of its request.
  void onExit() override;
  void getRaidHistoryListGetApiCallback(Work::APIRaidHistoryListParam param) override;

  void setHistoryDelegate(CCBPartsPopupRaidSubjugationHistoryListDelegate* delegate) { m_historyDelegate = delegate; }
  bool isRescue() const { return m_rescue; }
  const std::vector<Work::RaidBattleHistory>& getRows() const { return m_rows; }
  Work::RaidWork* getWork() const { return m_work.get(); }

 private:
  std::unique_ptr<Work::RaidWork> m_work;
  std::vector<Work::RaidBattleHistory> m_rows;
  CCBPartsPopupRaidSubjugationHistoryListDelegate* m_historyDelegate { nullptr };
  bool m_rescue { false };
};

class CCBPartsPopupRaidSubjugationHistoryListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupRaidSubjugationHistoryListBuilderLoader,
                                                   CCBPartsPopupRaidSubjugationHistoryList, CCLayerLoader> {};
