// @file The deck-skill work: which cooperation and super-cooperation skills a set of cards triggers, and their display cells.
#pragma once

#include <map>
#include <vector>

#include "Classes/Work/CooperationSkillRecords.h"
#include "data/master/card/MCooperationSkill.h"
#include "data/master/character/MCharacterCooperationSkill.h"
#include "data/master/card/MSuperCooperationSkill.h"
#include "data/user/IUserCard.h"

class CCBPartsCellPvpDeckCooperationSkill;

namespace Work {

// One card reduced for the search: its character (0 without a master card) and the rarity type
// of its evolution stage (0 without one).
struct CardSkillNode {
  int characterId { 0 };
  int rarityType { 0 };
  int cardId { 0 };
  int limitBreakCount { 0 };
};

// Predicts, it decides nothing: the server says what fires in battle. Each construction builds
// the cooperation-skill tree anew from the master rows and keeps it in the game-data manager,
// where the searches read it. GL thread only.
class DeckSkillWork {
 public:
  static constexpr float kCellWidth = 265.0f;
  static constexpr size_t kShownSkillsWhole = 4;
  static constexpr size_t kShownSkillsCut = 3;
  static constexpr int kSuperCooperationCards = 5;

  struct SuperCooperationSkillCheckData {
    int characterId { 0 };
    int requireType { 0 };
    int lowerRarityType { 0 };
    bool hit { false };
    int hitCount { 0 };
    bool alternative { false };
  };
  using SuperCooperationSkillCheckTree = std::map<int, std::vector<SuperCooperationSkillCheckData>>;

  DeckSkillWork();

  // The next lower rarity type on the chain 42 → 41 → 32 → … → 1 → 0; 0 for any other value.
  static int getNextRareType(int rarityType);

  // The triggered skills by priority, then id.
  std::vector<MCooperationSkill> getCooperationSkillListAll(const std::vector<IUserCard>& cards) const;
  // The same cut for display: more than four are cut to three.
  std::vector<MCooperationSkill> getCooperationSkillList(const std::vector<IUserCard>& cards) const;
  bool isCooperationSkill(const std::vector<IUserCard>& cards) const;
  // Only a group of exactly five cards triggers one.
  std::vector<MSuperCooperationSkill> getSuperCooperationSkillList(const std::vector<IUserCard>& cards) const;

  // The skill's name (at most 255 bytes) and its first effect's name (127); false, buffers
  // untouched, when the skill or its effect is unknown.
  static bool getSkillNameAndEffect(const MCooperationSkill* skill, char* name, char* effect);
  static bool getSkillNameAndEffect(int cooperationSkillId, char* name, char* effect);
  static bool getSuperSkillNameAndEffect(const MSuperCooperationSkill& skill, char* name, char* effect);
  // A zeroed row for an unknown id.
  static MCooperationSkill getMCooperationSkill(int cooperationSkillId);

  // One cell 265 points wide per skill, as tall as its texts.
  std::vector<CCBPartsCellPvpDeckCooperationSkill*> getSkillCells(const std::vector<IUserCard>& cards) const;
  std::vector<CCBPartsCellPvpDeckCooperationSkill*> getSuperSkillCells(const std::vector<IUserCard>& cards) const;
  // The super-cooperation cells, then the cooperation cells.
  std::vector<CCBPartsCellPvpDeckCooperationSkill*> getAllSkillCells(const std::vector<IUserCard>& cards) const;

 private:
  static void createTree();
  static void createCharaTree(CharaCooperationSkillNode* root, const std::vector<MCharacterCooperationSkill>& rows);
  static std::vector<CardSkillNode> skillNodes(const std::vector<IUserCard>& cards, bool highestPerCharacter);
  static std::vector<int> searchSkills(const std::vector<CardSkillNode>& nodes, bool stopAtFirst);
  static SuperCooperationSkillCheckTree createSuperCheckTree();
  static bool checkSuperSkill(std::vector<SuperCooperationSkillCheckData> data, const std::vector<IUserCard>& cards);
};

}  // namespace Work
