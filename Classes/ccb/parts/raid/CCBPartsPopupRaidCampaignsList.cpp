// @file The battle-detail popup.
#include "Classes/ccb/parts/raid/CCBPartsPopupRaidCampaignsList.h"

#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/raid/RaidHistoryRules.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupPanels.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCValue.h"

// Asks the server for one battle's attacks and turns the reply into table rows. makePanel loads
// the popup and starts the request through setBossBattleId; the reply arrives in the callback,
// which either fills the table or opens a notice. The work object holds a raw pointer back to this
// popup, so it is cleared on exit and destruction and set again on enter.
CCBPartsPopupRaidCampaignsList::~CCBPartsPopupRaidCampaignsList() {
  // Covers a popup destroyed without ever having entered a scene, where onExit did not run.
  if (m_work) m_work->setDelegate(nullptr);
}

CCBPartsPopupRaidCampaignsList* CCBPartsPopupRaidCampaignsList::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupRaidCampaignsList>(parent, reader);
}

CCNode* CCBPartsPopupRaidCampaignsList::makePanel(const PopupPanelArgs& args) {
  if (!args.layout) return nullptr;
  auto* popup = dynamic_cast<CCBPartsPopupRaidCampaignsList*>(
      Util::loadCustomParts("CCBPartsPopupMaster", args.layout, CCBPartsPopupRaidCampaignsListBuilderLoader::loader()));
  if (!popup) return nullptr;
  popup->setCampaignsDelegate(args.raidCampaignsListDelegate);
  popup->setBossBattleId(args.value);
  return popup;
}

void CCBPartsPopupRaidCampaignsList::onExit() {
  if (m_work) m_work->setDelegate(nullptr);
  CCBPartsPopupMaster::onExit();
}

void CCBPartsPopupRaidCampaignsList::onEnter() {
  CCBPartsPopupMaster::onEnter();
  // The base class enters first, then the button and titles are set on top of it.
  setButtonQuantity(PopupMasterTypes::kQuantityNeutral);
  setNeutralButtonTitle(kClose);
  setTitleVisible(true);
  setTitleText(RaidHistoryRules::detailTitle(m_rescue));
  if (m_work) m_work->setDelegate(this);
}

void CCBPartsPopupRaidCampaignsList::setBossBattleId(int raidBattleId) {
  // Decided before the request, since the title, the empty text and the row type all depend on it.
  m_rescue = Work::RaidWork::isRaidReverseEvent(Work::RaidWork::getRaidEventId());
  // The old work object is detached before being replaced, so a reply to an earlier battle cannot
  // reach this popup through it.
  if (m_work) m_work->setDelegate(nullptr);
  m_work = std::make_unique<Work::RaidWork>();
  // Set here as well as in onEnter, because makePanel sends the request before the popup is on a
  // scene.
  m_work->setDelegate(this);
  m_work->ApiRequestHistoryDetailGet(raidBattleId);
}

void CCBPartsPopupRaidCampaignsList::getRaidHistoryDetailGetApiCallback(Work::APIRaidHistoryDetailParam param) {
  if (param.raidBattleHistoryDetailList.empty()) {
    RaidCellSupport::addToRunningScene(PopupUtil::singleButtonPopup(kClose, RaidHistoryRules::emptyDetailText(m_rescue),
                                                                    PopupUtil::kSmallPopup, nullptr));
    return;
  }
  // The list must be in its final place before the loop takes addresses of its elements. Changing
  // m_rows later would leave the boxed pointers dangling while the table uses them.
  m_rows = std::move(param.raidBattleHistoryDetailList);
  CCArray* rows = CCArray::create();
  for (const Work::RaidBattleHistoryDetail& row : m_rows) {
    auto* box = new CCValueBox<const Work::RaidBattleHistoryDetail*>(&row);
    // Balances the reference from new; the array's own retain keeps the box alive.
    box->autorelease();
    rows->addObject(box);
  }
  setTableData(rows, static_cast<CCBPartsListPopupTableView::TableCellType>(RaidHistoryRules::detailCellType(m_rescue)));
}
