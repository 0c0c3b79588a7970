// @file How the mini-room parts show their popups: on the running scene, told apart by their tags.
#pragma once

class CCBPartsPopupMaster;

namespace MiniVothPopup {

// Adds the popup to the running scene under `tag`; a null popup, or no running scene, shows nothing.
void show(CCBPartsPopupMaster* popup, int tag);
// A small one-button "閉じる" popup with the text, under tag 0: answers and server messages.
void showClosing(const char* text);
// The popup button `type` that lists an item's mini-action characters: blue when the item has
// any, else disabled and grey; its two-line label at 0.85 scale when `scaleLabel`.
void setCharactersButton(CCBPartsPopupMaster* popup, int type, int minivothItemId, bool scaleLabel);

}  // namespace MiniVothPopup
