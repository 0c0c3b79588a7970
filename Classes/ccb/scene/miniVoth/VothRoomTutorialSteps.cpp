// @file The in-room tutorial steps.
#include "Classes/ccb/scene/miniVoth/VothRoomTutorialSteps.h"

#include "Classes/ccb/parts/miniVoth/VothRoomViewTable.h"

namespace {

using Step = VothRoomTutorialSteps::Step;
using Views = VothRoomViewTable;

// Maps a tutorial progress value and one room event to a Step that the caller carries out. The
// functions keep no state and touch no scene, so the same arguments give the same Step. The events
// chain: closing a tutorial at 31 sends 41, the answer for 41 shows set 13 with the zoom, and
// closing that one branches on the view. A combination without an entry returns a default Step,
// which asks for nothing.
Step show(int set, Step::eExtra extra = Step::kNone) { return { extra, -1, set, 0 }; }
Step send(int progress) { return { Step::kNone, -1, 0, progress }; }
Step viewAndSet(int viewType, int set) { return { Step::kNone, viewType, set, 0 }; }

}  // namespace

Step VothRoomTutorialSteps::onEntry(int progress) {
  switch (progress) {
    case 31: return show(12, Step::kPoseCharacter);
    case 41: return show(13, Step::kPoseCharacter);
    // The 81 travels in sendProgress, but it depends on the item check that the extra stands for.
    case 71: return { Step::kStoreProgressIfItem, -1, 0, 81 };
    case 81: return show(28);
    case 1000: return show(29, Step::kFirstAbsent);
    default: return {};
  }
}

Step VothRoomTutorialSteps::onClose(int progress, int viewType) {
  switch (progress) {
    case 31: return send(41);
    case 41:
      // At 41 the view tells how far the player has come: the communication view leads to the
      // selection with set 15, closing there sends the communication, and other views focus the
      // character first.
      if (viewType == Views::kViewCommunication) return viewAndSet(Views::kViewSelectCommunication, 15);
      if (viewType == Views::kViewSelectCommunication) return { Step::kSendCommunication, -1, 0, 51 };
      return { Step::kFocusCharacter, -1, 0, 0 };
    case 51: return send(61);
    case 61:
      if (viewType == Views::kViewCommunication) return show(18);
      // Set 19 and progress 71 are alternatives here, not a pair; the extra decides between them.
      if (viewType == Views::kViewSkillBoard) return { Step::kSetOrSendNext, -1, 19, 71 };
      return {};
    case 71:
      // Progress stays at 71 through three closes: skill board to set 21, communication to set 22,
      // item setting to set 23. A close in another view sends 81.
      if (viewType == Views::kViewSkillBoard) return viewAndSet(Views::kViewCommunication, 21);
      if (viewType == Views::kViewCommunication) return viewAndSet(Views::kViewItemSetting, 22);
      if (viewType == Views::kViewItemSetting) return show(23, Step::kOpenItemSelection);
      return send(81);
    case 81: return send(1000);
    default: return {};
  }
}

Step VothRoomTutorialSteps::onProgressAnswer(int progress) {
  switch (progress) {
    case 41: return show(13, Step::kZoomTutorial);
    case 61: return show(17, Step::kApplyCommunication);
    case 71: return show(20);
    case 81: return show(28);
    // Set 29 is not shown from here; onEntry(1000) supplies it.
    case 1000: return { Step::kReenter, -1, 0, 0 };
    default: return {};
  }
}

Step VothRoomTutorialSteps::onCameraEnd(int action, int progress) {
  switch (action) {
    case 1:
      if (progress == 41) return { Step::kZoomTutorial, -1, 0, 0 };
      if (progress == 51 || progress == 61 || progress == 71) return { Step::kFocusCharacter, -1, 0, 0 };
      return {};
    case 2:
      // Only progress 51 sends a value at this camera end; 41, 61 and 71 show a set, and other
      // progress values fall back to the voice.
      switch (progress) {
        case 41: return show(14);
        case 51: return send(61);
        case 61: return show(18);
        case 71: return show(21);
        default: return { Step::kVoice, -1, 0, 0 };
      }
    case 3:
      if (progress == 71) return show(26, Step::kTutorialGimmick);
      return {};
    case 4: return { Step::kVoice, -1, 0, 0 };
    default: return {};
  }
}
