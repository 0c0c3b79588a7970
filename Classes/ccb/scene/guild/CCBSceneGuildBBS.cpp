// @file The guild board (scene 12005).
#include "Classes/ccb/scene/guild/CCBSceneGuildBBS.h"

#include <algorithm>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/community/CCBPartsCommunityMessageBar.h"
#include "Classes/ccb/parts/community/CCBPartsListCommunityTopicBBS.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Runs the guild board as a request-and-rebuild cycle: entering, posting, deleting or asking for
// older rows sends one call through GuildWork, and the answer replaces the whole list. The request
// mode tells the get callback whether to append to the kept rows or start afresh. A requesting
// flag holds back the back button until an answer or error arrives. A visit to a poster's profile
// bypasses the cycle: the rows and the scroll offset wait in a static store and are used up by the
// next onEnter.
constexpr const char* kSource = "CCBSceneGuildBBS.cpp";
constexpr int kBattleSceneIds[] = { 16001, 16002 };
// The tall layout starts 32 lower and is 64 higher, so the list's top edge also rises by 32: 96 +
// 285 = 381 against 64 + 349 = 413.
constexpr float kListY = 96, kListYTall = 64;
constexpr float kListHeight = 285, kListHeightTall = 349;
constexpr float kListWidth = 320;

// The rows kept while the player looks at a poster's profile: the list is rebuilt from them on
// the way back, without a request.
struct ProfileHandOver {
  // Holds a reference, so the array outlives the scene that filled it.
  engine::RetainPtr<CCArray> rows;
  int index { -1 };
  float offset { 0 };
};
// Function-local static: the scene object is replaced on a scene change, so the hand-over cannot
// be one of its members.
ProfileHandOver& handOver() {
  static ProfileHandOver kept;
  return kept;
}

}  // namespace

CCBSceneGuildBBS* CCBSceneGuildBBS::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGuildBBS>(parent, reader);
}

CCBSceneGuildBBS::CCBSceneGuildBBS() = default;

// The header, bar and list are reference counted and may outlive this scene, so their pointers
// back to it are cleared. The header is released only if it still points here, because another
// scene may have set itself as its delegate since.
CCBSceneGuildBBS::~CCBSceneGuildBBS() {
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_work) m_work->setDelegate(nullptr);
  if (m_bar) m_bar->setDelegate(nullptr);
  if (m_list) {
    m_list->setDelegate(nullptr);
    m_list->setCellDelegate(nullptr);
  }
}

void CCBSceneGuildBBS::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  // The message bar's loader is added to the shared scene loaders, so the reader can build the bar
  // when it meets that class name in the layout.
  library->registerCCNodeLoader("CCBPartsCommunityMessageBar", CCBPartsCommunityMessageBarBuilderLoader::loader());
}

bool CCBSceneGuildBBS::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbPartsMessageBar_")) return bindMember(m_bar, node, kSource);
  if (isMemberName(name, "ccbTableViewContainer_")) return bindMember(m_tableContainer, node, kSource);
  if (isMemberName(name, "ccbPartsFooter_")) return bindMember(m_footer, node, kSource);
  return false;
}

void CCBSceneGuildBBS::onEnter() {
  CCLayer::onEnter();
  if (!m_innerHeader || !m_bar) CCLog("Assert failed: CCBメンバ変数がバインドされていない");
  // Made once per scene object; a later onEnter keeps the same work object and guild id.
  if (!m_work) {
    m_work = std::make_unique<Work::GuildWork>();
    m_work->setDelegate(this);
    m_guildId = Work::GuildWork::getMyGuildIdByDb();
  }
  if (ScreenConst::isTallScreen()) {
    Zorvik::CCB::ContentView::raiseForTallScreen(m_innerHeader.get());
    if (m_bar) m_bar->setPositionY(m_bar->getPositionY() - ScreenConst::kTallScreenShift);
  }
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kTitle);
    m_innerHeader->setDelegate(this);
  }
  if (m_bar) m_bar->setDelegate(this);
  ProfileHandOver& kept = handOver();
  if (kept.rows) {
    // Takes its own reference before the store is emptied; otherwise the reset on the next lines
    // would release the rows still needed by buildList. Emptying the store makes the following
    // visit load from the server again.
    engine::RetainPtr<CCArray> rows(kept.rows.get());
    const float offset = kept.offset;
    kept = ProfileHandOver();
    buildList(rows.get(), false, 0);
    // The offset is set after buildList, when the rows it refers to are in the new list.
    if (m_list) m_list->setOffset(offset);
    m_requesting = false;
  } else {
    requestFirstPage();
  }
  // The flag pairs each registration with one removal in onExit.
  if (!m_listening) {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    m_listening = true;
  }
}

void CCBSceneGuildBBS::onExit() {
  if (m_listening) CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  m_listening = false;
  // Leaving while a request is still open must not carry the loading indicator into the next
  // scene.
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->hideLoadingIndicator();
  CCLayer::onExit();
}

// Any touch closes the keyboard. Returning false leaves the touch unclaimed, so the list and
// buttons still get it and no move or end events come here.
bool CCBSceneGuildBBS::ccTouchBegan(CCTouch* /*touch*/, CCEvent* /*event*/) {
  if (m_bar) m_bar->closeKeyboard();
  return false;
}

void CCBSceneGuildBBS::requestFirstPage() {
  m_mode = kModeFirstPage;
  m_requesting = true;
  if (m_work) m_work->ApiRequestGuildBbsGet(m_guildId, 0);
}

void CCBSceneGuildBBS::updateRequest() { requestFirstPage(); }

CCArray* CCBSceneGuildBBS::rowsOf(const Work::ApiGuildBbs& board) { return CCBPartsListCommunityTopicBBS::rowsOf(board); }

// Builds a new list each time instead of updating the old one, whose delegates are cleared first
// so that it cannot call back while being removed. If the layout gives no list, m_list stays null
// and the other methods skip it.
void CCBSceneGuildBBS::buildList(CCArray* rows, bool keepOffset, float offset) {
  if (m_list) {
    m_list->setDelegate(nullptr);
    m_list->setCellDelegate(nullptr);
    m_list->removeFromParentAndCleanup(true);
  }
  m_list.reset(CCBPartsListCommunityTopicBBS::createFromCCB());
  if (!m_list) return;
  const bool tall = ScreenConst::isTallScreen();
  m_list->setPosition(ccp(0, tall ? kListYTall : kListY));
  m_list->setContentSize(CCSize(kListWidth, tall ? kListHeightTall : kListHeight));
  m_list->setDelegate(this);
  m_list->setCellDelegate(this);
  m_list->createTableView();
  addChild(m_list.get());
  // Has to come before the rows are set and the table reloaded, so that the reload already knows
  // the offset to keep after older rows were added.
  if (keepOffset) m_list->setNextPageLoad(true, offset);
  m_list->setTableList(rows);
  m_list->reloadTableView();
  m_list->setMoreLoadEnabled(true);
}

void CCBSceneGuildBBS::answered() { m_requesting = false; }

// Answers both the first page and the request for older rows. In the second case the kept rows
// come first and the new ones follow: 20 kept and 15 received give a list of 35, shown at the kept
// offset. The bar's text is left alone there, since the player may be typing.
void CCBSceneGuildBBS::getGuildBbsResponseGet(Work::ApiGuildBbs board) {
  answered();
  CCArray* rows = rowsOf(board);
  if (m_mode == kModeMore && m_keptRows) {
    CCArray* all = CCArray::create();
    all->addObjectsFromArray(m_keptRows.get());
    all->addObjectsFromArray(rows);
    m_keptRows.reset();
    buildList(all, true, m_keptOffset);
    return;
  }
  if (m_bar) m_bar->clearMessage();
  buildList(rows, false, 0);
}

void CCBSceneGuildBBS::getGuildBbsResponseCreate(Work::ApiGuildBbs board) {
  answered();
  if (m_bar) m_bar->clearMessage();
  buildList(rowsOf(board), false, 0);
}

void CCBSceneGuildBBS::getGuildBbsResponseDelete(Work::ApiGuildBbs board) {
  answered();
  buildList(rowsOf(board), false, 0);
}

// The typed text stays in the bar until the create answer clears it, so a failed post does not
// lose it.
void CCBSceneGuildBBS::sendBtnClicked(std::string text) {
  m_mode = kModeChange;
  m_requesting = true;
  if (m_work) m_work->ApiRequestGuildBbsCreate(m_guildId, 1, text, 0);
}

// Only remembers the id; the request waits for the popup's positive button. Declining leaves the
// id in place, and the next delete tap overwrites it.
void CCBSceneGuildBBS::deleteBtnClicked(std::string responseId) {
  m_pendingDelete = responseId;
  GuildSceneLayout::showPopup(PopupUtil::doubleButtonPopup("はい", "いいえ", "本当に削除しますか？", PopupUtil::kSmallPopup, this),
                              kTagDeletePopup);
}

void CCBSceneGuildBBS::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup || popup->getTag() != kTagDeletePopup || m_pendingDelete.empty()) return;
  m_mode = kModeChange;
  m_requesting = true;
  // The id is copied and cleared before the request, so a second press of the same popup finds it
  // empty and sends nothing.
  const std::string id = m_pendingDelete;
  m_pendingDelete.clear();
  if (m_work) m_work->ApiRequestGuildBbsDelete(m_guildId, id);
}

void CCBSceneGuildBBS::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == kTagErrorPopup && m_returnHome) {
    m_returnHome = false;
    SceneManager::getInstance()->changeScene(kSceneIdHome, false);
  }
}

// Copies the rows into an array of its own, because the answer arrives later and buildList then
// discards the list they came from. The row count serves as the start position: with 20 rows shown
// the request starts at 20, and with no array at 0.
void CCBSceneGuildBBS::moreLoadRequest(CCArray* rows, float offset) {
  m_mode = kModeMore;
  m_keptRows.reset(CCArray::create());
  if (rows) m_keptRows->addObjectsFromArray(rows);
  m_keptOffset = offset;
  m_requesting = true;
  if (m_work) m_work->ApiRequestGuildBbsGet(m_guildId, rows ? static_cast<int>(rows->count()) : 0);
}

void CCBSceneGuildBBS::singleTapForThumb(int index, CCArray* rows, float offset) {
  if (!rows) return;
  ProfileHandOver& kept = handOver();
  kept.rows.reset(CCArray::create());
  kept.rows->addObjectsFromArray(rows);
  kept.index = index;
  kept.offset = offset;
  // A bad index or a row without a user id leaves the user unchanged, but the scene still changes
  // to the profile.
  auto* row = index >= 0 && static_cast<unsigned>(index) < rows->count()
                  ? dynamic_cast<CCDictionary*>(rows->objectAtIndex(static_cast<unsigned>(index)))
                  : nullptr;
  auto* user = row ? dynamic_cast<CCString*>(row->objectForKey("userId")) : nullptr;
  if (user) Data::GameDataManager::sharedManager()->setMyDataUserId(user->intValue());
  SceneManager::getInstance()->changeScene(kSceneIdProfile, false);
}

// Ignored while a request is open. A player who came from one of the two battle scenes goes back
// to that scene; from elsewhere the guild top opens.
void CCBSceneGuildBBS::backButtonClicked(CCObject* /*sender*/) {
  if (m_requesting) return;
  SceneManager* scenes = SceneManager::getInstance();
  const int previous = scenes->getPreviousSceneId();
  if (std::find(std::begin(kBattleSceneIds), std::end(kBattleSceneIds), previous) != std::end(kBattleSceneIds)) {
    scenes->changeScene(previous, true);
    return;
  }
  GuildManager::sharedManager()->changeSceneGuildTop("");
}

void CCBSceneGuildBBS::guildWorkRequestErrorCallback(int status, std::string message) {
  answered();
  // Only marks the return; the scene changes once the player closes the error popup.
  if (status == kReturnHomeCode) m_returnHome = true;
  GuildSceneLayout::showPopup(PopupUtil::singleButtonPopup("閉じる", message.c_str(), PopupUtil::kSmallPopup, this),
                              kTagErrorPopup);
}
