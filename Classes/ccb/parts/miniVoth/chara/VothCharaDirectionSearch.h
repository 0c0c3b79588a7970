// @file Finds which layout of an action exists for one or two facing directions.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Layout files are "CCBPartsMinivothChara" + action + "_" + direction(s) + ".ccbi"; a layout
// shows one direction or two (the first and the second joined by "_"). Directions are the
// facings of Work::VothCharacterWork, kVectorNone meaning not given.
class VothCharaDirectionSearch {
 public:
  // Whether a layout file (its name with ".ccbi") is on the device.
  using Exists = std::function<bool(const std::string& fileName)>;

  struct Found {
    int first;
    int second;
  };

  explicit VothCharaDirectionSearch(Exists exists) : m_exists(std::move(exists)) {}

  // The candidates paired with one direction: [FL, BL, BR, BL] for a left-facing one,
  // [FR, BR, FL, BL] otherwise.
  static std::vector<int> pairCandidates(int direction);
  // The fallback order: [FL, BL, FR, BR] when left-facing, [FR, BR, FL, BL] otherwise.
  static std::vector<int> fallbackRow(bool leftFacing);
  static bool isLeftFacing(int direction);
  // "CCBPartsMinivothChara" + action + "_" + the found directions (both joined by "_" when
  // neither is none).
  static std::string layoutName(const std::string& action, int first, int second);

  // The given pair, then each given direction alone, then the fallback rows; false when no
  // layout of the action exists.
  bool search(const std::string& action, int first, int second, Found* out) const;

 private:
  bool exists(const std::string& action, const std::string& suffix) const;
  bool searchOneSided(const std::string& action, int direction, bool asFirst, Found* out) const;

  Exists m_exists;
};
