// @file How the mini-room parts show their popups: on the running scene, told apart by their tags.
#pragma once

class CCBPartsPopupMaster;

namespace MiniVothPopup {

// Adds the popup to the running scene under `tag`; a null popup, or no running scene, shows nothing.
void show(CCBPartsPopupMaster* popup, int tag);
// A small one-button "閉じる" popup with the text, under tag 0: answers and server messages.
void showClosing(const char* text);

}  // namespace MiniVothPopup
