// @file The skill board's rules without a scene.
#include "Classes/ccb/parts/miniVoth/VothSkillBoardRules.h"

#include <cmath>

#include "engine/base/LogGuard.h"

// Answers what the skill board shows and what a release involves, from plain values and without
// keeping any state. The board state comes first: it is derived from the character's current board
// number and then decides, together with the release flags, both the stone states and whether a
// board check is due. The other functions stand alone and give line geometry, picture names, the
// stones to release, page lookup and the message texts.
VothSkillBoardRules::eBoardState VothSkillBoardRules::boardState(bool hasRow, int currentBoardNumber, int boardNumber) {
  if (!hasRow || currentBoardNumber < boardNumber) return kBoardAhead;
  return currentBoardNumber == boardNumber ? kBoardCurrent : kBoardDone;
}

// Stones are compared by count, not by number, and a board without stones passes that part at
// once. On the last board the answer is false however many are released.
bool VothSkillBoardRules::needsBoardCheck(eBoardState state, size_t releasedStones, size_t boardStones,
                                          bool laterBoardExists) {
  return state == kBoardCurrent && releasedStones >= boardStones && laterBoardExists;
}

VothSkillBoardRules::eStoneStatus VothSkillBoardRules::stoneStatus(eBoardState state, bool released, bool isStart,
                                                                   bool beforeOpen) {
  // The board state outranks the flags of the single stone: on a finished board even a stone
  // without a release record shows as released, and on a board ahead even a released one shows as
  // locked.
  if (state == kBoardDone) return kStatusReleased;
  if (state == kBoardAhead) return kStatusLocked;
  if (released) return kStatusReleased;
  // A start stone is never offered for release; until it is recorded as released it stays locked.
  if (!isStart && beforeOpen) return kStatusReleasable;
  return kStatusLocked;
}

// Offsets of 3 and 4 with a unit of 0.7 become 2.1 and 2.8, giving a length of 3.5. The angle does
// not depend on the unit.
VothSkillBoardRules::Link VothSkillBoardRules::link(int x, int y, int beforeX, int beforeY, float unit) {
  const float dx = static_cast<float>(beforeX - x);
  const float dy = static_cast<float>(beforeY - y);
  Link made;
  made.length = std::sqrt(dx * unit * dx * unit + dy * unit * dy * unit);
  // Passing dx first measures the angle from the y axis: a before stone straight along positive y
  // gives 0, one along positive x gives 90.
  made.angle = static_cast<float>(std::atan2(dx, dy) * 180.0 / M_PI);
  return made;
}

std::string VothSkillBoardRules::stoneImage(int stoneType, int status) {
  // Only the locked state uses the disabled picture; the confirmation picture, releasable and
  // released share the other. The start stone ignores the status.
  const char* suffix = status == kStatusLocked ? "disable" : "001";
  switch (stoneType) {
    case kStoneStart: return "ui_minivoth_board_icon_start_001.png";
    case kStoneLove: return engine::formatLine("ui_minivoth_board_icon_love_%s.png", suffix);
    case kStoneFriendship: return engine::formatLine("ui_minivoth_board_icon_friend_%s.png", suffix);
    case kStoneTrust: return engine::formatLine("ui_minivoth_board_icon_trust_%s.png", suffix);
    case kStoneCommonGimmick: return engine::formatLine("ui_minivoth_board_icon_gimmick_common_%s.png", suffix);
    case kStoneIndividualGimmick: return engine::formatLine("ui_minivoth_board_icon_gimmick_individual_%s.png", suffix);
    case kStoneVoice: return engine::formatLine("ui_minivoth_board_icon_serif_%s.png", suffix);
    default: return std::string();
  }
}

bool VothSkillBoardRules::showsPoint(int stoneType) { return stoneType != kStoneStart && !isAnnounced(stoneType); }

std::string VothSkillBoardRules::pointText(int point) { return point >= 1 ? engine::formatLine("%d", point) : std::string(); }

// The selected stone always comes first. Without a stone row the before number has no meaning and
// is left out. Stone 5 with unreleased stone 4 before it gives 5, 4; the search goes back one
// stone only.
std::vector<int> VothSkillBoardRules::releaseList(int stoneNumber, bool hasStoneRow, int beforeStoneNumber,
                                                  bool beforeReleased) {
  std::vector<int> list { stoneNumber };
  if (hasStoneRow && !beforeReleased) list.push_back(beforeStoneNumber);
  return list;
}

// Pages count from 0, so a missing board number gives the same answer as a match on the first
// page. Board 7 among 5, 7, 9 gives 1.
int VothSkillBoardRules::pageOf(const std::vector<int>& boardNumbers, int boardNumber) {
  for (size_t page = 0; page < boardNumbers.size(); ++page) {
    if (boardNumbers[page] == boardNumber) return static_cast<int>(page);
  }
  return 0;
}

// The text functions pass c_str() because %s needs a C string, not a std::string object.
std::string VothSkillBoardRules::gimmickComment(const std::string& gimmickName) {
  return engine::formatLine("「%s」が解放されます。", gimmickName.c_str());
}

std::string VothSkillBoardRules::voiceComment(const std::string& statusText) {
  return engine::formatLine("新しい「%s」が解放されます。", statusText.c_str());
}

// The arguments must keep the order of the placeholders: the name for %s, then the number for %d.
std::string VothSkillBoardRules::parameterComment(const std::string& statusText, int increase) {
  return engine::formatLine("%sのパラメータが%dアップします。", statusText.c_str(), increase);
}

// The text ends in the possessive particle, so the thing owned is expected to follow it.
std::string VothSkillBoardRules::ownerText(const std::string& charaName) { return engine::formatLine("%sの", charaName.c_str()); }

std::string VothSkillBoardRules::ptText(int points) { return engine::formatLine("%dpt", points); }

std::string VothSkillBoardRules::voiceReleasedText(const std::string& charaName) {
  return engine::formatLine("%sのセリフが解放されました。", charaName.c_str());
}
