// @file Finds which layout of an action exists for one or two facing directions.
#include "Classes/ccb/parts/miniVoth/chara/VothCharaDirectionSearch.h"

#include "Classes/Work/VothCharacterWork.h"

namespace {

using Work::VothCharacterWork;

// Chooses a layout by asking, name by name, whether its file exists. search starts with the exact
// pair of directions, then gives up one side at a time through searchOneSided, and finally tries
// the fallback rows for any layout of the action. The first hit wins, so the order of the calls
// and of the lists is the order of preference. The pair found can then be turned into a layout
// name by layoutName.
constexpr const char* kLayoutPrefix = "CCBPartsMinivothChara";

std::string name(int direction) { return VothCharacterWork::getVectorName(direction); }

// A direction counts as given only if it has a name, since an empty one could not form a suffix.
bool given(int direction) { return !name(direction).empty(); }

}  // namespace

std::vector<int> VothCharaDirectionSearch::pairCandidates(int direction) {
  if (isLeftFacing(direction)) {
    return { VothCharacterWork::kVectorFL, VothCharacterWork::kVectorBL, VothCharacterWork::kVectorBR,
             VothCharacterWork::kVectorBL };
  }
  return { VothCharacterWork::kVectorFR, VothCharacterWork::kVectorBR, VothCharacterWork::kVectorFL,
           VothCharacterWork::kVectorBL };
}

// Puts the two directions of the wanted side first and the opposite two after them.
std::vector<int> VothCharaDirectionSearch::fallbackRow(bool leftFacing) {
  if (leftFacing) {
    return { VothCharacterWork::kVectorFL, VothCharacterWork::kVectorBL, VothCharacterWork::kVectorFR,
             VothCharacterWork::kVectorBR };
  }
  return { VothCharacterWork::kVectorFR, VothCharacterWork::kVectorBR, VothCharacterWork::kVectorFL,
           VothCharacterWork::kVectorBL };
}

bool VothCharaDirectionSearch::isLeftFacing(int direction) {
  return direction == VothCharacterWork::kVectorFL || direction == VothCharacterWork::kVectorBL;
}

std::string VothCharaDirectionSearch::layoutName(const std::string& action, int first, int second) {
  // For an action X and directions named a and b the result ends in "X_a_b"; with just one given
  // it ends in "X_a" or "X_b". With neither it ends in the bare underscore. No file is checked
  // here.
  std::string layout = kLayoutPrefix + action + "_";
  if (given(first) && given(second)) return layout + name(first) + "_" + name(second);
  return layout + (given(first) ? name(first) : name(second));
}

// Writes *out only when it returns true, so after a failure the caller's value is unchanged.
bool VothCharaDirectionSearch::search(const std::string& action, int first, int second, Found* out) const {
  if (given(first) && given(second)) {
    if (exists(action, "_" + name(first) + "_" + name(second))) {
      *out = { first, second };
      return true;
    }
    // With the exact pair missing, the first direction is kept before the second.
    if (searchOneSided(action, first, true, out)) return true;
    if (searchOneSided(action, second, false, out)) return true;
  } else if (given(second)) {
    if (searchOneSided(action, second, false, out)) return true;
  } else if (given(first)) {
    if (searchOneSided(action, first, true, out)) return true;
  }
  // Reached when nothing matches the directions asked for. A direction that is not given does not
  // count as left-facing, so the row then starts with the right-facing ones.
  for (int k : fallbackRow(isLeftFacing(first))) {
    if (searchOneSided(action, k, true, out)) return true;
  }
  // The same idea with the direction in second place; here either direction facing left is enough
  // to start with the left side.
  for (int k : fallbackRow(isLeftFacing(first) || isLeftFacing(second))) {
    if (searchOneSided(action, k, false, out)) return true;
  }
  return false;
}

bool VothCharaDirectionSearch::exists(const std::string& action, const std::string& suffix) const {
  // With m_exists unset every check fails, so search returns false. The suffix brings its own
  // leading underscore.
  return m_exists && m_exists(kLayoutPrefix + action + suffix + ".ccbi");
}

// "_v" alone (the other direction none), then v paired with each candidate on its side.
bool VothCharaDirectionSearch::searchOneSided(const std::string& action, int direction, bool asFirst,
                                              Found* out) const {
  if (!given(direction)) return false;
  const int none = VothCharacterWork::kVectorNone;
  // A layout for the single direction is preferred to any pair that contains it.
  if (exists(action, "_" + name(direction))) {
    *out = asFirst ? Found { direction, none } : Found { none, direction };
    return true;
  }
  for (int k : pairCandidates(direction)) {
    // asFirst fixes the side the direction stands on. With direction a and candidate k the suffix
    // is "_a_k" when it is true and "_k_a" when it is false, and the result keeps the same order.
    const std::string suffix = asFirst ? "_" + name(direction) + "_" + name(k) : "_" + name(k) + "_" + name(direction);
    if (!exists(action, suffix)) continue;
    *out = asFirst ? Found { direction, k } : Found { k, direction };
    return true;
  }
  return false;
}
