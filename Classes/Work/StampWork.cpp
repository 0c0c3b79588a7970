// @file The stamp-card queries and the select-login reward request.
#include "Classes/Work/StampWork.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/ErrorDictionaryLog.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiConnect.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/ClientPlatform.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/character/MCharacter.h"
#include "data/master/item/MConsumeItem.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/ItemDataWork.h"
#include "data/work/StampcardDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"

namespace Work {

namespace {

// Picks rows for stamp cards out of the master tables at each call and runs the request that fixes
// a select-login reward. A picture is found in steps: card and day lead to a reward row, that row
// gives its own image or leads to its first detail row, and the detail's type and id lead to an
// image path. On the request side the three chosen ids are stored first, so that send() can be
// repeated without its caller. The answer then ends at the listener, in a popup, in the common
// error handling, or in retry(), which calls send() again until the limit is passed.
constexpr int kRewardTypeItem = 1;
constexpr int kRewardTypeCard = 2;
constexpr int kFirstInternalNo = 1;
// Enough for a date written as four, two and two digits with two separators: 4 + 1 + 2 + 1 + 2
// characters.
constexpr size_t kDateLength = 10;
constexpr const char* kPeriodJoin = " ~ ";
constexpr const char* kShortJoin = "〜";
// The values 4, 1, 9 and 5 come out as 04/01 09:05. The format is passed on as an argument, so its
// slots must keep the number and type that the formatting call fills in.
constexpr const char* kShortFormat = "%02d/%02d %02d:%02d";

// The fixed pictures of reward types 10 to 16.
const std::map<int, const char*>& fixedImages() {
  // Built at the first call and shared afterwards. Handing out a reference matters, because
  // getRewardImagePath compares an iterator from one call with end() from another, and both must
  // belong to the same map.
  static const std::map<int, const char*> images = {
    { 10, "item_gold_100.jpg" },   { 11, "item_coin_1.jpg" },    { 12, "item_coupon_1.jpg" },
    { 13, "item_gachap_1.jpg" },   { 14, "item_kizuna_1.jpg" },  { 15, "item_queppotion_full_1.jpg" },
    { 16, "item_bppotion_full_1.jpg" },
  };
  return images;
}

Network::ClientPlatform& platform() { return Network::ClientPlatform::get(); }

// The sort is stable, so rows with equal keys stay in table order.
template <class Row, class Key>
void sortBy(std::vector<Row>& rows, Key key) {
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) { return key(a) < key(b); });
}

// Takes the rows by value, so the source list stays as it was. The rows that pass keep their
// relative order, which lets a sorted list be filtered without sorting it again.
template <class Row, class Keep>
std::vector<Row> filtered(std::vector<Row> rows, Keep keep) {
  rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const Row& row) { return !keep(row); }), rows.end());
  return rows;
}

bool getMStampcard(MStampcard* out, int stampcardId) {
  return Data::StampcardDataWork().getMStampcard(out, static_cast<unsigned int>(stampcardId));
}

}  // namespace

// Defined here and not in the header, which only forward-declares Network::ApiConnect: creating or
// destroying the unique_ptr member needs the complete type.
StampWork::StampWork() = default;

// The body runs before the members are destroyed, so the listener is already forgotten when
// m_connect goes.
StampWork::~StampWork() { clearApiStampCallback(); }

// ---- queries ----

int StampWork::getStampMaxCount(int stampcardId) { return static_cast<int>(getStampcardRewardList(stampcardId).size()); }

bool StampWork::isLoop(int stampcardId, int dayCount) {
  // This counts reward rows, not the highest day. A card with rows for days 1 to 5 and 7 has a
  // count of 6, so day 6 already gives true; a card with 7 rows gives false for any day.
  const int days = getStampMaxCount(stampcardId);
  return (days == 6 || days == 11) && dayCount >= days;
}

bool StampWork::getStampcardReward(MStampcardReward* out, int stampcardId, int dayCount) {
  return Data::StampcardDataWork().getMStampcardReward(out, static_cast<unsigned int>(stampcardId),
                                                       static_cast<unsigned int>(dayCount));
}

// Looks up the card of the logged-in user by card type, not by stampcardId as the master queries
// do.
bool StampWork::getUserStampcard(IUserStampcard* out, int stampcardType) {
  return Data::StampcardDataWork().getIUserStampcard(out, static_cast<unsigned int>(MyUserWork::getUserId()),
                                                     static_cast<unsigned int>(stampcardType));
}

// The type decides which table rewardId points into; for the fixed images the id is ignored. A
// missing row and an unknown type both end as an empty path, so callers can't tell them apart.
std::string StampWork::getRewardImagePath(int rewardType, int rewardId) {
  if (rewardType == kRewardTypeItem) {
    MConsumeItem item;
    return Data::ItemDataWork().getMConsumeItem(&item, rewardId) ? item.imagePath : "";
  }
  if (rewardType == kRewardTypeCard) {
    MCardEvolution evolution;
    return Data::CardDataWork().getMCardEvolution(&evolution, rewardId, 0) ? evolution.iconImagePath : "";
  }
  const auto fixed = fixedImages().find(rewardType);
  return fixed == fixedImages().end() ? std::string() : fixed->second;
}

StampReward StampWork::getStampImagePath(int stampcardId, int dayCount) {
  MStampcardReward row;
  // Without a reward row the result is a default StampReward: kind 0, no path, card id 0. Test
  // imagePath, not kind, to see whether there is a picture.
  if (!getStampcardReward(&row, stampcardId, dayCount)) return {};
  return getStampImagePathWithMStampcardReward(row);
}

StampReward StampWork::getStampImagePathWithMStampcardReward(const MStampcardReward& row) {
  // The row's own image wins and the detail rows are not read. The result is then a plain image
  // with card id 0, even if the day's reward is a card.
  if (row.rewardImagePath[0] != '\0') return StampReward { StampReward::kKindImage, row.rewardImagePath, 0 };
  MStampcardRewardDetail detail;
  // A day with several details is pictured by the one with internalNo 1; the others have no
  // influence.
  if (!Data::StampcardDataWork().getMStampcardRewardDetail(&detail, static_cast<unsigned int>(row.stampcardId),
                                                           static_cast<unsigned int>(row.dayCount),
                                                           kFirstInternalNo)) {
    return {};
  }
  return getStampImagePathWithMStampcardRewardDetail(detail);
}

StampReward StampWork::getStampImagePathWithMStampcardRewardDetail(const MStampcardRewardDetail& row) {
  StampReward reward;
  // The reward type is taken over unchanged as the kind, so kRewardTypeCard and
  // StampReward::kKindCard must stay equal. Type 2 with id 345 gives kind 2 and cardId 345; type 1
  // with id 345 gives kind 1 and cardId 0.
  reward.kind = row.rewardType;
  reward.imagePath = getRewardImagePath(row.rewardType, row.rewardId);
  reward.cardId = row.rewardType == StampReward::kKindCard ? row.rewardId : 0;
  return reward;
}

StampReward StampWork::getNextStampImagePath(int stampcardId) {
  MStampcard card;
  if (!getMStampcard(&card, stampcardId)) return {};
  // The next card is represented by its first day. A nextStampcardId without a row for day 1 gives
  // the empty result.
  return getStampImagePath(card.nextStampcardId, 1);
}

std::vector<StampReward> StampWork::getStampImagePathList(int stampcardId) {
  std::vector<StampReward> list;
  for (const MStampcardReward& row : getStampcardRewardList(stampcardId)) {
    // A row without a picture still adds an empty entry, so positions here match those in
    // getStampcardRewardList.
    list.push_back(getStampImagePathWithMStampcardReward(row));
  }
  return list;
}

std::vector<MStampcardReward> StampWork::getStampcardRewardList(int stampcardId) {
  // Goes through the whole reward table at each call. getStampMaxCount and isLoop come through
  // here too, so keep the result when several answers about one card are needed.
  auto rows = filtered(Data::StampcardDataWork().getMStampcardRewardListAll(),
                       [&](const MStampcardReward& row) { return row.stampcardId == stampcardId; });
  sortBy(rows, [](const MStampcardReward& row) { return row.dayCount; });
  return rows;
}

std::vector<MStampcardReward> StampWork::getStampcardRewardFeatureTypeList(int stampcardId) {
  return filtered(getStampcardRewardList(stampcardId),
                  [](const MStampcardReward& row) { return row.featureType == 1 || row.featureType == 2; });
}

std::vector<MStampcardRewardDetail> StampWork::getStampcardRewardDetailList(int stampcardId, int dayCount) {
  auto rows = filtered(Data::StampcardDataWork().getMStampcardRewardDetailListAll(),
                       [&](const MStampcardRewardDetail& row) {
                         return row.stampcardId == stampcardId && row.dayCount == dayCount;
                       });
  sortBy(rows, [](const MStampcardRewardDetail& row) { return row.internalNo; });
  return rows;
}

// Rows of all information types, in table order; getStampDetailValueList narrows them to one type
// and sorts by internalNo.
std::vector<MStampcardDetail> StampWork::getStampCardDetailList(int stampcardType, int dayCount) {
  return filtered(Data::StampcardDataWork().getMStampcardDetailListAll(), [&](const MStampcardDetail& row) {
    return row.stampcardType == stampcardType && row.dayCount == dayCount;
  });
}

std::vector<std::string> StampWork::getStampDetailValueList(int stampcardType, int dayCount, int informationType) {
  auto rows = filtered(getStampCardDetailList(stampcardType, dayCount),
                       [&](const MStampcardDetail& row) { return row.informationType == informationType; });
  sortBy(rows, [](const MStampcardDetail& row) { return row.internalNo; });
  std::vector<std::string> values;
  for (const MStampcardDetail& row : rows) values.emplace_back(row.informationValue);
  return values;
}

int StampWork::getLoginSSCharaId(int stampcardType, int dayCount) {
  MStampcardDetail row;
  const bool found = Data::StampcardDataWork().getMStampcardDetail(
      &row, static_cast<unsigned int>(stampcardType), kInfoCharacter, static_cast<unsigned int>(dayCount),
      kFirstInternalNo);
  const std::string value = found ? row.informationValue : "";
  // The value may hold a character id or a piece of a name. "12" gives 12, returned without
  // looking the character up; text that does not start with a number gives 0 and goes on to the
  // name search.
  const int number = std::atoi(value.c_str());
  if (number != 0) return number;
  if (found) {
    for (const MCharacter& character : Data::CharacterDataWork().getMCharacterListAll()) {
      if (std::strstr(character.name, value.c_str()) == nullptr) continue;
      if (character.characterId != 0) return character.characterId;
      // The first character whose name contains the text decides. If its id is 0 the search stops,
      // and the call logs and returns 0.
      break;
    }
  }
  CCLog("%s", kCharacterAssert);
  return 0;
}

std::string StampWork::getStampCharaName(int stampcardType, int dayCount) {
  MStampcardDetail row;
  if (!Data::StampcardDataWork().getMStampcardDetail(&row, static_cast<unsigned int>(stampcardType), kInfoCharacter,
                                                     static_cast<unsigned int>(dayCount), kFirstInternalNo)) {
    return std::string();
  }
  MCharacter character;
  // The text is first tried as a character id. If no character has that id, the text itself is the
  // name, so a row can spell out a name directly.
  if (Data::CharacterDataWork().getMCharacter(&character, std::atoi(row.informationValue))) return character.shortName;
  return row.informationValue;
}

std::string StampWork::getPriodLabel(int stampcardId) {
  MStampcard card;
  if (!getMStampcard(&card, stampcardId)) return std::string();
  // Cuts the stored texts without any time conversion, unlike getStartEndShortLabel, which parses
  // both as JST and formats them anew.
  return std::string(card.startDatetime).substr(0, kDateLength) + kPeriodJoin +
         std::string(card.endDatetime).substr(0, kDateLength);
}

std::string StampWork::getStartEndShortLabel(int stampcardId) {
  MStampcard card;
  if (!getMStampcard(&card, stampcardId)) return std::string();
  const long start = ZelvothTime::getTimeFromAPIFormatJST(card.startDatetime);
  const long end = ZelvothTime::getTimeFromAPIFormatJST(card.endDatetime);
  return ZelvothTime::getMinTimeFormatAddDay(start, kShortFormat) + kShortJoin +
         ZelvothTime::getMinTimeFormatAddDay(end, kShortFormat);
}

std::vector<MStampcardSelectInfo> StampWork::getStampcardSelectInfoList(int stampcardId, int selectRewardGroupId) {
  auto rows = filtered(Data::StampcardDataWork().getMStampcardSelectInfoListAll(),
                       [&](const MStampcardSelectInfo& row) {
                         return row.stampcardId == stampcardId && row.selectRewardGroupId == selectRewardGroupId;
                       });
  sortBy(rows, [](const MStampcardSelectInfo& row) { return row.dispNo; });
  return rows;
}

std::vector<MStampcardSelectInfo> StampWork::getEnableSelectInfoList() {
  std::vector<MStampcardSelectInfo> firsts;
  for (const MStampcardSelectInfo& row : Data::StampcardDataWork().getMStampcardSelectInfoListAll()) {
    // Keeps the first row in table order for each pair of card and reward group. Rows for (1, 1),
    // (1, 1) and (1, 2) leave the first and the third. Neither dates nor the user's own state are
    // looked at.
    const bool seen = std::any_of(firsts.begin(), firsts.end(), [&](const MStampcardSelectInfo& first) {
      return first.stampcardId == row.stampcardId && first.selectRewardGroupId == row.selectRewardGroupId;
    });
    if (!seen) firsts.push_back(row);
  }
  return firsts;
}

// ---- request ----

void StampWork::setApiStampCallback(StampWorkCallBack* target, SEL_StampWorkSuccess onSuccess,
                                    SEL_StampWorkError onError) {
  // Clearing first keeps a member registered for the former listener from being called on the new
  // one when a null is passed here.
  clearApiStampCallback();
  if (target) m_target = target;
  if (onSuccess) m_onSuccess = onSuccess;
  if (onError) m_onError = onError;
}

// An answer that arrives later is still handled, with its popups and repeats, but no listener
// hears of it.
void StampWork::clearApiStampCallback() {
  m_target = nullptr;
  m_onSuccess = nullptr;
  m_onError = nullptr;
}

void StampWork::ApiRequestStamp(int stampcardId, int selectRewardGroupId, int selectNo) {
  // Kept in members because retry() calls send() without arguments. A second call before the
  // answer replaces them, and a repeat then sends the new ids.
  m_stampcardId = stampcardId;
  m_selectRewardGroupId = selectRewardGroupId;
  m_selectNo = selectNo;
  send();
}

void StampWork::send() {
  // One connection is created at the first send and used again for the repeats.
  if (!m_connect) m_connect = std::make_unique<Network::ApiConnect>();
  m_connect->SetRequestDictionary(Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForSelectLoginCard(
      m_stampcardId, m_selectRewardGroupId, m_selectNo));
  m_connect->SetCallbackData(this, Network::apiconnectdata_selector(&StampWork::ApiCallbackStamp),
                             Network::apiconnecterror_selector(&StampWork::ApiCallbackError));
  m_connect->RequestNetwork(kApiType, Network::CCHttpNetwork::kHttpContentGzipText, true);
  // Shown at each send; both answer callbacks take it down as their first step, so a repeat must
  // come after that or its indicator would be hidden.
  platform().showLoadingIndicator(true, false);
}

// A failed answer counts; past the limit the player goes to the title and nothing more is sent.
// The count is never reset, not even by a success.
void StampWork::retry() {
  ++m_retryCount;
  // With a limit of 5, failures one to five send again and the sixth leads to the title.
  if (m_retryCount > kMaxRetries) {
    platform().changeSceneForError(kRetryErrorMessage, SceneConst::kSceneIdTitle, std::string());
    return;
  }
  send();
}

// ---- answer ----

void StampWork::ApiCallbackError(int code, CCDictionary* message) {
  platform().hideLoadingIndicator();
  logErrorDictionary("StampWork", code, message);
  retry();
}

void StampWork::ApiCallbackStamp(std::string* text) {
  platform().hideLoadingIndicator();
  CCDictionary* answer = text ? CCJSONConverter::sharedConverter()->dictionaryFrom(text->c_str()) : nullptr;
  // A null text ends here as well. The request is over: nothing is sent again and the listener is
  // not told.
  if (!answer) {
    engine::errorLine("StampWork: the stamp answer is not a JSON object");
    return;
  }
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  // Maintenance, a forced update or a return to the title: the common handling has taken it.
  if (Network::ApiUtil::apiCommonErrorHandling(&common, true, false)) return;
  switch (common.status) {
    case Network::ApiUtil::kResultSuccess:
      if (m_target && m_onSuccess) (m_target->*m_onSuccess)();
      return;
    case kCodeMessageFirst:
    case kCodeMessageSecond:
      // These two codes are final: the player sees the server's text, with no repeat and no call
      // to the listener.
      showServerMessage(common);
      return;
    case kCodeCallerError:
      // The response is a local object passed by reference, so a listener must copy what it wants
      // to keep.
      if (m_target && m_onError) (m_target->*m_onError)(common);
      return;
    default:
      // Any other status counts as a failed answer, just like a network error.
      retry();
  }
}

void StampWork::showServerMessage(const ApiCommonResponse& response) {
  const auto& factory = FeatureServices::get().singleButtonPopup;
  // Without a popup factory or a running scene the message is dropped silently.
  CCNode* popup = factory ? factory(kCloseButton, response.errorMessage, std::string()) : nullptr;
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (scene && popup) scene->addChild(popup);
}

}  // namespace Work
