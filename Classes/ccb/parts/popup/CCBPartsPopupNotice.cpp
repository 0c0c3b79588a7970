// @file The what's-new popup of the home menu.
#include "Classes/ccb/parts/popup/CCBPartsPopupNotice.h"

#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/GameDataRecords.h"
#include "Classes/core/StringData.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableViewCell.h"
#include "platform/RunningScene.h"

namespace {

// How an entry of the home answer becomes a row: its division, and whether it carries a count.
struct RowRule {
  // Compared with the arrivalsType of an entry.
  const char* entryKey;
  // Written into the row and later used by openNotice to find the kind; it can differ from the
  // entry key, as GIFT_COUNT becomes GIFT.
  const char* division;
  // False only leaves the number out of the row; an entry whose count is 0 still gives no row.
  bool counted;
};
// The two mission kinds are absent because noticeRows handles them before it reaches this table.
// No entry key appears twice, so an entry yields at most one row.
const RowRule kRowRules[] = {
  { "NEW_TALK_VOICE", "NEW_TALK_VOICE", false },
  { "NEW_TALK", "NEW_TALK", false },
  { "GIFT_COUNT", "GIFT", true },
  { "GREETING_COUNT", "GREET", true },
  { "CARD_EPISODE_COUNT", "EPISODE", true },
  { "GUILD_JOIN_APPLICATION_COUNT", "GUILD_JOIN_APPLICATION_COUNT", true },
  { "GUILD_INVITE_COUNT", "GUILD_INVITE_COUNT", true },
  { "GUILD_BBS_UNREAD_FLG", "GUILD_BBS_UNREAD_FLG", true },
  { "LIKE_UNREAD_COUNT", "LIKE_UNREAD_COUNT", true },
  { "MESSAGE_UNREAD_COUNT", "MESSAGE_UNREAD_COUNT", true },
  { "BADGE_UNREAD_COUNT", "BADGE_UNREAD_COUNT", true },
  { "DRAW_BEGINNER_FREE_GACHA", "DRAW_BEGINNER_FREE_GACHA", true },
  { "CARD_DICTIONARY_REWARD_COUNT", "CARD_DICTIONARY_REWARD_COUNT", true },
  { "CARD_BELOVED_MAX_REWARD_COUNT", "CARD_BELOVED_MAX_REWARD_COUNT", true },
  { "GUILD_ROLE_APPOINTED", "GUILD_ROLE_APPOINTED", true },
};

// Scene ids the rows open.
constexpr int kSceneAlbum = 3000;
constexpr int kSceneAlbumDetail = 3001;
constexpr int kSceneAlbumBonus = 3010;
constexpr int kSceneMyData = 1003;
constexpr int kSceneGachaTop = 4000;
constexpr int kSceneQuestRizerAreaThumbnail = 7005;
constexpr int kSceneGuildTop = 12000;
constexpr int kSceneGuildBbs = 12005;
constexpr int kSceneGuildInvitationStatus = 12102;
constexpr int kSceneGuildMemberInvitationStatus = 12153;
constexpr int kSceneTalkTop = 20000;
constexpr int kSceneGreetingTop = 21000;
constexpr int kGuildRequestTypeInvitations = 16;
constexpr int kNetworkErrorText = 85;
// Stored just before the talk scene is opened: 1 for a new talk, 2 for a new talk voice.
const char* const kTalkRoomIndexKey = "lastOpenedTalkRoomIndex";

void changeScene(int id) { SceneManager::getInstance()->changeScene(id, false); }

void addToRunningScene(CCNode* popup) {
  // Does nothing when no scene is running or the popup is null, so callers pass on the result of
  // PopupUtil untested.
  if (CCScene* scene = RunningScene::scene(); scene && popup) scene->addChild(popup);
}

// Comes from create(), so by the cocos2d convention it is autoreleased and lives on only because
// the rows array retains it.
CCDictionary* row(const char* division) {
  CCDictionary* made = CCDictionary::create();
  made->setObject(CCString::create(division), "division");
  return made;
}

}  // namespace

CCBPartsPopupNotice::Hooks& CCBPartsPopupNotice::hooks() {
  // Built once, on the first call. The members start as functions that do nothing, not as empty
  // ones, since openNotice calls them without a test and calling an empty std::function throws.
  static Hooks s_hooks = [] {
    Hooks made;
    made.showGuildApplications = [] {};
    made.setGuildRequestType = [](int) {};
    made.openGreetingOnLikes = [] {};
    return made;
  }();
  return s_hooks;
}

// Puts the functions that do nothing back in place, so the hooks stay callable after a reset.
void CCBPartsPopupNotice::resetHooks() {
  hooks().showGuildApplications = [] {};
  hooks().setGuildRequestType = [](int) {};
  hooks().openGreetingOnLikes = [] {};
}

int CCBPartsPopupNotice::noticeType(const std::string& division) {
  // The home answer's key table gives a division's kind.
  return MyPageManager::getNoticeType(division.c_str());
}

// Turns each entry into a small dictionary that always has a "division" and, by kind, a "count" or
// a "value". A GIFT_COUNT entry with count 3 becomes division GIFT, count 3; a NEW_TALK entry with
// count 3 becomes division NEW_TALK alone. Entries with an unknown key add nothing.
CCArray* CCBPartsPopupNotice::noticeRows(const std::vector<Work::NewArrivals>& entries) {
  CCArray* rows = CCArray::create();
  for (const Work::NewArrivals& entry : entries) {
    // The length is bounded by the size of the field, so a key that fills it with no terminating
    // zero is still read correctly.
    const std::string key(entry.arrivalsType, strnlen(entry.arrivalsType, sizeof entry.arrivalsType));
    if (key == "CHARACTER_MISSION_CLEAR_COUNT") {
      CCDictionary* made = row(key.c_str());
      // This kind carries entry.value, not entry.count; openNotice later stores it as the opened
      // album id.
      made->setObject(CCInteger::create(entry.value), "value");
      rows->addObject(made);
      continue;
    }
    if (key == "MAIN_MISSION_CLEAR") {
      rows->addObject(row(key.c_str()));
      continue;
    }
    for (const RowRule& rule : kRowRules) {
      if (key != rule.entryKey || entry.count == 0) continue;
      CCDictionary* made = row(rule.division);
      if (rule.counted) made->setObject(CCInteger::create(entry.count), "count");
      rows->addObject(made);
    }
  }
  return rows;
}

CCBPartsPopupNotice::~CCBPartsPopupNotice() {
  // Bases are destroyed in reverse order, so the delegate part of this object is gone before
  // CCBPartsPopupMaster is destroyed; clearing the pointer keeps the master from holding a dead
  // delegate.
  setDelegate(nullptr);
}

CCBPartsPopupNotice* CCBPartsPopupNotice::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupNotice>(parent, reader);
}

void CCBPartsPopupNotice::onEnter() {
  CCBPartsPopupMaster::onEnter();
  setDelegate(this);
  setButtonQuantity(PopupMasterTypes::kQuantityNeutral);
  setNeutralButtonTitle("閉じる");
  setTitleText(kTitle);
  // getCellTouched ignores taps from a popup that does not carry this tag.
  setTag(kPopupTag);
  setNoticeData();
  if (m_noticeDelegate) m_noticeDelegate->updateData();
}

void CCBPartsPopupNotice::setNoticeData() {
  // The array is kept because getCellTouched looks up a tapped cell by its index here. Table and
  // m_rows must be replaced together, or a tap would open the wrong notice.
  m_rows.reset(noticeRows(MyPageManager::sharedManager()->getNewArrivalsList()));
  setTableData(m_rows.get(), static_cast<CCBPartsListPopupTableView::TableCellType>(kNoticeCellType), kNoNotice);
}

void CCBPartsPopupNotice::getMenuNoticeResponse(CCDictionary* /*response*/) {
  if (!m_waiting) return;
  m_waiting = false;
  addToRunningScene(this);
}

void CCBPartsPopupNotice::getMenuNoticeResponseWithError(CCDictionary* response) {
  // A missing response, or a message that is not a string, gives a popup with an empty text.
  auto* message = response ? dynamic_cast<CCString*>(response->objectForKey("message")) : nullptr;
  addToRunningScene(PopupUtil::singleButtonPopup("閉じる", message ? message->getCString() : "",
                                                 PopupUtil::kSmallPopup, nullptr));
}

void CCBPartsPopupNotice::menuNoticeConnectionFailed() {
  addToRunningScene(PopupUtil::singleButtonPopup("閉じる", getStringDataForNetworkAPI(kNetworkErrorText),
                                                 PopupUtil::kLargeHeaderPopup, nullptr));
}

// Refreshes this list only; greetingSearchApiEnd also tells the notice delegate.
void CCBPartsPopupNotice::updateNoticeData() { setNoticeData(); }

void CCBPartsPopupNotice::greetingSearchApiEnd() {
  setNoticeData();
  if (m_noticeDelegate) m_noticeDelegate->updateData();
}

void CCBPartsPopupNotice::guildActionHistoryApiEnd() { greetingSearchApiEnd(); }

void CCBPartsPopupNotice::endPopupAnimation(CCBPartsPopupMaster* /*popup*/) {
  if (m_noticeDelegate) m_noticeDelegate->endShowPopup(true);
}

void CCBPartsPopupNotice::endRemovePopupAnimation(CCBPartsPopupMaster* /*popup*/,
                                                  PopupMasterTypes::PopupButtonType /*type*/) {
  if (!m_noticeDelegate) return;
  // The delegate refreshes its data before it hears that the popup has gone.
  m_noticeDelegate->updateData();
  m_noticeDelegate->endShowPopup(false);
}

void CCBPartsPopupNotice::pressedHeaderButton(CCBPartsPopupMaster* /*popup*/, int /*tag*/) {
  removeFromParentAndCleanup(true);
}

bool CCBPartsPopupNotice::getCellTouched(CCBPartsPopupMaster* popup, CCTableView* /*table*/, CCTableViewCell* cell) {
  if (!popup || popup->getTag() != kPopupTag || !cell || !m_rows) return true;
  // With no rows, a tap on cell 0 meets 0 >= 0 and opens nothing.
  if (cell->getIdx() >= m_rows->count()) return true;
  openNotice(dynamic_cast<CCDictionary*>(m_rows->objectAtIndex(cell->getIdx())));
  return true;
}

// Looks the kind up again from the row's division, then either lays another popup over the running
// scene or changes the scene. What the next screen depends on is set before the change.
void CCBPartsPopupNotice::openNotice(CCDictionary* notice) {
  if (!notice) return;
  auto* division = dynamic_cast<CCString*>(notice->objectForKey("division"));
  switch (noticeType(division ? division->getCString() : "")) {
    // This popup is passed along as the delegate, so it can rebuild its rows when the gift popup
    // reports back.
    case kNoticeGift: addToRunningScene(PopupUtil::giftPopup(this)); return;
    case kNoticeGreet: addToRunningScene(PopupUtil::greetListPopup(this)); return;
    case kNoticeEpisode: changeScene(kSceneAlbum); return;
    case kNoticeGuildJoinApplication:
      // Runs before the scene change, so the choice is already made when the new screen is built.
      hooks().showGuildApplications();
      changeScene(kSceneGuildMemberInvitationStatus);
      return;
    case kNoticeGuildInvite:
      hooks().setGuildRequestType(kGuildRequestTypeInvitations);
      changeScene(kSceneGuildInvitationStatus);
      return;
    case kNoticeGuildBbs: changeScene(kSceneGuildBbs); return;
    case kNoticeLike:
      hooks().openGreetingOnLikes();
      changeScene(kSceneGreetingTop);
      return;
    case kNoticeMessage: changeScene(kSceneGreetingTop); return;
    case kNoticeBadge: changeScene(kSceneMyData); return;
    case kNoticeNewTalk:
      CCUserDefault::sharedUserDefault()->setIntegerForKey(kTalkRoomIndexKey, 1);
      changeScene(kSceneTalkTop);
      return;
    case kNoticeNewTalkVoice:
      CCUserDefault::sharedUserDefault()->setIntegerForKey(kTalkRoomIndexKey, 2);
      changeScene(kSceneTalkTop);
      return;
    case kNoticeBeginnerGacha: changeScene(kSceneGachaTop); return;
    case kNoticeDictionaryReward:
    case kNoticeBelovedMaxReward: changeScene(kSceneAlbumBonus); return;
    case kNoticeGuildRoleAppointed: changeScene(kSceneGuildTop); return;
    case kNoticeCharacterMissionClear: {
      auto* value = dynamic_cast<CCInteger*>(notice->objectForKey("value"));
      // Without a value there is no album to open, so the tap has no effect.
      if (!value) return;
      Data::GameDataManager* data = Data::GameDataManager::sharedManager();
      Data::AlbumGameData album;
      // The record is read first and written back whole, so the fields other than openedId and
      // flag keep their contents.
      data->getAlbumGameData(&album);
      album.openedId = value->getValue();
      album.flag = true;
      data->setAlbumGameData(&album);
      changeScene(kSceneAlbumDetail);
      return;
    }
    case kNoticeMainMissionClear: changeScene(kSceneQuestRizerAreaThumbnail); return;
    default: return;
  }
}
