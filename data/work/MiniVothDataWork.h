// @file Facade of the mini room: the player's decks, items, interiors and mini characters joined with the mini-room master tables, and the gimmick lists of the room.
#pragma once

#include <vector>

#include "data/master/minivoth/MMiniVothData.h"
#include "data/user/IUserMiniVothData.h"

namespace Data {

// Built on the caller's stack for each query; holds nothing. Lookups copy the first match into
// the caller's record (last argument) and answer whether one was found (false leaves it
// untouched); lists answer copies, or ids, in table order. Changes go to memory only.
class MiniVothDataWork {
 public:
  // The gimmick id of a character-item row that keeps the character from using the item.
  static constexpr int kExcludingGimmickId = 1;

  MiniVothDataWork() = default;
  virtual ~MiniVothDataWork() = default;

  // ---- the player's rows

  // Changes.
  void setIUserMinivothDeck(const IUserMinivothDeck& row);
  void setIUserMinivothInterior(const IUserMinivothInterior& row);
  void setIUserMinivothItem(const IUserMinivothItem& row);
  void setIUserMinivothCharacter(const IUserMinivothCharacter& row);
  void setIUserMinivothMoney(const IUserMinivothMoney& row);
  void setIUserMinivothDeckItem(const IUserMinivothDeckItem& row);
  void setIUserMinivothCharacterBoard(const IUserMinivothCharacterBoard& row);
  void setIUserMinivothCharacterBoardStone(const IUserMinivothCharacterBoardStone& row);
  void setIUserMinivothCharacterVoice(const IUserMinivothCharacterVoice& row);
  void setIUserMinivothGimmick(const IUserMinivothGimmick& row);
  bool eraseIUserMinivothDeckItem(const IUserMinivothDeckItem& row);
  bool eraseIUserMinivothCharacterBoardStone(const IUserMinivothCharacterBoardStone& row);
  bool eraseIUserMinivothItem(const IUserMinivothItem& row);
  bool eraseIUserMinivothInterior(const IUserMinivothInterior& row);

  // Whole tables of the player.
  std::vector<IUserMinivothDeck> getIUserMinivothDeckListAll();
  std::vector<IUserMinivothInterior> getIUserMinivothInteriorListAll();
  std::vector<IUserMinivothItem> getIUserMinivothItemListAll();
  std::vector<IUserMinivothCharacter> getIUserMinivothCharacterListAll();
  std::vector<IUserMinivothMoney> getIUserMinivothMoneyListAll();
  std::vector<IUserMinivothDeckItem> getIUserMinivothDeckItemListAll();
  std::vector<IUserMinivothCharacterBoard> getIUserMinivothCharacterBoardListAll();
  std::vector<IUserMinivothCharacterBoardStone> getIUserMinivothCharacterBoardStoneListAll();
  std::vector<IUserMinivothCharacterVoice> getIUserMinivothCharacterVoiceListAll();
  std::vector<IUserMinivothGimmick> getIUserMinivothGimmickListAll();

  // Single rows.
  bool getIUserMinivothDeck(int userId, int deckNo, IUserMinivothDeck* out);
  // The deck row that holds the mini character.
  bool getIUserMinivothDeckItem(int userId, int minivothCharacterId, IUserMinivothDeck* out);
  bool getIUserMinivothDeckItem(int userId, int deckNo, int minivothDeckFrameType, int dispNo,
                                IUserMinivothDeckItem* out);
  // By the owned piece's id (whole texts equal); false for a null id.
  bool getIUserMinivothInterior(const char* userMinivothInteriorId, IUserMinivothInterior* out);
  // By the owned item's id (first 256 bytes equal); false for a null id.
  bool getIUserMinivothItem(const char* userMinivothItemId, IUserMinivothItem* out);
  bool getIUserMinivothCharacter(int userId, int minivothCharacterId, IUserMinivothCharacter* out);
  bool getIUserMinivothMoney(int userId, IUserMinivothMoney* out);
  bool getIUserMinivothCharacterBoard(int userId, int minivothCharacterId, IUserMinivothCharacterBoard* out);
  bool getIUserMinivothCharacterBoardStone(int userId, int minivothCharacterId, int stoneNumber,
                                           IUserMinivothCharacterBoardStone* out);
  bool getIUserMinivothCharacterVoice(int userId, int minivothCharacterVoiceId, IUserMinivothCharacterVoice* out);
  bool getIUserMinivothGimmick(int userId, int minivothCharacterId, int minivothGimmickId, IUserMinivothGimmick* out);

  // Joined and filtered.
  // Every owned copy of the interior, placed or stored.
  int getTVothInteriorSellAmount(int userId, int minivothInteriorId);
  std::vector<IUserMinivothInterior> getIUserMinivothInteriorList(int userId);
  // The deck items of one frame of the deck, and of every frame.
  std::vector<IUserMinivothDeckItem> getUserDeckItemList(int userId, int deckNo, int minivothDeckFrameType);
  std::vector<IUserMinivothDeckItem> getUserDeckItemList(int userId, int deckNo);
  // The owned items equipped in the frame (deck items whose item is not cached are skipped).
  std::vector<IUserMinivothItem> getIUserMinivothItemListInUserDeck(int userId, int deckNo, int minivothDeckFrameType);
  // The master items equipped in the frame, by slot (dispNo, unsigned; equal slots in no set order).
  std::vector<MMinivothItem> getMMinivothItemListByDeckNoType(int userId, int deckNo, int minivothDeckFrameType);
  // The master items equipped in every frame of the deck that holds the mini character; empty
  // when it is in no deck.
  std::vector<MMinivothItem> getUserMinivothItemListAll(int userId, int minivothCharacterId);
  // Erases the deck row of the number and every deck item of the deck; nothing when there is no
  // such deck.
  void eraseIUserMinivothDeckAndItem(int userId, int deckNo);
  // The deck row of the deck whose items hold the owned item; false when no deck item holds it
  // or no deck row has that number. The user id takes no part.
  bool getIUserMinivothDeckFromUserMinivothItemId(int userId, const char* userMinivothItemId, IUserMinivothDeck* out);
  bool isInDeckMinivothItem(const char* userMinivothItemId);
  // The user id takes no part.
  bool isInDeckMinivothCharacter(int userId, int minivothCharacterId);
  std::vector<IUserMinivothCharacterBoardStone> getIUserMinivothCharacterBoardStoneListByCharacterId(
      int minivothCharacterId);
  // The unlocked voices whose master voice belongs to the mini character.
  std::vector<int> getIUserMinivothCharacterVoiceList(int minivothCharacterId);
  // The gimmicks unlocked for the mini character.
  std::vector<int> getGimmickIdListByIUserMinivothGimmickList(int minivothCharacterId);

  // ---- master rows

  // Whole tables.
  std::vector<MMinivothCharacter> getMMinivothCharacterListAll();
  std::vector<MMinivothCharacterLevel> getMMinivothCharacterLevelListAll();
  std::vector<MMinivothCharacterLevelVoice> getMMinivothCharacterLevelVoiceListAll();
  std::vector<MMinivothCharacterVoice> getMMinivothCharacterVoiceListAll();
  std::vector<MMinivothCharacterFace> getMMinivothCharacterFaceListAll();
  std::vector<MMinivothCostumeOffset> getMMinivothCostumeOffsetListAll();
  std::vector<MMinivothCostumeGimmick> getMMinivothCostumeGimmickListAll();
  std::vector<MMinivothGimmickExclusionCostume> getMMinivothGimmickExclusionCostumeListAll();
  std::vector<MMinivothGimmick> getMMinivothGimmickListAll();
  std::vector<MMinivothGimmickCategory> getMMinivothGimmickCategoryListAll();
  std::vector<MMinivothCharacterGimmick> getMMinivothCharacterGimmickListAll();
  std::vector<MMinivothCharacterItemGimmick> getMMinivothCharacterItemGimmickListAll();
  std::vector<MMinivothItemGimmick> getMMinivothItemGimmickListAll();
  std::vector<MMinivothInteriorGimmick> getMMinivothInteriorGimmickListAll();
  std::vector<MMinivothCharacterInteriorGimmick> getMMinivothCharacterInteriorGimmickListAll();
  std::vector<MMinivothCommonGimmick> getMMinivothCommonGimmickListAll();
  std::vector<MMinivothCharacterCommonGimmick> getMMinivothCharacterCommonGimmickListAll();
  std::vector<MMinivothEmotion> getMMinivothEmotionListAll();
  std::vector<MMinivothCommunication> getMMinivothCommunicationListAll();
  std::vector<MMinivothCharacterCommunication> getMMinivothCharacterCommunicationListAll();
  std::vector<MMinivothCharacterSpecialCommunication> getMMinivothCharacterSpecialCommunicationListAll();
  std::vector<MMinivothAbsent> getMMinivothAbsentListAll();
  std::vector<MMinivothCharacterBoard> getMMinivothCharacterBoardListAll();
  std::vector<MMinivothCharacterBoardStone> getMMinivothCharacterBoardStoneListAll();
  std::vector<MMinivothItem> getMMinivothItemListAll();
  std::vector<MMinivothItemSkill> getMMinivothItemSkillListAll();
  std::vector<MMinivothItemSkillEffect> getMMinivothItemSkillEffectListAll();
  std::vector<MMinivothItemSkillInvocationCondition> getMMinivothItemSkillInvocationConditionListAll();
  std::vector<MMinivothInterior> getMMinivothInteriorListAll();

  // Changes.
  void setMMinivothGimmickCategory(const MMinivothGimmickCategory& row);
  void setMMinivothCharacterItemGimmick(const MMinivothCharacterItemGimmick& row);
  void setMMinivothGimmick(const MMinivothGimmick& row);
  void setMMinivothCharacterGimmick(const MMinivothCharacterGimmick& row);
  void setMMinivothCharacterSpecialCommunication(const MMinivothCharacterSpecialCommunication& row);
  void setMMinivothCharacterLevel(const MMinivothCharacterLevel& row);
  void setMMinivothItemGimmick(const MMinivothItemGimmick& row);
  void setMMinivothCommunication(const MMinivothCommunication& row);
  void setMMinivothAbsent(const MMinivothAbsent& row);
  void setMMinivothCharacter(const MMinivothCharacter& row);
  void setMMinivothCharacterVoice(const MMinivothCharacterVoice& row);
  void setMMinivothEmotion(const MMinivothEmotion& row);
  void setMMinivothInteriorGimmick(const MMinivothInteriorGimmick& row);
  void setMMinivothItem(const MMinivothItem& row);
  void setMMinivothItemSkill(const MMinivothItemSkill& row);
  void setMMinivothItemSkillEffect(const MMinivothItemSkillEffect& row);
  void setMMinivothItemSkillInvocationCondition(const MMinivothItemSkillInvocationCondition& row);
  void setMMinivothInterior(const MMinivothInterior& row);
  void setMMinivothCharacterCommunication(const MMinivothCharacterCommunication& row);
  void setMMinivothCharacterInteriorGimmick(const MMinivothCharacterInteriorGimmick& row);
  void setMMinivothCharacterBoard(const MMinivothCharacterBoard& row);
  void setMMinivothCharacterBoardStone(const MMinivothCharacterBoardStone& row);
  void setMMinivothCharacterFace(const MMinivothCharacterFace& row);
  void setMMinivothCostumeOffset(const MMinivothCostumeOffset& row);

  // Single rows.
  bool getMMinivothGimmickCategory(int minivothGimmickCategoryId, MMinivothGimmickCategory* out);
  bool getMMinivothCharacterItemGimmick(int minivothCharacterId, int minivothItemId, int minivothGimmickId,
                                        MMinivothCharacterItemGimmick* out);
  bool getMMinivothGimmick(int minivothGimmickId, MMinivothGimmick* out);
  bool getMMinivothCharacterGimmick(int minivothCharacterId, int minivothGimmickId, MMinivothCharacterGimmick* out);
  // The start text compared in its first 256 bytes; false for a null text.
  bool getMMinivothCharacterSpecialCommunication(int minivothCharacterId, int minivothCommunicationId,
                                                 const char* startDatetime,
                                                 MMinivothCharacterSpecialCommunication* out);
  bool getMMinivothCharacterLevel(int level, MMinivothCharacterLevel* out);
  bool getMMinivothCharacterBoardStone(int minivothCharacterId, int minivothCharacterBoardNumber, int stoneNumber,
                                       MMinivothCharacterBoardStone* out);
  bool getMMinivothItemGimmick(int minivothItemId, int minivothGimmickId, MMinivothItemGimmick* out);
  bool getMMinivothCommunication(int minivothCommunicationId, MMinivothCommunication* out);
  // The start text compared in its first 256 bytes; false for a null text.
  bool getMMinivothAbsent(int minivothCharacterId, const char* startDatetime, MMinivothAbsent* out);
  bool getMMinivothCharacter(int minivothCharacterId, MMinivothCharacter* out);
  bool getMMinivothCharacterVoice(int minivothCharacterVoiceId, MMinivothCharacterVoice* out);
  bool getMMinivothEmotion(int minivothGimmickId, int emotionType, MMinivothEmotion* out);
  bool getMMinivothInteriorGimmick(int minivothInteriorId, int minivothGimmickId, MMinivothInteriorGimmick* out);
  bool getMMinivothItem(int minivothItemId, MMinivothItem* out) const;
  bool getMMinivothItemSkill(int minivothItemSkillId, MMinivothItemSkill* out);
  bool getMMinivothItemSkillEffect(int minivothItemSkillId, int skillEffectTargetType, int skillEffectType,
                                   MMinivothItemSkillEffect* out);
  bool getMMinivothItemSkillInvocationCondition(int minivothItemSkillId, int skillInvocationConditionType,
                                                int internalNo, MMinivothItemSkillInvocationCondition* out);
  bool getMMinivothInterior(int minivothInteriorId, MMinivothInterior* out);
  bool getMMinivothCharacterCommunication(int minivothCharacterId, int minivothCommunicationId,
                                          MMinivothCharacterCommunication* out);
  bool getMMinivothCharacterInteriorGimmick(int minivothCharacterId, int minivothInteriorId, int minivothGimmickId,
                                            MMinivothCharacterInteriorGimmick* out);
  bool getMMinivothCharacterBoard(int minivothCharacterId, int minivothCharacterBoardNumber,
                                  MMinivothCharacterBoard* out);
  bool getMMinivothCharacterFace(int minivothCharacterId, int minivothItemId, int faceType,
                                 MMinivothCharacterFace* out);
  bool getMMinivothCostumeOffset(int minivothCharacterId, int minivothItemId, int partsType,
                                 MMinivothCostumeOffset* out);
  bool getMMinivothCostumeGimmick(int costumeGimmickType, int costumeMinivothItemId, int minivothGimmickId,
                                  MMinivothCostumeGimmick* out);
  bool getMMinivothGimmickExclusionCostume(int costumeGimmickType, int costumeMinivothItemId,
                                           MMinivothGimmickExclusionCostume* out);
  bool getMMinivothCommonGimmick(int minivothCommonGimmickId, int minivothGimmickId, MMinivothCommonGimmick* out);
  bool getMMinivothCharacterCommonGimmick(int minivothCharacterId, int minivothCommonGimmickId, int minivothGimmickId,
                                          MMinivothCharacterCommonGimmick* out);
  // Of the character's special communications of that communication, the last in table order.
  bool getMMinivothSpecialCommunication(int minivothCharacterId, int minivothCommunicationId,
                                        MMinivothCharacterSpecialCommunication* out);

  // Filtered lists.
  std::vector<MMinivothCharacterBoardStone> getMMinivothCharacterBoardStoneListByBoardNumber(
      int minivothCharacterId, int minivothCharacterBoardNumber);
  std::vector<MMinivothCharacterBoard> getMMinivothCharacterBoardListByCharacterId(int minivothCharacterId);
  std::vector<MMinivothCharacterFace> getMinivothCharacterFaceList(int minivothCharacterId, int minivothItemId);
  std::vector<MMinivothCharacterVoice> getMMinivothCharacterVoiceList(int minivothCharacterId);
  std::vector<MMinivothCharacterVoice> getMMinivothCharacterVoiceList(int minivothCharacterId, int voiceId);
  std::vector<MMinivothCharacterCommonGimmick> getMMinivothCharacterCommonGimmickListByCharaId(int minivothCharacterId);
  // The item gimmick rows of the item.
  std::vector<MMinivothItemGimmick> getMMinivothGimmickListFromItemId(int minivothItemId);
  std::vector<MMinivothItemSkillInvocationCondition> getMMinivothItemSkillInvocationConditionListBySkillId(
      int minivothItemSkillId) const;
  std::vector<MMinivothItemSkillInvocationCondition> getMMinivothItemSkillInvocationConditionListBySkillId(
      int minivothItemSkillId, int skillInvocationConditionType) const;
  // The character's communications whose absentFlg is `absent` as 0 or 1.
  std::vector<MMinivothCharacterCommunication> getMMinivothCharacterCommunicationList(int minivothCharacterId,
                                                                                      bool absent);
  // The character's special communications of that absence whose period holds now (an empty
  // end never does).
  std::vector<MMinivothCharacterSpecialCommunication> getMMinivothCharacterSpecialCommunicationEnableList(
      int minivothCharacterId, bool absent);
  // The item's character-item gimmicks other than the excluding one, the first row of each
  // mini character only.
  std::vector<MMinivothCharacterItemGimmick> getMMinivothCharacterItemGimmickListFromItemId(int minivothItemId);
  // The skill's effects by invocationNumber (unsigned; equal numbers in no set order).
  std::vector<MMinivothItemSkillEffect> getMMinivothItemSkillEffectListBySkillId(int minivothItemSkillId) const;

  // Gimmick ids, in table order, duplicates kept.
  std::vector<int> getGimmickIdListByMinivothCharaId(int minivothCharacterId);
  std::vector<int> getGimmickIdListByCharaIdItemId(int minivothCharacterId, int minivothItemId);
  std::vector<int> getGimmickIdListByItemid(int minivothItemId);
  std::vector<int> getGimmickIdListByInteriorId(int minivothInteriorId);
  std::vector<int> getGimmickIdListByCharaIdInteriorId(int minivothCharacterId, int minivothInteriorId);
  std::vector<int> getGimmickIdListByCostumeGimmick(int costumeGimmickType, int costumeMinivothItemId);
  // The gimmicks whose category id falls in the category type (MiniVothGimmickCategory).
  std::vector<int> getGimmickIdListByCategoryType(int categoryType);
  std::vector<int> getGimmickIdListByCategoryTypeWithGimmickTargetType(int categoryType, int gimmickTargetType);
  // One id per common gimmick slot: the character's own gimmick of the slot, else the slot's.
  std::vector<int> getGimmickIdListByCommonGimmick(int minivothCharacterId);
  bool minivothItemHasGimmick(int minivothItemId);

  // The mini characters that can use the item: with item gimmicks, every character but those
  // excluded for it; without, those with a character-item gimmick for it.
  std::vector<int> getCharacterIdListByItemId(int minivothItemId);
  // The voices the character's levels up to `level` (unsigned) unlock.
  std::vector<int> getMMinivothCharacterVoiceIdListByLevel(int minivothCharacterId, int level);
  // The experience of the levels from the lowest up to and including `level` (all levels when
  // the table lacks it; 0 for an empty table).
  int getTotalExpMinivothLevel(int level);
  // True when one of the skill's effects targets `skillEffectTargetType`.
  bool matchParamUpType(int minivothItemSkillId, int skillEffectTargetType);

 private:
  static MMiniVothData* holder();
  static IUserMiniVothData* userMiniVoth();
};

}  // namespace Data
