// @file Holder of the dice board-game event tables: event, maps, squares, dice, challenges, stories, voices, special cards and raise tables.
#include "data/master/dicegame/MDicegameData.h"

namespace Data {

// As in the coupon holder, construction asks for no load. Callers start it through loadMasterData
// or the loader of one table.
MDicegameData::MDicegameData() = default;
MDicegameData::~MDicegameData() = default;

// This is the only clearing method in this source, as there is no clear for a single table. It
// also drops rows that were put in through the set methods. A table added to the class needs a
// line here, or its old rows would survive into the next reload.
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

// Takes no force argument and tests no loaded flag, so each call discards the rows and reads
// again. It returns nothing and looks at no result of the single loads, so a caller that depends
// on certain rows has to check the lists afterwards.
void MDicegameData::loadMasterData() {
  // Must come before the loads, since clearing later would throw away what they had just brought
  // in. A row handed to a set method before this call remains only if a load brings it back, so
  // local changes belong after loadMasterData. Row pointers from earlier list calls must be
  // fetched again.
  clearMasterData();
  // The loads take no arguments and pass nothing to one another here, so their sequence carries no
  // data from table to table.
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

// The methods from here on come in threes for each table: load, list and set. Each one forwards to
// a single table, so refreshing one table can leave it out of step with related tables loaded
// earlier. The single loader does not clear its table first, while loadMasterData does.
void MDicegameData::loadMRaiseCardPoint() { m_mRaiseCardPoint.load(); }
// A new vector is built for the caller on each call, so a loop should fetch it once and reuse it.
// Changing the vector's order or length does not affect the table, but writing through a pointer
// changes the row.
std::vector<MRaiseCardPoint*> MDicegameData::getMRaiseCardPointListAll() { return m_mRaiseCardPoint.listAll(); }
// The row comes in by const reference, so the caller's object is left unchanged. Nothing here
// checks its ids or ranges before it is handed to the table.
void MDicegameData::setMRaiseCardPoint(const MRaiseCardPoint& row) { m_mRaiseCardPoint.set(row); }
void MDicegameData::loadMRaiseCardSkill() { m_mRaiseCardSkill.load(); }
std::vector<MRaiseCardSkill*> MDicegameData::getMRaiseCardSkillListAll() { return m_mRaiseCardSkill.listAll(); }
void MDicegameData::setMRaiseCardSkill(const MRaiseCardSkill& row) { m_mRaiseCardSkill.set(row); }
void MDicegameData::loadMRaiseLevel() { m_mRaiseLevel.load(); }
std::vector<MRaiseLevel*> MDicegameData::getMRaiseLevelListAll() { return m_mRaiseLevel.listAll(); }
void MDicegameData::setMRaiseLevel(const MRaiseLevel& row) { m_mRaiseLevel.set(row); }
void MDicegameData::loadMRaiseLevelDistributionCount() { m_mRaiseLevelDistributionCount.load(); }
std::vector<MRaiseLevelDistributionCount*> MDicegameData::getMRaiseLevelDistributionCountListAll() { return m_mRaiseLevelDistributionCount.listAll(); }
void MDicegameData::setMRaiseLevelDistributionCount(const MRaiseLevelDistributionCount& row) { m_mRaiseLevelDistributionCount.set(row); }
void MDicegameData::loadMRaiseCard() { m_mRaiseCard.load(); }
std::vector<MRaiseCard*> MDicegameData::getMRaiseCardListAll() { return m_mRaiseCard.listAll(); }
void MDicegameData::setMRaiseCard(const MRaiseCard& row) { m_mRaiseCard.set(row); }
void MDicegameData::loadMDicegameChallenge() { m_mDicegameChallenge.load(); }
// No event id is taken, so the caller has to compare eventId itself to keep to one event. The rate
// field is a weight and not a percentage: a row with rate 30 among weights that add up to 120
// stands for a quarter of the draws.
std::vector<MDicegameChallenge*> MDicegameData::getMDicegameChallengeListAll() { return m_mDicegameChallenge.listAll(); }
// A whole row is passed, not a change to some fields. MDicegameChallenge starts with zeros and
// empty texts, so a row built with only challengeId and eventId filled in also carries rate 0. To
// change one value, start from a complete row.
void MDicegameData::setMDicegameChallenge(const MDicegameChallenge& row) { m_mDicegameChallenge.set(row); }
void MDicegameData::loadMDicegameCharacterNovel() { m_mDicegameCharacterNovel.load(); }
// A story's place is given by storySeq, eventId and characterId together, so storySeq 1 can occur
// for several characters and events. A row with successCountConditon 3 asks for three successes.
std::vector<MDicegameCharacterNovel*> MDicegameData::getMDicegameCharacterNovelListAll() { return m_mDicegameCharacterNovel.listAll(); }
// The layout names its columns as strings, so renaming a struct field such as successCountConditon
// does not rename the column; the two have to be kept in agreement by hand.
void MDicegameData::setMDicegameCharacterNovel(const MDicegameCharacterNovel& row) { m_mDicegameCharacterNovel.set(row); }
void MDicegameData::loadMDicegameDice() { m_mDicegameDice.load(); }
std::vector<MDicegameDice*> MDicegameData::getMDicegameDiceListAll() { return m_mDicegameDice.listAll(); }
void MDicegameData::setMDicegameDice(const MDicegameDice& row) { m_mDicegameDice.set(row); }
void MDicegameData::loadMDicegameNovelChallenge() { m_mDicegameNovelChallenge.load(); }
std::vector<MDicegameNovelChallenge*> MDicegameData::getMDicegameNovelChallengeListAll() { return m_mDicegameNovelChallenge.listAll(); }
void MDicegameData::setMDicegameNovelChallenge(const MDicegameNovelChallenge& row) { m_mDicegameNovelChallenge.set(row); }
void MDicegameData::loadMDicegameEvent() { m_mDicegameEvent.load(); }
std::vector<MDicegameEvent*> MDicegameData::getMDicegameEventListAll() { return m_mDicegameEvent.listAll(); }
// Only the event table is touched. Maps, dice and challenges already held stay as they were when
// an event row is set.
void MDicegameData::setMDicegameEvent(const MDicegameEvent& row) { m_mDicegameEvent.set(row); }
void MDicegameData::loadMDicegameNovel() { m_mDicegameNovel.load(); }
std::vector<MDicegameNovel*> MDicegameData::getMDicegameNovelListAll() { return m_mDicegameNovel.listAll(); }
void MDicegameData::setMDicegameNovel(const MDicegameNovel& row) { m_mDicegameNovel.set(row); }
void MDicegameData::loadMDicegameMapDecoration() { m_mDicegameMapDecoration.load(); }
std::vector<MDicegameMapDecoration*> MDicegameData::getMDicegameMapDecorationListAll() { return m_mDicegameMapDecoration.listAll(); }
void MDicegameData::setMDicegameMapDecoration(const MDicegameMapDecoration& row) { m_mDicegameMapDecoration.set(row); }
void MDicegameData::loadMDicegameClearMapReward() { m_mDicegameClearMapReward.load(); }
std::vector<MDicegameClearMapReward*> MDicegameData::getMDicegameClearMapRewardListAll() { return m_mDicegameClearMapReward.listAll(); }
// The row ties a clearMapCount within one eventId to a rewardGroupId, so the same count may appear
// again under another event.
void MDicegameData::setMDicegameClearMapReward(const MDicegameClearMapReward& row) { m_mDicegameClearMapReward.set(row); }
void MDicegameData::loadMDicegameNovelChoice() { m_mDicegameNovelChoice.load(); }
std::vector<MDicegameNovelChoice*> MDicegameData::getMDicegameNovelChoiceListAll() { return m_mDicegameNovelChoice.listAll(); }
void MDicegameData::setMDicegameNovelChoice(const MDicegameNovelChoice& row) { m_mDicegameNovelChoice.set(row); }
void MDicegameData::loadMDicegameMap() { m_mDicegameMap.load(); }
std::vector<MDicegameMap*> MDicegameData::getMDicegameMapListAll() { return m_mDicegameMap.listAll(); }
// Maps, map groups and special map groups are separate tables with separate setters, so a change
// that spans them takes one call for each.
void MDicegameData::setMDicegameMap(const MDicegameMap& row) { m_mDicegameMap.set(row); }
void MDicegameData::loadMDicegameMapSpecialGroup() { m_mDicegameMapSpecialGroup.load(); }
std::vector<MDicegameMapSpecialGroup*> MDicegameData::getMDicegameMapSpecialGroupListAll() { return m_mDicegameMapSpecialGroup.listAll(); }
void MDicegameData::setMDicegameMapSpecialGroup(const MDicegameMapSpecialGroup& row) { m_mDicegameMapSpecialGroup.set(row); }
void MDicegameData::loadMDicegameMapGroup() { m_mDicegameMapGroup.load(); }
std::vector<MDicegameMapGroup*> MDicegameData::getMDicegameMapGroupListAll() { return m_mDicegameMapGroup.listAll(); }
void MDicegameData::setMDicegameMapGroup(const MDicegameMapGroup& row) { m_mDicegameMapGroup.set(row); }
void MDicegameData::loadMDicegameMass() { m_mDicegameMass.load(); }
std::vector<MDicegameMass*> MDicegameData::getMDicegameMassListAll() { return m_mDicegameMass.listAll(); }
void MDicegameData::setMDicegameMass(const MDicegameMass& row) { m_mDicegameMass.set(row); }
void MDicegameData::loadMDicegameSpecialCard() { m_mDicegameSpecialCard.load(); }
std::vector<MDicegameSpecialCard*> MDicegameData::getMDicegameSpecialCardListAll() { return m_mDicegameSpecialCard.listAll(); }
void MDicegameData::setMDicegameSpecialCard(const MDicegameSpecialCard& row) { m_mDicegameSpecialCard.set(row); }
void MDicegameData::loadMDicegameVoice() { m_mDicegameVoice.load(); }
std::vector<MDicegameVoice*> MDicegameData::getMDicegameVoiceListAll() { return m_mDicegameVoice.listAll(); }
void MDicegameData::setMDicegameVoice(const MDicegameVoice& row) { m_mDicegameVoice.set(row); }
void MDicegameData::loadMDicegameNovelChallengeAnimation() { m_mDicegameNovelChallengeAnimation.load(); }
std::vector<MDicegameNovelChallengeAnimation*> MDicegameData::getMDicegameNovelChallengeAnimationListAll() { return m_mDicegameNovelChallengeAnimation.listAll(); }
// Animation rows are kept apart from the MDicegameNovelChallenge rows, and setting one does not
// update the other.
void MDicegameData::setMDicegameNovelChallengeAnimation(const MDicegameNovelChallengeAnimation& row) { m_mDicegameNovelChallengeAnimation.set(row); }
void MDicegameData::loadMDicegameNovelChoiceAnimation() { m_mDicegameNovelChoiceAnimation.load(); }
std::vector<MDicegameNovelChoiceAnimation*> MDicegameData::getMDicegameNovelChoiceAnimationListAll() { return m_mDicegameNovelChoiceAnimation.listAll(); }
// The choice animations are likewise apart from MDicegameNovelChoice, so a caller changing both
// has to make both calls.
void MDicegameData::setMDicegameNovelChoiceAnimation(const MDicegameNovelChoiceAnimation& row) { m_mDicegameNovelChoiceAnimation.set(row); }

}  // namespace Data
