// @file The cooperation-skill tree: the characters and lowest rarities each cooperation skill asks for, as paths from a root.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Work {

// One requirement row on a skill's path. A node without children ends one skill's path and
// names it; two skills with the same rows still end on separate nodes, so children may share a
// key.
struct CharaCooperationSkillNode {
  int characterId { 0 };
  int lowerRarityType { 0 };
  int cooperationSkillId { 0 };
  // Keyed "characterId,lowerRarityType".
  std::vector<std::pair<std::string, CharaCooperationSkillNode>> children;

  size_t childCount() const { return children.size(); }
  bool isLeaf() const { return children.empty(); }
};

}  // namespace Work
