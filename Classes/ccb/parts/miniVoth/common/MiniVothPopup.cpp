// @file How the mini-room parts show their popups.
#include "Classes/ccb/parts/miniVoth/common/MiniVothPopup.h"

#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/scene/CCScene.h"
#include "platform/RunningScene.h"

namespace MiniVothPopup {

namespace {
constexpr float kCharactersLabelScale = 0.85f;
}  // namespace

void show(CCBPartsPopupMaster* popup, int tag) {
  if (!popup) return;
  popup->setTag(tag);
  if (CCScene* scene = RunningScene::scene()) scene->addChild(popup);
}

// No callback is passed, and the shared tag 0 means such popups cannot be told apart by tag. A
// null popup is caught in show.
void showClosing(const char* text) {
  show(PopupUtil::singleButtonPopup("閉じる", text, PopupUtil::kSmallPopup, nullptr), 0);
}

void setCharactersButton(CCBPartsPopupMaster* popup, int type, int minivothItemId, bool scaleLabel) {
  if (!popup) return;
  // The popup should arrive with the button enabled: the blue branch only sets the colour and does
  // not enable a button that was disabled earlier. The label scale applies in both cases.
  if (Data::MiniVothDataWork().getCharacterIdListByItemId(minivothItemId).empty()) {
    popup->setButtonEnable(type, false);
    popup->setButtonColorDisable(type);
  } else {
    popup->setButtonColorBlue(type);
  }
  if (scaleLabel) popup->setButtonLabelScale(type, kCharactersLabelScale);
}

}  // namespace MiniVothPopup
