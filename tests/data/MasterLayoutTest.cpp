// @file Every master row layout: each column fills its own field, and the keys name real fields.
#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>

#include "data/master/MDataManager.h"
#include "data/master/MasterHolders.h"
#include "data/master/deck/MDeckData.h"
#include "Classes/core/ZelvothTime.h"
#include "tests/data/MasterTestSupport.h"

namespace {

using Data::FieldKind;

template <class... Rows>
struct RowList {};

class MasterLayoutTest : public datatest::MasterTableTest {
 protected:
  // Writes a distinct value into every column, loads the row and reads every field back.
  template <class Row>
  void roundTrip() {
    const Data::TableLayout& layout = Data::MasterRowLayout<Row>::get();
    SCOPED_TRACE(layout.table());
    createTableOf<Row>();
    Data::STRMAP values;
    for (size_t i = 0; i < layout.fields().size(); ++i) values[layout.fields()[i].column] = valueFor(layout.fields()[i], i);
    insert(layout.table(), values);

    Data::MasterTable<Row> table;
    const auto rows = table.listAll();
    ASSERT_EQ(1u, rows.size());
    const char* base = reinterpret_cast<const char*>(rows[0]);
    size_t end = 0;
    for (size_t i = 0; i < layout.fields().size(); ++i) {
      const Data::FieldLayout& field = layout.fields()[i];
      EXPECT_EQ(expectedText(field, i), readBack(field, base + field.offset)) << field.column;
      end = std::max(end, field.offset + sizeFor(field));
    }
    EXPECT_LE(end, sizeof(Row));
    EXPECT_EQ(0u, engine::LogRecorder::getInstance()->assertions().size());
  }

  template <class... Rows>
  void roundTripAll(RowList<Rows...>) {
    (roundTrip<Rows>(), ...);
  }

  static std::string valueFor(const Data::FieldLayout& field, size_t index) {
    switch (field.kind) {
      case FieldKind::Text:
      case FieldKind::String: return "text" + std::to_string(index);
      case FieldKind::GameTime: return "2030-01-01T00:00:" + std::to_string(10 + index);
      case FieldKind::Bool: return "1";
      default: return std::to_string(index + 1);
    }
  }
  static std::string expectedText(const Data::FieldLayout& field, size_t index) {
    if (field.kind == FieldKind::Bool) return "1";
    return valueFor(field, index);
  }
  static size_t sizeFor(const Data::FieldLayout& field) {
    return field.kind == FieldKind::String ? sizeof(std::string) : field.width;
  }
  static std::string readBack(const Data::FieldLayout& field, const char* at) {
    switch (field.kind) {
      case FieldKind::Int: { int v; std::memcpy(&v, at, sizeof v); return std::to_string(v); }
      case FieldKind::GameTime: { int v; std::memcpy(&v, at, sizeof v); return ZelvothTime::getAPIFormat(v); }
      case FieldKind::Unsigned: { unsigned int v; std::memcpy(&v, at, sizeof v); return std::to_string(v); }
      case FieldKind::Float: { float v; std::memcpy(&v, at, sizeof v); return std::to_string(static_cast<int>(v)); }
      case FieldKind::Double: { double v; std::memcpy(&v, at, sizeof v); return std::to_string(static_cast<int>(v)); }
      case FieldKind::Bool: { bool v; std::memcpy(&v, at, sizeof v); return v ? "1" : "0"; }
      case FieldKind::Unfilled: { int v; std::memcpy(&v, at, sizeof v); return std::to_string(v); }
      case FieldKind::Text: return std::string(at);
      case FieldKind::String: return *reinterpret_cast<const std::string*>(at);
    }
    return std::string();
  }
};

using AllRows = RowList<
    MBanner,
    MMessage,
    MMaintenance,
    MCommonTimeRange,
    MNgWord,
    MConfig,
    MPromotion,
    MCalculationApply,
    MEffectCorrectGroup,
    MEffectCorrect,
    MCampaignReward,
    MCampaignRewardDetail,
    MCouponCampaign,
    MInviteCampaignReward,
    MCouponCode,
    MInviteCampaign,
    MDeckLine,
    MEvent,
    MFever,
    MEventCharacter,
    MEventStory,
    MEventItem,
    MEventAreaDetail,
    MEventArea,
    MEventGrade,
    MGachaChanceupCharacter,
    MGachaChanceupBackgroundSceneTypeOdds,
    MGachaChanceupResurrectionTypeOdds,
    MGachaChanceupSpecialCharacterOdds,
    MGachaChanceupCharacterAttackTypeOdds,
    MGachaChanceupEnemyTypeOdds,
    MGachaChanceupBossRarityTypeOdds,
    MGachaSpecialAnimation,
    MGachaSpecialAnimationDetail,
    MGiftCompensation,
    MGuildRole,
    MGvgEvent,
    MGvgOracle,
    MGvgOpeningNovel,
    MGvgSpecialCard,
    MConsumeItem,
    MConsumeItemEffect,
    MConsumeItemCondition,
    MConsumeItemBelovedEffect,
    MUserLevel,
    MBadge,
    MTargetAge,
    MVoice,
    MVoiceCondition,
    MCard,
    MCardEvolution,
    MCardRarity,
    MCardFeature,
    MCardEpisodeNovel,
    MCardRarityBelovedPointCost,
    MCardEevee,
    MCardBattleSkill,
    MCardBattleSkillInvocationRateLevel,
    MCardBattleSkillEffect,
    MCardBattleSkillEffectLevel,
    MCardBattleSkillEffectAnimation,
    MCardPowerupDifferentRarityPoint,
    MCardPowerupResultRate,
    MCooperationSkill,
    MCardCooperationSkill,
    MCardBelovedBonus,
    MCardDictionaryReward,
    MCardBelovedReward,
    MCardSupportSkill,
    MSuperCooperationSkillAnimation,
    MSuperCooperationSkill,
    MCharacterSuperCooperationSkill,
    MSuperCooperationSkillAnimationOdds,
    MSuperCooperationSkillSerif,
    MCharacter,
    MCharacterParameter,
    MCharacterStandImage,
    MCharacterFace,
    MCharacterThumbnail,
    MCharacterAnimation,
    MCharacterCooperationSkill,
    MCharacterEpisodeNovel,
    MCollaborationCharacter,
    MCollaboration,
    MCostumeBoxReward,
    MCostumeBox,
    MBackgroundImage,
    MBbsTemplatePhrase>;

TEST_F(MasterLayoutTest, EveryColumnFillsItsOwnField) { roundTripAll(AllRows {}); }

}  // namespace
