// @file The home arrival chain: its steps, the stored home answer and its notices, stamps and events.
#include "Classes/Work/MyPageWork/MyPageManager.h"

#include <algorithm>
#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ElectionWork/ElectionCommon.h"
#include "Classes/Work/MyPageWork/MyPageReview.h"
#include "Classes/Work/MyPageWork/MyPageTopWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/Work/ReplyReader.h"
#include "Classes/Work/TalkWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/bridge/FoxPlugin.h"
#include "Classes/core/bridge/LogController.h"
#include "engine/scene/CCNode.h"
#include "data/local/OMyPageLogData.h"
#include "data/local/OtherDataManager.h"
#include "data/user/MyUserData.h"
#include "engine/platform/CCUserDefault.h"

using Work::MyPageArrivalSteps;

namespace {

// Leads the player from arrival to the home scene and keeps the home answer that the other screens
// query. upDateScene runs steps until one has to wait for a scene or an answer; the callbacks of
// the top, deck and tutorial requests call it again, and m_step remembers where to go on.
// myPageTopWorkCallBack fills m_param, from which the stamp, promotion, notice and event methods
// all read. Lasting marks, such as played promotions and the time of the deck check, live in the
// local log and the user defaults.
constexpr const char* kLossTimeProgressKey = "tutorialLossTimeProgress";
constexpr const char* kAdConversionKey = "3418";
constexpr const char* kMainMissionClear = "MAIN_MISSION_CLEAR";
constexpr const char* kGiftCount = "GIFT_COUNT";
// The talk rooms whose new talks the home announces: the characters' chats and their calls.
constexpr int kTalkRoomTypeCharacter = 1;
constexpr int kTalkRoomTypeVoice = 2;

// The call needs a record to fill, but only the returned count matters here.
bool hasNewTalks(int roomType) {
  OUserTalkCache newest;
  return Work::TalkWork::sharedWork()->getNewTalkAllRoom(&newest, roomType) > 0;
}
// The order in this table has no effect; the order in the home answer decides which type is shown.
constexpr int kEventTypesOnHome[] = { 3, 4, 5, 7, 9, 10 };

CCUserDefault* defaults() { return CCUserDefault::sharedUserDefault(); }
SceneManager* scenes() { return SceneManager::getInstance(); }

// Holds the settable maker in a function-local static. It is null until setCardSlideMaker is
// called.
MyPageManager::CardSlideMaker& cardSlideMaker() {
  static MyPageManager::CardSlideMaker maker = nullptr;
  return maker;
}

// The standard source of deck cards: empty without an active deck, and slots without a card id are
// left out.
std::vector<std::string> activeDeckCards() {
  std::vector<std::string> ids;
  if (Work::PvpDeckWork::getActiveDeckNumber() <= 0) return ids;
  for (const IUserCard& card : Work::PvpDeckWork::getPartyList(Work::PvpDeckWork::getActivePvpDeck())) {
    if (card.userCardId[0] != '\0') ids.emplace_back(card.userCardId);
  }
  return ids;
}
MyPageManager::DeckCardSource& deckCardSource() {
  static MyPageManager::DeckCardSource source = &activeDeckCards;
  return source;
}

bool sameKey(const char* arrivalsType, const char* key) { return std::strncmp(arrivalsType, key, 256) == 0; }

}  // namespace

// The position of a key is its notice type, so inserting one in the middle renumbers all that
// follow. Slot 0 is never searched, as 0 means no notice.
const char* const MyPageManager::kNoticeKeyTbl[kNoticeKeyCount] = {
  "",
  "GIFT",
  "GREET",
  "EPISODE",
  "GUILD_JOIN_APPLICATION_COUNT",
  "GUILD_INVITE_COUNT",
  "GUILD_BBS_UNREAD_FLG",
  "LIKE_UNREAD_COUNT",
  "MESSAGE_UNREAD_COUNT",
  "BADGE_UNREAD_COUNT",
  "NEW_TALK",
  "NEW_TALK_VOICE",
  "DRAW_BEGINNER_FREE_GACHA",
  "CARD_DICTIONARY_REWARD_COUNT",
  "CARD_BELOVED_MAX_REWARD_COUNT",
  "GUILD_ROLE_APPOINTED",
  "CHARACTER_MISSION_CLEAR_COUNT",
  "MAIN_MISSION_CLEAR",
};

MyPageManager* MyPageManager::s_instance = nullptr;

// Created on first use. After destroyInstance the next call makes a new manager, so pointers from
// before must not be kept.
MyPageManager* MyPageManager::sharedManager() {
  if (!s_instance) s_instance = new MyPageManager();
  return s_instance;
}

void MyPageManager::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

MyPageManager::MyPageManager() = default;

MyPageManager::~MyPageManager() {
  // The top work is told to forget this manager before the members are destroyed, so no answer can
  // reach it in between.
  if (m_topWork) m_topWork->clearCallBack();
}

void MyPageManager::setCardSlideMaker(CardSlideMaker maker) { cardSlideMaker() = maker; }

// Null brings back the active deck as the source, so getDeckCardIds can call it without a check.
void MyPageManager::setDeckCardSource(DeckCardSource source) { deckCardSource() = source ? source : &activeDeckCards; }

std::vector<std::string> MyPageManager::getDeckCardIds() { return deckCardSource()(); }

CCNode* MyPageManager::getCacheCCBPartsMypageCardSlide() {
  // The node is made once, owned by the manager and handed out again on later calls. Without a
  // maker the result is null, and the next call tries again.
  if (!m_cardSlide && cardSlideMaker()) m_cardSlide.reset(cardSlideMaker()());
  return m_cardSlide.get();
}

Work::MyPageTopWork* MyPageManager::getMyPageTopWork() {
  if (!m_topWork) m_topWork = std::make_unique<Work::MyPageTopWork>();
  return m_topWork.get();
}

// ---- the chain ----

void MyPageManager::upDateScene() {
  bool goOn = true;
  while (goOn) {
    // The long-login card has had its turn once step 3 is reached.
    if (m_step == 3) m_longLoginCard.reset();
    const MyPageArrivalSteps::Decision decision = MyPageArrivalSteps::decide(m_step, facts());
    // The step is moved on before the action runs. An answer that calls upDateScene then continues
    // behind this step, and an action that needs another step, such as the mini-room story, can
    // overwrite it.
    m_step = decision.nextStep;
    // Waiting is the default: an action has to set goOn itself to run the next step at once. With
    // no stamp or promotion due, one call passes from step 1 through to the deck check.
    goOn = false;
    runStep(decision.action, goOn);
  }
}

// Collected anew for each step because the steps change them: playing a promotion, for example,
// logs it and so removes it from those due.
MyPageArrivalSteps::Facts MyPageManager::facts() const {
  MyPageArrivalSteps::Facts facts;
  facts.selectLogin = m_selectLogin;
  facts.longLoginCard = m_longLoginCard != nullptr;
  facts.loginStamp = isLoginStampExist();
  facts.promotionDue = firstDuePromotion() != nullptr;
  return facts;
}

void MyPageManager::runStep(MyPageArrivalSteps::Action action, bool& goOn) {
  using Action = MyPageArrivalSteps::Action;
  switch (action) {
    case Action::RequestTop:
      if (!defaults()->getBoolForKey(kArrivalFlagKey, false)) defaults()->setBoolForKey(kArrivalFlagKey, true);
      apiRequestMyPageTop();
      return;
    case Action::SelectLogin:
      // Cleared before the scene change, so that the stamp isn't due a second time.
      m_selectLogin = false;
      scenes()->hideLoadingIndicatorForced();
      scenes()->changeScene(kSceneIdLoginStamp, true);
      return;
    case Action::LongLogin:
      scenes()->hideLoadingIndicator();
      scenes()->changeScene(kSceneIdLongLoginStamp, true);
      return;
    case Action::LoginStamp:
      showLoginStamp();
      return;
    case Action::Promotion:
      // Not null here: this action is chosen only when firstDuePromotion found one in the same
      // pass.
      playPromotion(*firstDuePromotion());
      return;
    case Action::DeckCheck:
      goOn = checkDeckValidate();
      return;
    case Action::Review:
      // requestReview answers true when it has opened a story, in which case the chain must wait;
      // hence the negation.
      goOn = !requestReview();
      return;
    case Action::MiniRoomTutorial:
      runMiniRoomTutorial(goOn);
      return;
    case Action::EnterHome:
      enterHome();
      return;
    case Action::Mismatch:
      mismatch();
      return;
    case Action::GoOn:
      goOn = true;
      return;
  }
}

// ---- the mini-room tutorial ----

Work::VothTutorialWork* MyPageManager::vothTutorialWork() {
  if (!m_vothTutorialWork) {
    m_vothTutorialWork = std::make_unique<Work::VothTutorialWork>();
    // Set as delegate so that update answers arrive in getMinivothTutorialUpdateApiCallback, which
    // resumes the chain.
    m_vothTutorialWork->setDelegate(this);
  }
  return m_vothTutorialWork.get();
}

// goOn stays false on the paths that send a request or open a story; on the others the chain
// continues to home.
void MyPageManager::runMiniRoomTutorial(bool& goOn) {
  using Work::VothTutorialWork;
  VothTutorialWork* tutorial = vothTutorialWork();
  const int progress = VothTutorialWork::getTutorialProgressType();
  // A missing key reads as 0 and so counts as a tutorial still running.
  const bool tutorialOver = defaults()->getIntegerForKey(kLossTimeProgressKey, 0) >= kTutorialFinishedProgress;
  if (tutorialOver && progress == VothTutorialWork::kProgressNone) {
    // The story has been read but the progress is still none, so only the update is sent. Its
    // answer goes on with the chain.
    if (tutorial->alreadyReadNovel(VothTutorialWork::kNovelBeforeRelease)) {
      tutorial->ApiRequestMinivothTutorialUpdate(VothTutorialWork::kProgressFirstNovel);
      return;
    }
    if (tutorial->stackReadNovel(VothTutorialWork::kNovelBeforeRelease)) {
      // Overwrites the step 8 that upDateScene has just set. The chain comes back here after the
      // story, where the branch above can report it as read.
      m_step = MyPageArrivalSteps::kStepMiniRoom;
      defaults()->setBoolForKey(kArrivalFlagKey, false);
      scenes()->hideLoadingIndicator();
      scenes()->changeScene(kSceneIdStory, true);
      return;
    }
    goOn = true;
    return;
  }
  if (progress == VothTutorialWork::kProgressReleased && secondStoryReady()) {
    tutorial->ApiRequestMinivothTutorialUpdate(VothTutorialWork::kProgressSecondNovel);
    return;
  }
  goOn = true;
}

bool MyPageManager::secondStoryReady() {
  Work::VothTutorialWork* tutorial = vothTutorialWork();
  // The order matters: stackReadNovel changes what is read next, so it is called only when both
  // checks have passed. On true the callers send the progress update, and its answer opens the
  // story scene.
  return tutorial->checkClearedMainMissionForMinivoth() && tutorial->checkMinivothTutorialReleased() &&
         tutorial->stackReadNovel(Work::VothTutorialWork::kNovelReleased);
}

void MyPageManager::getMinivothTutorialUpdateApiCallback(Work::ApiMinivothTutorialUpdate answer) {
  using Work::VothTutorialWork;
  VothTutorialWork* tutorial = vothTutorialWork();
  // Stored before the switch, because the calls below may start the chain again, and that reads
  // this progress.
  VothTutorialWork::setTutorialProgressType(answer.progressType);
  switch (answer.progressType) {
    case VothTutorialWork::kProgressSecondNovel:
      // Opens the story that secondStoryReady put up before the request. m_step already stands at
      // 8, so the next run enters home.
      scenes()->hideLoadingIndicator();
      scenes()->changeScene(kSceneIdStory, true);
      return;
    case VothTutorialWork::kProgressReleased:
      // The release can make the second story due at once. Its update is then sent and the chain
      // waits for one more answer; otherwise it goes on right away.
      if (secondStoryReady()) {
        tutorial->ApiRequestMinivothTutorialUpdate(VothTutorialWork::kProgressSecondNovel);
        return;
      }
      upDateScene();
      return;
    case VothTutorialWork::kProgressFirstNovel: upDateScene(); return;
    default: return;
  }
}

void MyPageManager::showLoginStamp() {
  scenes()->hideLoadingIndicator();
  // The flag in the user defaults keeps the event from being sent again at later stamp cards.
  if (!defaults()->getBoolForKey(kAdConversionKey, false)) {
    FoxPlugin::sendLtv(kAdConversionStampCard, std::to_string(Data::MyUserData::getMyUserId()).c_str());
    defaults()->setBoolForKey(kAdConversionKey, true);
  }
  scenes()->changeScene(kSceneIdLoginStamp, true);
}

// Nothing is due before the tutorial is finished. The pointer leads into m_param, so it holds only
// until the next home answer replaces that.
const Work::Promotion* MyPageManager::firstDuePromotion() const {
  if (defaults()->getIntegerForKey(kLossTimeProgressKey, 0) < kTutorialFinishedProgress) return nullptr;
  for (const Work::Promotion& promotion : m_param.promotion) {
    if (!checkAlreadyPlayNovel(promotion.promotionId)) return &promotion;
  }
  return nullptr;
}

void MyPageManager::playPromotion(const Work::Promotion& promotion) {
  // Logged before the story opens, so that re-entering step 4 finds the next one. With two due,
  // the first plays, then the second, and the third pass moves on to the deck check.
  addLogPlayNovel(promotion.promotionId);
  Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(static_cast<unsigned>(promotion.novelId),
                                                                      kSceneIdHome, kSceneIdHome);
  scenes()->hideLoadingIndicator();
  scenes()->changeScene(kSceneIdStory, true);
}

// With no stored time the last check counts as time 0, which makes the check due. The comparison
// is strict: exactly one interval later it is not due yet.
bool MyPageManager::isDeckCheckDue(const std::string& storedTime, long now) {
  const long last = storedTime.empty() ? 0 : ZelvothTime::getTimeFromAPIFormatJST(storedTime.c_str());
  return now - last > kDeckCheckInterval;
}

// True lets the chain go on at once: no check is due, or all decks are valid and the time is
// stored. False means a deck update was sent and one of the three callbacks below continues the
// chain.
bool MyPageManager::checkDeckValidate() {
  ZelvothTime* clock = ZelvothTime::sharedTime();
  if (!isDeckCheckDue(defaults()->getStringForKey(kDeckCheckTimeKey, ""), clock->getNowTimeJST())) return true;
  if (Work::MyPageTopWork::checkForValidateAllDeckList()) {
    defaults()->setStringForKey(kDeckCheckTimeKey, clock->getNowTimeAPIFormat());
    return true;
  }
  if (!m_deckWork) m_deckWork = std::make_unique<Work::PvpDeckWork>();
  m_deckWork->ApiRequest(this);
  return false;
}

// A failed update leaves the stored time, so the check runs again at the next arrival.
void MyPageManager::onApiCallback() {
  defaults()->setStringForKey(kDeckCheckTimeKey, ZelvothTime::sharedTime()->getNowTimeAPIFormat());
  m_deckUpdatePopup = true;
  // m_step was already set to the review step when the deck check began, so the chain goes on
  // there.
  upDateScene();
}

// An error doesn't hold the player up: the chain goes on, but without the popup flag.
void MyPageManager::onErrorApiCallback(CCDictionary* /*answer*/) { upDateScene(); }

void MyPageManager::onApiConnectFailed() { upDateScene(); }

bool MyPageManager::requestReview() {
  const Work::MyPageReview::Decision decision = Work::MyPageReview::decide(
      Work::MyPageReview::readSettings(), defaults()->getBoolForKey(Work::MyPageReview::kWrittenKey, false),
      Work::MyUserWork().getLevel(), defaults()->getIntegerForKey(Work::MyPageReview::kCountKey, 0));
  if (!decision.due) return false;
  // Counted as soon as the review is due, even when the decision names no story and the chain
  // simply goes on.
  defaults()->setIntegerForKey(Work::MyPageReview::kCountKey,
                               defaults()->getIntegerForKey(Work::MyPageReview::kCountKey, 0) + 1);
  if (decision.novelNumber == 0) return false;
  Data::GameDataManager::sharedManager()->setNovelGameDataWithScriptPath(
      Work::MyPageReview::scriptPath(decision.novelNumber), kSceneIdHome, kSceneIdHome);
  scenes()->changeScene(kSceneIdStory, true);
  return true;
}

void MyPageManager::enterHome() {
  scenes()->showLoadingIndicator(true, false);
  scenes()->changeSceneDirect(kSceneIdHome, true);
  // Set back only after the scene change. While that runs the step is 9, so a re-entry ends in the
  // mismatch message; afterwards the next arrival starts from the request.
  m_step = MyPageArrivalSteps::kStepRequest;
}

void MyPageManager::mismatch() {
  LogController::showMessageBox(kMismatchMessage, "エラー");
  // No step is set here, as the decision for a mismatch has already put it back to 0.
  scenes()->changeSceneDirect(kSceneIdHome, true);
}

void MyPageManager::apiRequestMyPageTop() {
  Work::MyPageTopWork* work = getMyPageTopWork();
  // Set before each request because the answer comes back through it, and the destructor clears
  // it.
  work->setCallback(this);
  work->ApiRequestMyPageTop();
}

// ---- the answer ----

void MyPageManager::myPageTopWorkCallBack(const Work::APIMyPageParam& param) {
  // The answer is copied because the queries read it long after this call, and because a card is
  // removed from the copy below.
  m_param = param;
  m_loginStampIndex = 0;
  handOverEventInfo();
  // A negative amount leaves the cached money as it is. Otherwise the cached row is read first, so
  // that its other fields survive the write.
  if (m_param.userMoney.coin >= 0) {
    IUserMoney money = Work::UserRowStore::cachedMoney();
    money.coin = m_param.userMoney.coin;
    Work::UserRowStore::storeMoney(money);
  }
  m_selectLogin = std::any_of(m_param.stampCard.begin(), m_param.stampCard.end(),
                              [](const Work::StampCard& card) { return card.stampcardType == kSelectLoginCardType; });
  // Emptied first, so that an answer without this card doesn't show the one from an earlier
  // answer.
  m_longLoginCard.reset();
  const auto longLogin = std::find_if(m_param.stampCard.begin(), m_param.stampCard.end(),
                                      [](const Work::StampCard& card) { return card.stampcardType == kLongLoginCardType; });
  if (longLogin != m_param.stampCard.end()) {
    // The card is copied before the erase makes the iterator invalid. Taking it out keeps the
    // login stamp step from counting it: if it was the only card, that step isn't due.
    m_longLoginCard = std::make_unique<Work::StampCard>(*longLogin);
    m_param.stampCard.erase(longLogin);
  }
  storeMissionClear();
  // Comes last, since the steps decide by the flags and cards prepared above. It continues at step
  // 1, set when the request was sent.
  upDateScene();
}

// The home parts and the event screens read the running events from the game-data manager.
void MyPageManager::handOverEventInfo() const {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setRaidEventInfo(m_param.raidEventInfo);
  data->setGvgBattleInfo(m_param.gvgEventInfo.battleStartFlg, m_param.gvgEventInfo.battleDateTime);
  data->setGvgEntryInfo(m_param.eventAreaInfo.entryTerm, m_param.eventAreaInfo.remainingEntryEndTime);
  // The dice record keeps what the dice screens left in it; only its flag is the answer's.
  Data::DiceGameData dice;
  data->getDiceGameData(&dice);
  dice.specialMapFlg = m_param.dicegameEventInfo.specialMapFlg ? 1 : 0;
  data->setDiceGameData(&dice);
  const Work::WishEventInfo& wish = m_param.wishEventInfo;
  data->setWishRoundData({ wish.roundStartFlg, wish.roundDateTime, wish.roundId });
}

// The flag is derived from the notice list, so it has to be worked out again whenever that list is
// replaced.
void MyPageManager::storeMissionClear() {
  m_missionClear = std::any_of(m_param.newArrivals.begin(), m_param.newArrivals.end(),
                               [](const Work::NewArrivals& entry) { return sameKey(entry.arrivalsType, kMainMissionClear); });
}

// ---- stamp cards ----

bool MyPageManager::isLoginStampExist() const {
  // The index must lie inside the list: with two cards 0 and 1 exist and 2 does not, which ends
  // the stamp step.
  return !m_param.stampCard.empty() && m_loginStampIndex >= 0 &&
         m_loginStampIndex < static_cast<int>(m_param.stampCard.size());
}

Work::StampCard MyPageManager::getCurrentStampCard() const {
  // Without a current card the caller gets a default record, not an access past the end.
  if (!isLoginStampExist()) return {};
  return m_param.stampCard[static_cast<size_t>(m_loginStampIndex)];
}

// ---- notices ----

void MyPageManager::setNewArrivalsList(const std::vector<Work::NewArrivals>& list) {
  m_param.newArrivals = list;
  storeMissionClear();
  // The new list replaces the old one together with its talk entries, so the notice for character
  // chats is added again.
  if (hasNewTalks(kTalkRoomTypeCharacter)) setNewTalkArrivalsList();
}

void MyPageManager::addNewTalkArrivals() {
  if (hasNewTalks(kTalkRoomTypeCharacter)) setNewTalkArrivalsList();
  if (hasNewTalks(kTalkRoomTypeVoice)) setNewTalkVoiceArrivalsList();
}

void MyPageManager::appendArrivalOnce(const char* key) {
  const bool present = std::any_of(m_param.newArrivals.begin(), m_param.newArrivals.end(),
                                   [key](const Work::NewArrivals& entry) { return sameKey(entry.arrivalsType, key); });
  // An entry already there keeps its count; only a missing key is added, with count 1.
  if (present) return;
  Work::NewArrivals entry;
  entry.count = 1;
  Work::copyTextField(entry.arrivalsType, sizeof entry.arrivalsType, key);
  m_param.newArrivals.push_back(entry);
}

// Changes an existing gift entry only; if the list has none, the count is dropped.
void MyPageManager::setGiftCount(int count) {
  for (Work::NewArrivals& entry : m_param.newArrivals) {
    if (sameKey(entry.arrivalsType, kGiftCount)) entry.count = count;
  }
}

// Answers the position in the table: "GIFT" gives 1 and "GREET" gives 2. Null and unknown keys
// give 0.
int MyPageManager::getNoticeType(const char* key) {
  if (!key) return 0;
  for (int type = 1; type < kNoticeKeyCount; ++type) {
    if (std::strcmp(kNoticeKeyTbl[type], key) == 0) return type;
  }
  return 0;
}

// ---- events ----

int MyPageManager::getEventTypeByMypageApi() const {
  // The first type in the answer that the home can show wins: 8, 5, 3 gives 5. With no such type
  // the result is 0.
  for (int type : m_param.currentEventTypeList) {
    if (std::find(std::begin(kEventTypesOnHome), std::end(kEventTypesOnHome), type) != std::end(kEventTypesOnHome)) {
      return type;
    }
  }
  return 0;
}

// Looks in the full list of the answer, so types that the home itself doesn't show count as well.
bool MyPageManager::isEventEnableByMypageApi(int type) const {
  const auto& list = m_param.currentEventTypeList;
  return std::find(list.begin(), list.end(), type) != list.end();
}

void MyPageManager::resetQuestEventInfo() {
  // Empties these three parts only; the rest of the quest event record stays.
  m_param.questEventInfo.feverInfoList.clear();
  m_param.questEventInfo.burstInfo = {};
  m_param.questEventInfo.outBreakInfo = {};
}

int MyPageManager::getMypageApiChatStatusType() const {
  if (m_param.chatStatusType == "NO_READ") return 1;
  if (m_param.chatStatusType == "CLEAR_APPOINTMENT") return 2;
  return 0;
}

int MyPageManager::getMypageApiElectionStatus() const {
  return ElectionCommon::getElectionStatus(m_param.electionStatus.c_str());
}

// ---- story log ----

bool MyPageManager::checkAlreadyPlayNovel(int promotionId) {
  // The presence of a row is the whole mark, which is why addLogPlayNovel needs to fill in no more
  // than the id.
  return Data::OtherDataManager::sharedManager()->getOMyPageLogData()->getOMyPageLogPromoPlay(promotionId) != nullptr;
}

void MyPageManager::addLogPlayNovel(int promotionId) {
  OMyPageLogPromoPlay row;
  row.promotionId = promotionId;
  Data::OtherDataManager::sharedManager()->getOMyPageLogData()->setOMyPageLogPromoPlay(row);
}
