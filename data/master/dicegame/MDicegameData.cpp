// @file Holder of the dice board-game event tables: event, maps, squares, dice, challenges, stories, voices, special cards and raise tables.
#include "data/master/dicegame/MDicegameData.h"

namespace Data {

void MDicegameData::clearMasterData() {
  m_mRaiseCardPoint.clear();
  m_mRaiseCardSkill.clear();
  m_mRaiseLevel.clear();
  m_mRaiseLevelDistributionCount.clear();
  m_mRaiseCard.clear();
  m_mDicegameChallenge.clear();
  m_mDicegameCharacterNovel.clear();
  m_mDicegameDice.clear();
  m_mDicegameNovelChallenge.clear();
  m_mDicegameEvent.clear();
  m_mDicegameNovel.clear();
  m_mDicegameMapDecoration.clear();
  m_mDicegameClearMapReward.clear();
  m_mDicegameNovelChoice.clear();
  m_mDicegameMap.clear();
  m_mDicegameMapSpecialGroup.clear();
  m_mDicegameMapGroup.clear();
  m_mDicegameMass.clear();
  m_mDicegameSpecialCard.clear();
  m_mDicegameVoice.clear();
  m_mDicegameNovelChallengeAnimation.clear();
  m_mDicegameNovelChoiceAnimation.clear();
}

void MDicegameData::loadMasterData() {
  clearMasterData();
  m_mRaiseCardPoint.load();
  m_mRaiseCardSkill.load();
  m_mRaiseLevel.load();
  m_mRaiseLevelDistributionCount.load();
  m_mRaiseCard.load();
  m_mDicegameChallenge.load();
  m_mDicegameCharacterNovel.load();
  m_mDicegameDice.load();
  m_mDicegameNovelChallenge.load();
  m_mDicegameEvent.load();
  m_mDicegameNovel.load();
  m_mDicegameMapDecoration.load();
  m_mDicegameNovelChoice.load();
  m_mDicegameMap.load();
  m_mDicegameMapSpecialGroup.load();
  m_mDicegameMapGroup.load();
  m_mDicegameMass.load();
  m_mDicegameSpecialCard.load();
  m_mDicegameVoice.load();
  m_mDicegameNovelChallengeAnimation.load();
  m_mDicegameNovelChoiceAnimation.load();
}

}  // namespace Data
