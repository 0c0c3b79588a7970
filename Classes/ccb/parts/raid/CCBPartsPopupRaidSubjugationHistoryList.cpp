// @file The defeat-history popup.
#include "Classes/ccb/parts/raid/CCBPartsPopupRaidSubjugationHistoryList.h"

#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/raid/RaidHistoryRules.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupPanels.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCValue.h"

// Shows the player's past raid battles in a table, or a text when there are none. Entering the
// popup builds the request object once, registers the popup as its listener and sends the request;
// the answer arrives in the callback, which keeps the records and fills the table. The listener is
// taken off on exit and put back on a later enter.
CCBPartsPopupRaidSubjugationHistoryList::~CCBPartsPopupRaidSubjugationHistoryList() {
  if (m_work) m_work->setDelegate(nullptr);
}

CCBPartsPopupRaidSubjugationHistoryList* CCBPartsPopupRaidSubjugationHistoryList::create(CCNode* parent,
                                                                                         CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupRaidSubjugationHistoryList>(parent, reader);
}

CCNode* CCBPartsPopupRaidSubjugationHistoryList::makePanel(const PopupPanelArgs& args) {
  if (!args.layout) return nullptr;
  auto* popup = dynamic_cast<CCBPartsPopupRaidSubjugationHistoryList*>(Util::loadCustomParts(
      "CCBPartsPopupMaster", args.layout, CCBPartsPopupRaidSubjugationHistoryListBuilderLoader::loader()));
  if (popup) popup->setHistoryDelegate(args.raidSubjugationHistoryListDelegate);
  return popup;
}

void CCBPartsPopupRaidSubjugationHistoryList::onExit() {
  if (m_work) m_work->setDelegate(nullptr);
  CCBPartsPopupMaster::onExit();
}

void CCBPartsPopupRaidSubjugationHistoryList::onEnter() {
  CCBPartsPopupMaster::onEnter();
  setButtonQuantity(PopupMasterTypes::kQuantityNeutral);
  setNeutralButtonTitle(kClose);
  if (m_work) {
    m_work->setDelegate(this);
    return;
  }
  // Read before the title and the request, because the title here and the empty text and cell type
  // in the callback all depend on it.
  m_rescue = Work::RaidWork::isRaidReverseEvent(Work::RaidWork::getRaidEventId());
  setTitleVisible(true);
  setTitleText(RaidHistoryRules::historyTitle(m_rescue));
  m_work = std::make_unique<Work::RaidWork>();
  // Set before the request goes out, so an answer finds its listener.
  m_work->setDelegate(this);
  m_work->ApiRequestHistoryListGet();
}

void CCBPartsPopupRaidSubjugationHistoryList::getRaidHistoryListGetApiCallback(Work::APIRaidHistoryListParam param) {
  if (param.raidBattleHistoryList.empty()) {
    setContainerString(RaidHistoryRules::emptyHistoryText(m_rescue));
    return;
  }
  // The records move into the member first, because the boxes below store addresses of its
  // elements. Resizing or replacing m_rows while the table still uses those boxes would leave them
  // pointing at freed memory.
  m_rows = std::move(param.raidBattleHistoryList);
  CCArray* rows = CCArray::create();
  // The loop variable has to stay a reference: a copy would give each box the address of a
  // temporary.
  for (const Work::RaidBattleHistory& row : m_rows) {
    auto* box = new CCValueBox<const Work::RaidBattleHistory*>(&row);
    box->autorelease();
    rows->addObject(box);
  }
  setTableData(rows, static_cast<CCBPartsListPopupTableView::TableCellType>(RaidHistoryRules::historyCellType(m_rescue)));
}
