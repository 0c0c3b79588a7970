// @file Holder of the dice board-game event tables: event, maps, squares, dice, challenges, stories, voices, special cards and raise tables.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/dicegame/MRaiseCardPoint.h"
#include "data/master/dicegame/MRaiseCardSkill.h"
#include "data/master/dicegame/MRaiseLevel.h"
#include "data/master/dicegame/MRaiseLevelDistributionCount.h"
#include "data/master/dicegame/MRaiseCard.h"
#include "data/master/dicegame/MDicegameChallenge.h"
#include "data/master/dicegame/MDicegameCharacterNovel.h"
#include "data/master/dicegame/MDicegameDice.h"
#include "data/master/dicegame/MDicegameNovelChallenge.h"
#include "data/master/dicegame/MDicegameEvent.h"
#include "data/master/dicegame/MDicegameNovel.h"
#include "data/master/dicegame/MDicegameMapDecoration.h"
#include "data/master/dicegame/MDicegameClearMapReward.h"
#include "data/master/dicegame/MDicegameNovelChoice.h"
#include "data/master/dicegame/MDicegameMap.h"
#include "data/master/dicegame/MDicegameMapSpecialGroup.h"
#include "data/master/dicegame/MDicegameMapGroup.h"
#include "data/master/dicegame/MDicegameMass.h"
#include "data/master/dicegame/MDicegameSpecialCard.h"
#include "data/master/dicegame/MDicegameVoice.h"
#include "data/master/dicegame/MDicegameNovelChallengeAnimation.h"
#include "data/master/dicegame/MDicegameNovelChoiceAnimation.h"

namespace Data {

// The dice-game tables. Lists load on their first read (there is no separate load check);
// a set runs that same check first, so a set on a table never read does not hide its rows.
class MDicegameData {
 public:
  MDicegameData();
  virtual ~MDicegameData();
  // Copying is disabled because the tables hand out raw row pointers and clearMasterData deletes
  // the rows; two holders over the same rows could not both do that. Declaring these also
  // suppresses the implicit moves, so pass the holder by reference or pointer.
  MDicegameData(const MDicegameData&) = delete;
  MDicegameData& operator=(const MDicegameData&) = delete;

  void loadMRaiseCardPoint();
  // The vector is returned by value, so sorting or filtering it leaves the table's order alone.
  // Its elements are non-const pointers to rows, so a write through one changes the row for other
  // readers. Don't keep them across clearMasterData or loadMasterData, since both delete the rows.
  std::vector<MRaiseCardPoint*> getMRaiseCardPointListAll();
  void setMRaiseCardPoint(const MRaiseCardPoint& row);

  void loadMRaiseCardSkill();
  // These rows carry no eventId, unlike the card point rows, so they can be narrowed by card but
  // not by event.
  std::vector<MRaiseCardSkill*> getMRaiseCardSkillListAll();
  void setMRaiseCardSkill(const MRaiseCardSkill& row);

  void loadMRaiseLevel();
  std::vector<MRaiseLevel*> getMRaiseLevelListAll();
  void setMRaiseLevel(const MRaiseLevel& row);

  void loadMRaiseLevelDistributionCount();
  std::vector<MRaiseLevelDistributionCount*> getMRaiseLevelDistributionCountListAll();
  void setMRaiseLevelDistributionCount(const MRaiseLevelDistributionCount& row);

  void loadMRaiseCard();
  std::vector<MRaiseCard*> getMRaiseCardListAll();
  void setMRaiseCard(const MRaiseCard& row);

  void loadMDicegameChallenge();
  std::vector<MDicegameChallenge*> getMDicegameChallengeListAll();
  void setMDicegameChallenge(const MDicegameChallenge& row);

  void loadMDicegameCharacterNovel();
  std::vector<MDicegameCharacterNovel*> getMDicegameCharacterNovelListAll();
  void setMDicegameCharacterNovel(const MDicegameCharacterNovel& row);

  void loadMDicegameDice();
  std::vector<MDicegameDice*> getMDicegameDiceListAll();
  void setMDicegameDice(const MDicegameDice& row);

  void loadMDicegameNovelChallenge();
  // The layout's trailing column list includes characterId, which the choice and animation rows
  // lack. A match on novelChallengeId and eventId alone can therefore meet rows of several
  // characters.
  std::vector<MDicegameNovelChallenge*> getMDicegameNovelChallengeListAll();
  void setMDicegameNovelChallenge(const MDicegameNovelChallenge& row);

  void loadMDicegameEvent();
  std::vector<MDicegameEvent*> getMDicegameEventListAll();
  void setMDicegameEvent(const MDicegameEvent& row);

  void loadMDicegameNovel();
  // The layout's trailing list is storyType, storySeq and eventId, without novelId, so don't
  // assume that a novelId occurs once.
  std::vector<MDicegameNovel*> getMDicegameNovelListAll();
  void setMDicegameNovel(const MDicegameNovel& row);

  void loadMDicegameMapDecoration();
  std::vector<MDicegameMapDecoration*> getMDicegameMapDecorationListAll();
  void setMDicegameMapDecoration(const MDicegameMapDecoration& row);

  void loadMDicegameClearMapReward();
  std::vector<MDicegameClearMapReward*> getMDicegameClearMapRewardListAll();
  void setMDicegameClearMapReward(const MDicegameClearMapReward& row);

  void loadMDicegameNovelChoice();
  std::vector<MDicegameNovelChoice*> getMDicegameNovelChoiceListAll();
  void setMDicegameNovelChoice(const MDicegameNovelChoice& row);

  void loadMDicegameMap();
  // A map row has no eventId. To find its event, go through dicegameMapGroupId to the map group
  // rows, which hold one.
  std::vector<MDicegameMap*> getMDicegameMapListAll();
  void setMDicegameMap(const MDicegameMap& row);

  void loadMDicegameMapSpecialGroup();
  // The layout's trailing column list is empty, so no column marks a row as unique. Expect that
  // one group and event may have several rows with different periods, and check them all.
  std::vector<MDicegameMapSpecialGroup*> getMDicegameMapSpecialGroupListAll();
  void setMDicegameMapSpecialGroup(const MDicegameMapSpecialGroup& row);

  void loadMDicegameMapGroup();
  std::vector<MDicegameMapGroup*> getMDicegameMapGroupListAll();
  void setMDicegameMapGroup(const MDicegameMapGroup& row);

  void loadMDicegameMass();
  // massId is listed together with dicegameMapId, so square 3 of map 1 and square 3 of map 2 are
  // separate rows. Match the map as well when following nextMassId.
  std::vector<MDicegameMass*> getMDicegameMassListAll();
  void setMDicegameMass(const MDicegameMass& row);

  void loadMDicegameSpecialCard();
  // One card can have several rows in an event, one for each pair of convergeCount and
  // limitBreakCount: pairs (0, 0) and (0, 1) are different rows. A search by cardId and eventId
  // alone is ambiguous.
  std::vector<MDicegameSpecialCard*> getMDicegameSpecialCardListAll();
  void setMDicegameSpecialCard(const MDicegameSpecialCard& row);

  void loadMDicegameVoice();
  std::vector<MDicegameVoice*> getMDicegameVoiceListAll();
  void setMDicegameVoice(const MDicegameVoice& row);

  void loadMDicegameNovelChallengeAnimation();
  std::vector<MDicegameNovelChallengeAnimation*> getMDicegameNovelChallengeAnimationListAll();
  void setMDicegameNovelChallengeAnimation(const MDicegameNovelChallengeAnimation& row);

  void loadMDicegameNovelChoiceAnimation();
  // Rows pair with the novel choice rows on novelChallengeId, selectNo and eventId, the columns
  // both layouts list last.
  std::vector<MDicegameNovelChoiceAnimation*> getMDicegameNovelChoiceAnimationListAll();
  void setMDicegameNovelChoiceAnimation(const MDicegameNovelChoiceAnimation& row);

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table but the cleared-map rewards, which load on first read.
  void loadMasterData();

 private:
  // A table added here must also be added to clearMasterData and loadMasterData, or its old rows
  // outlive a clear.
  MasterTable<MRaiseCardPoint> m_mRaiseCardPoint;
  MasterTable<MRaiseCardSkill> m_mRaiseCardSkill;
  MasterTable<MRaiseLevel> m_mRaiseLevel;
  MasterTable<MRaiseLevelDistributionCount> m_mRaiseLevelDistributionCount;
  MasterTable<MRaiseCard> m_mRaiseCard;
  MasterTable<MDicegameChallenge> m_mDicegameChallenge;
  MasterTable<MDicegameCharacterNovel> m_mDicegameCharacterNovel;
  MasterTable<MDicegameDice> m_mDicegameDice;
  MasterTable<MDicegameNovelChallenge> m_mDicegameNovelChallenge;
  MasterTable<MDicegameEvent> m_mDicegameEvent;
  MasterTable<MDicegameNovel> m_mDicegameNovel;
  MasterTable<MDicegameMapDecoration> m_mDicegameMapDecoration;
  // Still unread after loadMasterData, so an empty table here does not mean that there are no
  // rewards; go through the list getter, which triggers the load.
  MasterTable<MDicegameClearMapReward> m_mDicegameClearMapReward;
  MasterTable<MDicegameNovelChoice> m_mDicegameNovelChoice;
  MasterTable<MDicegameMap> m_mDicegameMap;
  MasterTable<MDicegameMapSpecialGroup> m_mDicegameMapSpecialGroup;
  MasterTable<MDicegameMapGroup> m_mDicegameMapGroup;
  MasterTable<MDicegameMass> m_mDicegameMass;
  MasterTable<MDicegameSpecialCard> m_mDicegameSpecialCard;
  MasterTable<MDicegameVoice> m_mDicegameVoice;
  MasterTable<MDicegameNovelChallengeAnimation> m_mDicegameNovelChallengeAnimation;
  MasterTable<MDicegameNovelChoiceAnimation> m_mDicegameNovelChoiceAnimation;
};

}  // namespace Data
