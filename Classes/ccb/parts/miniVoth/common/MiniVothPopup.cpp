// @file How the mini-room parts show their popups.
#include "Classes/ccb/parts/miniVoth/common/MiniVothPopup.h"

#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/scene/CCScene.h"
#include "platform/RunningScene.h"

namespace MiniVothPopup {

void show(CCBPartsPopupMaster* popup, int tag) {
  if (!popup) return;
  popup->setTag(tag);
  if (CCScene* scene = RunningScene::scene()) scene->addChild(popup);
}

void showClosing(const char* text) {
  show(PopupUtil::singleButtonPopup("閉じる", text, PopupUtil::kSmallPopup, nullptr), 0);
}

}  // namespace MiniVothPopup
