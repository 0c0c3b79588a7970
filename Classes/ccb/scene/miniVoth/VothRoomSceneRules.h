// @file The room scene's decisions without a scene: what entering shows, where the footers'
// buttons lead, what the footer back does in each view and what a like press does.
#pragma once

#include <string>

namespace Data {
struct MinivothGameData;
}

class VothRoomSceneRules {
 public:
  static constexpr int kSceneVothRoom = 30000;
  static constexpr int kSceneSchoolMap = 5000;
  static constexpr int kSceneHome = 1000;
  static constexpr int kScenePvpSeasonTop = 6050;
  static constexpr int kSceneMessage = 21001;
  static constexpr int kSceneTitle = 2;
  static constexpr int kTutorialComplete = 1000;
  static constexpr const char* kOwnAreaName = "ミニヴォス";
  static constexpr const char* kVisitAreaSuffix = "の部屋";

  // Like button states.
  enum eLikeState { kLikeOwnRoom = 0, kLikeCanSend = 1, kLikeSent = 2 };

  // What entering the scene sets up.
  struct Entry {
    bool visit { false };
    int targetUserId { 0 };
    std::string areaName;
    int likeState { kLikeOwnRoom };
    int likeCount { 0 };
    int footerViewType { 7 };
    // The view shown when the enter transition has finished, and whether the greeting panel
    // opens in its greeting form.
    int firstViewType { 0 };
    bool openGreeting { false };
  };
  // `handOverTarget` and `randomVisit` are the game-data manager's values for the next room;
  // with the random-visit flag the target comes from the visit answer in `data`.
  static Entry decideEntry(int handOverTarget, bool randomVisit, const Data::MinivothGameData& data,
                           int previousSceneId);

  // What a button of a footer leads to.
  struct Action {
    enum eKind { kNothing, kBack, kChangeScene, kView, kRandomVisit };
    eKind kind { kNothing };
    int value { 0 };  // the scene id or the view type
    bool setsBusy { false };
  };
  // The school-map footer: 10 back, 11 school map (tutorial complete), 30 home (tutorial complete
  // or a visit), 70 season top; 11, 30 and 70 are ignored while busy and set the busy flag.
  static Action footerAction(int action, bool tutorialComplete, bool visit, bool busy);
  // The own room's footer (top only): 0 deck, 1 shop, 2 item menu, 3 interior menu, 4 random visit.
  static Action roomMenuAction(int type, int viewType);
  // The visit footer (views 12 and 13 only): 0 profile, 1 message, 2 random visit.
  static Action otherRoomMenuAction(int type, int viewType);

  // The footer back of the views whose back is fixed: the next view, a reload of the own room
  // (view 12), or kNothing for the views whose panels decide (3, 7, 8, 9, 10, 11) and unknown ones.
  // View 1 also zooms out (camera action 3).
  static Action backAction(int viewType, bool enteredFromSeason);

  // A like press: nothing in state 2; the own room top opens the greeting panel; a visit (views 12
  // and 13) sends the like.
  enum eLike { kLikeIgnored, kLikeOpensGreeting, kLikeSends };
  static eLike likePress(int likeState, int viewType, bool visit);
};
