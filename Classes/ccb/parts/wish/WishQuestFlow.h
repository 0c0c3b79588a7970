// @file The wish quest scene's status machine: what each of its callbacks moves to and what the
// scene shows next, free of the scene's nodes.
#pragma once

#include "Classes/ccb/parts/wish/WishCommon.h"
#include "Classes/core/GameDataRecords.h"

class WishQuestFlow {
 public:
  enum eWishQuestStatus {
    kStatusReady = 0,
    kStatusLoading = 1,
    kStatusOpenDoor = 2,
    kStatusWalking = 3,
    kStatusRival = 4,
    kStatusRivalResult = 5,
    kStatusTreasureHunt = 6,
    kStatusItemPopup = 7,
    kStatusLevelUp = 8,
    kStatusBingoMenu = 9,
    kStatusGuildMenu = 10,
    kStatusRoulette = 11,
    kStatusMessage = 12,
  };

  static constexpr int kNoEvent = -1;
  static constexpr int kRivalReplaySceneId = 15005;

  enum class Entry { LeaveForHome, ShowRivalResult, RequestQuest };
  // What follows the walk, the opened door or the end of a line.
  enum class Next { Nothing, Ready, LevelUp, OpenDoor, Message, ItemPopup, ShowRival, ShowTreasureHunt };
  // The first thing a return to ready shows.
  enum class ReadyStep { ClearLastBingo, RankingPoints, Ready };

  eWishQuestStatus status() const { return status_; }
  void setStatus(eWishQuestStatus status) { status_ = status; }
  // The header's buttons and the message area act only while the door button waits.
  bool acceptsHeader() const { return status_ == kStatusReady; }

  // On entry: no current event leaves; after the rival replay the result shows first.
  Entry enter(int eventId, int previousSceneId);
  // The quest request goes out.
  void requestQuest() { status_ = kStatusLoading; }
  // The door button was tapped: the step goes out while the character walks.
  void doorTapped() { status_ = kStatusWalking; }
  // The walk ended on a step of `resultType`; `situation` gets the line to type, if any.
  Next walkEnded(int resultType, WishCommon::eWishSituationType* situation);
  // The opened door showed its item: a wish material is announced by a line first.
  Next itemShown(bool wishMaterial);
  // The line of `situation` ended (after the end-of-message delay).
  static Next messageEnded(WishCommon::eWishSituationType situation);
  // A tap on the screen while a line is typed shows it whole; true when it did.
  bool screenTapped();

  // The return to ready: the own creation's finished sheet plays first, then a sheet's ranking
  // points, then the door button. A missing record shows neither.
  static ReadyStep readyStepFor(const Data::WishGameData* record);
  // The bingo whose ranking points a finished sheet shows, or null when none wait.
  static Work::BingoInfo* rankingPointsBingo(Data::WishGameData* record);
  // The header roulette opens the help page while nothing is stocked.
  static bool rouletteOpensHelp(int storedCount) { return storedCount < 1; }

 private:
  eWishQuestStatus status_ { kStatusReady };
};
