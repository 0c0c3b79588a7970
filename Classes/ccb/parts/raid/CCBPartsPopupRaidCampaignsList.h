// @file The battle-detail popup: the attacks made in one boss battle, asked of the server when
// the battle is set.
#pragma once

#include <memory>
#include <vector>

#include "Classes/Work/RaidRecords.h"
#include "Classes/Work/RaidWorkDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"

class CCBPartsPopupRaidCampaignsListDelegate;
struct PopupPanelArgs;
namespace Work {
class RaidWork;
}

// Made by the panel maker of its kind from the large header popup. Its rows hold pointers into
// the list it keeps, boxed for the popup table (kinds 24 and 26). A battle without attacks opens
// a one-button popup of its own over it on the running scene.
class CCBPartsPopupRaidCampaignsList : public CCBPartsPopupMaster, public Work::RaidWorkDelegate {
 public:
  static constexpr const char* kClose = "閉じる";

  ~CCBPartsPopupRaidCampaignsList() override;
  static CCBPartsPopupRaidCampaignsList* create(CCNode* parent, CCBReader* reader);
  // The maker of the popup kind: reads `args.layout`, keeps the delegate and asks for the battle
  // in `args.value`.
  static CCNode* makePanel(const PopupPanelArgs& args);

  // One close button and the title.
  void onEnter() override;
  // A popup off the scene hears nothing of its request.
  void onExit() override;
  // A new work object asks for the battle's attacks.
  void setBossBattleId(int raidBattleId);
  void getRaidHistoryDetailGetApiCallback(Work::APIRaidHistoryDetailParam param) override;

  void setCampaignsDelegate(CCBPartsPopupRaidCampaignsListDelegate* delegate) { m_campaignsDelegate = delegate; }
  bool isRescue() const { return m_rescue; }
  const std::vector<Work::RaidBattleHistoryDetail>& getRows() const { return m_rows; }
  Work::RaidWork* getWork() const { return m_work.get(); }

 private:
  std::unique_ptr<Work::RaidWork> m_work;
  std::vector<Work::RaidBattleHistoryDetail> m_rows;
  CCBPartsPopupRaidCampaignsListDelegate* m_campaignsDelegate { nullptr };
  bool m_rescue { false };
};

class CCBPartsPopupRaidCampaignsListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupRaidCampaignsListBuilderLoader,
                                                   CCBPartsPopupRaidCampaignsList, CCLayerLoader> {};
