// @file What the owner of a season ranking row hears: a visit to the row's mini room, a like.
#pragma once

class CCBPartsPvpSeasonRankingCell;

class CCBPartsPvpSeasonRankingCellDelegate {
 public:
  virtual ~CCBPartsPvpSeasonRankingCellDelegate() = default;
  virtual void onClickGoMinivothBtn(int userId) = 0;
  virtual void onClickLikeBtn(int index, CCBPartsPvpSeasonRankingCell* cell) = 0;
};
