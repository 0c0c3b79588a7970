// @file Holder of the mini-room tables: mini characters, communications, gimmicks, interiors, items with their skills, and costumes.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/minivoth/MMinivothGimmickCategory.h"
#include "data/master/minivoth/MMinivothCharacterItemGimmick.h"
#include "data/master/minivoth/MMinivothGimmick.h"
#include "data/master/minivoth/MMinivothCharacterGimmick.h"
#include "data/master/minivoth/MMinivothCharacterSpecialCommunication.h"
#include "data/master/minivoth/MMinivothCharacterLevel.h"
#include "data/master/minivoth/MMinivothItemGimmick.h"
#include "data/master/minivoth/MMinivothCommunication.h"
#include "data/master/minivoth/MMinivothAbsent.h"
#include "data/master/minivoth/MMinivothCharacter.h"
#include "data/master/minivoth/MMinivothCharacterVoice.h"
#include "data/master/minivoth/MMinivothEmotion.h"
#include "data/master/minivoth/MMinivothInteriorGimmick.h"
#include "data/master/minivoth/MMinivothItem.h"
#include "data/master/minivoth/MMinivothItemSkill.h"
#include "data/master/minivoth/MMinivothItemSkillEffect.h"
#include "data/master/minivoth/MMinivothItemSkillInvocationCondition.h"
#include "data/master/minivoth/MMinivothInterior.h"
#include "data/master/minivoth/MMinivothCharacterCommunication.h"
#include "data/master/minivoth/MMinivothCharacterInteriorGimmick.h"
#include "data/master/minivoth/MMinivothCharacterBoard.h"
#include "data/master/minivoth/MMinivothCharacterBoardStone.h"
#include "data/master/minivoth/MMinivothCharacterFace.h"
#include "data/master/minivoth/MMinivothCostumeOffset.h"
#include "data/master/minivoth/MMinivothCharacterLevelVoice.h"
#include "data/master/minivoth/MMinivothCostumeGimmick.h"
#include "data/master/minivoth/MMinivothGimmickExclusionCostume.h"
#include "data/master/minivoth/MMinivothCharacterCommonGimmick.h"
#include "data/master/minivoth/MMinivothCommonGimmick.h"

namespace Data {

// The mini-room tables; no per-table clear. Its clear is `clearAll`.
class MMiniVothData {
 public:
  // Starts with default-constructed tables and requests no load, so creating the holder is cheap;
  // the data arrives with loadMasterData or the first read of a table.
  MMiniVothData();
  // The only virtual member. Deleting a derived holder through a pointer to this class works, but
  // the other methods are bound statically: a subclass that declares a getter of the same name
  // hides it and does not override it.
  virtual ~MMiniVothData();
  // Two holders never share or duplicate tables. Declaring the copy operations also keeps the
  // compiler from generating moves, so a holder has to be passed by reference or pointer and
  // cannot sit by value in a container that relocates its elements.
  MMiniVothData(const MMiniVothData&) = delete;
  MMiniVothData& operator=(const MMiniVothData&) = delete;

  // Each table repeats the same group of declarations: load, load check, list, set. The names are
  // built from the row type, so a new table needs its include, this group, a MasterTable member,
  // and entries in clearAll and, if it should be preloaded, in loadMasterData.
  void loadMMinivothGimmickCategory();
  // Prefer this over the plain load when existing rows should stay valid, for instance while other
  // code still holds pointers from the getter.
  void loadCheckMMinivothGimmickCategory();
  // Not const, because reading can load the table; a caller with only a const reference to the
  // holder cannot fetch rows. The pointers stay owned by the table: the caller must not delete
  // them, and must fetch them anew after clearAll.
  std::vector<MMinivothGimmickCategory*> getMMinivothGimmickCategoryListAll();
  // Takes the row by const reference, so the caller's object is not changed and may be a
  // temporary. Nothing is returned, so the caller gets no sign of whether a row was added or
  // replaced.
  void setMMinivothGimmickCategory(const MMinivothGimmickCategory& row);

  void loadMMinivothCharacterItemGimmick();
  void loadCheckMMinivothCharacterItemGimmick();
  std::vector<MMinivothCharacterItemGimmick*> getMMinivothCharacterItemGimmickListAll();
  void setMMinivothCharacterItemGimmick(const MMinivothCharacterItemGimmick& row);

  // Works on MMinivothGimmick rows alone; the character, item, interior, costume and common
  // variants each have their own group in this class.
  void loadMMinivothGimmick();
  void loadCheckMMinivothGimmick();
  std::vector<MMinivothGimmick*> getMMinivothGimmickListAll();
  void setMMinivothGimmick(const MMinivothGimmick& row);

  void loadMMinivothCharacterGimmick();
  void loadCheckMMinivothCharacterGimmick();
  std::vector<MMinivothCharacterGimmick*> getMMinivothCharacterGimmickListAll();
  void setMMinivothCharacterGimmick(const MMinivothCharacterGimmick& row);

  void loadMMinivothCharacterSpecialCommunication();
  void loadCheckMMinivothCharacterSpecialCommunication();
  std::vector<MMinivothCharacterSpecialCommunication*> getMMinivothCharacterSpecialCommunicationListAll();
  void setMMinivothCharacterSpecialCommunication(const MMinivothCharacterSpecialCommunication& row);

  void loadMMinivothCharacterLevel();
  void loadCheckMMinivothCharacterLevel();
  std::vector<MMinivothCharacterLevel*> getMMinivothCharacterLevelListAll();
  void setMMinivothCharacterLevel(const MMinivothCharacterLevel& row);

  void loadMMinivothItemGimmick();
  void loadCheckMMinivothItemGimmick();
  std::vector<MMinivothItemGimmick*> getMMinivothItemGimmickListAll();
  void setMMinivothItemGimmick(const MMinivothItemGimmick& row);

  // Independent of the character communications and special communications, which have their own
  // rows and their own load calls.
  void loadMMinivothCommunication();
  void loadCheckMMinivothCommunication();
  std::vector<MMinivothCommunication*> getMMinivothCommunicationListAll();
  void setMMinivothCommunication(const MMinivothCommunication& row);

  void loadMMinivothAbsent();
  void loadCheckMMinivothAbsent();
  std::vector<MMinivothAbsent*> getMMinivothAbsentListAll();
  void setMMinivothAbsent(const MMinivothAbsent& row);

  void loadMMinivothCharacter();
  void loadCheckMMinivothCharacter();
  // Gives the character rows only. Levels, voices, faces and boards are not attached to them and
  // must be fetched through their own getters.
  std::vector<MMinivothCharacter*> getMMinivothCharacterListAll();
  void setMMinivothCharacter(const MMinivothCharacter& row);

  void loadMMinivothCharacterVoice();
  void loadCheckMMinivothCharacterVoice();
  std::vector<MMinivothCharacterVoice*> getMMinivothCharacterVoiceListAll();
  void setMMinivothCharacterVoice(const MMinivothCharacterVoice& row);

  void loadMMinivothEmotion();
  void loadCheckMMinivothEmotion();
  std::vector<MMinivothEmotion*> getMMinivothEmotionListAll();
  void setMMinivothEmotion(const MMinivothEmotion& row);

  void loadMMinivothInteriorGimmick();
  void loadCheckMMinivothInteriorGimmick();
  std::vector<MMinivothInteriorGimmick*> getMMinivothInteriorGimmickListAll();
  void setMMinivothInteriorGimmick(const MMinivothInteriorGimmick& row);

  void loadMMinivothItem();
  void loadCheckMMinivothItem();
  // Gives the items without their skills; the skill, skill effect and invocation condition lists
  // are fetched separately.
  std::vector<MMinivothItem*> getMMinivothItemListAll();
  void setMMinivothItem(const MMinivothItem& row);

  void loadMMinivothItemSkill();
  void loadCheckMMinivothItemSkill();
  std::vector<MMinivothItemSkill*> getMMinivothItemSkillListAll();
  void setMMinivothItemSkill(const MMinivothItemSkill& row);

  void loadMMinivothItemSkillEffect();
  void loadCheckMMinivothItemSkillEffect();
  std::vector<MMinivothItemSkillEffect*> getMMinivothItemSkillEffectListAll();
  void setMMinivothItemSkillEffect(const MMinivothItemSkillEffect& row);

  void loadMMinivothItemSkillInvocationCondition();
  void loadCheckMMinivothItemSkillInvocationCondition();
  std::vector<MMinivothItemSkillInvocationCondition*> getMMinivothItemSkillInvocationConditionListAll();
  void setMMinivothItemSkillInvocationCondition(const MMinivothItemSkillInvocationCondition& row);

  void loadMMinivothInterior();
  void loadCheckMMinivothInterior();
  std::vector<MMinivothInterior*> getMMinivothInteriorListAll();
  void setMMinivothInterior(const MMinivothInterior& row);

  void loadMMinivothCharacterCommunication();
  void loadCheckMMinivothCharacterCommunication();
  std::vector<MMinivothCharacterCommunication*> getMMinivothCharacterCommunicationListAll();
  void setMMinivothCharacterCommunication(const MMinivothCharacterCommunication& row);

  void loadMMinivothCharacterInteriorGimmick();
  void loadCheckMMinivothCharacterInteriorGimmick();
  std::vector<MMinivothCharacterInteriorGimmick*> getMMinivothCharacterInteriorGimmickListAll();
  void setMMinivothCharacterInteriorGimmick(const MMinivothCharacterInteriorGimmick& row);

  void loadMMinivothCharacterBoard();
  void loadCheckMMinivothCharacterBoard();
  std::vector<MMinivothCharacterBoard*> getMMinivothCharacterBoardListAll();
  void setMMinivothCharacterBoard(const MMinivothCharacterBoard& row);

  void loadMMinivothCharacterBoardStone();
  void loadCheckMMinivothCharacterBoardStone();
  std::vector<MMinivothCharacterBoardStone*> getMMinivothCharacterBoardStoneListAll();
  void setMMinivothCharacterBoardStone(const MMinivothCharacterBoardStone& row);

  void loadMMinivothCharacterFace();
  void loadCheckMMinivothCharacterFace();
  std::vector<MMinivothCharacterFace*> getMMinivothCharacterFaceListAll();
  void setMMinivothCharacterFace(const MMinivothCharacterFace& row);

  void loadMMinivothCostumeOffset();
  void loadCheckMMinivothCostumeOffset();
  std::vector<MMinivothCostumeOffset*> getMMinivothCostumeOffsetListAll();
  void setMMinivothCostumeOffset(const MMinivothCostumeOffset& row);

  // The first of the groups whose tables are left to on-demand loading; use it to load ahead of
  // the first read.
  void loadMMinivothCharacterLevelVoice();
  void loadCheckMMinivothCharacterLevelVoice();
  std::vector<MMinivothCharacterLevelVoice*> getMMinivothCharacterLevelVoiceListAll();
  void setMMinivothCharacterLevelVoice(const MMinivothCharacterLevelVoice& row);

  void loadMMinivothCostumeGimmick();
  void loadCheckMMinivothCostumeGimmick();
  std::vector<MMinivothCostumeGimmick*> getMMinivothCostumeGimmickListAll();
  void setMMinivothCostumeGimmick(const MMinivothCostumeGimmick& row);

  void loadMMinivothGimmickExclusionCostume();
  void loadCheckMMinivothGimmickExclusionCostume();
  // The pairing of gimmicks and costumes is not evaluated here: the rows are handed out as they
  // are, and applying the exclusion is left to the caller.
  std::vector<MMinivothGimmickExclusionCostume*> getMMinivothGimmickExclusionCostumeListAll();
  void setMMinivothGimmickExclusionCostume(const MMinivothGimmickExclusionCostume& row);

  void loadMMinivothCharacterCommonGimmick();
  void loadCheckMMinivothCharacterCommonGimmick();
  std::vector<MMinivothCharacterCommonGimmick*> getMMinivothCharacterCommonGimmickListAll();
  void setMMinivothCharacterCommonGimmick(const MMinivothCharacterCommonGimmick& row);

  // This group ends without a set method, so code that treats all tables alike cannot count on one
  // being there.
  void loadMMinivothCommonGimmick();
  void loadCheckMMinivothCommonGimmick();
  std::vector<MMinivothCommonGimmick*> getMMinivothCommonGimmickListAll();

  // Deletes every row of every table.
  void clearAll();
  // Runs the load check of every table but four (level voices, costume gimmicks, gimmick
  // exclusions, common gimmicks, which load on first read); clears nothing, so on a holder
  // with rows it loads only the tables still empty.
  void loadMasterData();

 private:
  // The tables are held by value, so they live exactly as long as the holder and need no null
  // check. Their order sets the order of construction, and in reverse that of destruction;
  // clearAll lists them in the same order.
  MasterTable<MMinivothGimmickCategory> m_mMinivothGimmickCategory;
  MasterTable<MMinivothCharacterItemGimmick> m_mMinivothCharacterItemGimmick;
  MasterTable<MMinivothGimmick> m_mMinivothGimmick;
  MasterTable<MMinivothCharacterGimmick> m_mMinivothCharacterGimmick;
  MasterTable<MMinivothCharacterSpecialCommunication> m_mMinivothCharacterSpecialCommunication;
  MasterTable<MMinivothCharacterLevel> m_mMinivothCharacterLevel;
  MasterTable<MMinivothItemGimmick> m_mMinivothItemGimmick;
  MasterTable<MMinivothCommunication> m_mMinivothCommunication;
  MasterTable<MMinivothAbsent> m_mMinivothAbsent;
  MasterTable<MMinivothCharacter> m_mMinivothCharacter;
  MasterTable<MMinivothCharacterVoice> m_mMinivothCharacterVoice;
  MasterTable<MMinivothEmotion> m_mMinivothEmotion;
  MasterTable<MMinivothInteriorGimmick> m_mMinivothInteriorGimmick;
  MasterTable<MMinivothItem> m_mMinivothItem;
  MasterTable<MMinivothItemSkill> m_mMinivothItemSkill;
  MasterTable<MMinivothItemSkillEffect> m_mMinivothItemSkillEffect;
  MasterTable<MMinivothItemSkillInvocationCondition> m_mMinivothItemSkillInvocationCondition;
  MasterTable<MMinivothInterior> m_mMinivothInterior;
  MasterTable<MMinivothCharacterCommunication> m_mMinivothCharacterCommunication;
  MasterTable<MMinivothCharacterInteriorGimmick> m_mMinivothCharacterInteriorGimmick;
  MasterTable<MMinivothCharacterBoard> m_mMinivothCharacterBoard;
  MasterTable<MMinivothCharacterBoardStone> m_mMinivothCharacterBoardStone;
  MasterTable<MMinivothCharacterFace> m_mMinivothCharacterFace;
  MasterTable<MMinivothCostumeOffset> m_mMinivothCostumeOffset;
  // Absent from loadMasterData, as are the next two members and the last one. To preload one of
  // them, add its loadCheck call there; clearAll already covers it.
  MasterTable<MMinivothCharacterLevelVoice> m_mMinivothCharacterLevelVoice;
  MasterTable<MMinivothCostumeGimmick> m_mMinivothCostumeGimmick;
  MasterTable<MMinivothGimmickExclusionCostume> m_mMinivothGimmickExclusionCostume;
  // Sits between tables that load on demand but is itself preloaded, so position in this list does
  // not tell which tables loadMasterData fills.
  MasterTable<MMinivothCharacterCommonGimmick> m_mMinivothCharacterCommonGimmick;
  // Reached only through its load methods, its getter and clearAll.
  MasterTable<MMinivothCommonGimmick> m_mMinivothCommonGimmick;
};

}  // namespace Data
