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
  MMiniVothData() = default;
  virtual ~MMiniVothData() = default;
  MMiniVothData(const MMiniVothData&) = delete;
  MMiniVothData& operator=(const MMiniVothData&) = delete;

  void loadMMinivothGimmickCategory() { m_mMinivothGimmickCategory.load(); }
  void loadCheckMMinivothGimmickCategory() { m_mMinivothGimmickCategory.loadCheck(); }
  std::vector<MMinivothGimmickCategory*> getMMinivothGimmickCategoryListAll() { return m_mMinivothGimmickCategory.listAll(); }
  void setMMinivothGimmickCategory(const MMinivothGimmickCategory& row) { m_mMinivothGimmickCategory.set(row); }

  void loadMMinivothCharacterItemGimmick() { m_mMinivothCharacterItemGimmick.load(); }
  void loadCheckMMinivothCharacterItemGimmick() { m_mMinivothCharacterItemGimmick.loadCheck(); }
  std::vector<MMinivothCharacterItemGimmick*> getMMinivothCharacterItemGimmickListAll() { return m_mMinivothCharacterItemGimmick.listAll(); }
  void setMMinivothCharacterItemGimmick(const MMinivothCharacterItemGimmick& row) { m_mMinivothCharacterItemGimmick.set(row); }

  void loadMMinivothGimmick() { m_mMinivothGimmick.load(); }
  void loadCheckMMinivothGimmick() { m_mMinivothGimmick.loadCheck(); }
  std::vector<MMinivothGimmick*> getMMinivothGimmickListAll() { return m_mMinivothGimmick.listAll(); }
  void setMMinivothGimmick(const MMinivothGimmick& row) { m_mMinivothGimmick.set(row); }

  void loadMMinivothCharacterGimmick() { m_mMinivothCharacterGimmick.load(); }
  void loadCheckMMinivothCharacterGimmick() { m_mMinivothCharacterGimmick.loadCheck(); }
  std::vector<MMinivothCharacterGimmick*> getMMinivothCharacterGimmickListAll() { return m_mMinivothCharacterGimmick.listAll(); }
  void setMMinivothCharacterGimmick(const MMinivothCharacterGimmick& row) { m_mMinivothCharacterGimmick.set(row); }

  void loadMMinivothCharacterSpecialCommunication() { m_mMinivothCharacterSpecialCommunication.load(); }
  void loadCheckMMinivothCharacterSpecialCommunication() { m_mMinivothCharacterSpecialCommunication.loadCheck(); }
  std::vector<MMinivothCharacterSpecialCommunication*> getMMinivothCharacterSpecialCommunicationListAll() { return m_mMinivothCharacterSpecialCommunication.listAll(); }
  void setMMinivothCharacterSpecialCommunication(const MMinivothCharacterSpecialCommunication& row) { m_mMinivothCharacterSpecialCommunication.set(row); }

  void loadMMinivothCharacterLevel() { m_mMinivothCharacterLevel.load(); }
  void loadCheckMMinivothCharacterLevel() { m_mMinivothCharacterLevel.loadCheck(); }
  std::vector<MMinivothCharacterLevel*> getMMinivothCharacterLevelListAll() { return m_mMinivothCharacterLevel.listAll(); }
  void setMMinivothCharacterLevel(const MMinivothCharacterLevel& row) { m_mMinivothCharacterLevel.set(row); }

  void loadMMinivothItemGimmick() { m_mMinivothItemGimmick.load(); }
  void loadCheckMMinivothItemGimmick() { m_mMinivothItemGimmick.loadCheck(); }
  std::vector<MMinivothItemGimmick*> getMMinivothItemGimmickListAll() { return m_mMinivothItemGimmick.listAll(); }
  void setMMinivothItemGimmick(const MMinivothItemGimmick& row) { m_mMinivothItemGimmick.set(row); }

  void loadMMinivothCommunication() { m_mMinivothCommunication.load(); }
  void loadCheckMMinivothCommunication() { m_mMinivothCommunication.loadCheck(); }
  std::vector<MMinivothCommunication*> getMMinivothCommunicationListAll() { return m_mMinivothCommunication.listAll(); }
  void setMMinivothCommunication(const MMinivothCommunication& row) { m_mMinivothCommunication.set(row); }

  void loadMMinivothAbsent() { m_mMinivothAbsent.load(); }
  void loadCheckMMinivothAbsent() { m_mMinivothAbsent.loadCheck(); }
  std::vector<MMinivothAbsent*> getMMinivothAbsentListAll() { return m_mMinivothAbsent.listAll(); }
  void setMMinivothAbsent(const MMinivothAbsent& row) { m_mMinivothAbsent.set(row); }

  void loadMMinivothCharacter() { m_mMinivothCharacter.load(); }
  void loadCheckMMinivothCharacter() { m_mMinivothCharacter.loadCheck(); }
  std::vector<MMinivothCharacter*> getMMinivothCharacterListAll() { return m_mMinivothCharacter.listAll(); }
  void setMMinivothCharacter(const MMinivothCharacter& row) { m_mMinivothCharacter.set(row); }

  void loadMMinivothCharacterVoice() { m_mMinivothCharacterVoice.load(); }
  void loadCheckMMinivothCharacterVoice() { m_mMinivothCharacterVoice.loadCheck(); }
  std::vector<MMinivothCharacterVoice*> getMMinivothCharacterVoiceListAll() { return m_mMinivothCharacterVoice.listAll(); }
  void setMMinivothCharacterVoice(const MMinivothCharacterVoice& row) { m_mMinivothCharacterVoice.set(row); }

  void loadMMinivothEmotion() { m_mMinivothEmotion.load(); }
  void loadCheckMMinivothEmotion() { m_mMinivothEmotion.loadCheck(); }
  std::vector<MMinivothEmotion*> getMMinivothEmotionListAll() { return m_mMinivothEmotion.listAll(); }
  void setMMinivothEmotion(const MMinivothEmotion& row) { m_mMinivothEmotion.set(row); }

  void loadMMinivothInteriorGimmick() { m_mMinivothInteriorGimmick.load(); }
  void loadCheckMMinivothInteriorGimmick() { m_mMinivothInteriorGimmick.loadCheck(); }
  std::vector<MMinivothInteriorGimmick*> getMMinivothInteriorGimmickListAll() { return m_mMinivothInteriorGimmick.listAll(); }
  void setMMinivothInteriorGimmick(const MMinivothInteriorGimmick& row) { m_mMinivothInteriorGimmick.set(row); }

  void loadMMinivothItem() { m_mMinivothItem.load(); }
  void loadCheckMMinivothItem() { m_mMinivothItem.loadCheck(); }
  std::vector<MMinivothItem*> getMMinivothItemListAll() { return m_mMinivothItem.listAll(); }
  void setMMinivothItem(const MMinivothItem& row) { m_mMinivothItem.set(row); }

  void loadMMinivothItemSkill() { m_mMinivothItemSkill.load(); }
  void loadCheckMMinivothItemSkill() { m_mMinivothItemSkill.loadCheck(); }
  std::vector<MMinivothItemSkill*> getMMinivothItemSkillListAll() { return m_mMinivothItemSkill.listAll(); }
  void setMMinivothItemSkill(const MMinivothItemSkill& row) { m_mMinivothItemSkill.set(row); }

  void loadMMinivothItemSkillEffect() { m_mMinivothItemSkillEffect.load(); }
  void loadCheckMMinivothItemSkillEffect() { m_mMinivothItemSkillEffect.loadCheck(); }
  std::vector<MMinivothItemSkillEffect*> getMMinivothItemSkillEffectListAll() { return m_mMinivothItemSkillEffect.listAll(); }
  void setMMinivothItemSkillEffect(const MMinivothItemSkillEffect& row) { m_mMinivothItemSkillEffect.set(row); }

  void loadMMinivothItemSkillInvocationCondition() { m_mMinivothItemSkillInvocationCondition.load(); }
  void loadCheckMMinivothItemSkillInvocationCondition() { m_mMinivothItemSkillInvocationCondition.loadCheck(); }
  std::vector<MMinivothItemSkillInvocationCondition*> getMMinivothItemSkillInvocationConditionListAll() { return m_mMinivothItemSkillInvocationCondition.listAll(); }
  void setMMinivothItemSkillInvocationCondition(const MMinivothItemSkillInvocationCondition& row) { m_mMinivothItemSkillInvocationCondition.set(row); }

  void loadMMinivothInterior() { m_mMinivothInterior.load(); }
  void loadCheckMMinivothInterior() { m_mMinivothInterior.loadCheck(); }
  std::vector<MMinivothInterior*> getMMinivothInteriorListAll() { return m_mMinivothInterior.listAll(); }
  void setMMinivothInterior(const MMinivothInterior& row) { m_mMinivothInterior.set(row); }

  void loadMMinivothCharacterCommunication() { m_mMinivothCharacterCommunication.load(); }
  void loadCheckMMinivothCharacterCommunication() { m_mMinivothCharacterCommunication.loadCheck(); }
  std::vector<MMinivothCharacterCommunication*> getMMinivothCharacterCommunicationListAll() { return m_mMinivothCharacterCommunication.listAll(); }
  void setMMinivothCharacterCommunication(const MMinivothCharacterCommunication& row) { m_mMinivothCharacterCommunication.set(row); }

  void loadMMinivothCharacterInteriorGimmick() { m_mMinivothCharacterInteriorGimmick.load(); }
  void loadCheckMMinivothCharacterInteriorGimmick() { m_mMinivothCharacterInteriorGimmick.loadCheck(); }
  std::vector<MMinivothCharacterInteriorGimmick*> getMMinivothCharacterInteriorGimmickListAll() { return m_mMinivothCharacterInteriorGimmick.listAll(); }
  void setMMinivothCharacterInteriorGimmick(const MMinivothCharacterInteriorGimmick& row) { m_mMinivothCharacterInteriorGimmick.set(row); }

  void loadMMinivothCharacterBoard() { m_mMinivothCharacterBoard.load(); }
  void loadCheckMMinivothCharacterBoard() { m_mMinivothCharacterBoard.loadCheck(); }
  std::vector<MMinivothCharacterBoard*> getMMinivothCharacterBoardListAll() { return m_mMinivothCharacterBoard.listAll(); }
  void setMMinivothCharacterBoard(const MMinivothCharacterBoard& row) { m_mMinivothCharacterBoard.set(row); }

  void loadMMinivothCharacterBoardStone() { m_mMinivothCharacterBoardStone.load(); }
  void loadCheckMMinivothCharacterBoardStone() { m_mMinivothCharacterBoardStone.loadCheck(); }
  std::vector<MMinivothCharacterBoardStone*> getMMinivothCharacterBoardStoneListAll() { return m_mMinivothCharacterBoardStone.listAll(); }
  void setMMinivothCharacterBoardStone(const MMinivothCharacterBoardStone& row) { m_mMinivothCharacterBoardStone.set(row); }

  void loadMMinivothCharacterFace() { m_mMinivothCharacterFace.load(); }
  void loadCheckMMinivothCharacterFace() { m_mMinivothCharacterFace.loadCheck(); }
  std::vector<MMinivothCharacterFace*> getMMinivothCharacterFaceListAll() { return m_mMinivothCharacterFace.listAll(); }
  void setMMinivothCharacterFace(const MMinivothCharacterFace& row) { m_mMinivothCharacterFace.set(row); }

  void loadMMinivothCostumeOffset() { m_mMinivothCostumeOffset.load(); }
  void loadCheckMMinivothCostumeOffset() { m_mMinivothCostumeOffset.loadCheck(); }
  std::vector<MMinivothCostumeOffset*> getMMinivothCostumeOffsetListAll() { return m_mMinivothCostumeOffset.listAll(); }
  void setMMinivothCostumeOffset(const MMinivothCostumeOffset& row) { m_mMinivothCostumeOffset.set(row); }

  void loadMMinivothCharacterLevelVoice() { m_mMinivothCharacterLevelVoice.load(); }
  void loadCheckMMinivothCharacterLevelVoice() { m_mMinivothCharacterLevelVoice.loadCheck(); }
  std::vector<MMinivothCharacterLevelVoice*> getMMinivothCharacterLevelVoiceListAll() { return m_mMinivothCharacterLevelVoice.listAll(); }
  void setMMinivothCharacterLevelVoice(const MMinivothCharacterLevelVoice& row) { m_mMinivothCharacterLevelVoice.set(row); }

  void loadMMinivothCostumeGimmick() { m_mMinivothCostumeGimmick.load(); }
  void loadCheckMMinivothCostumeGimmick() { m_mMinivothCostumeGimmick.loadCheck(); }
  std::vector<MMinivothCostumeGimmick*> getMMinivothCostumeGimmickListAll() { return m_mMinivothCostumeGimmick.listAll(); }
  void setMMinivothCostumeGimmick(const MMinivothCostumeGimmick& row) { m_mMinivothCostumeGimmick.set(row); }

  void loadMMinivothGimmickExclusionCostume() { m_mMinivothGimmickExclusionCostume.load(); }
  void loadCheckMMinivothGimmickExclusionCostume() { m_mMinivothGimmickExclusionCostume.loadCheck(); }
  std::vector<MMinivothGimmickExclusionCostume*> getMMinivothGimmickExclusionCostumeListAll() { return m_mMinivothGimmickExclusionCostume.listAll(); }
  void setMMinivothGimmickExclusionCostume(const MMinivothGimmickExclusionCostume& row) { m_mMinivothGimmickExclusionCostume.set(row); }

  void loadMMinivothCharacterCommonGimmick() { m_mMinivothCharacterCommonGimmick.load(); }
  void loadCheckMMinivothCharacterCommonGimmick() { m_mMinivothCharacterCommonGimmick.loadCheck(); }
  std::vector<MMinivothCharacterCommonGimmick*> getMMinivothCharacterCommonGimmickListAll() { return m_mMinivothCharacterCommonGimmick.listAll(); }
  void setMMinivothCharacterCommonGimmick(const MMinivothCharacterCommonGimmick& row) { m_mMinivothCharacterCommonGimmick.set(row); }

  void loadMMinivothCommonGimmick() { m_mMinivothCommonGimmick.load(); }
  void loadCheckMMinivothCommonGimmick() { m_mMinivothCommonGimmick.loadCheck(); }
  std::vector<MMinivothCommonGimmick*> getMMinivothCommonGimmickListAll() { return m_mMinivothCommonGimmick.listAll(); }

  // Deletes every row of every table.
  void clearAll();
  // Runs the load check of every table but four (level voices, costume gimmicks, gimmick
  // exclusions, common gimmicks, which load on first read); clears nothing, so on a holder
  // with rows it loads only the tables still empty.
  void loadMasterData();

 private:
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
  MasterTable<MMinivothCharacterLevelVoice> m_mMinivothCharacterLevelVoice;
  MasterTable<MMinivothCostumeGimmick> m_mMinivothCostumeGimmick;
  MasterTable<MMinivothGimmickExclusionCostume> m_mMinivothGimmickExclusionCostume;
  MasterTable<MMinivothCharacterCommonGimmick> m_mMinivothCharacterCommonGimmick;
  MasterTable<MMinivothCommonGimmick> m_mMinivothCommonGimmick;
};

}  // namespace Data
