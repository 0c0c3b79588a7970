// @file The gift box's work object: requests, the answers written into the cached rows, and the receive rules.
#include "Classes/Work/GiftWork.h"

#include <algorithm>
#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GiftRecords.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/StringData.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiConnect.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/MDataManager.h"
#include "data/master/user/MUserData.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/GiftDataWork.h"
#include "data/work/ItemDataWork.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCNumber.h"
#include "engine/base/CCString.h"

namespace Work {

namespace {

using namespace ZelvothCommon;

// Requests the gift box's lists and openings, writes the answers into the cached user rows, and
// works out which gifts fit and which scene a received gift leads to. Requests go out through
// `send`, which notes the request number; ApiCallbackSuccess picks the matching apply method by
// that number and then tells the delegate. One delegate and one last request number serve all
// requests, so an answer is read by the number of the latest one. The counting rules work on
// m_unopenedList, which is filled from the cache only when a listing or an opening has been
// answered.
constexpr int kApiGiftOpen = 145;
constexpr int kApiGiftUnopened = 146;
constexpr int kApiGiftOpened = 147;
constexpr int kApiGiftOpenAll = 148;
constexpr int kNetworkErrorText = 85;
constexpr int kShopExchangeHandOver = 3;
const char* const kCloseButton = "閉じる";
const char* const kOpenAllMessage = "【デバッグ】ギフトを全て受け取りました。データ更新のためトップ画面へ戻ります";

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

int playerId() { return Data::MyUserData::getMyUserId(); }

// Numbers are stored as doubles, which hold every 32-bit int exactly, so ids and counts survive
// the conversion.
void setNumber(CCDictionary* dictionary, const char* key, double value) {
  dictionary->setObject(CCNumber::create(value), key);
}
void setText(CCDictionary* dictionary, const char* key, const char* text) {
  dictionary->setObject(CCString::create(text), key);
}

std::string giftTime(const char* serverTime) {
  return ZelvothTime::getGiftTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(serverTime));
}

// The keys an unopened and an opened gift share.
template <class Gift>
CCDictionary* giftDictionary(const Gift& gift) {
  // The new dictionary is autoreleased: a caller that keeps it must retain it or add it to a
  // retained array.
  CCDictionary* dictionary = CCDictionary::create();
  setNumber(dictionary, "giftDivision", gift.giftType);
  setNumber(dictionary, "giftId", gift.giftId);
  setNumber(dictionary, "giftCount", gift.count);
  setText(dictionary, "userGiftId", gift.userGiftId);
  setText(dictionary, "comment", gift.description);
  // The temporary string lives until the whole statement ends, so its c_str() is valid throughout
  // the setText call.
  setText(dictionary, "createDate", giftTime(gift.insertDatetime).c_str());
  return dictionary;
}

// Starts from a zeroed row, so a member the copy does not set is zero and not leftover memory.
IUserGift rowOf(const UserGift& record) {
  IUserGift row {};
  WorkParameter::copyUserGiftParam(&row, &record);
  return row;
}

// Gift ids are text, so their contents are compared, not their addresses.
bool sameGift(const IUserGift& a, const char* userGiftId) { return std::strcmp(a.userGiftId, userGiftId) == 0; }

struct Target {
  int sceneId;
  const char* title;
};

// Scene and button title of each transition target, by value.
const Target kTargets[] = {
  { 2000, "特訓へ" },     { 2100, "覚醒へ" },   { 2400, "キズナ爆発へ" }, { 10200, "アイテムへ" },
  { 10100, "購買部へ" },  { 10110, "交換所へ" }, { 4000, "ガチャへ" },     { 24000, "ミニゲーム" },
  { 4000, "ガチャへ" },   { 4000, "ガチャへ" },  { 30000, "ミニヴォスへ" }, { 31000, "寮へ" },
  { 0, "" },
};

// The item's category decides the target, and only category 2 needs the second lookup of its
// effect. A missing master row, or a category or effect type not listed here, gives kNone, which
// means no scene button. For example, category 2 with effectTargetType 5 leads to kEvolution.
GiftWork::TransitionTarget itemTarget(unsigned itemId) {
  Data::ItemDataWork items;
  MConsumeItem item;
  if (!items.getMConsumeItem(&item, static_cast<int>(itemId))) return GiftWork::kNone;
  switch (item.itemCategoryType) {
    case 1: return GiftWork::kItemList;
    case 3: return GiftWork::kGachaPoint;
    case 2: {
      MConsumeItemEffect effect;
      if (!items.getMConsumeItemEffect(&effect, static_cast<int>(itemId))) return GiftWork::kNone;
      if (effect.effectTargetType == 3 || effect.effectTargetType == 4) return GiftWork::kEnhance;
      if (effect.effectTargetType == 5) return GiftWork::kEvolution;
      return GiftWork::kNone;
    }
    default: return GiftWork::kNone;
  }
}

}  // namespace

GiftWork::GiftWork() = default;

// Balances the retain that rebuildUnopened and applyOpened do on their arrays. The macro accepts
// null, as for a list that was never loaded.
GiftWork::~GiftWork() {
  CC_SAFE_RELEASE(m_unopenedArray);
  CC_SAFE_RELEASE(m_openedArray);
}

// ---- requests ----

void GiftWork::send(int apiType, const char* body) {
  // The connection is created by the first request and reused by the later ones.
  if (!m_connect) m_connect = std::make_unique<Network::ApiConnect>();
  // Must be set before the request starts, since both callbacks read it to know which request was
  // answered.
  m_lastApiType = apiType;
  m_connect->SetRequestDictionary(body);
  m_connect->SetCallbackData(this, Network::apiconnectdata_selector(&GiftWork::ApiCallbackSuccess),
                             Network::apiconnecterror_selector(&GiftWork::ApiCallbackError));
  m_connect->RequestNetwork(apiType, Network::CCHttpNetwork::kHttpContentGzipText, true);
}

void GiftWork::ApiRequestUnreceivedAll(unsigned offset, WorkResponseDelegate* delegate) {
  // A null delegate keeps the one from an earlier request; the other request methods follow the
  // same rule.
  if (delegate) m_delegate = delegate;
  m_requestKind = kRequestUnopened;
  send(kApiGiftUnopened, generator()->createRequestDictionaryForGiftAll(offset));
}

void GiftWork::ApiRequestUnreceivedCard(unsigned offset, int sortType, WorkResponseDelegate* delegate) {
  if (delegate) m_delegate = delegate;
  m_requestKind = kRequestUnopened;
  send(kApiGiftUnopened, generator()->createRequestDictionaryForGiftOnlyCard(offset, sortType));
}

void GiftWork::ApiRequestUnreceivedOther(unsigned offset, WorkResponseDelegate* delegate) {
  if (delegate) m_delegate = delegate;
  m_requestKind = kRequestUnopened;
  send(kApiGiftUnopened, generator()->createRequestDictionaryForGiftExceptCard(offset));
}

void GiftWork::ApiRequestUnreceived(unsigned offset, WorkResponseDelegate* delegate) {
  // The kind has to be set first, because ApiRequest branches on it.
  m_requestKind = kRequestUnopened;
  ApiRequest(offset, delegate);
}

void GiftWork::ApiRequestReceived(unsigned offset, WorkResponseDelegate* delegate) {
  m_requestKind = kRequestOpened;
  ApiRequest(offset, delegate);
}

// Repeats the list chosen last, which suits loading a further page: the caller passes just the new
// offset. To have that page added and not replace the earlier rows, setApiResultContinueFlg(true)
// must be called before the answer arrives.
void GiftWork::ApiRequest(unsigned offset, WorkResponseDelegate* delegate) {
  if (m_requestKind == kRequestUnopened) {
    ApiRequestUnreceivedAll(offset, delegate);
    return;
  }
  if (delegate) m_delegate = delegate;
  m_requestKind = kRequestOpened;
  send(kApiGiftOpened, generator()->createRequestDictionaryForGiftOffset(offset));
}

void GiftWork::ApiRequestOpen(const std::vector<IUserGift>& gifts, WorkResponseDelegate* delegate) {
  if (delegate) m_delegate = delegate;
  m_requestKind = kRequestOpen;
  clearReceiveEpisode();
  // Kept until the answer, where applyOpen strikes out the gifts that stayed closed. What remains
  // is the list of gifts really opened.
  m_openList = gifts;
  CCArray* ids = CCArray::create();
  for (const IUserGift& gift : gifts) ids->addObject(CCString::create(gift.userGiftId));
  const Data::GameDataManager::GiftListGameData list = Data::GameDataManager::sharedManager()->getGiftListGameData();
  // The chosen sort order is sent for the card tab only; the other tabs send 0.
  const int sortOrder = list.giftTabGroupType == Network::ApiRequestGenerator::kGiftTabCard ? list.giftSortOrderType : 0;
  send(kApiGiftOpen, generator()->createRequestDictionaryForGiftReceive(ids, list.giftTabGroupType, sortOrder));
}

void GiftWork::ApiRequestOpenAll(WorkResponseDelegate* delegate) {
  if (delegate) m_delegate = delegate;
  send(kApiGiftOpenAll, generator()->createRequestDictionaryForDefault());
}

// ---- replies ----

void GiftWork::ApiCallbackSuccess(std::string* text) {
  if (!text || text->empty()) {
    CCLog("Assert failed: no data.");
    return;
  }
  CCDictionary* reply = CCJSONConverter::sharedConverter()->dictionaryFrom(text->c_str());
  if (!reply) {
    CCLog("GiftWork: reply of request %d is not a JSON object", m_lastApiType);
    // An unreadable body is handled like a failed connection: popup, then ApiConnectFailed. The
    // code passed here goes only into the log line.
    ApiCallbackError(200, nullptr);
    return;
  }
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(reply, &common);
  // Comes before the status check: once the common handling has dealt with an answer, neither the
  // popup below nor the delegate is used.
  if (Network::ApiUtil::apiCommonErrorHandling(&common, true, false)) return;
  if (common.status != Network::ApiUtil::kResultSuccess) {
    if (m_lastApiType == kApiGiftOpen) {
      // The cast gives null when the key is absent or its value is not a string; the popup then
      // has an empty message. Only a refused opening shows this popup, the listings leave the
      // error to the delegate.
      const CCString* message = dynamic_cast<const CCString*>(reply->objectForKey("errorMessage"));
      PopupUtil::addErrorPopup(kCloseButton, message ? message->getCString() : "", PopupUtil::kLargeHeaderPopup);
    }
    if (m_delegate) m_delegate->ApiConnectResponseWithError(reply);
    return;
  }
  switch (m_lastApiType) {
    case kApiGiftUnopened: applyUnopened(reply); break;
    case kApiGiftOpened: applyOpened(reply); break;
    case kApiGiftOpen: applyOpen(reply); break;
    case kApiGiftOpenAll:
      // The title scene takes over here, so the delegate is not called for this request.
      SceneManager::getInstance()->changeSceneForError(kOpenAllMessage, SceneConst::kSceneIdTitle);
      return;
    default: return;
  }
  if (m_delegate) m_delegate->ApiConnectResponse();
}

void GiftWork::ApiCallbackError(int code, CCDictionary* /*message*/) {
  CCLog("GiftWork: request %d failed (status %d)", m_lastApiType, code);
  PopupUtil::addErrorPopup(kCloseButton, getStringDataForNetworkAPI(kNetworkErrorText), PopupUtil::kLargeHeaderPopup);
  // Runs for transport failures and for answers that ApiCallbackSuccess could not parse, so a
  // delegate sees both in the same way.
  if (m_delegate) m_delegate->ApiConnectFailed();
}

// Makes the cached box hold just `rows`, then renews the member copies. Storing without clearing
// first would leave gifts in the box that have since been opened.
void GiftWork::replaceUnopened(const std::vector<IUserGift>& rows) {
  Data::GiftDataWork gifts;
  gifts.clearIUserGiftListAll();
  for (const IUserGift& row : rows) gifts.setIUserGift(row);
  rebuildUnopened();
}

// Fills m_unopenedList and the dictionary array from the same rows in the same order, so an index
// into the array also fits getIUserGiftId and getGiftNum.
void GiftWork::rebuildUnopened() {
  m_unopenedList = Data::GiftDataWork().getIUserGiftListAll();
  CCArray* array = CCArray::create();
  for (const IUserGift& gift : m_unopenedList) array->addObject(unopenedDictionary(gift));
  // The array from `create` is autoreleased, so it needs this retain to outlive the current frame.
  // The earlier array is released afterwards; whoever got it from getIUserGiftArray without
  // retaining it must fetch the new one.
  array->retain();
  CC_SAFE_RELEASE(m_unopenedArray);
  m_unopenedArray = array;
  // The flag is good for one answer, so the caller sets it again for every further page.
  m_continue = false;
}

void GiftWork::applyUnopened(CCDictionary* reply) {
  Data::GiftDataWork gifts;
  // Without the continue flag the answer replaces the cached box; with it the page's rows join
  // those already cached. A first page of 20 followed by a flagged page of 20 other gifts gives a
  // list of 40.
  const bool fresh = !m_continue;
  if (fresh) gifts.clearIUserGiftListAll();
  AGiftUnreceivedParam param;
  WorkParameter::getAGiftUnreceivedParamFromCCDictionary(reply, &param);
  for (const UserGift& record : param.unopenedUserGiftList) gifts.setIUserGift(rowOf(record));
  if (fresh) {
    replaceUnopened(gifts.getIUserGiftListAll());
  } else {
    rebuildUnopened();
  }
  // The server's total, which may exceed the rows loaded so far.
  m_unopenedCount = param.unopenedCount;
}

void GiftWork::applyOpened(CCDictionary* reply) {
  Data::GiftDataWork gifts;
  // Same paging rule as for the unopened list: the history is emptied unless this answer continues
  // it.
  if (!m_continue) gifts.clearTUserGiftOpenedListAll();
  AGiftReceivedHistoryParam param;
  WorkParameter::getAGiftReceivedHistoryParamFromCCDictionary(reply, &param);
  for (const TUserGiftOpened& row : param.openedUserGiftList) gifts.setTUserGiftOpened(row);
  m_openedList = gifts.getTUserGiftOpenedListAll();
  CCArray* array = CCArray::create();
  for (const TUserGiftOpened& gift : m_openedList) array->addObject(openedDictionary(gift));
  array->retain();
  CC_SAFE_RELEASE(m_openedArray);
  m_openedArray = array;
  // Reset here because this path does not pass through rebuildUnopened, which does it for the
  // unopened list.
  m_continue = false;
  m_openedCount = param.openedCount;
}

void GiftWork::applyOpen(CCDictionary* reply) {
  // Both values describe one opening only; without the reset, an opening that grants no medals
  // would still report the previous gain.
  m_minivothMedalGain = 0;
  m_minivothMedalCharacterId = 0;
  AGiftReceiveParam param;
  WorkParameter::getAGiftReceiveParamFromCCDictionary(reply, &param);
  Data::CardDataWork cards;
  for (const UserCard& record : param.userCardList) {
    IUserCard row {};
    // The cached row is read first and the record copied over it, so whatever the copy leaves
    // alone keeps its cached value. A card not yet cached starts from the zeroed row. Characters
    // and card dictionaries below are merged in the same way.
    cards.getIUserCard(&row, record.userCardId);
    WorkParameter::copyUserCardParam(&row, &record);
    cards.setIUserCard(row);
  }
  Data::CharacterDataWork characters;
  for (const UserCharacter& record : param.userCharacterList) {
    IUserCharacter row {};
    characters.getIUserCharacter(&row, record.userId, record.characterId);
    WorkParameter::copyUserCharacterParam(&row, &record);
    characters.setIUserCharacter(row);
  }
  applyCardDictionaries(param);
  // A status carrying another user id is not written, so it cannot overwrite the player's own.
  if (param.userStatus.userId == playerId()) UserRowStore::writeStatus(param.userStatus);
  for (const UserConsumeItem& record : param.userConsumeItemList) UserRowStore::writeConsumeItem(record);
  Data::ItemDataWork items;
  for (const IUserConsumeItemExpire& row : param.userConsumeItemExpireList) items.setIUserConsumeItemExpire(row);
  if (param.hasUserMoney) UserRowStore::writeMoney(param.userMoney);
  applyMinivoth(param);

  // The gifts the server left unopened stay in the box and out of the opened list.
  std::vector<IUserGift> box;
  for (const UserGift& record : param.notOpenedUserGiftList) {
    box.push_back(rowOf(record));
    auto opened = std::find_if(m_openList.begin(), m_openList.end(),
                               [&](const IUserGift& gift) { return sameGift(gift, record.userGiftId); });
    // Erasing only after the end check matters: erase(end()) is undefined. A gift the server
    // reports that was not in the request simply goes into the box.
    if (opened != m_openList.end()) m_openList.erase(opened);
  }
  for (const UserGift& record : param.unopenedUserGiftList) {
    const bool known = std::any_of(box.begin(), box.end(),
                                   [&](const IUserGift& gift) { return sameGift(gift, record.userGiftId); });
    if (!known) box.push_back(rowOf(record));
  }
  replaceUnopened(box);
  // m_openList now holds only the gifts really opened. With 10 unopened, 3 requested and 1 left
  // closed, 2 remain in the list and the count becomes 8.
  m_unopenedCount -= static_cast<int>(m_openList.size());
}

void GiftWork::applyCardDictionaries(const AGiftReceiveParam& param) {
  if (param.userCardDictionaryList.empty()) {
    clearReceiveEpisode();
    return;
  }
  m_episodeCardId = 0;
  m_episodeCount = 0;
  m_episodeCharacterName.clear();
  Data::CardDataWork cards;
  // Loaded once before the loop, since every record is checked against the whole list.
  const std::vector<MCardEpisodeNovel> novels = cards.getMCardEpisodeNovelListAll();
  for (const UserCardDictionary& record : param.userCardDictionaryList) {
    IUserCardDictionary row {};
    // A dictionary row is identified by user, card and limit break count together, so one card can
    // have several rows.
    cards.getIUserCardDictionary(&row, record.userId, record.cardId, record.limitBreakCount);
    WorkParameter::copyUserCardDictionaryParam(&row, &record);
    cards.setIUserCardDictionary(row);
    const bool hasNovel = std::any_of(novels.begin(), novels.end(),
                                      [&](const MCardEpisodeNovel& novel) { return novel.cardId == record.cardId; });
    // Every record is cached, but only cards with an episode novel count for the notice. The count
    // covers all of them while the id and name come from the first: for cards A without a novel,
    // then B and C with one, the count is 2 and the id is B's.
    if (!hasNovel) continue;
    ++m_episodeCount;
    if (m_episodeCardId != 0) continue;
    m_episodeCardId = record.cardId;
    MCardEvolution base;
    // The name comes from the card's evolution row 0. If there is none it stays empty, and
    // getReceiveEpisodeCharacterName returns null.
    if (cards.getMCardEvolution(&base, record.cardId, 0)) m_episodeCharacterName = base.name;
  }
}

void GiftWork::applyMinivoth(const AGiftReceiveParam& param) {
  Data::MiniVothDataWork rooms;
  int characterId = 0;
  for (const IUserMinivothCharacter& row : param.userMinivothCharacterList) {
    rooms.setIUserMinivothCharacter(row);
    // When several rows have a count above 1, the last one in the answer is kept.
    if (row.count > 1) characterId = row.minivothCharacterId;
  }
  for (const IUserMinivothInterior& row : param.userMinivothInteriorList) rooms.setIUserMinivothInterior(row);
  for (const IUserMinivothItem& row : param.userMinivothItemList) rooms.setIUserMinivothItem(row);
  int gain = 0;
  const int userId = playerId();
  if (param.userMinivothMoney.userId == userId && userId != 0) {
    for (const IUserMinivothMoney& held : rooms.getIUserMinivothMoneyListAll()) {
      // The gain has to be taken before the new row is stored, or the difference would be lost.
      // Holding 120 medals and receiving a row of 150 gives 30; without a held row it stays 0.
      if (held.userId == userId) gain = param.userMinivothMoney.miniCharaMedal - held.miniCharaMedal;
    }
    rooms.setIUserMinivothMoney(param.userMinivothMoney);
  }
  // The two values are set together or not at all; applyOpen zeroed them beforehand.
  if (characterId != 0 && gain != 0) {
    m_minivothMedalCharacterId = characterId;
    m_minivothMedalGain = gain;
  }
}

// ---- queries ----

CCArray* GiftWork::getIUserGiftOpenArray() const {
  // Before the answer this lists the gifts requested, after it those that were opened.
  CCArray* array = CCArray::create();
  for (const IUserGift& gift : m_openList) array->addObject(unopenedDictionary(gift));
  return array;
}

std::vector<IUserGift> GiftWork::getIUserGiftList() const { return Data::GiftDataWork().getIUserGiftListAll(); }

bool GiftWork::getIUserGift(IUserGift* out, int index) const {
  // Reads the cache afresh, unlike getIUserGiftId, which uses the copy made by the last rebuild.
  // On a bad index or a null `out` nothing is written.
  const std::vector<IUserGift> rows = getIUserGiftList();
  if (!out || index < 0 || index >= static_cast<int>(rows.size())) return false;
  *out = rows[static_cast<size_t>(index)];
  return true;
}

const char* GiftWork::getIUserGiftId(int index) const {
  if (index < 0 || index >= static_cast<int>(m_unopenedList.size())) return nullptr;
  // The text belongs to the row in m_unopenedList, so copy it if it is needed after the list is
  // rebuilt.
  return m_unopenedList[static_cast<size_t>(index)].userGiftId;
}

const char* GiftWork::getReceiveEpisodeCharacterName() const {
  return m_episodeCharacterName.empty() ? nullptr : m_episodeCharacterName.c_str();
}

void GiftWork::clearReceiveEpisode() {
  m_episodeCharacterName.clear();
  m_episodeCount = 0;
}

// ---- receive rules ----

int GiftWork::itemRoom(unsigned itemId) {
  Data::ItemDataWork items;
  MConsumeItem item;
  if (!items.getMConsumeItem(&item, static_cast<int>(itemId))) return 0;
  IUserConsumeItem held;
  // An item the player has no row for leaves the full maxCount free.
  if (!items.getIUserConsumeItem(&held, playerId(), static_cast<int>(itemId))) return item.maxCount;
  return item.maxCount - held.count;
}

// Measures each gift alone against the item's room, without adding up gifts of the same item. With
// room for 5, two gifts of 3 both count, though chooseReceivableGifts would take only the first.
int GiftWork::getPossibleReceiveCountItem() const {
  int count = 0;
  for (const IUserGift& gift : m_unopenedList) {
    if (gift.giftType == GIFT_TYPE_ITEM && gift.count <= itemRoom(static_cast<unsigned>(gift.giftId))) ++count;
  }
  return count;
}

int GiftWork::getPossibleReceiveCountCard() const {
  if (m_unopenedList.empty()) return 0;
  int room = getPossibleReceiveMarginOfCard();
  int count = 0;
  for (const IUserGift& gift : m_unopenedList) {
    // A gift too big for the remaining room is passed over without using any, so later smaller
    // ones may still fit. With room 3 and gifts of 2, 2 and 1, the first and third count and the
    // result is 2.
    if (gift.giftType != GIFT_TYPE_CARD || gift.count > room) continue;
    ++count;
    room -= gift.count;
  }
  return count;
}

int GiftWork::getPossibleReceiveCount(int giftType) const {
  auto countOf = [this](std::initializer_list<int> types) {
    return static_cast<int>(std::count_if(m_unopenedList.begin(), m_unopenedList.end(), [&](const IUserGift& gift) {
      return std::find(types.begin(), types.end(), gift.giftType) != types.end();
    }));
  };
  switch (giftType) {
    case GIFT_TYPE_ITEM: return getPossibleReceiveCountItem();
    case GIFT_TYPE_CARD: return getPossibleReceiveCountCard();
    case GIFT_TYPE_GOLD:
    // The two gold kinds are counted as one group, so asking for either gives the same number.
    case GIFT_TYPE_GOLD_SECOND: return countOf({ GIFT_TYPE_GOLD, GIFT_TYPE_GOLD_SECOND });
    case GIFT_TYPE_COIN:
    case GIFT_TYPE_TICKET:
    case GIFT_TYPE_GACHA_POINT:
    case GIFT_TYPE_KIZUNA_POINT:
    case GIFT_TYPE_MEDAL:
    case GIFT_TYPE_CASINO_CHIP:
    case GIFT_TYPE_CARD_SLOT:
    case GIFT_TYPE_MINIVOTH_CHARACTER:
    case GIFT_TYPE_MINIVOTH_ITEM:
    case GIFT_TYPE_MINIVOTH_INTERIOR:
    case GIFT_TYPE_MINIVOTH_COIN:
    case GIFT_TYPE_MINIVOTH_MEDAL: return countOf({ giftType });
    // Kinds not listed above, GIFT_TYPE_RAID_POINT among them, count as 0.
    default: return 0;
  }
}

bool GiftWork::isPossibleReceiveAny() const {
  int sum = 0;
  // The range 0 to 99 covers every value of eGIFT_TYPE; a new kind above 99 would need a higher
  // bound. Gold enters the sum twice, at 10 and at 99, so only the test against zero has a
  // meaning.
  for (int kind = 0; kind <= 99; ++kind) sum += getPossibleReceiveCount(kind);
  return sum > 0;
}

int GiftWork::getPossibleReceiveMarginOfCard() const { return studentRoom(); }

int GiftWork::studentRoom() {
  const IUserStatus status = UserRowStore::cachedStatus();
  const MUserLevel* level = status.level < 0 ? nullptr
      : Data::MDataManager::sharedManager()->getMUserData()->getMUserLevel(static_cast<unsigned>(status.level));
  // With a negative level or no master row the maximum is 0, so the result is zero or below and no
  // student gift of one or more fits.
  const int maxCards = level ? level->maxCardNum : 0;
  return maxCards - static_cast<int>(Data::CardDataWork().getIUserCardListAllFromUserCard().size());
}

// Adds `count` to the item's tally on each call, so asking is not free of effects. With room 5,
// calls with 3 and then 2 return 2 and 0. A negative result means the tally exceeds the room. Call
// clearPossibleReceiveMargin before starting a new selection.
int GiftWork::getPossibleReceiveMarginOfItem(unsigned itemId, unsigned count) {
  const int room = itemRoom(itemId);
  auto tally = std::find_if(m_margins.begin(), m_margins.end(),
                            [&](const MarginCountItem& item) { return item.itemId == itemId; });
  if (tally == m_margins.end()) {
    m_margins.push_back({ itemId, static_cast<int>(count) });
    return room - static_cast<int>(count);
  }
  tally->count += static_cast<int>(count);
  return room - tally->count;
}

std::vector<IUserGift> GiftWork::chooseReceivableGifts(const std::vector<IUserGift>& gifts) {
  // Tallies left from an earlier selection would shrink the room for this one.
  clearPossibleReceiveMargin();
  int cardRoom = getPossibleReceiveMarginOfCard();
  std::vector<IUserGift> chosen;
  for (const IUserGift& gift : gifts) {
    if (gift.giftType == GIFT_TYPE_ITEM) {
      if (getPossibleReceiveMarginOfItem(static_cast<unsigned>(gift.giftId), static_cast<unsigned>(gift.count)) < 0) continue;
    } else if (gift.giftType == GIFT_TYPE_CARD) {
      if (gift.count > cardRoom) continue;
      // Only chosen students use up room; the item tally, in contrast, is raised inside the margin
      // call itself.
      cardRoom -= gift.count;
    }
    chosen.push_back(gift);
  }
  return chosen;
}

// ---- transition targets ----

GiftWork::TransitionTarget GiftWork::getGiftReceivedTransitionTarget(unsigned giftType, unsigned giftId) {
  switch (giftType) {
    case GIFT_TYPE_ITEM: return itemTarget(giftId);
    case GIFT_TYPE_CARD: return kEnhance;
    case GIFT_TYPE_GOLD:
    case GIFT_TYPE_MEDAL:
    case GIFT_TYPE_GOLD_SECOND: return kShopMenu;
    case GIFT_TYPE_TICKET: return kShopExchange;
    case GIFT_TYPE_GACHA_POINT: return kGachaPoint;
    case GIFT_TYPE_KIZUNA_POINT: return kKizunaBurst;
    case GIFT_TYPE_CASINO_CHIP: return kCasino;
    case GIFT_TYPE_CARD_SLOT: return kWarehouse;
    default: break;
  }
  // Relies on the mini-character kinds having consecutive values, 91 to 95. A new kind placed
  // between them would also lead to kMinivoth.
  if (giftType >= GIFT_TYPE_MINIVOTH_CHARACTER && giftType <= GIFT_TYPE_MINIVOTH_MEDAL) return kMinivoth;
  return kNone;
}

std::string GiftWork::getGiftReceivedSceneButtonTitle(TransitionTarget target) {
  if (target < kEnhance || target > kNone) return "";
  // The target is the index into kTargets, so the table must keep the enum's order. kNone is let
  // through here and gives its empty title.
  return kTargets[target].title;
}

void GiftWork::changeGiftReceivedSceneButton(TransitionTarget target) {
  // Unlike the title lookup, kNone is turned away here, because its table entry has no scene to
  // change to.
  if (target < kEnhance || target >= kNone) return;
  // Handed over before the scene change, so the value is already in place when the exchange scene
  // starts.
  if (target == kShopExchange) Data::GameDataManager::sharedManager()->setShopGameDataWithId(kShopExchangeHandOver);
  SceneManager::getInstance()->changeScene(kTargets[target].sceneId, false);
}

// ---- list dictionaries ----

CCDictionary* GiftWork::unopenedDictionary(const IUserGift& gift) {
  CCDictionary* dictionary = giftDictionary(gift);
  // Only unopened gifts carry a limit date; the history entries have the user id in its place.
  setText(dictionary, "limitDate",
          ZelvothTime::getYearTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(gift.limitDate)).c_str());
  return dictionary;
}

CCDictionary* GiftWork::openedDictionary(const TUserGiftOpened& gift) {
  CCDictionary* dictionary = giftDictionary(gift);
  setNumber(dictionary, "userId", gift.userId);
  return dictionary;
}

}  // namespace Work
