// @file The PvP work object: the four PvP requests, the replay record's builders, and what the PvP screens and the battle log ask of the PvP rules.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/GvgRecords.h"
#include "Classes/Work/PvpRecords.h"
#include "Classes/Work/PvpWork/BattleExecuteParam.h"
#include "Classes/Work/PvpWork/EPvpStatusType.h"
#include "Classes/Work/PvpWork/PvpWorkDelegate.h"
#include "Classes/Work/WishRecords.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/common/MEffectCorrect.h"
#include "data/master/event/MEvent.h"
#include "data/master/pvp/MPvpRankBonusEffect.h"
#include "data/user/IUserCard.h"
#include "engine/base/ccTypes.h"

class CCArray;

namespace Work {

// A failed request (transport error, error answer, unreadable top or matching answer) is sent
// again at once; six failures in a row lead to the title. A battle or a promotion refusal whose
// answer cannot be read may already have run on the server: it is not sent again but leaves for
// the title at once. After the title `targetUserId` is 0 and `pvpBattleType` 1. Result code
// 10002 goes to the delegate unretried. GL thread only.
class PvpWork : public ApiRequestWork {
 public:
  static constexpr int kApiBattleExecute = 113;
  static constexpr int kApiMatching = 114;
  static constexpr int kApiTop = 115;
  static constexpr int kApiPromotionRefuse = 116;
  static constexpr int kErrorCodeShown = 10002;
  static constexpr const char* kGiveUpText = "通信エラーが発生しました。タイトル画面へ戻ります";

  enum RequestKind { kRequestNone = 0, kRequestTop = 1, kRequestMatching = 2, kRequestBattle = 3, kRequestRefuse = 4 };

  PvpWork();
  ~PvpWork() override;

  // The road of the PvP and season works: their title text, failures counted in a row, the
  // count back at 0 after the title.
  static RoadOptions pvpRoad();

  // Not owned; may be null (answers are then stored but not told).
  void setDelegate(PvpWorkDelegate* delegate) { m_delegate = delegate; }

  // ---- requests: each answers whether it went out ----
  bool ApiRequestPvpTopGet();
  // The battle type of the PvP hand-over record.
  bool ApiRequestPvpMatchingTarget();
  bool ApiRequestPvpBattleExecute(int pvpBattleType, int targetUserId, bool isEventFullForce);
  bool ApiRequestPromotionRefuse();

  int getRequestKind() const { return m_requestKind; }
  int getTargetUserId() const { return m_targetUserId; }
  int getPvpBattleType() const { return m_pvpBattleType; }

  // ---- what a battle answer stores, shared with the wish event's rival battle ----
  // The actions of all turns in order that invoked a skill, a support skill, and (the player's
  // only) a super-cooperation skill; an action may land in several lists.
  static void collectBattleActions(const std::vector<PvpBattleTurn>& turns, std::vector<PvpBattleAction>* skill,
                                   std::vector<PvpBattleAction>* support,
                                   std::vector<PvpBattleAction>* superCooperation);
  // The remaining battle points and the time they are full again, into the game-data manager.
  static void storeBattlePoints(const PvpUser& user);
  // The medal total into the cached money row.
  static void storeTickets(const PvpUser& user);

  // ---- the replay record's builders: pure copies of a battle answer ----
  static void generateBattleExcuteParam(BattleExecuteParam* out, const ApiPvpBattleExecuteParam* answer);
  static void generateBattleExcuteParam(BattleExecuteParam* out, const ApiWishQuestPvpExecuteParam* answer);
  static void generateBattleExcuteParam(BattleExecuteParam* out, const APIGvgBattleParam* answer);
  static void generateBattleDeck(BattleDeck* out, const PvpBattleDeck* deck);
  static void generateBattleDeck(BattleDeck* out, const GvgBattleDeck* deck);
  static void generateBattleTurnList(std::vector<BattleTurn>* out, const std::vector<PvpBattleTurn>* turns);
  static void generateBattleTurnList(std::vector<BattleTurn>* out, const std::vector<GvgBattleTurn>* turns);
  static void generateBattleDetailList(std::vector<BattleActionDetail>* out,
                                       const std::vector<PvpBattleActionDetail>* details);
  static void generateBattleDetailList(std::vector<BattleActionDetail>* out,
                                       const std::vector<GvgBattleActionDetail>* details);
  static void generateCooperationSkillActionList(std::vector<BattleCooperationSkillAction>* out,
                                                 const std::vector<PvpBattleCooperationSkillAction>* actions);
  static void generateCooperationSkillActionList(std::vector<BattleCooperationSkillAction>* out,
                                                 const std::vector<GvgBattleCooperationSkillAction>* actions);
  // The entries of one side, in order.
  static std::vector<TurnEndAction> getTurnEndActionList(const std::vector<TurnEndAction>& actions, bool enemy);

  // ---- the PvP event: MEvent rows of eventType 3 in table order, both ends of a window
  // included, on the game clock ----
  static bool getPublicOpenedPvpEvent(MEvent* out);
  static bool getOpenedPvpEvent(MEvent* out);
  static bool isOpenedPvpEvent();
  // Over but still shown.
  static bool isPublicEndedPvpEvent();
  // "<name> <end>まで" of the event of that id (any kind), at most 255 bytes; a running-event
  // text when there is none.
  static std::string loadPvpEventTitle(int eventId);

  // ---- the day's extra-battle corrections: the last correction row whose window (end
  // excluded) holds now ----
  static std::vector<MEffectCorrect> getTodayExtrabattleEffectCorrectList();
  // 1.0, or the value of the last of today's corrections that names the attribute.
  static float getPvpExtraTodayAttributeMagnification(int attribute);
  struct TPvpEventIUserCard {
    IUserCard card;
    unsigned int eventPower { 0 };
  };
  // Offence plus defence, both times the attribute's magnification for cards of that attribute;
  // a card without its master card or character is left out (logged).
  static std::vector<TPvpEventIUserCard> createTPvpEventIUserCardList(const std::vector<IUserCard>& cards,
                                                                      int attribute);

  // ---- master lists ----
  // Appends the skill effects of strength 12 to 16.
  void loadSkillAllEffectList();
  const std::vector<MCardBattleSkillEffect>& getSkillAllEffectList() const { return m_skillAllEffectList; }
  static std::vector<MPvpRankBonusEffect> getRankBonusEffectList(unsigned int pvpRank);

  // ---- sounds and voices of a replay ----
  // The sound file of a skill effect ("se_2008.mp3" and its neighbours by category and
  // strength); empty for an unknown effect or a category without sound.
  static std::string getSEFileName(int cardBattleSkillEffectId);
  // The voice files of the characters' category that are on the device, character by character
  // (a character listed twice counts twice).
  static std::vector<std::string> getVoiceCandidates(const std::vector<int>& characterIds, int voiceCategoryType);
  // The characters of the cards' master cards, in order.
  static std::vector<int> getCardCharacters(const std::vector<BattleCard>& cards);
  // One of the files, picked on the shared random source, played as a voice; none for an empty list.
  static void playOneVoiceOf(const std::vector<std::string>& files);
  static void playSEVoice(int cardBattleSkillEffectId);
  static void playVoiceSeiretu();
  static void playSkillAttackVoice(int characterId);
  static void playBackMemberVoice(int cardId);
  static void playStartVoice(const std::vector<BattleCard>& cards);
  static void playEndBattleVoice(bool win, const std::vector<BattleCard>& cards);

  // ---- reward popups: one dictionary per reward ("detail", "name", "imageObject", "count") ----
  static bool createRewardListArray(CCArray* out, const std::vector<PvpReward>& rewards);

  // ---- the battle log: an action's details cut into the skill part, a following part and the
  // support-skill part (outputs not concerned keep the caller's values) ----
  static void getSkillDetailInfo(const std::vector<PvpBattleActionDetail>& details, bool skill, bool support,
                                 int* skillEffectId, int* secondEffectId, int* supportEffectId, int* skillCount,
                                 int* secondCount, int* supportCount);

  // How the battle log names a status: its name, the unit of its turn-end amount, its colour.
  struct StatusInfo {
    std::string name;
    std::string unit;
    ccColor3B color;
  };

  // Paralysis, poison and regeneration have names; every other kind answers empty texts in the
  // log's plain dark colour.
  static StatusInfo getStatusInfoFromStatusType(ZelvothCommon::ePvpStatusType type);

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;
  void onRetryError() override;

 private:
  bool sendRequest(bool isEventFullForce);
  void retryApi();
  void ApiCallbackPvpTopGet(CCDictionary* answer);
  void ApiCallbackPvpMatchingTarget(CCDictionary* answer);
  void ApiCallbackPvpBattleExecute(CCDictionary* answer);
  void ApiCallbackPvpPromotionRefuse(CCDictionary* answer);

  std::vector<MCardBattleSkillEffect> m_skillAllEffectList;
  PvpWorkDelegate* m_delegate { nullptr };
  int m_requestKind { kRequestNone };
  int m_targetUserId { 0 };
  int m_pvpBattleType { 1 };
};

}  // namespace Work
