// @file The room scene's decisions.
#include "Classes/ccb/scene/miniVoth/VothRoomSceneRules.h"

#include "Classes/ccb/parts/miniVoth/VothRoomViewTable.h"
#include "Classes/core/GameDataRecords.h"

namespace {

using Action = VothRoomSceneRules::Action;
using Views = VothRoomViewTable;

// Switching views stays inside the scene, so these actions leave the busy flag alone; setting it
// would make footerAction ignore the scene buttons afterwards.
Action view(int viewType) { return { Action::kView, viewType, false }; }

// The two visit views differ in where the player came from, not in what the footer menu and the
// like button allow, so both decisions share this test. backAction does not use it, because there
// the two views behave differently.
bool isVisitView(int viewType) {
  return viewType == Views::kViewVisit || viewType == Views::kViewVisitFromSeason;
}

}  // namespace

// Splits on the sign of the target id. For a visit the name, like flag and like count come from
// data.roomVisit even when the id was handed over, so that record must already describe the same
// room. With handOverTarget 42, randomVisit false and previous scene 1000, the result is target
// 42, footer 9 and kViewVisit.
VothRoomSceneRules::Entry VothRoomSceneRules::decideEntry(int handOverTarget, bool randomVisit,
                                                          const Data::MinivothGameData& data, int previousSceneId) {
  Entry entry;
  // The random-visit flag wins: a hand-over target that is still set is ignored while it is true.
  entry.targetUserId = randomVisit ? data.roomVisit.targetUserId : handOverTarget;
  // Zero and negative ids both mean the own room.
  entry.visit = entry.targetUserId > 0;
  if (entry.visit) {
    entry.areaName = data.roomVisit.targetUserName + kVisitAreaSuffix;
    entry.likeState = data.roomVisit.alreadyLikeFlg ? kLikeSent : kLikeCanSend;
    entry.likeCount = data.roomVisit.likeCount;
    // Coming from scene 6050 selects footer 10 and the season variant of the visit view together;
    // the pair must stay matched, since the view later decides what back does.
    const bool fromSeason = previousSceneId == kScenePvpSeasonTop;
    entry.footerViewType = fromSeason ? 10 : 9;
    entry.firstViewType = fromSeason ? Views::kViewVisitFromSeason : Views::kViewVisit;
    return entry;
  }
  // Brings a negative id back to 0, so an entry that is no visit has one single target value.
  entry.targetUserId = 0;
  entry.areaName = kOwnAreaName;
  entry.likeState = kLikeOwnRoom;
  entry.likeCount = data.roomGet.likeCount;
  entry.footerViewType = 7;
  // Tested for the own room only. A visit reached from the message scene returned above and keeps
  // openGreeting false.
  entry.openGreeting = previousSceneId == kSceneMessage;
  entry.firstViewType = entry.openGreeting ? Views::kViewGreeting : Views::kViewTop;
  return entry;
}

// Works in two steps: the switch picks a scene id, with 0 standing for a button that is locked at
// the moment, and the check after it drops the press when locked or busy. Action 30 with an
// unfinished tutorial during a visit gives scene 1000 and sets busy; a second press while busy
// gives kNothing.
VothRoomSceneRules::Action VothRoomSceneRules::footerAction(int action, bool tutorialComplete, bool visit,
                                                            bool busy) {
  // Answered before the busy test, so back is passed on even while a scene change is under way.
  // The target depends on the current view and is left to backAction.
  if (action == 10) return { Action::kBack, 0, false };
  int scene = 0;
  switch (action) {
    // A visit does not unlock the school map, unlike the home button below: only the finished
    // tutorial does.
    case 11: scene = tutorialComplete ? kSceneSchoolMap : 0; break;
    // The conditional operator binds last, so this reads as (tutorialComplete || visit) ?
    // kSceneHome : 0.
    case 30: scene = tutorialComplete || visit ? kSceneHome : 0; break;
    case 70: scene = kScenePvpSeasonTop; break;
    default: return {};
  }
  if (busy || scene == 0) return {};
  return { Action::kChangeScene, scene, true };
}

// The view test comes first, so a press that arrives while a panel is open is dropped whatever its
// type. Type 0 at the top gives the deck view; the same press in the deck view gives kNothing.
VothRoomSceneRules::Action VothRoomSceneRules::roomMenuAction(int type, int viewType) {
  if (viewType != Views::kViewTop) return {};
  switch (type) {
    case 0: return view(Views::kViewDeck);
    case 1: return view(Views::kViewShop);
    case 2: return view(Views::kViewItemMenu);
    case 3: return view(Views::kViewInteriorMenu);
    // The value is this scene's own id, because another room is shown by entering scene 30000
    // again; decideEntry then takes the target from the visit answer.
    case 4: return { Action::kRandomVisit, kSceneVothRoom, false };
    default: return {};
  }
}

// Button numbers are local to each footer: the random visit is type 2 here but type 4 in the own
// room's menu, so a type must never be passed to the other method.
VothRoomSceneRules::Action VothRoomSceneRules::otherRoomMenuAction(int type, int viewType) {
  if (!isVisitView(viewType)) return {};
  switch (type) {
    case 0: return view(Views::kViewOtherUserInfo);
    case 1: return view(Views::kViewMessage);
    case 2: return { Action::kRandomVisit, kSceneVothRoom, false };
    default: return {};
  }
}

// Each view names its parent, so repeated presses climb one level at a time: the character list
// leads to the deck, and the deck to the top. enteredFromSeason matters only for the two panels
// opened over a visited room.
VothRoomSceneRules::Action VothRoomSceneRules::backAction(int viewType, bool enteredFromSeason) {
  switch (viewType) {
    case Views::kViewCommunication: return view(Views::kViewTop);
    case Views::kViewSelectCommunication: return view(Views::kViewCommunication);
    case Views::kViewDeck:
    case Views::kViewShop:
    case Views::kViewGreeting: return view(Views::kViewTop);
    case Views::kViewCharaList: return view(Views::kViewDeck);
    // Leaving a visit enters the same scene again. decideEntry shows the own room only if neither
    // the hand-over target nor the random-visit flag yields a positive id by then.
    case Views::kViewVisit: return { Action::kChangeScene, kSceneVothRoom, false };
    case Views::kViewOtherUserInfo:
    // The panel's view no longer tells which visit view lay beneath it, hence the flag: back from
    // the message view with enteredFromSeason true gives kViewVisitFromSeason.
    case Views::kViewMessage: return view(enteredFromSeason ? Views::kViewVisitFromSeason : Views::kViewVisit);
    // The room top and kViewVisitFromSeason have no case of their own and also end here with
    // kNothing.
    default: return {};
  }
}

// The state is checked before the view, so a room already liked stays silent everywhere. A visit
// with state 1 sends from a visit view, yet the same press with the profile panel open is ignored.
VothRoomSceneRules::eLike VothRoomSceneRules::likePress(int likeState, int viewType, bool visit) {
  if (likeState == kLikeSent) return kLikeIgnored;
  // State 1 needs no test of its own: decideEntry gives a visit either 1 or 2, and 2 has already
  // returned.
  if (visit && isVisitView(viewType)) return kLikeSends;
  // In the own room nothing is sent; the button serves as a way into the greeting panel.
  if (!visit && viewType == Views::kViewTop) return kLikeOpensGreeting;
  return kLikeIgnored;
}
