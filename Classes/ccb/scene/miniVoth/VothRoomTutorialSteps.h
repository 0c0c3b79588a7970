// @file The in-room steps of the mini-room tutorial without a scene: which simple-tutorial set
// shows at which progress and view, and when the next progress value is sent.
#pragma once

class VothRoomTutorialSteps {
 public:
  static constexpr int kTutorialCell = 150;
  static constexpr int kTutorialCharacter = 1;

  // What one step does; the scene carries it out in the order of the fields.
  struct Step {
    enum eExtra {
      kNone,
      kPoseCharacter,        // character 1 stands idle on cell 150
      kFocusCharacter,       // focus (160, 240), character 1 selected, view 1, camera action 2
      kSendCommunication,    // the tutorial communication is sent with progress 51
      kSetOrSendNext,        // set 19 when it has pages, else progress 71 is sent
      kOpenItemSelection,    // the item setting opens its selection (when none is open), then set 23
      kStoreProgressIfItem,  // progress 81 is stored and sent when deck 1 holds an item
      kFirstAbsent,          // set 29 once, for the first deck whose character is absent
      kZoomTutorial,         // zoom 2
      kApplyCommunication,   // the pending communication result is applied
      kReenter,              // scene 30000 is entered again
      kVoice,                // the selected character plays its absent or a random voice
      kTutorialGimmick,      // zoom 2, walkers idle, set 26, then the tutorial gimmick after 3 s
    };
    eExtra extra { kNone };
    int viewType { -1 };      // the view to switch to, -1 none
    int set { 0 };            // the simple-tutorial set to show, 0 none
    int sendProgress { 0 };   // the progress update to send, 0 none
  };

  // On entering the own room at `progress`.
  static Step onEntry(int progress);
  // On closing a simple tutorial at `progress` in `viewType`.
  static Step onClose(int progress, int viewType);
  // On a progress answer carrying `progress`.
  static Step onProgressAnswer(int progress);
  // When camera action `action` ended at `progress`.
  static Step onCameraEnd(int action, int progress);
};
