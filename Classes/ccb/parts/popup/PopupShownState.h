// @file The shown-popup count with what follows from it: the platform web views hide while any
// popup is shown, and the platform bars follow the current scene when one leaves.
#pragma once

namespace PopupShownState {

// Counts one more shown popup and hides the platform web views.
void popupShown();
// Counts one fewer; shows the web views again at 0 and sets the platform bars for the scene.
void popupGone();
// Shows or hides every platform web view (the overlay views and the scene views); false when
// the platform reports that the scene views could not follow.
bool showPlatformWebViews(bool visible);
// The platform header and footer bars show except on scenes laid out for the tall screen.
void showPlatformBarsForCurrentScene();

}  // namespace PopupShownState
