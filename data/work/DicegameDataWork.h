// @file Facade of the dice board-game event: the event, boards and squares, dice, challenges, voices, special cards, stories and raise cards.
#pragma once

#include <vector>

#include "data/master/dicegame/MDicegameChallenge.h"
#include "data/master/dicegame/MDicegameCharacterNovel.h"
#include "data/master/dicegame/MDicegameClearMapReward.h"
#include "data/master/dicegame/MDicegameDice.h"
#include "data/master/dicegame/MDicegameEvent.h"
#include "data/master/dicegame/MDicegameMap.h"
#include "data/master/dicegame/MDicegameMapDecoration.h"
#include "data/master/dicegame/MDicegameMapGroup.h"
#include "data/master/dicegame/MDicegameMapSpecialGroup.h"
#include "data/master/dicegame/MDicegameMass.h"
#include "data/master/dicegame/MDicegameNovel.h"
#include "data/master/dicegame/MDicegameNovelChallenge.h"
#include "data/master/dicegame/MDicegameNovelChallengeAnimation.h"
#include "data/master/dicegame/MDicegameNovelChoice.h"
#include "data/master/dicegame/MDicegameNovelChoiceAnimation.h"
#include "data/master/dicegame/MDicegameSpecialCard.h"
#include "data/master/dicegame/MDicegameVoice.h"
#include "data/master/dicegame/MRaiseCard.h"
#include "data/master/dicegame/MRaiseCardPoint.h"
#include "data/master/dicegame/MRaiseCardSkill.h"
#include "data/master/dicegame/MRaiseLevel.h"
#include "data/master/dicegame/MRaiseLevelDistributionCount.h"
#include "data/user/IUserDicegame.h"
#include "data/user/IUserDicegameChallenge.h"
#include "data/user/IUserDicegameCharacterNovel.h"
#include "data/user/IUserDicegameMass.h"
#include "data/user/IUserDicegameNovel.h"
#include "data/user/IUserRaiseCard.h"

namespace Data {

class IUserDicegameData;
class MDicegameData;

// The order of preference of two raise steps for the automatic allotment: the cheaper step
// first, and among steps of one value the raise type of the higher preference rank.
bool recommend(const MRaiseCardPoint& first, const MRaiseCardPoint& second);

// Built on the caller's stack for each query; holds nothing. Lookups scan the holder's list in
// order, copy the first match into `out` and answer whether there was one (`out` untouched on a
// miss); ids are compared as unsigned 32-bit values. List queries answer copies in the holder's
// order.
class DicegameDataWork {
 public:
  // The raise types of a raise card; each reads one point field of the player's raise card.
  enum eRaiseType {
    kRaiseTypeOffense = 1,
    kRaiseTypeDefense = 2,
    kRaiseTypeSkill1Range = 3,
    kRaiseTypeSkill1Effect = 4,
    kRaiseTypeSkill2Range = 5,
    kRaiseTypeSkill2Effect = 6,
    kRaiseTypeSupportSkill1Range = 7,
    kRaiseTypeSupportSkill1Effect = 8,
    kRaiseTypeSupportSkill2Range = 9,
    kRaiseTypeSupportSkill2Effect = 10,
  };

  // In-memory upserts, passed on to the dice holder or the player's dice table set.
  void setMDicegameVoice(const MDicegameVoice& row);
  void setMRaiseCardPoint(const MRaiseCardPoint& row);
  void setMRaiseCardSkill(const MRaiseCardSkill& row);
  void setMRaiseLevel(const MRaiseLevel& row);
  void setMRaiseLevelDistributionCount(const MRaiseLevelDistributionCount& row);
  void setMRaiseCard(const MRaiseCard& row);
  void setMDicegameChallenge(const MDicegameChallenge& row);
  void setMDicegameCharacterNovel(const MDicegameCharacterNovel& row);
  void setMDicegameDice(const MDicegameDice& row);
  void setMDicegameNovelChallenge(const MDicegameNovelChallenge& row);
  void setMDicegameEvent(const MDicegameEvent& row);
  void setMDicegameNovel(const MDicegameNovel& row);
  void setMDicegameClearMapReward(const MDicegameClearMapReward& row);
  void setMDicegameNovelChoice(const MDicegameNovelChoice& row);
  void setMDicegameMap(const MDicegameMap& row);
  void setMDicegameMapSpecialGroup(const MDicegameMapSpecialGroup& row);
  void setMDicegameMapGroup(const MDicegameMapGroup& row);
  void setMDicegameMass(const MDicegameMass& row);
  void setMDicegameSpecialCard(const MDicegameSpecialCard& row);
  void setMDicegameNovelChallengeAnimation(const MDicegameNovelChallengeAnimation& row);
  void setMDicegameNovelChoiceAnimation(const MDicegameNovelChoiceAnimation& row);
  void setIUserDicegameCharacterNovel(const IUserDicegameCharacterNovel& row);
  void setIUserDicegameNovel(const IUserDicegameNovel& row);
  void setIUserRaiseCard(const IUserRaiseCard& row);
  void setIUserDicegame(const IUserDicegame& row);
  void setIUserDicegameMass(const IUserDicegameMass& row);
  void setIUserDicegameChallenge(const IUserDicegameChallenge& row);

  // ---- event, boards, squares, dice, challenges, voices, special cards
  bool getMDicegameEvent(unsigned int eventId, MDicegameEvent* out);
  bool getMDicegameMapGroup(unsigned int eventId, unsigned int dicegameMapGroupId, MDicegameMapGroup* out);
  // `startDatetime` compared over at most 256 characters; a null text finds nothing.
  bool getMDicegameMapSpecialGroup(unsigned int eventId, unsigned int dicegameMapGroupId, const char* startDatetime,
                                   MDicegameMapSpecialGroup* out);
  bool getMDicegameMap(unsigned int dicegameMapId, MDicegameMap* out);
  bool getMDicegameMass(unsigned int dicegameMapId, unsigned int massId, MDicegameMass* out);
  // The decoration at exactly the float position of the whole-number `x` and `y`.
  bool getMDicegameMapDecoration(unsigned int eventId, unsigned int dicegameMapId, unsigned int x, unsigned int y,
                                 MDicegameMapDecoration* out);
  bool getMDicegameClearMapReward(unsigned int eventId, unsigned int clearMapCount, MDicegameClearMapReward* out);
  bool getMDicegameDice(unsigned int diceId, MDicegameDice* out);
  bool getMDicegameChallenge(unsigned int eventId, unsigned int challengeId, MDicegameChallenge* out);
  bool getMDicegameVoice(unsigned int eventId, unsigned int eventVoiceCategoryType, unsigned int no,
                         MDicegameVoice* out);
  bool getMDicegameSpecialCard(unsigned int eventId, unsigned int cardId, unsigned int limitBreakCount,
                               unsigned int convergeCount, MDicegameSpecialCard* out);
  bool isMDicegameSpecialCard(unsigned int eventId, unsigned int cardId, int limitBreakCount);
  bool getIUserDicegame(unsigned int userId, unsigned int eventId, IUserDicegame* out);
  bool getIUserDicegameMass(unsigned int userId, unsigned int eventId, IUserDicegameMass* out);
  bool getIUserDicegameChallenge(unsigned int userId, unsigned int eventId, IUserDicegameChallenge* out);

  std::vector<MDicegameMass> getMDicegameMassListFromMapId(unsigned int dicegameMapId);
  std::vector<MDicegameMapDecoration> getMDicegameMapDecorationlList(unsigned int eventId, unsigned int dicegameMapId);
  // Every dice when `all`, else those of dice type 1.
  std::vector<MDicegameDice> getMDicegameDiceListWithType(bool all);
  std::vector<MDicegameVoice> getMDicegameVoiceListWithVoiceCategoryType(unsigned int eventId,
                                                                         unsigned int eventVoiceCategoryType);

  // ---- stories, challenges and choices
  bool getMDicegameNovel(unsigned int eventId, unsigned int storyType, unsigned int storySeq, MDicegameNovel* out);
  bool getMDicegameCharacterNovel(unsigned int eventId, unsigned int characterId, unsigned int storySeq,
                                  MDicegameCharacterNovel* out);
  bool getMDicegameNovelChallenge(unsigned int eventId, unsigned int novelChallengeId, MDicegameNovelChallenge* out);
  bool getMDicegameNovelChoice(unsigned int eventId, unsigned int novelChallengeId, unsigned int selectNo,
                               MDicegameNovelChoice* out);
  bool getMDicegameNovelChallengeAnimation(unsigned int eventId, unsigned int novelChallengeId,
                                           unsigned int internalNumber, MDicegameNovelChallengeAnimation* out);
  bool getMDicegameNovelChoiceAnimation(unsigned int eventId, unsigned int novelChallengeId, unsigned int selectNo,
                                        MDicegameNovelChoiceAnimation* out);
  bool getMDicegameNovelChoiceAnimationFromMDicegameNovelChoice(const MDicegameNovelChoice& choice,
                                                                MDicegameNovelChoiceAnimation* out);
  bool getIUserDicegameNovel(unsigned int userId, unsigned int eventId, unsigned int storyType, unsigned int storySeq,
                             IUserDicegameNovel* out);
  bool getIUserDicegameCharacterNovel(unsigned int userId, unsigned int eventId, unsigned int characterId,
                                      IUserDicegameCharacterNovel* out);

  std::vector<MDicegameNovel> getMDicegameNovelListFromEventId(unsigned int eventId);
  std::vector<MDicegameNovel> getMDicegameNovelListFromStoryType(unsigned int eventId, unsigned int storyType);
  std::vector<MDicegameCharacterNovel> getMDicegameCharacterNovelListFromEventId(unsigned int eventId);
  std::vector<MDicegameCharacterNovel> getMDicegameCharacterNovelList(unsigned int eventId, unsigned int characterId);
  // The characters of the event's character stories, each once, in the order of their first row.
  std::vector<int> getNovelCharacterIdListFromEventId(unsigned int eventId);
  std::vector<MDicegameNovelChoice> getMDicegameNovelChoiceListFromMDicegameNovelChallenge(
      const MDicegameNovelChallenge& challenge);
  std::vector<MDicegameNovelChallengeAnimation> getMDicegameNovelChallengeAnimationListFromMDicegameNovelChallenge(
      const MDicegameNovelChallenge& challenge);
  std::vector<MDicegameNovelChoiceAnimation> getMDicegameChoiceAnimationListFrom(unsigned int eventId,
                                                                                 unsigned int novelChallengeId);
  std::vector<IUserDicegameCharacterNovel> getIUserDicegameCharacterNovelListFromEventId(unsigned int eventId);

  // The success count of the character's next story: the first story row (in holder order)
  // that decides: one at exactly `successCount` answers 0 when `flag` is set (and is passed
  // over otherwise), one above it answers its condition. -1 when no row decides.
  int getNextNovelSuccessCountCondition(unsigned int eventId, unsigned int characterId, unsigned int successCount,
                                        bool flag);

  // ---- raise cards
  bool getMRaiseCard(unsigned int eventId, unsigned int cardId, MRaiseCard* out);
  bool getMRaiseCardPoint(unsigned int eventId, unsigned int cardId, unsigned int raiseType, unsigned int raisePoint,
                          MRaiseCardPoint* out);
  bool getMRaiseCardSkill(unsigned int cardId, unsigned int raiseSkillType, unsigned int rangePoint,
                          unsigned int effectPoint, MRaiseCardSkill* out);
  bool getMRaiseLevel(unsigned int raiseLevel, MRaiseLevel* out);
  bool getMRaiseLevelDistributionCount(unsigned int eventId, unsigned int cardId, unsigned int raiseLevel,
                                       MRaiseLevelDistributionCount* out);
  bool getMRaiseLevelDistributionCountFromCount(unsigned int eventId, unsigned int cardId, unsigned int count,
                                                MRaiseLevelDistributionCount* out);
  bool getIUserRaiseCard(unsigned int userId, unsigned int eventId, unsigned int cardId, IUserRaiseCard* out);
  // True when the card has steps of that raise type.
  bool isExistRaiseType(unsigned int eventId, unsigned int cardId, unsigned int raiseType);
  std::vector<MRaiseLevelDistributionCount> getMRaiseLevelDistributionCountListWithEventId(unsigned int eventId,
                                                                                           unsigned int cardId);

  // The card's points on a raise type; 0 for a type outside 1 to 10.
  static unsigned int getRaisePointFromRaiseType(int raiseType, const IUserRaiseCard& card);
  // The first step of the type above `raisePoint`, and the last one below it, in holder order.
  bool getNextMRaiseCardPoint(unsigned int eventId, unsigned int cardId, unsigned int raiseType,
                              unsigned int raisePoint, MRaiseCardPoint* out);
  bool getPrevMRaiseCardPoint(unsigned int eventId, unsigned int cardId, unsigned int raiseType,
                              unsigned int raisePoint, MRaiseCardPoint* out);
  // The highest raise level; 1 for an empty table.
  unsigned int getRaiseLevelMax();
  // True when the card reaches distribution count `count` at `raiseLevel`.
  bool isReachDistributionCount(unsigned int eventId, unsigned int cardId, unsigned int count, unsigned int raiseLevel);
  // The highest distribution count of the event (any card) reached at `raiseLevel`; 0 for none.
  unsigned int getMRaiseLevelDistributionCountWithNearestLevel(unsigned int eventId, unsigned int raiseLevel);
  // Every step still ahead of the card on the raise types open at `raiseLevel` (skill 2 from
  // distribution count 2, the support skills from count 3), ordered by `recommend`. Rows of a
  // raise type outside 1 to 10 have no rank and are left out.
  std::vector<MRaiseCardPoint> getPrioritySortRaiseCardPointList(unsigned int eventId, unsigned int cardId,
                                                                 const IUserRaiseCard& card, unsigned int raiseLevel);

  // ---- every row of a table
  std::vector<MDicegameEvent> getMDicegameEventListAll();
  std::vector<MDicegameMap> getMDicegameMapListAll();
  std::vector<MDicegameMapGroup> getMDicegameMapGroupListAll();
  std::vector<MDicegameMapSpecialGroup> getMDicegameMapSpecialGroupListAll();
  std::vector<MDicegameMass> getMDicegameMassListAll();
  std::vector<MDicegameMapDecoration> getMDicegameMapDecorationListAll();
  std::vector<MDicegameClearMapReward> getMDicegameClearMapRewardListAll();
  std::vector<MDicegameDice> getMDicegameDiceListAll();
  std::vector<MDicegameChallenge> getMDicegameChallengeListAll();
  std::vector<MDicegameVoice> getMDicegameVoiceListAll();
  std::vector<MDicegameSpecialCard> getMDicegameSpecialCardListAll();
  std::vector<MDicegameNovel> getMDicegameNovelListAll();
  std::vector<MDicegameCharacterNovel> getMDicegameCharacterNovelListAll();
  std::vector<MDicegameNovelChallenge> getMDicegameNovelChallengeListAll();
  std::vector<MDicegameNovelChoice> getMDicegameNovelChoiceListAll();
  std::vector<MDicegameNovelChallengeAnimation> getMDicegameNovelChallengeAnimationListAll();
  std::vector<MDicegameNovelChoiceAnimation> getMDicegameNovelChoiceAnimationListAll();
  std::vector<MRaiseCard> getMRaiseCardListAll();
  std::vector<MRaiseCardPoint> getMRaiseCardPointListAll();
  std::vector<MRaiseCardSkill> getMRaiseCardSkillListAll();
  std::vector<MRaiseLevel> getMRaiseLevelListAll();
  std::vector<MRaiseLevelDistributionCount> getMRaiseLevelDistributionCountListAll();
  std::vector<IUserDicegame> getIUserDicegameListAll();
  std::vector<IUserDicegameMass> getIUserDicegameMassListAll();
  std::vector<IUserDicegameChallenge> getIUserDicegameChallengeListAll();
  std::vector<IUserDicegameNovel> getIUserDicegameNovelListAll();
  std::vector<IUserDicegameCharacterNovel> getIUserDicegameCharacterNovelListAll();
  std::vector<IUserRaiseCard> getIUserRaiseCardListAll();

 private:
  static MDicegameData* holder();
  static IUserDicegameData* user();
};

}  // namespace Data
