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
  MDicegameData() = default;
  virtual ~MDicegameData() = default;
  MDicegameData(const MDicegameData&) = delete;
  MDicegameData& operator=(const MDicegameData&) = delete;

  void loadMRaiseCardPoint() { m_mRaiseCardPoint.load(); }
  std::vector<MRaiseCardPoint*> getMRaiseCardPointListAll() { return m_mRaiseCardPoint.listAll(); }
  void setMRaiseCardPoint(const MRaiseCardPoint& row) { m_mRaiseCardPoint.set(row); }

  void loadMRaiseCardSkill() { m_mRaiseCardSkill.load(); }
  std::vector<MRaiseCardSkill*> getMRaiseCardSkillListAll() { return m_mRaiseCardSkill.listAll(); }
  void setMRaiseCardSkill(const MRaiseCardSkill& row) { m_mRaiseCardSkill.set(row); }

  void loadMRaiseLevel() { m_mRaiseLevel.load(); }
  std::vector<MRaiseLevel*> getMRaiseLevelListAll() { return m_mRaiseLevel.listAll(); }
  void setMRaiseLevel(const MRaiseLevel& row) { m_mRaiseLevel.set(row); }

  void loadMRaiseLevelDistributionCount() { m_mRaiseLevelDistributionCount.load(); }
  std::vector<MRaiseLevelDistributionCount*> getMRaiseLevelDistributionCountListAll() { return m_mRaiseLevelDistributionCount.listAll(); }
  void setMRaiseLevelDistributionCount(const MRaiseLevelDistributionCount& row) { m_mRaiseLevelDistributionCount.set(row); }

  void loadMRaiseCard() { m_mRaiseCard.load(); }
  std::vector<MRaiseCard*> getMRaiseCardListAll() { return m_mRaiseCard.listAll(); }
  void setMRaiseCard(const MRaiseCard& row) { m_mRaiseCard.set(row); }

  void loadMDicegameChallenge() { m_mDicegameChallenge.load(); }
  std::vector<MDicegameChallenge*> getMDicegameChallengeListAll() { return m_mDicegameChallenge.listAll(); }
  void setMDicegameChallenge(const MDicegameChallenge& row) { m_mDicegameChallenge.set(row); }

  void loadMDicegameCharacterNovel() { m_mDicegameCharacterNovel.load(); }
  std::vector<MDicegameCharacterNovel*> getMDicegameCharacterNovelListAll() { return m_mDicegameCharacterNovel.listAll(); }
  void setMDicegameCharacterNovel(const MDicegameCharacterNovel& row) { m_mDicegameCharacterNovel.set(row); }

  void loadMDicegameDice() { m_mDicegameDice.load(); }
  std::vector<MDicegameDice*> getMDicegameDiceListAll() { return m_mDicegameDice.listAll(); }
  void setMDicegameDice(const MDicegameDice& row) { m_mDicegameDice.set(row); }

  void loadMDicegameNovelChallenge() { m_mDicegameNovelChallenge.load(); }
  std::vector<MDicegameNovelChallenge*> getMDicegameNovelChallengeListAll() { return m_mDicegameNovelChallenge.listAll(); }
  void setMDicegameNovelChallenge(const MDicegameNovelChallenge& row) { m_mDicegameNovelChallenge.set(row); }

  void loadMDicegameEvent() { m_mDicegameEvent.load(); }
  std::vector<MDicegameEvent*> getMDicegameEventListAll() { return m_mDicegameEvent.listAll(); }
  void setMDicegameEvent(const MDicegameEvent& row) { m_mDicegameEvent.set(row); }

  void loadMDicegameNovel() { m_mDicegameNovel.load(); }
  std::vector<MDicegameNovel*> getMDicegameNovelListAll() { return m_mDicegameNovel.listAll(); }
  void setMDicegameNovel(const MDicegameNovel& row) { m_mDicegameNovel.set(row); }

  void loadMDicegameMapDecoration() { m_mDicegameMapDecoration.load(); }
  std::vector<MDicegameMapDecoration*> getMDicegameMapDecorationListAll() { return m_mDicegameMapDecoration.listAll(); }
  void setMDicegameMapDecoration(const MDicegameMapDecoration& row) { m_mDicegameMapDecoration.set(row); }

  void loadMDicegameClearMapReward() { m_mDicegameClearMapReward.load(); }
  std::vector<MDicegameClearMapReward*> getMDicegameClearMapRewardListAll() { return m_mDicegameClearMapReward.listAll(); }
  void setMDicegameClearMapReward(const MDicegameClearMapReward& row) { m_mDicegameClearMapReward.set(row); }

  void loadMDicegameNovelChoice() { m_mDicegameNovelChoice.load(); }
  std::vector<MDicegameNovelChoice*> getMDicegameNovelChoiceListAll() { return m_mDicegameNovelChoice.listAll(); }
  void setMDicegameNovelChoice(const MDicegameNovelChoice& row) { m_mDicegameNovelChoice.set(row); }

  void loadMDicegameMap() { m_mDicegameMap.load(); }
  std::vector<MDicegameMap*> getMDicegameMapListAll() { return m_mDicegameMap.listAll(); }
  void setMDicegameMap(const MDicegameMap& row) { m_mDicegameMap.set(row); }

  void loadMDicegameMapSpecialGroup() { m_mDicegameMapSpecialGroup.load(); }
  std::vector<MDicegameMapSpecialGroup*> getMDicegameMapSpecialGroupListAll() { return m_mDicegameMapSpecialGroup.listAll(); }
  void setMDicegameMapSpecialGroup(const MDicegameMapSpecialGroup& row) { m_mDicegameMapSpecialGroup.set(row); }

  void loadMDicegameMapGroup() { m_mDicegameMapGroup.load(); }
  std::vector<MDicegameMapGroup*> getMDicegameMapGroupListAll() { return m_mDicegameMapGroup.listAll(); }
  void setMDicegameMapGroup(const MDicegameMapGroup& row) { m_mDicegameMapGroup.set(row); }

  void loadMDicegameMass() { m_mDicegameMass.load(); }
  std::vector<MDicegameMass*> getMDicegameMassListAll() { return m_mDicegameMass.listAll(); }
  void setMDicegameMass(const MDicegameMass& row) { m_mDicegameMass.set(row); }

  void loadMDicegameSpecialCard() { m_mDicegameSpecialCard.load(); }
  std::vector<MDicegameSpecialCard*> getMDicegameSpecialCardListAll() { return m_mDicegameSpecialCard.listAll(); }
  void setMDicegameSpecialCard(const MDicegameSpecialCard& row) { m_mDicegameSpecialCard.set(row); }

  void loadMDicegameVoice() { m_mDicegameVoice.load(); }
  std::vector<MDicegameVoice*> getMDicegameVoiceListAll() { return m_mDicegameVoice.listAll(); }
  void setMDicegameVoice(const MDicegameVoice& row) { m_mDicegameVoice.set(row); }

  void loadMDicegameNovelChallengeAnimation() { m_mDicegameNovelChallengeAnimation.load(); }
  std::vector<MDicegameNovelChallengeAnimation*> getMDicegameNovelChallengeAnimationListAll() { return m_mDicegameNovelChallengeAnimation.listAll(); }
  void setMDicegameNovelChallengeAnimation(const MDicegameNovelChallengeAnimation& row) { m_mDicegameNovelChallengeAnimation.set(row); }

  void loadMDicegameNovelChoiceAnimation() { m_mDicegameNovelChoiceAnimation.load(); }
  std::vector<MDicegameNovelChoiceAnimation*> getMDicegameNovelChoiceAnimationListAll() { return m_mDicegameNovelChoiceAnimation.listAll(); }
  void setMDicegameNovelChoiceAnimation(const MDicegameNovelChoiceAnimation& row) { m_mDicegameNovelChoiceAnimation.set(row); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table but the cleared-map rewards, which load on first read.
  void loadMasterData();

 private:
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
