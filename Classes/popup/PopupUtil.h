// @file One-line factories of the popups features open: each reads a popup layout, sets its
// buttons, titles, texts and content and hands the popup back for the caller to add.
#pragma once

#include <string>

#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "engine/base/ccTypes.h"

class CCArray;
class CCBPartsContainerNaviDelegate;
class CCBPartsContainerPvpSelectItemDelegate;
class CCBPartsPopupGiftDelegate;
class CCBPartsPopupGreetContainerDelegate;
class CCBPartsPopupGreetingListDelegate;
class CCBPartsPopupGvgGuildSupportDelegate;
class CCBPartsPopupMaster;
class CCBPartsPopupMasterDelegate;
class CCBPartsPopupNoticeDelegate;
class CCBPartsPopupPaymentProductListDelegate;
class CCBPartsPopupRaidCampaignsListDelegate;
class CCBPartsPopupRaidSubjugationHistoryListDelegate;
class CCDictionary;
class CCNode;
class CCSprite;
class ZYWebViewDelegate;

namespace Work {
struct Mission;
}

// Every popup made here has taken its popup depth step already, so a popup that is never added
// to a scene leaves the depth one step higher. A layout that cannot be read gives null.
namespace PopupUtil {

// The popup layout to read.
enum PopUpSize : int {
  kSmallPopup = 0,
  kMediumHeaderPopup = 1,
  kLargeHeaderPopup = 2,
  kLargePopup = 3,
  kExLargeHeaderPopup = 4,
  kExLargeHeaderPopupMenu = 5,
  kFullSizePopup = 6,
  kFullSizePopupNoHeader = 7,
  kSmallPopup2 = 8,
  kLargePopup2 = 9,
};

// The app-update kinds: an update offered, an update required (the title's forced update).
constexpr int kAppUpdateOffered = 9979;
constexpr int kAppUpdateRequired = 9980;

// The layout of a size; null (with an assertion line) for another value.
const char* popupFileName(PopUpSize size);
// A popup layout read with the loader of the popup master (or of a subclass).
CCBPartsPopupMaster* loadPopup(const char* layout);

CCBPartsPopupMaster* quadrupleButtonPopup(const char* pos0, const char* pos1, const char* pos2, const char* pos3,
                                          const char* text, PopUpSize size, CCBPartsPopupMasterDelegate* delegate);
CCBPartsPopupMaster* tripleButtonPopup(const char* positive, const char* negative, const char* neutral,
                                       const char* text, PopUpSize size, CCBPartsPopupMasterDelegate* delegate);
CCBPartsPopupMaster* tripleButtonTitlePopup(const char* positive, const char* negative, const char* neutral,
                                            const char* text, PopUpSize size, const char* title,
                                            CCBPartsPopupMasterDelegate* delegate);
CCBPartsPopupMaster* doubleButtonPopup(const char* positive, const char* negative, const char* text, PopUpSize size,
                                       CCBPartsPopupMasterDelegate* delegate);
CCBPartsPopupMaster* YesNoButtonPopup(const char* positive, const char* negative, const char* text, PopUpSize size,
                                      CCBPartsPopupMasterDelegate* delegate);
CCBPartsPopupMaster* doubleButtonTitlePopup(const char* positive, const char* negative, const char* text,
                                            PopUpSize size, const char* title, CCBPartsPopupMasterDelegate* delegate);
CCBPartsPopupMaster* singleButtonPopup(const char* button, const char* text, PopUpSize size,
                                       CCBPartsPopupMasterDelegate* delegate);
// The text left-aligned and vertically centred, without a delegate (the alignment is not read).
CCBPartsPopupMaster* singleButtonPopup(const char* button, const char* text, PopUpSize size, CCTextAlignment alignment);
CCBPartsPopupMaster* singleButtonTitlePopup(const char* button, const char* title, const char* text, PopUpSize size,
                                            CCBPartsPopupMasterDelegate* delegate);
CCBPartsPopupMaster* noButtonTitlePopup(const char* title, const char* text, PopUpSize size,
                                        CCBPartsPopupMasterDelegate* delegate);
// Closes on a tap anywhere, as neutral.
CCBPartsPopupMaster* noButtonPopup(const char* text, PopUpSize size, CCBPartsPopupMasterDelegate* delegate);
CCBPartsPopupMaster* tableViewPopup(const char* button, const char* title, CCArray* data, PopUpSize size,
                                    CCBPartsListPopupTableView::TableCellType cellType,
                                    CCBPartsPopupMasterDelegate* delegate, const char* noDataText);
CCBPartsPopupMaster* tableViewPopup(const char* button, CCArray* data, PopUpSize size,
                                    CCBPartsListPopupTableView::TableCellType cellType,
                                    CCBPartsPopupMasterDelegate* delegate, const char* text);
CCBPartsPopupMaster* doubleButtonTablePopup(const char* positive, const char* negative, const char* title,
                                            CCArray* data, PopUpSize size,
                                            CCBPartsListPopupTableView::TableCellType cellType,
                                            CCBPartsPopupMasterDelegate* delegate, const char* text);
// The error popup, added at once to the running scene (null without one).
CCBPartsPopupMaster* addErrorPopup(const char* button, const char* text, PopUpSize size);

CCBPartsPopupMaster* webviewPopup(const char* title, const char* url, ZYWebViewDelegate* webDelegate,
                                  CCBPartsPopupMasterDelegate* delegate);
// 1 large with a close button, 2 full size with a title, 3 full size without, 4 medium with a
// close button; another kind shows the large layout's own buttons and no page.
CCBPartsPopupMaster* webviewPopupWithSizeType(const char* title, const char* url, int sizeType,
                                              ZYWebViewDelegate* webDelegate, CCBPartsPopupMasterDelegate* delegate);
// A URL that does not start with "http" is a path under the web-view base URL.
std::string completeWebViewUrl(const std::string& url, const std::string& base);
CCBPartsPopupMaster* imagePopup(const char* title, CCSprite* sprite, PopUpSize size,
                                CCBPartsPopupMasterDelegate* delegate);
CCBPartsPopupMaster* greetPopup(const char* title, CCDictionary* greeting, bool flag, bool flag2,
                                CCBPartsPopupGreetContainerDelegate* greetDelegate);
CCBPartsPopupMaster* greetListPopup(CCBPartsPopupGreetingListDelegate* delegate);
CCBPartsPopupMaster* giftPopup();
// The presents popup that fetches its unopened list again and reports to `giftDelegate`.
CCBPartsPopupMaster* giftPopup(CCBPartsPopupGiftDelegate* giftDelegate);
CCBPartsPopupMaster* paymentProductItemList(CCBPartsPopupPaymentProductListDelegate* delegate);
CCBPartsPopupMaster* raidCampaignsList(int bossBattleId, CCBPartsPopupRaidCampaignsListDelegate* delegate);
CCBPartsPopupMaster* raidSubjugationHistoryList(CCBPartsPopupRaidSubjugationHistoryListDelegate* delegate);
CCBPartsPopupMaster* gvgGuildSupportList(CCBPartsPopupGvgGuildSupportDelegate* delegate, int guildType);
// kAppUpdateOffered: update and close; kAppUpdateRequired: one red update button that never
// closes the popup; another kind: the layout's own buttons.
CCBPartsPopupMaster* appUpdateNotification(const char* title, const char* text, int kind);
CCBPartsPopupMaster* cardDetailQuadruplePopup(CCNode* node, bool partnerDisabled, CCBPartsPopupMasterDelegate* delegate);
CCBPartsPopupMaster* newCardIntroducePopup(CCBPartsPopupMasterDelegate* delegate);
CCBPartsPopupMaster* naviCharaPopup(const char* text, CCBPartsPopupMasterDelegate* delegate, bool flag,
                                    const char* text2, CCBPartsContainerNaviDelegate* naviDelegate);
CCBPartsPopupMaster* naviCharaImagePopup(const char* imagePath, CCBPartsPopupMasterDelegate* delegate, bool flag,
                                         const char* text2, CCBPartsContainerNaviDelegate* naviDelegate);
// A "count" above 0 offers use and cancel; otherwise one "OK".
CCBPartsPopupMaster* itemDetailPopup(const char* title, CCDictionary* item, CCBPartsPopupMasterDelegate* delegate);
CCBPartsPopupMaster* itemDetailPopupOfMaterial(const char* title, const char* positiveTitle, CCDictionary* item,
                                               CCBPartsPopupMasterDelegate* delegate);
CCBPartsPopupMaster* itemDetailPopup(const char* title, unsigned count, const char* comment, const char* imagePath,
                                     const char* name, CCBPartsPopupMasterDelegate* delegate);
CCBPartsPopupMaster* itemDetailPopupOfMaterial(const char* title, const char* positiveTitle, unsigned count,
                                               const char* comment, const char* imagePath, const char* name,
                                               CCBPartsPopupMasterDelegate* delegate);
// ---- popups around the content panels ----
// The what's-new list of the home menu.
CCBPartsPopupMaster* noticePopup(CCBPartsPopupNoticeDelegate* noticeDelegate);
// Kind 0 Facebook, any other Twitter.
CCBPartsPopupMaster* snsConfirmPopup(int kind, CCBPartsPopupMasterDelegate* delegate);
// The story's log; the lines are not retained (the caller's array outlives the popup).
CCBPartsPopupMaster* messageLogTableViewPopup(const char* button, CCArray* lines);
// Kind 3 large, kind 4 small; null for another kind.
CCBPartsPopupMaster* schoolmapMissionPopupEx(int kind, int value, CCBPartsPopupMasterDelegate* delegate);
CCBPartsPopupMaster* schoolmapMissionClearPopup(int missionId, const Work::Mission& mission,
                                                CCBPartsPopupMasterDelegate* delegate);

// The player's battle-point items (consume items 4 and 5): the count to show, and whether it is
// expiring stock.
struct BpItemStock {
  int count { 0 };
  bool expiring { false };
};
BpItemStock bpItemStock(int userId);
// The item-use popup of battle points: to the shop when none is left, else use, close or undo.
CCBPartsPopupMaster* bpItemUsePopup(CCBPartsPopupMasterDelegate* delegate,
                                    CCBPartsContainerPvpSelectItemDelegate* selectDelegate);
// The same popup titled `itemsTitle` when items are held and `shopTitle` when none is left.
CCBPartsPopupMaster* bpItemPopup(CCBPartsPopupMasterDelegate* delegate,
                                 CCBPartsContainerPvpSelectItemDelegate* selectDelegate, const char* itemsTitle,
                                 const char* shopTitle);

// Every `from` replaced by `to`, the search going on after each inserted `to`.
std::string Replace(const std::string& text, const std::string& from, const std::string& to);

}  // namespace PopupUtil
