// @file The wish quest scene's status machine.
#include "Classes/ccb/parts/wish/WishQuestFlow.h"

// Holds the scene's status and answers each callback with what comes next. A walk's result leads
// through `walkEnded`, and for some results through a typed line and `messageEnded`, to the popup
// or view. `readyStepFor` and `rankingPointsBingo` read the game record instead of the status. Not
// every answer changes the status; for the rest there are `setStatus` and the small setters. The
// event test comes first, so a return from the rival replay without an event also leaves for home.
WishQuestFlow::Entry WishQuestFlow::enter(int eventId, int previousSceneId) {
  if (eventId == kNoEvent) return Entry::LeaveForHome;
  if (previousSceneId == kRivalReplaySceneId) {
    status_ = kStatusRivalResult;
    return Entry::ShowRivalResult;
  }
  return Entry::RequestQuest;
}

WishQuestFlow::Next WishQuestFlow::walkEnded(int resultType, WishCommon::eWishSituationType* situation) {
  WishCommon::eWishSituationType line = WishCommon::kSituationNone;
  Next next = Next::Ready;
  switch (resultType) {
    case WishCommon::kResultLevelUp:
      status_ = kStatusLevelUp;
      next = Next::LevelUp;
      break;
    case WishCommon::kResultItemDrop:
      status_ = kStatusOpenDoor;
      next = Next::OpenDoor;
      break;
    case WishCommon::kResultRival:
      status_ = kStatusMessage;
      line = WishCommon::kSituationRival;
      next = Next::Message;
      break;
    case WishCommon::kResultTreasure:
      status_ = kStatusMessage;
      line = WishCommon::kSituationTreasure;
      next = Next::Message;
      break;
    // Any other result keeps the current status and answers `Next::Ready`.
    default:
      break;
  }
  // Written for every result, so a caller's old situation is replaced by `kSituationNone` when
  // there is no line.
  if (situation) *situation = line;
  return next;
}

WishQuestFlow::Next WishQuestFlow::itemShown(bool wishMaterial) {
  // Without a line to type, the status is left unchanged.
  if (!wishMaterial) return Next::ItemPopup;
  status_ = kStatusMessage;
  return Next::Message;
}

WishQuestFlow::Next WishQuestFlow::messageEnded(WishCommon::eWishSituationType situation) {
  switch (situation) {
    case WishCommon::kSituationItem: return Next::ItemPopup;
    case WishCommon::kSituationRival: return Next::ShowRival;
    case WishCommon::kSituationTreasure: return Next::ShowTreasureHunt;
    default: return Next::Nothing;
  }
}

bool WishQuestFlow::screenTapped() {
  if (status_ != kStatusMessage) return false;
  // Leaving `kStatusMessage` makes a second tap return false.
  status_ = kStatusWalking;
  return true;
}

WishQuestFlow::ReadyStep WishQuestFlow::readyStepFor(const Data::WishGameData* record) {
  if (!record) return ReadyStep::Ready;
  // The flag wins over any ranking points; those of the finished sheet are found by
  // `rankingPointsBingo`, which then reads `previousBingo`.
  if (record->ownLastBingoFlg) return ReadyStep::ClearLastBingo;
  // Without the own-last flag the ranking check looks at the current bingo.
  return record->currentBingo.totalRankingPoint >= 1 ? ReadyStep::RankingPoints : ReadyStep::Ready;
}

// The result points into `record`, so it must not be used after the record is gone.
Work::BingoInfo* WishQuestFlow::rankingPointsBingo(Data::WishGameData* record) {
  if (!record) return nullptr;
  Work::BingoInfo* bingo = record->ownLastBingoFlg ? &record->previousBingo : &record->currentBingo;
  return bingo->totalRankingPoint >= 1 ? bingo : nullptr;
}
