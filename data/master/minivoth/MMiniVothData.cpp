// @file Holder of the mini-room tables: mini characters, communications, gimmicks, interiors, items with their skills, and costumes.
#include "data/master/minivoth/MMiniVothData.h"

namespace Data {

// Forwards each call to one of 29 independent MasterTable members, one per row type, and adds no
// logic of its own. Rows arrive through a load, a load check or a first read, go out as pointers
// through the ListAll getters, and can be handed in one at a time through the setters. The tables
// are the only state, and no method here joins two of them. To refresh the data, call clearAll and
// then loadMasterData, since the latter passes over filled tables; row pointers fetched before the
// clear must not be used after it.
MMiniVothData::MMiniVothData() = default;
// The table members are destroyed on their own, in reverse order of declaration, so nothing has to
// be cleared by hand here. Row pointers taken from the getters should not outlive the holder.
MMiniVothData::~MMiniVothData() = default;

// Covers all 29 tables, including the four that loadMasterData passes over. A table added to the
// class must be added here too, or its old rows would survive a refresh: the later load check
// would find it filled and skip it. The holder stays usable afterwards, as the next load, check or
// first read fills a table again.
void MMiniVothData::clearAll() {
  // The calls follow the declaration order of the members, which makes it easy to compare the two
  // lists; each call touches only its own table, so the order carries no dependency.
  m_mMinivothGimmickCategory.clear();
  m_mMinivothCharacterItemGimmick.clear();
  m_mMinivothGimmick.clear();
  m_mMinivothCharacterGimmick.clear();
  m_mMinivothCharacterSpecialCommunication.clear();
  m_mMinivothCharacterLevel.clear();
  m_mMinivothItemGimmick.clear();
  m_mMinivothCommunication.clear();
  m_mMinivothAbsent.clear();
  m_mMinivothCharacter.clear();
  m_mMinivothCharacterVoice.clear();
  m_mMinivothEmotion.clear();
  m_mMinivothInteriorGimmick.clear();
  m_mMinivothItem.clear();
  m_mMinivothItemSkill.clear();
  m_mMinivothItemSkillEffect.clear();
  m_mMinivothItemSkillInvocationCondition.clear();
  m_mMinivothInterior.clear();
  m_mMinivothCharacterCommunication.clear();
  m_mMinivothCharacterInteriorGimmick.clear();
  m_mMinivothCharacterBoard.clear();
  m_mMinivothCharacterBoardStone.clear();
  m_mMinivothCharacterFace.clear();
  m_mMinivothCostumeOffset.clear();
  // Level voices are not loaded again by loadMasterData. Once cleared here they stay empty until a
  // getter or one of their own load methods asks for them; the same holds for costume gimmicks,
  // gimmick exclusions and common gimmicks.
  m_mMinivothCharacterLevelVoice.clear();
  m_mMinivothCostumeGimmick.clear();
  m_mMinivothGimmickExclusionCostume.clear();
  m_mMinivothCharacterCommonGimmick.clear();
  m_mMinivothCommonGimmick.clear();
}

// Uses the check and not the plain load, so a second call costs little and keeps the rows, and the
// pointers to them, in place. With 3 of these 25 tables already filled by earlier reads, a call
// loads the other 22. MItemData::loadMasterData behaves differently: it clears first and reads
// everything again.
void MMiniVothData::loadMasterData() {
  m_mMinivothGimmickCategory.loadCheck();
  m_mMinivothCharacterItemGimmick.loadCheck();
  m_mMinivothGimmick.loadCheck();
  m_mMinivothCharacterGimmick.loadCheck();
  m_mMinivothCharacterSpecialCommunication.loadCheck();
  m_mMinivothCharacterLevel.loadCheck();
  m_mMinivothItemGimmick.loadCheck();
  m_mMinivothCommunication.loadCheck();
  m_mMinivothAbsent.loadCheck();
  m_mMinivothCharacter.loadCheck();
  m_mMinivothCharacterVoice.loadCheck();
  m_mMinivothEmotion.loadCheck();
  m_mMinivothInteriorGimmick.loadCheck();
  m_mMinivothItem.loadCheck();
  m_mMinivothItemSkill.loadCheck();
  m_mMinivothItemSkillEffect.loadCheck();
  m_mMinivothItemSkillInvocationCondition.loadCheck();
  m_mMinivothInterior.loadCheck();
  m_mMinivothCharacterCommunication.loadCheck();
  m_mMinivothCharacterInteriorGimmick.loadCheck();
  m_mMinivothCharacterBoard.loadCheck();
  m_mMinivothCharacterBoardStone.loadCheck();
  m_mMinivothCharacterFace.loadCheck();
  m_mMinivothCostumeOffset.loadCheck();
  // The last of the 25 checks. This table is filled here while MMinivothCommonGimmick is not, so
  // code that uses both pays for loading the second one when it first reads it.
  m_mMinivothCharacterCommonGimmick.loadCheck();
}

// Asks for a load whether or not the table has rows, and does not clear beforehand. This class
// offers no clear for a single table, so what happens to rows already present is up to
// MasterTable::load. The same four-method pattern repeats for the tables that follow.
void MMiniVothData::loadMMinivothGimmickCategory() { m_mMinivothGimmickCategory.load(); }
// Suited to code that only needs the table to be there: it can be called before each use, because
// a filled table is left alone.
void MMiniVothData::loadCheckMMinivothGimmickCategory() { m_mMinivothGimmickCategory.loadCheck(); }
// Loads the table on the first read, so no earlier load call is needed, but that first call can
// take longer than later ones. The vector is returned by value: sorting or erasing in it does not
// reorder or remove rows of the table, while a write through one of its pointers changes the row
// that others see.
std::vector<MMinivothGimmickCategory*> MMiniVothData::getMMinivothGimmickCategoryListAll() { return m_mMinivothGimmickCategory.listAll(); }
// Hands the whole row to the table, so a caller who wants to change one column should start from a
// complete row; members left at their defaults are passed along as well. How the row is matched
// and stored is decided by MasterTable::set. No load check is made here first.
void MMiniVothData::setMMinivothGimmickCategory(const MMinivothGimmickCategory& row) { m_mMinivothGimmickCategory.set(row); }
// The names of the gimmick tables differ by one word only. This one is for
// MMinivothCharacterItemGimmick rows; MMinivothItemGimmick and MMinivothCharacterGimmick rows live
// in tables of their own, and loading one fills none of the others.
void MMiniVothData::loadMMinivothCharacterItemGimmick() { m_mMinivothCharacterItemGimmick.load(); }
void MMiniVothData::loadCheckMMinivothCharacterItemGimmick() { m_mMinivothCharacterItemGimmick.loadCheck(); }
std::vector<MMinivothCharacterItemGimmick*> MMiniVothData::getMMinivothCharacterItemGimmickListAll() { return m_mMinivothCharacterItemGimmick.listAll(); }
void MMiniVothData::setMMinivothCharacterItemGimmick(const MMinivothCharacterItemGimmick& row) { m_mMinivothCharacterItemGimmick.set(row); }
void MMiniVothData::loadMMinivothGimmick() { m_mMinivothGimmick.load(); }
void MMiniVothData::loadCheckMMinivothGimmick() { m_mMinivothGimmick.loadCheck(); }
std::vector<MMinivothGimmick*> MMiniVothData::getMMinivothGimmickListAll() { return m_mMinivothGimmick.listAll(); }
void MMiniVothData::setMMinivothGimmick(const MMinivothGimmick& row) { m_mMinivothGimmick.set(row); }
void MMiniVothData::loadMMinivothCharacterGimmick() { m_mMinivothCharacterGimmick.load(); }
void MMiniVothData::loadCheckMMinivothCharacterGimmick() { m_mMinivothCharacterGimmick.loadCheck(); }
std::vector<MMinivothCharacterGimmick*> MMiniVothData::getMMinivothCharacterGimmickListAll() { return m_mMinivothCharacterGimmick.listAll(); }
void MMiniVothData::setMMinivothCharacterGimmick(const MMinivothCharacterGimmick& row) { m_mMinivothCharacterGimmick.set(row); }
// Three tables carry Communication in their names: this one, MMinivothCommunication and
// MMinivothCharacterCommunication. Each has its own load state, so code that reads all three
// through single loads must ask for each.
void MMiniVothData::loadMMinivothCharacterSpecialCommunication() { m_mMinivothCharacterSpecialCommunication.load(); }
void MMiniVothData::loadCheckMMinivothCharacterSpecialCommunication() { m_mMinivothCharacterSpecialCommunication.loadCheck(); }
std::vector<MMinivothCharacterSpecialCommunication*> MMiniVothData::getMMinivothCharacterSpecialCommunicationListAll() { return m_mMinivothCharacterSpecialCommunication.listAll(); }
void MMiniVothData::setMMinivothCharacterSpecialCommunication(const MMinivothCharacterSpecialCommunication& row) { m_mMinivothCharacterSpecialCommunication.set(row); }
// Levels are part of loadMasterData, the level voices further down are not; a load of this table
// does not bring in the voices.
void MMiniVothData::loadMMinivothCharacterLevel() { m_mMinivothCharacterLevel.load(); }
void MMiniVothData::loadCheckMMinivothCharacterLevel() { m_mMinivothCharacterLevel.loadCheck(); }
std::vector<MMinivothCharacterLevel*> MMiniVothData::getMMinivothCharacterLevelListAll() { return m_mMinivothCharacterLevel.listAll(); }
void MMiniVothData::setMMinivothCharacterLevel(const MMinivothCharacterLevel& row) { m_mMinivothCharacterLevel.set(row); }
void MMiniVothData::loadMMinivothItemGimmick() { m_mMinivothItemGimmick.load(); }
void MMiniVothData::loadCheckMMinivothItemGimmick() { m_mMinivothItemGimmick.loadCheck(); }
std::vector<MMinivothItemGimmick*> MMiniVothData::getMMinivothItemGimmickListAll() { return m_mMinivothItemGimmick.listAll(); }
void MMiniVothData::setMMinivothItemGimmick(const MMinivothItemGimmick& row) { m_mMinivothItemGimmick.set(row); }
void MMiniVothData::loadMMinivothCommunication() { m_mMinivothCommunication.load(); }
void MMiniVothData::loadCheckMMinivothCommunication() { m_mMinivothCommunication.loadCheck(); }
std::vector<MMinivothCommunication*> MMiniVothData::getMMinivothCommunicationListAll() { return m_mMinivothCommunication.listAll(); }
void MMiniVothData::setMMinivothCommunication(const MMinivothCommunication& row) { m_mMinivothCommunication.set(row); }
void MMiniVothData::loadMMinivothAbsent() { m_mMinivothAbsent.load(); }
void MMiniVothData::loadCheckMMinivothAbsent() { m_mMinivothAbsent.loadCheck(); }
std::vector<MMinivothAbsent*> MMiniVothData::getMMinivothAbsentListAll() { return m_mMinivothAbsent.listAll(); }
void MMiniVothData::setMMinivothAbsent(const MMinivothAbsent& row) { m_mMinivothAbsent.set(row); }
void MMiniVothData::loadMMinivothCharacter() { m_mMinivothCharacter.load(); }
void MMiniVothData::loadCheckMMinivothCharacter() { m_mMinivothCharacter.loadCheck(); }
std::vector<MMinivothCharacter*> MMiniVothData::getMMinivothCharacterListAll() { return m_mMinivothCharacter.listAll(); }
void MMiniVothData::setMMinivothCharacter(const MMinivothCharacter& row) { m_mMinivothCharacter.set(row); }
// Separate from MMinivothCharacterLevelVoice in both row type and loading: this table is filled by
// loadMasterData, the other one waits for its own load or first read.
void MMiniVothData::loadMMinivothCharacterVoice() { m_mMinivothCharacterVoice.load(); }
void MMiniVothData::loadCheckMMinivothCharacterVoice() { m_mMinivothCharacterVoice.loadCheck(); }
std::vector<MMinivothCharacterVoice*> MMiniVothData::getMMinivothCharacterVoiceListAll() { return m_mMinivothCharacterVoice.listAll(); }
void MMiniVothData::setMMinivothCharacterVoice(const MMinivothCharacterVoice& row) { m_mMinivothCharacterVoice.set(row); }
void MMiniVothData::loadMMinivothEmotion() { m_mMinivothEmotion.load(); }
void MMiniVothData::loadCheckMMinivothEmotion() { m_mMinivothEmotion.loadCheck(); }
std::vector<MMinivothEmotion*> MMiniVothData::getMMinivothEmotionListAll() { return m_mMinivothEmotion.listAll(); }
void MMiniVothData::setMMinivothEmotion(const MMinivothEmotion& row) { m_mMinivothEmotion.set(row); }
void MMiniVothData::loadMMinivothInteriorGimmick() { m_mMinivothInteriorGimmick.load(); }
void MMiniVothData::loadCheckMMinivothInteriorGimmick() { m_mMinivothInteriorGimmick.loadCheck(); }
std::vector<MMinivothInteriorGimmick*> MMiniVothData::getMMinivothInteriorGimmickListAll() { return m_mMinivothInteriorGimmick.listAll(); }
void MMiniVothData::setMMinivothInteriorGimmick(const MMinivothInteriorGimmick& row) { m_mMinivothInteriorGimmick.set(row); }
void MMiniVothData::loadMMinivothItem() { m_mMinivothItem.load(); }
void MMiniVothData::loadCheckMMinivothItem() { m_mMinivothItem.loadCheck(); }
std::vector<MMinivothItem*> MMiniVothData::getMMinivothItemListAll() { return m_mMinivothItem.listAll(); }
void MMiniVothData::setMMinivothItem(const MMinivothItem& row) { m_mMinivothItem.set(row); }
// Items, their skills, the skill effects and the invocation conditions are four tables with four
// separate loads. Nothing here follows a reference from one to the next, so the caller has to
// match the rows itself after fetching the lists.
void MMiniVothData::loadMMinivothItemSkill() { m_mMinivothItemSkill.load(); }
void MMiniVothData::loadCheckMMinivothItemSkill() { m_mMinivothItemSkill.loadCheck(); }
std::vector<MMinivothItemSkill*> MMiniVothData::getMMinivothItemSkillListAll() { return m_mMinivothItemSkill.listAll(); }
void MMiniVothData::setMMinivothItemSkill(const MMinivothItemSkill& row) { m_mMinivothItemSkill.set(row); }
void MMiniVothData::loadMMinivothItemSkillEffect() { m_mMinivothItemSkillEffect.load(); }
void MMiniVothData::loadCheckMMinivothItemSkillEffect() { m_mMinivothItemSkillEffect.loadCheck(); }
std::vector<MMinivothItemSkillEffect*> MMiniVothData::getMMinivothItemSkillEffectListAll() { return m_mMinivothItemSkillEffect.listAll(); }
void MMiniVothData::setMMinivothItemSkillEffect(const MMinivothItemSkillEffect& row) { m_mMinivothItemSkillEffect.set(row); }
void MMiniVothData::loadMMinivothItemSkillInvocationCondition() { m_mMinivothItemSkillInvocationCondition.load(); }
void MMiniVothData::loadCheckMMinivothItemSkillInvocationCondition() { m_mMinivothItemSkillInvocationCondition.loadCheck(); }
// Returns the conditions of all skills in one list. There is no lookup by skill in this class, so
// a caller who needs them often does better to build an index once, and to rebuild it after
// clearAll because the pointers in it are then gone.
std::vector<MMinivothItemSkillInvocationCondition*> MMiniVothData::getMMinivothItemSkillInvocationConditionListAll() { return m_mMinivothItemSkillInvocationCondition.listAll(); }
void MMiniVothData::setMMinivothItemSkillInvocationCondition(const MMinivothItemSkillInvocationCondition& row) { m_mMinivothItemSkillInvocationCondition.set(row); }
void MMiniVothData::loadMMinivothInterior() { m_mMinivothInterior.load(); }
void MMiniVothData::loadCheckMMinivothInterior() { m_mMinivothInterior.loadCheck(); }
std::vector<MMinivothInterior*> MMiniVothData::getMMinivothInteriorListAll() { return m_mMinivothInterior.listAll(); }
void MMiniVothData::setMMinivothInterior(const MMinivothInterior& row) { m_mMinivothInterior.set(row); }
void MMiniVothData::loadMMinivothCharacterCommunication() { m_mMinivothCharacterCommunication.load(); }
void MMiniVothData::loadCheckMMinivothCharacterCommunication() { m_mMinivothCharacterCommunication.loadCheck(); }
std::vector<MMinivothCharacterCommunication*> MMiniVothData::getMMinivothCharacterCommunicationListAll() { return m_mMinivothCharacterCommunication.listAll(); }
void MMiniVothData::setMMinivothCharacterCommunication(const MMinivothCharacterCommunication& row) { m_mMinivothCharacterCommunication.set(row); }
// Interior gimmicks are spread over this table and MMinivothInteriorGimmick; both are filled by
// loadMasterData, yet a single load here refreshes only this one.
void MMiniVothData::loadMMinivothCharacterInteriorGimmick() { m_mMinivothCharacterInteriorGimmick.load(); }
void MMiniVothData::loadCheckMMinivothCharacterInteriorGimmick() { m_mMinivothCharacterInteriorGimmick.loadCheck(); }
std::vector<MMinivothCharacterInteriorGimmick*> MMiniVothData::getMMinivothCharacterInteriorGimmickListAll() { return m_mMinivothCharacterInteriorGimmick.listAll(); }
void MMiniVothData::setMMinivothCharacterInteriorGimmick(const MMinivothCharacterInteriorGimmick& row) { m_mMinivothCharacterInteriorGimmick.set(row); }
void MMiniVothData::loadMMinivothCharacterBoard() { m_mMinivothCharacterBoard.load(); }
void MMiniVothData::loadCheckMMinivothCharacterBoard() { m_mMinivothCharacterBoard.loadCheck(); }
std::vector<MMinivothCharacterBoard*> MMiniVothData::getMMinivothCharacterBoardListAll() { return m_mMinivothCharacterBoard.listAll(); }
void MMiniVothData::setMMinivothCharacterBoard(const MMinivothCharacterBoard& row) { m_mMinivothCharacterBoard.set(row); }
// Boards and board stones load apart from each other. After reloading one of them alone, the other
// still holds the rows from its own last load.
void MMiniVothData::loadMMinivothCharacterBoardStone() { m_mMinivothCharacterBoardStone.load(); }
void MMiniVothData::loadCheckMMinivothCharacterBoardStone() { m_mMinivothCharacterBoardStone.loadCheck(); }
std::vector<MMinivothCharacterBoardStone*> MMiniVothData::getMMinivothCharacterBoardStoneListAll() { return m_mMinivothCharacterBoardStone.listAll(); }
void MMiniVothData::setMMinivothCharacterBoardStone(const MMinivothCharacterBoardStone& row) { m_mMinivothCharacterBoardStone.set(row); }
void MMiniVothData::loadMMinivothCharacterFace() { m_mMinivothCharacterFace.load(); }
void MMiniVothData::loadCheckMMinivothCharacterFace() { m_mMinivothCharacterFace.loadCheck(); }
std::vector<MMinivothCharacterFace*> MMiniVothData::getMMinivothCharacterFaceListAll() { return m_mMinivothCharacterFace.listAll(); }
void MMiniVothData::setMMinivothCharacterFace(const MMinivothCharacterFace& row) { m_mMinivothCharacterFace.set(row); }
// Of the three tables named after costumes, this is the one that loadMasterData fills; costume
// gimmicks and gimmick exclusions come in later, on demand.
void MMiniVothData::loadMMinivothCostumeOffset() { m_mMinivothCostumeOffset.load(); }
void MMiniVothData::loadCheckMMinivothCostumeOffset() { m_mMinivothCostumeOffset.loadCheck(); }
std::vector<MMinivothCostumeOffset*> MMiniVothData::getMMinivothCostumeOffsetListAll() { return m_mMinivothCostumeOffset.listAll(); }
void MMiniVothData::setMMinivothCostumeOffset(const MMinivothCostumeOffset& row) { m_mMinivothCostumeOffset.set(row); }
// With this table left out of loadMasterData, an explicit call here or to the check below is the
// way to pay the loading cost at a chosen moment and not at the first read.
void MMiniVothData::loadMMinivothCharacterLevelVoice() { m_mMinivothCharacterLevelVoice.load(); }
void MMiniVothData::loadCheckMMinivothCharacterLevelVoice() { m_mMinivothCharacterLevelVoice.loadCheck(); }
std::vector<MMinivothCharacterLevelVoice*> MMiniVothData::getMMinivothCharacterLevelVoiceListAll() { return m_mMinivothCharacterLevelVoice.listAll(); }
void MMiniVothData::setMMinivothCharacterLevelVoice(const MMinivothCharacterLevelVoice& row) { m_mMinivothCharacterLevelVoice.set(row); }
void MMiniVothData::loadMMinivothCostumeGimmick() { m_mMinivothCostumeGimmick.load(); }
void MMiniVothData::loadCheckMMinivothCostumeGimmick() { m_mMinivothCostumeGimmick.loadCheck(); }
// Usually the call that fills this table, since loadMasterData does not. A caller in time-critical
// code can run loadCheckMMinivothCostumeGimmick beforehand.
std::vector<MMinivothCostumeGimmick*> MMiniVothData::getMMinivothCostumeGimmickListAll() { return m_mMinivothCostumeGimmick.listAll(); }
void MMiniVothData::setMMinivothCostumeGimmick(const MMinivothCostumeGimmick& row) { m_mMinivothCostumeGimmick.set(row); }
void MMiniVothData::loadMMinivothGimmickExclusionCostume() { m_mMinivothGimmickExclusionCostume.load(); }
void MMiniVothData::loadCheckMMinivothGimmickExclusionCostume() { m_mMinivothGimmickExclusionCostume.loadCheck(); }
// An empty result means that the table has no rows after the read, not that someone forgot to load
// it, because the read itself triggers the load.
std::vector<MMinivothGimmickExclusionCostume*> MMiniVothData::getMMinivothGimmickExclusionCostumeListAll() { return m_mMinivothGimmickExclusionCostume.listAll(); }
void MMiniVothData::setMMinivothGimmickExclusionCostume(const MMinivothGimmickExclusionCostume& row) { m_mMinivothGimmickExclusionCostume.set(row); }
void MMiniVothData::loadMMinivothCharacterCommonGimmick() { m_mMinivothCharacterCommonGimmick.load(); }
void MMiniVothData::loadCheckMMinivothCharacterCommonGimmick() { m_mMinivothCharacterCommonGimmick.loadCheck(); }
std::vector<MMinivothCharacterCommonGimmick*> MMiniVothData::getMMinivothCharacterCommonGimmickListAll() { return m_mMinivothCharacterCommonGimmick.listAll(); }
void MMiniVothData::setMMinivothCharacterCommonGimmick(const MMinivothCharacterCommonGimmick& row) { m_mMinivothCharacterCommonGimmick.set(row); }
// The one table with three methods in place of four: it has no setter, so its rows enter only
// through loading.
void MMiniVothData::loadMMinivothCommonGimmick() { m_mMinivothCommonGimmick.load(); }
void MMiniVothData::loadCheckMMinivothCommonGimmick() { m_mMinivothCommonGimmick.loadCheck(); }
std::vector<MMinivothCommonGimmick*> MMiniVothData::getMMinivothCommonGimmickListAll() { return m_mMinivothCommonGimmick.listAll(); }

}  // namespace Data
