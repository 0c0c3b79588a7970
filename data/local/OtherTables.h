// @file The tables of the device database other.db, each with the one statement that creates it.
#pragma once

namespace Data {

// Every table is created by the object that owns it, with exactly its statement here, before
// the object first reads it.
struct OtherTables {
  static constexpr const char* kOUserCardRead =
      "CREATE TABLE IF NOT EXISTS oUserCardRead (characterId INTEGER, cardId INTEGER, limitBreakCount INTEGER, "
      "PRIMARY KEY(cardId, limitBreakCount));";
  static constexpr const char* kOMyPageLogPromoPlay =
      "CREATE TABLE IF NOT EXISTS OMyPageLogPromoPlay (promotionId INTEGER, PRIMARY KEY(promotionId));";
  static constexpr const char* kOMyPageLogTime =
      "CREATE TABLE IF NOT EXISTS OMyPageLogTime (logType INTEGER, logDatetime INTEGER, PRIMARY KEY(logType));";
  static constexpr const char* kOUserNovelRead =
      "CREATE TABLE IF NOT EXISTS oUserNovelRead (novelId INTEGER, PRIMARY KEY(novelId));";
  static constexpr const char* kOUserNovelReadPopup =
      "CREATE TABLE IF NOT EXISTS oUserNovelReadPopup (novelId INTEGER, PRIMARY KEY(novelId));";
  static constexpr const char* kODLResourceVer =
      "CREATE TABLE IF NOT EXISTS ODLResourceVer (resouceType TEXT, version TEXT, updateDatetime TEXT, "
      "PRIMARY KEY(resouceType));";
  static constexpr const char* kODLVoiceVer =
      "CREATE TABLE IF NOT EXISTS ODLVoiceVer (voiceGroupType INTEGER, version INTEGER, updateDatetime INTEGER, "
      "characterId INTEGER, PRIMARY KEY(voiceGroupType, characterId));";
  static constexpr const char* kODLCharacterVer =
      "CREATE TABLE IF NOT EXISTS ODLCharacterVer (characterId INTEGER, costumeType INTEGER, poseType INTEGER, "
      "version INTEGER, updateDatetime INTEGER, PRIMARY KEY(characterId, costumeType, poseType));";
  static constexpr const char* kODLQuestVer =
      "CREATE TABLE IF NOT EXISTS ODLQuestVer (chapterId INTEGER, version INTEGER, updateDatetime INTEGER, "
      "PRIMARY KEY(chapterId));";
  static constexpr const char* kODLCardVer =
      "CREATE TABLE IF NOT EXISTS ODLCardVer (cardId INTEGER, updateDatetime INTEGER, version INTEGER, "
      "PRIMARY KEY(cardId));";
  static constexpr const char* kODLVothInteriorVer =
      "CREATE TABLE IF NOT EXISTS ODLVothInteriorVer (minivothInteriorId INTEGER, updateDatetime INTEGER, "
      "version INTEGER, PRIMARY KEY(minivothInteriorId));";
  static constexpr const char* kODLVothGimmickVer =
      "CREATE TABLE IF NOT EXISTS ODLVothGimmickVer (minivothGimmickId INTEGER, updateDatetime INTEGER, "
      "version INTEGER, PRIMARY KEY(minivothGimmickId));";
  static constexpr const char* kODLVothCharacterVer =
      "CREATE TABLE IF NOT EXISTS ODLVothCharacterVer (minivothCharacterId INTEGER, updateDatetime INTEGER, "
      "version INTEGER, PRIMARY KEY(minivothCharacterId));";
  static constexpr const char* kSchoolMapVer =
      "CREATE TABLE IF NOT EXISTS SchoolMapVer (dataId INTEGER, loginFlg INTEGER, timeChangePopupcheckFlg INTEGER, "
      "updateDatetime INTEGER, PRIMARY KEY(dataId));";
  static constexpr const char* kOShopArticleLog =
      "CREATE TABLE IF NOT EXISTS OShopArticleLog (articleId INTEGER, startDatetime INTEGER, isNew INTEGER, "
      "PRIMARY KEY(articleId));";
  static constexpr const char* kUserAppointmentPush =
      "CREATE TABLE IF NOT EXISTS user_appointment_push (chat_id INTEGER, push_id INTEGER, end_datetime INTEGER, "
      "PRIMARY KEY(chat_id));";
  static constexpr const char* kUserVothCommunicationPush =
      "CREATE TABLE IF NOT EXISTS user_voth_communication_push (minivoth_character_id INTEGER, push_id INTEGER, "
      "end_datetime INTEGER, PRIMARY KEY(minivoth_character_id));";
  static constexpr const char* kOUserPurchase =
      "CREATE TABLE IF NOT EXISTS OUserPurchase (article_id INTEGER, count INTEGER, purchase_time INTEGER, "
      "PRIMARY KEY(article_id));";
  static constexpr const char* kUserSetting =
      "CREATE TABLE IF NOT EXISTS user_setting (id INTEGER, bgm_flag BOOL, se_flag BOOL, voice_flag BOOL, "
      "push_flag BOOL, bgm_volume REAL, se_volume REAL, voice_volume REAL, navi_voice_flag BOOL, PRIMARY KEY(id));";
  static constexpr const char* kOUserTalkCache =
      "CREATE TABLE IF NOT EXISTS OUserTalkCache (talkId INTEGER, talkRoomId INTEGER, readDatetime TEXT, "
      "sendDatetime TEXT, talkSenderType INTEGER, talkType INTEGER, talkValue TEXT, characterId INTEGER, "
      "syncNeedFlg BOOL, syncCompFlg BOOL, PRIMARY KEY(talkRoomId, talkId));";
  static constexpr const char* kOUserTalk =
      "CREATE TABLE IF NOT EXISTS OUserTalk (selectNo INTEGER, talkId INTEGER, talkRoomId INTEGER, userId INTEGER, "
      "readDatetime TEXT, sendDatetime TEXT, insertDatetime TEXT, updateDatetime TEXT, rewardReceiptFlg INTEGER, "
      "PRIMARY KEY(talkRoomId, talkId, userId));";
  static constexpr const char* kOUserWishTreasureOpen =
      "CREATE TABLE IF NOT EXISTS OUserWishTreasureOpen (event_id INTEGER, treasure_idx INTEGER, reward_id INTEGER, "
      "reward_type INTEGER, count INTEGER, PRIMARY KEY(event_id,treasure_idx));";
  // The two custom-selection setting tables of the card screens, one setting per row.
  static constexpr const char* kCustomEnhanceSetting =
      "CREATE TABLE IF NOT EXISTS custom_enhance_setting (setting_key TEXT, setting_value TEXT, "
      "PRIMARY KEY(setting_key));";
  static constexpr const char* kCustomSellSetting =
      "CREATE TABLE IF NOT EXISTS custom_sell_setting (setting_key TEXT, setting_value TEXT, "
      "PRIMARY KEY(setting_key));";
};

}  // namespace Data
