// @file The cooperation-skill tree and its search, and the super-cooperation check of a group of five.
#include "Classes/Work/PvpWork/DeckSkillWork.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "Classes/core/GameDataManager.h"
#include "data/master/MDataManager.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/card/MCharacterSuperCooperationSkill.h"
#include "data/master/character/MCharacterData.h"
#include "data/work/CardDataWork.h"

namespace Work {

namespace {

// A row of this type must be met by a card. Two or more matching cards are refused unless the same
// character also has a `kRequireAlternative` row.
constexpr int kRequireOnce = 1;
// Such a row is not demanded by itself; its presence lifts the limit of one card for its
// character's `kRequireOnce` rows.
constexpr int kRequireAlternative = 2;
// The character may be absent, but two matching cards fail the check.
constexpr int kRequireAtMostOnce = 3;

// The comma keeps pairs apart that would otherwise run together: character 1 with rarity 12 gives
// "1,12", character 11 with rarity 2 gives "11,2".
std::string nodeKey(int characterId, int rarityType) {
  return std::to_string(characterId) + "," + std::to_string(rarityType);
}

const CharaCooperationSkillNode& tree() { return Data::GameDataManager::sharedManager()->getCharaCooperationSkillTree(); }

// `bytes` counts the text without its terminator, so the buffer behind `out` must hold `bytes +
// 1`. A longer text is cut at that byte count.
void copyText(char* out, size_t bytes, const char* text) { std::snprintf(out, bytes + 1, "%s", text); }

}  // namespace

DeckSkillWork::DeckSkillWork() { createTree(); }

int DeckSkillWork::getNextRareType(int rarityType) {
  switch (rarityType) {
    case 42: return 41;
    case 41: return 32;
    case 32: return 31;
    case 31: return 22;
    case 22: return 21;
    case 21: return 12;
    case 12: return 11;
    case 11: return 2;
    case 2: return 1;
    default: return 0;
  }
}

// ---- the tree ----

void DeckSkillWork::createTree() {
  // The rows are copied because each skill's rows are sorted below, which must not disturb the
  // master list.
  std::vector<MCharacterCooperationSkill> rows;
  for (const MCharacterCooperationSkill* row :
       Data::MDataManager::sharedManager()->getMCharacterData()->getMCharacterCooperationSkillListAll()) {
    rows.push_back(*row);
  }
  CharaCooperationSkillNode root;
  size_t first = 0;
  while (first < rows.size()) {
    // A skill is taken as one run of neighbouring rows with the same id. The master list must
    // therefore keep a skill's rows together; a skill split into two runs would become two shorter
    // paths.
    size_t end = first;
    while (end < rows.size() && rows[end].cooperationSkillId == rows[first].cooperationSkillId) ++end;
    std::vector<MCharacterCooperationSkill> skill(rows.begin() + first, rows.begin() + end);
    // Ordering by character lets skills that start with the same characters share the upper part
    // of their path.
    std::stable_sort(skill.begin(), skill.end(), [](const auto& a, const auto& b) { return a.characterId < b.characterId; });
    createCharaTree(&root, skill);
    first = end;
  }
  Data::GameDataManager::sharedManager()->setCharaCooperationSkillTree(root);
}

// Rows before the last share a path with other skills; the last row always gets a leaf of its own.
void DeckSkillWork::createCharaTree(CharaCooperationSkillNode* root, const std::vector<MCharacterCooperationSkill>& rows) {
  // Goes one level down per row, so a skill of three rows ends in a node three levels below the
  // root.
  CharaCooperationSkillNode* node = root;
  for (size_t i = 0; i < rows.size(); ++i) {
    const MCharacterCooperationSkill& row = rows[i];
    const std::string key = nodeKey(row.characterId, row.lowerRarityType);
    const bool last = i + 1 == rows.size();
    CharaCooperationSkillNode* next = nullptr;
    if (!last) {
      for (auto& child : node->children) {
        // A leaf with the same key is the end of another skill and must not be extended. With
        // skills of characters 1, 2 and of 1, 2, 3 at equal rarities, the node of character 1 gets
        // two children for character 2: the leaf of the first skill and an inner node leading on
        // to 3.
        if (child.first == key && !child.second.isLeaf()) next = &child.second;
      }
    }
    if (!next) {
      CharaCooperationSkillNode made;
      made.characterId = row.characterId;
      made.lowerRarityType = row.lowerRarityType;
      // An inner node carries the id of the skill that first made it, though other skills may pass
      // through it. The search therefore takes ids from leaves alone.
      made.cooperationSkillId = row.cooperationSkillId;
      node->children.emplace_back(key, made);
      // The pointer must come from the stored child: `made` was copied into the list and dies at
      // the end of this block.
      next = &node->children.back().second;
    }
    node = next;
  }
}

// ---- the cooperation search ----

std::vector<CardSkillNode> DeckSkillWork::skillNodes(const std::vector<IUserCard>& cards, bool highestPerCharacter) {
  // Turns the cards into search nodes. A card without master data still gets a node, with
  // character or rarity 0, and the later steps need the order made by the sort below.
  Data::CardDataWork master;
  std::vector<CardSkillNode> nodes;
  for (const IUserCard& card : cards) {
    CardSkillNode node;
    node.cardId = card.cardId;
    node.limitBreakCount = card.limitBreakCount;
    MCard row;
    if (master.getMCard(&row, card.cardId)) node.characterId = row.characterId;
    MCardEvolution evolution;
    if (master.getMCardEvolution(&evolution, card.cardId, card.limitBreakCount)) node.rarityType = evolution.rarityType;
    nodes.push_back(node);
  }
  // Groups the cards by character with the highest rarity first, which the filter below depends
  // on.
  std::stable_sort(nodes.begin(), nodes.end(), [](const CardSkillNode& a, const CardSkillNode& b) {
    if (a.characterId != b.characterId) return a.characterId < b.characterId;
    if (a.rarityType != b.rarityType) return a.rarityType > b.rarityType;
    return a.cardId < b.cardId;
  });
  if (!highestPerCharacter) return nodes;
  std::vector<CardSkillNode> kept;
  for (const CardSkillNode& node : nodes) {
    // The first node of a run has the character's highest rarity. For character 7 with rarities 31
    // and 42, the 42 node is kept and the 31 node dropped. Nothing is lost, because the search
    // also tries the lower rarities.
    if (kept.empty() || kept.back().characterId != node.characterId) kept.push_back(node);
  }
  return kept;
}

// Walks the tree level by level; a card counts at every level, at its own rarity or any lower.
std::vector<int> DeckSkillWork::searchSkills(const std::vector<CardSkillNode>& nodes, bool stopAtFirst) {
  std::vector<int> found;
  // The frontier holds the tree nodes reached so far at one depth. The pointers lead into the tree
  // kept by the game-data manager, so that tree must not be replaced during a search.
  std::vector<const CharaCooperationSkillNode*> frontier { &tree() };
  while (!frontier.empty()) {
    std::vector<const CharaCooperationSkillNode*> next;
    for (const CharaCooperationSkillNode* node : frontier) {
      for (const CardSkillNode& card : nodes) {
        // Tries the card's own rarity and then each step down the chain. A card of character 7
        // with rarity 12 tries "7,12", "7,11", "7,2", "7,1" and "7,0", so it meets a row that asks
        // for 11 but not one that asks for 21.
        for (int rarity = card.rarityType; ; rarity = getNextRareType(rarity)) {
          const std::string key = nodeKey(card.characterId, rarity);
          for (const auto& child : node->children) {
            if (child.first != key) continue;
            // Two cards can lead to the same child; listing it once keeps the next level from
            // being searched twice below it.
            if (std::find(next.begin(), next.end(), &child.second) == next.end()) next.push_back(&child.second);
            if (!child.second.isLeaf()) continue;
            // This stands outside the duplicate check above, so a leaf reached by two cards is
            // reported twice. Callers that need distinct skills pass one node per character.
            found.push_back(child.second.cooperationSkillId);
            if (stopAtFirst) return found;
          }
          // The exit comes after 0 has been tried, so rows with no rarity demand can match. It is
          // also what ends the loop, since the step down from 0 is 0 again.
          if (rarity == 0) break;
        }
      }
    }
    frontier.swap(next);
  }
  return found;
}

// Extra cards of one character cannot change a yes or no answer, so they are not filtered out, and
// the search stops at the first leaf.
bool DeckSkillWork::isCooperationSkill(const std::vector<IUserCard>& cards) const {
  return !searchSkills(skillNodes(cards, false), true).empty();
}

std::vector<MCooperationSkill> DeckSkillWork::getCooperationSkillListAll(const std::vector<IUserCard>& cards) const {
  Data::CardDataWork master;
  // One skill per set of required characters: the one of the lowest priority value.
  std::map<std::string, MCooperationSkill> byCharacters;
  for (int id : searchSkills(skillNodes(cards, true), false)) {
    std::vector<MCharacterCooperationSkill> rows = master.getMCharacterCooperationSkillList(id);
    // The key below is built in row order, so the rows must be sorted for two skills with the same
    // characters to get the same text.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      return a.characterId != b.characterId ? a.characterId < b.characterId : a.cooperationSkillId < b.cooperationSkillId;
    });
    std::string key;
    // Characters 3 and 8 give "3,8,". Rarity is not part of the key, so skills that differ only in
    // the rarity they ask for compete with each other.
    for (const auto& row : rows) key += std::to_string(row.characterId) + ",";
    const MCooperationSkill skill = getMCooperationSkill(id);
    auto kept = byCharacters.find(key);
    if (kept == byCharacters.end()) {
      byCharacters.emplace(key, skill);
    } else if (skill.priority < kept->second.priority) {
      // The comparison is strict: at equal priority the skill found first stays.
      kept->second = skill;
    }
  }
  std::vector<MCooperationSkill> skills;
  for (const auto& entry : byCharacters) {
    if (!skills.empty() && skills.back().cooperationSkillId == entry.second.cooperationSkillId) continue;
    skills.push_back(getMCooperationSkill(entry.second.cooperationSkillId));
  }
  // The map is ordered by key text, where "10," comes before "2,", so the display order has to be
  // made here.
  std::stable_sort(skills.begin(), skills.end(), [](const MCooperationSkill& a, const MCooperationSkill& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.cooperationSkillId < b.cooperationSkillId;
  });
  return skills;
}

std::vector<MCooperationSkill> DeckSkillWork::getCooperationSkillList(const std::vector<IUserCard>& cards) const {
  std::vector<MCooperationSkill> skills = getCooperationSkillListAll(cards);
  if (skills.size() > kShownSkillsWhole) skills.resize(kShownSkillsCut);
  return skills;
}

// ---- the super-cooperation check ----

DeckSkillWork::SuperCooperationSkillCheckTree DeckSkillWork::createSuperCheckTree() {
  // Sorted by skill and then character, so each skill's requirements have a fixed order whatever
  // the order of the master rows.
  std::vector<MCharacterSuperCooperationSkill> rows = Data::CardDataWork().getMCharacterSuperCooperationSkillListAll();
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a.cooperationSkillId != b.cooperationSkillId ? a.cooperationSkillId < b.cooperationSkillId
                                                        : a.characterId < b.characterId;
  });
  SuperCooperationSkillCheckTree checks;
  for (const auto& row : rows) {
    SuperCooperationSkillCheckData data;
    data.characterId = row.characterId;
    data.requireType = row.requireType;
    data.lowerRarityType = row.lowerRarityType;
    checks[row.cooperationSkillId].push_back(data);
  }
  return checks;
}

// Takes the requirements by value because the hit marks are written into them; the caller's set
// stays unmarked and is read again afterwards. It first counts the cards per requirement, then
// judges the counts.
bool DeckSkillWork::checkSuperSkill(std::vector<SuperCooperationSkillCheckData> data, const std::vector<IUserCard>& cards) {
  std::stable_sort(data.begin(), data.end(), [](const auto& a, const auto& b) { return a.requireType < b.requireType; });
  Data::CardDataWork master;
  for (const IUserCard& card : cards) {
    MCard row;
    MCardEvolution evolution;
    // One card without a master row or evolution row fails the whole group.
    if (!master.getMCard(&row, card.cardId) || !master.getMCardEvolution(&evolution, card.cardId, card.limitBreakCount)) {
      return false;
    }
    bool hitAny = false;
    for (SuperCooperationSkillCheckData& datum : data) {
      // Rarity types are compared as plain numbers here, without the chain the cooperation search
      // walks: a demand of 31 is met by 31, 32 or 41.
      if (datum.characterId != row.characterId || datum.lowerRarityType > evolution.rarityType) continue;
      datum.hit = true;
      // There is no break, so one card counts for each row of its character that it meets, such as
      // a once row and an alternative row together.
      ++datum.hitCount;
      hitAny = true;
    }
    // A card that meets no requirement spoils the group, even if the other four would meet them
    // all.
    if (!hitAny) return false;
  }
  for (SuperCooperationSkillCheckData& datum : data) {
    datum.alternative = std::any_of(data.begin(), data.end(), [&](const SuperCooperationSkillCheckData& other) {
      return other.characterId == datum.characterId && other.requireType == kRequireAlternative;
    });
    // Two cards of character 5 give its once row a `hitCount` of 2. That fails when the row stands
    // alone and passes when character 5 also has an alternative row.
    if (datum.requireType == kRequireOnce && (!datum.hit || (!datum.alternative && datum.hitCount > 1))) return false;
    if (datum.requireType == kRequireAtMostOnce && datum.hit && datum.hitCount != 1) return false;
  }
  return true;
}

std::vector<MSuperCooperationSkill> DeckSkillWork::getSuperCooperationSkillList(const std::vector<IUserCard>& cards) const {
  if (cards.size() != static_cast<size_t>(kSuperCooperationCards)) return {};
  const SuperCooperationSkillCheckTree checks = createSuperCheckTree();
  Data::CardDataWork master;
  // Pairs a triggered skill with its sorted requirements, so that two skills can be compared by
  // what they ask for.
  struct Recorded {
    MSuperCooperationSkill skill;
    std::vector<std::pair<int, int>> requirements;
  };
  std::vector<Recorded> recorded;
  for (const auto& entry : checks) {
    if (!checkSuperSkill(entry.second, cards)) continue;
    Recorded found;
    if (!master.getMSuperCooperationSkill(entry.first, &found.skill)) continue;
    // The rarity demand is left out, so skills that ask for the same characters in the same way
    // but at different rarities count as rivals below.
    for (const auto& datum : entry.second) found.requirements.emplace_back(datum.characterId, datum.requireType);
    std::sort(found.requirements.begin(), found.requirements.end());
    recorded.push_back(found);
  }
  std::vector<MSuperCooperationSkill> skills;
  for (const Recorded& candidate : recorded) {
    // Of rivals with equal requirements the lowest priority value wins. With 1, 1 and 3, both
    // skills of value 1 stay and the third is dropped. A candidate also meets itself here, which
    // the strict comparison makes harmless.
    const bool beaten = std::any_of(recorded.begin(), recorded.end(), [&](const Recorded& other) {
      return other.requirements == candidate.requirements && other.skill.priority < candidate.skill.priority;
    });
    if (!beaten) skills.push_back(candidate.skill);
  }
  // The skills come out by ascending id, the order of the map, not by priority.
  return skills;
}

// ---- names ----

bool DeckSkillWork::getSkillNameAndEffect(const MCooperationSkill* skill, char* name, char* effect) {
  if (!skill || !name || !effect) return false;
  MCardBattleSkillEffect row;
  // Looked up before either text is written, so a failure leaves both buffers as they were.
  if (!Data::CardDataWork().getMCardBattleSkillEffect(&row, skill->cardBattleSkillEffect1Id)) return false;
  // The caller's buffers must hold 256 bytes for the name and 128 for the effect, terminators
  // included.
  copyText(name, 255, skill->name);
  copyText(effect, 127, row.name);
  return true;
}

bool DeckSkillWork::getSkillNameAndEffect(int cooperationSkillId, char* name, char* effect) {
  MCooperationSkill skill;
  if (!Data::CardDataWork().getMCooperationSkill(&skill, cooperationSkillId)) return false;
  return getSkillNameAndEffect(&skill, name, effect);
}

bool DeckSkillWork::getSuperSkillNameAndEffect(const MSuperCooperationSkill& skill, char* name, char* effect) {
  if (!name || !effect) return false;
  MCardBattleSkillEffect row;
  if (!Data::CardDataWork().getMCardBattleSkillEffect(&row, skill.cardBattleSkillEffect1Id)) return false;
  copyText(name, 255, skill.name);
  copyText(effect, 127, row.name);
  return true;
}

MCooperationSkill DeckSkillWork::getMCooperationSkill(int cooperationSkillId) {
  MCooperationSkill skill;
  // Returns a new row rather than `skill`, so nothing the failed lookup may have written gets out.
  if (!Data::CardDataWork().getMCooperationSkill(&skill, cooperationSkillId)) return MCooperationSkill {};
  return skill;
}

}  // namespace Work
