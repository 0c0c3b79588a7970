// @file The skill board's rules without a scene: board state, stone states, where stones, lines and roads sit, paging and the confirmation texts.
#pragma once

#include <string>
#include <vector>

class VothSkillBoardRules {
 public:
  enum eStoneType {
    kStoneStart = 1,
    kStoneLove = 2,
    kStoneFriendship = 3,
    kStoneTrust = 4,
    kStoneCommonGimmick = 5,
    kStoneIndividualGimmick = 6,
    kStoneVoice = 7,
  };
  // 0 is the picture shown in the release confirmation.
  enum eStoneStatus { kStatusPicture = 0, kStatusReleasable = 1, kStatusReleased = 2, kStatusLocked = 3 };
  enum eBoardState { kBoardAhead, kBoardCurrent, kBoardDone };

  static constexpr float kScreenWidth = 320;
  static constexpr float kTallBoardWidth = 224;
  static constexpr float kShortBoardWidth = 212;
  static constexpr float kLineWidth = 9;
  static constexpr float kLineInset = 2;
  static constexpr float kShortMarginScale = 0.8f;
  static constexpr const char* kReleasedLine = "ui_minivoth_board_line_001.png";
  static constexpr const char* kLockedLine = "ui_minivoth_board_line_disable.png";

  // 224 on a tall screen (ScreenConst), else 212.
  static float boardWidth(bool tall) { return tall ? kTallBoardWidth : kShortBoardWidth; }
  static float unit(float boardWidth) { return boardWidth / kScreenWidth; }
  static float margin(float boardWidth) { return (kScreenWidth - boardWidth) / 2; }
  // The container's y: the margin, or 0.8 of it on a short screen (x is always the margin).
  static float containerY(float boardWidth, bool tall) { return tall ? margin(boardWidth) : margin(boardWidth) * kShortMarginScale; }

  // From the character's board row (none: `hasRow` false).
  static eBoardState boardState(bool hasRow, int currentBoardNumber, int boardNumber);
  // The current board whose stones all count as released while a later board exists: the server
  // must open the next board before it is drawn.
  static bool needsBoardCheck(eBoardState state, size_t releasedStones, size_t boardStones, bool laterBoardExists);
  // A stone's state; `beforeOpen`: its before stone is a start stone or released by the player.
  static eStoneStatus stoneStatus(eBoardState state, bool released, bool isStart, bool beforeOpen);

  // The line (or road) from a stone to its before stone, from master coordinates.
  struct Link {
    float length { 0 };
    float angle { 0 };  // degrees, atan2(before x − x, before y − y)
  };
  static Link link(int x, int y, int beforeX, int beforeY, float unit);

  // The stone's picture; empty for an unknown type.
  static std::string stoneImage(int stoneType, int status);
  static const char* lineImage(bool released) { return released ? kReleasedLine : kLockedLine; }
  // The point label shows for parameter stones (and unknown types), not for start, gimmick and voice stones.
  static bool showsPoint(int stoneType);
  static bool isAnnounced(int stoneType) { return stoneType >= kStoneCommonGimmick && stoneType <= kStoneVoice; }
  static bool isGimmick(int stoneType) { return stoneType == kStoneCommonGimmick || stoneType == kStoneIndividualGimmick; }
  // The point label's text: "%d" from 1 on, else empty.
  static std::string pointText(int point);

  // The stones a release sends: the selected one, and its before stone when the player has not released it.
  static std::vector<int> releaseList(int stoneNumber, bool hasStoneRow, int beforeStoneNumber, bool beforeReleased);
  static bool canPay(bool hasRows, int ownPoints, int cost) { return !hasRows || ownPoints >= cost; }

  // ---- pages
  // The page of a board number among the pages' board numbers; 0 when none.
  static int pageOf(const std::vector<int>& boardNumbers, int boardNumber);
  static bool showsLeftArrow(int page, int pages) { return pages >= 2 && page > 0; }
  static bool showsRightArrow(int page, int pages) { return pages >= 2 && page < pages - 1; }
  static bool showsPager(int pages) { return pages >= 2; }
  static bool nextBoardDue(int nextBoardNumber, int page, int pages) { return nextBoardNumber >= 1 && page < pages - 1; }

  // ---- texts
  static std::string gimmickComment(const std::string& gimmickName);
  static std::string voiceComment(const std::string& statusText);
  static std::string parameterComment(const std::string& statusText, int increase);
  static std::string ownerText(const std::string& charaName);
  static std::string ptText(int points);
  static std::string voiceReleasedText(const std::string& charaName);
};
