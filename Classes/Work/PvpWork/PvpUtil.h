// @file The PvP presentation helpers: cards by id, rank backgrounds, battle-log archives and cells, super-cooperation cut-in lines, layout colours and the skip-button default.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/Work/GvgRecords.h"
#include "Classes/Work/PvpRecords.h"
#include "Classes/Work/PvpWork/BattleExecuteParam.h"
#include "Classes/Work/PvpWork/EPvpCooperationSkillType.h"
#include "Classes/Work/PvpWork/TActionDetailArchive.h"
#include "Classes/Work/PvpWork/TCCBArchive.h"
#include "Classes/Work/PvpWork/TCardInfo.h"
#include "data/master/card/MSuperCooperationSkillSerif.h"
#include "engine/base/ccTypes.h"

class CCBPartsCellPvpDeckCooperationSkill;
class CCBPartsPvpBattleResultCell;
class CCDictionary;
class CCNode;

// Stateless: every operation reads master data, the PvP hand-over record and the given records
// only. The cell operations are defined with the screens (they fill battle-log cells).
class PvpUtil {
 public:
  using SerifMap = std::map<int, std::vector<MSuperCooperationSkillSerif>>;

  static constexpr const char* kSkipEnableKey = "PvpSkipBtnEnable";
  static constexpr const char* kSkipInitializeKey = "PvpSkipBtnInitialize";
  static constexpr const char* kSkipEnableDateKey = "SETTING_PVP_SKIP_ENABLE_DATETIME";

  // 1 below rank 8, 2 up to 12, 3 up to 19, 4 up to 23, 5 above.
  static int getPvpBackgroundNumberFromRank(int pvpRank);
  // The matched opponents with the computer opponents first, then the players, each group in
  // the answer's order.
  static std::vector<Work::PvpTargetUser> npcFirst(const std::vector<Work::PvpTargetUser>& opponents);
  // The display number of the deck's card or back card with that id; 0 when none. A back card
  // with that id and display number 0 ends the search of its list.
  static int getDispNo(const std::string& userCardId, const BattleDeck* deck);
  // The characters of the main cards with that display number, each followed by those of its
  // back cards; cards without a master row are left out.
  static std::vector<int> generateDeckCharacter(const BattleDeck* deck, int dispNo);
  // The card of the last PvP battle (the hand-over record's answer) with that id: the
  // opponent's cards first, each followed by its back cards, then the player's.
  static bool getTCardInfo(const std::string& userCardId, PvpCommon::TCardInfo* out);
  // Sums up the action's details [from, to) for one battle-log cell.
  static void generateActionDetailArchive(PvpCommon::TActionDetailArchive* archive, const Work::PvpBattleAction* action,
                                          int from, int to);
  // Whether the first detail's target card has the smaller display number.
  static bool sortParalysisDispNoLow(const Work::PvpBattleActionDetail& first, const Work::PvpBattleActionDetail& second);

  // ---- battle-log cells (screens) ----
  static void generateSkillInfo(CCBPartsPvpBattleResultCell* cell, const char* name, int skillId);
  // True when the archive's status filled the cell.
  static bool generateAddStatusEffect(CCBPartsPvpBattleResultCell* cell, PvpCommon::TActionDetailArchive* archive);
  static void generateSkillEffect(CCBPartsPvpBattleResultCell* cell, const char* skillName, const char* targetName,
                                  PvpCommon::TActionDetailArchive* archive);
  static void generateSuportSkillEffect(CCBPartsPvpBattleResultCell* cell, const char* name,
                                        PvpCommon::TActionDetailArchive* archive);
  static void generateDoubleSkillEffect(CCBPartsPvpBattleResultCell* cell, const char* name,
                                        PvpCommon::TActionDetailArchive* archive);
  // A cooperation-skill cell 265 points wide showing the name and the effect's name; an empty
  // cell of the kind when the effect does not exist.
  static CCBPartsCellPvpDeckCooperationSkill* createCooperationCellSkillEffect(
      const char* name, int cardBattleSkillEffectId, PvpCommon::ePvpCooperationSkillType type);

  // ---- layout colours ----
  // "r,g,b" under the key; (41, 38, 31) with fewer than three parts.
  static ccColor3B getColorFromParamDict(CCDictionary* params, const char* key);
  // Applies the "vars" entry of that name to the node by its kind; whether one was applied.
  static bool loadColor(const char* name, CCNode* node, CCDictionary* params);
  // The "callbacks" entry of the selector at `index` colours the archive entry it names.
  static void ccbCallbackParamChange(CCDictionary* params, const std::vector<PvpCommon::TCCBArchive>& archives,
                                     const std::vector<std::string>& selectors, int index);

  // ---- super-cooperation cut-ins ----
  // The cut-in lines of every super-cooperation of the replay, keyed by the acting card's display
  // number (negative for the opponent); a later action of the same key replaces the earlier.
  static SerifMap getSuperCooperationSerifMap(const BattleExecuteParam* battle);
  // Draws the cut-in of a super-cooperation among the characters; empty when the skill's odds
  // rows sum to 0.
  static std::vector<MSuperCooperationSkillSerif> lotterySCSkillAnimation(int superCooperationSkillId,
                                                                         const std::vector<int>& characterIds);

  // Appends the guild deck's cards to the opponent's card list.
  static void convertGvgBattleDeckToPvpTargetUser(const Work::GvgBattleDeck* deck, Work::PvpTargetUser* out);
  // Whether the playback shows its skip button: false before the configured time; past it the
  // first call decides (once) whether the button starts enabled.
  static bool checkAndSetSkipBtnSetting();
};
