// @file The popup factories around content panels: notices, the post confirmation, the story
// log, the school-map missions and the battle-point items.
#include <cstdlib>

#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMessageLogContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupNotice.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupSnsConfirmContainer.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupPanels.h"
#include "Classes/popup/PopupUtil.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "data/work/ItemDataWork.h"
#include "platform/OSPluginManager.h"

using namespace PopupMasterTypes;

namespace PopupUtil {
namespace {

const char* const kClose = "閉じる";
// bpItemStock walks these in order, so expiring stock of item 4 is reported before item 5 is
// looked at.
constexpr int kBpItemIds[] = { 4, 5 };
constexpr int kMissionLargeKind = 3;
constexpr int kMissionSmallKind = 4;

// The layout is built with the loader handed in, so its root can be a subclass of the popup
// master. Null comes back both when nothing was loaded and when the root is of another type, so
// callers must test the result.
CCBPartsPopupMaster* loadWith(const char* layout, CCNodeLoader* loader) {
  return dynamic_cast<CCBPartsPopupMaster*>(Util::loadCustomParts("CCBPartsPopupMaster", layout, loader));
}

// Logs the missing kind and answers false, so that no popup is made for it.
bool panelRegistered(const char* kind) {
  // Callers ask this before they load a popup, because a loaded popup has already taken its depth
  // step and dropping it afterwards would leave the depth one too high.
  if (PopupPanels::has(kind)) return true;
  PopupPanels::make(kind, {});
  return false;
}

}  // namespace

CCBPartsPopupMaster* noticePopup(CCBPartsPopupNoticeDelegate* noticeDelegate) {
  // loadWith gives back the base type, and this second cast reaches setNoticeDelegate. A failed
  // load passes through it as null.
  auto* popup = dynamic_cast<CCBPartsPopupNotice*>(
      loadWith(popupFileName(kLargeHeaderPopup), CCBPartsPopupNoticeBuilderLoader::loader()));
  if (popup) popup->setNoticeDelegate(noticeDelegate);
  return popup;
}

CCBPartsPopupMaster* snsConfirmPopup(int kind, CCBPartsPopupMasterDelegate* delegate) {
  CCBPartsPopupMaster* popup = loadPopup(popupFileName(kLargeHeaderPopup));
  if (!popup) return nullptr;
  popup->setDelegate(delegate);
  popup->setTitleVisible(true);
  popup->setButtonQuantity(kQuantityPositiveNegative);
  popup->setNegativeButtonTitle(kClose);
  popup->setPositiveButtonTitle("投稿する");
  popup->setTitleText(kind != 0 ? "Twitter投稿画面" : "Facebook投稿画面");
  // The post button leaves the popup open, so closing after a post is up to whoever handles the
  // button.
  popup->setPositiveCloseFlag(false);
  auto* body = dynamic_cast<CCBPartsPopupSnsConfirmContainer*>(Util::loadCustomParts(
      "CCBPartsPopupSnsConfirmContainer", CCBPartsPopupSnsConfirmContainerBuilderLoader::loader()));
  // If the body cannot be loaded, the popup is still returned with its title and both buttons, but
  // without content.
  if (body) {
    body->setType(kind);
    popup->setContainer(body);
  }
  return popup;
}

CCBPartsPopupMaster* messageLogTableViewPopup(const char* button, CCArray* lines) {
  CCBPartsPopupMaster* popup = loadPopup("CCBPartsExLargeHeaderPopup2");
  if (!popup) return nullptr;
  popup->setButtonQuantity(kQuantityNeutral);
  popup->setNeutralButtonTitle(button);
  popup->setTitleVisible(true);
  popup->setTitleText("ログ");
  CCBPartsPopupMessageLogContainer* log = CCBPartsPopupMessageLogContainer::create();
  log->setTableData(lines);
  popup->setCustomContainer(log);
  // The log container is both the content and the popup's delegate, so button events go to it and
  // the caller gets none.
  popup->setDelegate(log);
  return popup;
}

CCBPartsPopupMaster* schoolmapMissionPopupEx(int kind, int value, CCBPartsPopupMasterDelegate* delegate) {
  // Both refusals come before the load, so a rejected kind costs no popup depth step.
  if (kind != kMissionLargeKind && kind != kMissionSmallKind) return nullptr;
  if (!panelRegistered(PopupPanels::kMissionContainer)) return nullptr;
  CCBPartsPopupMaster* popup =
      loadPopup(popupFileName(kind == kMissionLargeKind ? kLargeHeaderPopup : kSmallPopup));
  if (!popup) return nullptr;
  popup->setDelegate(delegate);
  popup->setButtonQuantity(kQuantityNeutral);
  popup->setNeutralButtonTitle(kClose);
  popup->setTitleText("ミッション詳細");
  popup->setHeaderButtonVisible(false, nullptr);
  PopupPanelArgs args;
  args.popup = popup;
  // The same panel serves schoolmapMissionClearPopup with another meaning of the fields: here
  // value is the kind (3 or 4) and value2 the caller's number, there value is the mission id, with
  // flag set and a mission attached.
  args.value = kind;
  args.value2 = value;
  if (CCNode* content = PopupPanels::make(PopupPanels::kMissionContainer, args)) popup->setContainer(content);
  return popup;
}

CCBPartsPopupMaster* schoolmapMissionClearPopup(int missionId, const Work::Mission& mission,
                                                CCBPartsPopupMasterDelegate* delegate) {
  if (!panelRegistered(PopupPanels::kMissionContainer)) return nullptr;
  CCBPartsPopupMaster* popup = loadPopup(popupFileName(kLargePopup2));
  if (!popup) return nullptr;
  popup->setButtonQuantity(kQuantityPositiveNegative);
  popup->setNegativeButtonTitle(kClose);
  popup->setPositiveButtonTitle("もう一度見る");
  popup->setTitleVisible(false);
  popup->setHeaderButtonVisible(false, nullptr);
  PopupPanelArgs args;
  args.popup = popup;
  args.value = missionId;
  // Only the address is passed on, so the caller's mission must stay alive for as long as the
  // panel reads it.
  args.mission = &mission;
  args.flag = true;
  if (CCNode* content = PopupPanels::make(PopupPanels::kMissionContainer, args)) popup->setContainer(content);
  // The decoration is optional: without it the popup opens all the same. It hangs on the frame
  // image, so its position is relative to that and not to the screen.
  if (CCNode* decoration = Util::loadParts(PopupPanels::kSchoolmapMissionClear)) {
    decoration->setPosition(CCPoint(-12, 440));
    popup->addChildFrameImage(decoration);
  }
  popup->setDelegate(delegate);
  return popup;
}

// Expiring stock wins over ordinary stock, and the two are counted differently: expiring rows are
// summed for one item id, ordinary counts over both. With no expiring rows for item 4 and rows of
// 2 and 1 for item 5 the result is { 3, true }, whatever the ordinary counts are. With no expiring
// rows at all and ordinary counts of 2 and 3 it is { 5, false }.
BpItemStock bpItemStock(int userId) {
  Data::ItemDataWork items;
  for (int itemId : kBpItemIds) {
    int expiring = 0;
    for (const IUserConsumeItemExpire& stock : items.getIUserConsumeItemExpireList(userId, itemId)) {
      expiring += stock.count;
    }
    // Returns at the first id with expiring stock: 2 of item 4 and 3 of item 5 give 2, not 5.
    if (expiring > 0) return { expiring, true };
  }
  BpItemStock plain;
  for (int itemId : kBpItemIds) {
    IUserConsumeItem row;
    // An item without a row adds nothing, so a player who holds neither ends with a count of 0,
    // which bpItemPopup takes as the shop case.
    if (items.getIUserConsumeItem(&row, userId, itemId)) plain.count += row.count;
  }
  return plain;
}

CCBPartsPopupMaster* bpItemUsePopup(CCBPartsPopupMasterDelegate* delegate,
                                    CCBPartsContainerPvpSelectItemDelegate* selectDelegate) {
  const char* title = "BPがなくなりました";
  return bpItemPopup(delegate, selectDelegate, title, title);
}

CCBPartsPopupMaster* bpItemPopup(CCBPartsPopupMasterDelegate* delegate,
                                 CCBPartsContainerPvpSelectItemDelegate* selectDelegate, const char* itemsTitle,
                                 const char* shopTitle) {
  if (!panelRegistered(PopupPanels::kPvpSelectItem)) return nullptr;
  const char* userId = OSPluginManager::getUserId();
  // Without a user id the stock is looked up for user 0.
  const BpItemStock stock = bpItemStock(userId ? std::atoi(userId) : 0);
  CCBPartsPopupMaster* popup =
      stock.count == 0
          ? doubleButtonTitlePopup("購買部", kClose, "", kMediumHeaderPopup, shopTitle, delegate)
          : tripleButtonTitlePopup("使用する", kClose, "取り消し", "", kMediumHeaderPopup, itemsTitle, delegate);
  if (!popup) return nullptr;
  PopupPanelArgs args;
  args.popup = popup;
  args.pvpSelectItemDelegate = selectDelegate;
  // This repeats the test that chose the buttons, so the panel and the buttons agree on the shop
  // case. It is never true together with flag2, since expiring stock is reported only with a count
  // above 0.
  args.flag = stock.count == 0;
  args.flag2 = stock.expiring;
  CCNode* content = PopupPanels::make(PopupPanels::kPvpSelectItem, args);
  // The undo button must leave the popup open, so that another item can be chosen after it.
  popup->setNeutralCloseFlag(false);
  if (content) popup->setContainer(content);
  return popup;
}

}  // namespace PopupUtil
