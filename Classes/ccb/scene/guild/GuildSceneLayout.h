// @file What the guild's list screens share: the tall-screen layout, and the list part as the scroll view's content.
#pragma once

#include "engine/ui/CCScrollView.h"

class CCBPartsPopupMaster;

namespace GuildSceneLayout {

constexpr float kTallViewWidth = 320;
constexpr float kTallViewHeight = 406;
constexpr float kTallGrowth = 64;

// On a tall screen: the header 32 up, the scroll view 32 down with a view of 320 x 406 showing
// its top, and `taller` (when given) 64 taller. Nothing on other screens.
void applyTallScreen(CCNode* innerHeader, CCScrollView* scroll, CCNode* taller = nullptr);

// The scroll view's content when it is a `Part`; else a new part made by `create` becomes it.
template <typename Part>
Part* contentPart(CCScrollView* scroll, Part* (*create)());

// The content's top shown, without animation.
void showTop(CCScrollView* scroll);

// Tags the popup and adds it to the running scene; answers it (null when it could not be shown).
CCBPartsPopupMaster* showPopup(CCBPartsPopupMaster* popup, int tag);

}  // namespace GuildSceneLayout

template <typename Part>
Part* GuildSceneLayout::contentPart(CCScrollView* scroll, Part* (*create)()) {
  if (!scroll) return nullptr;
  if (auto* part = dynamic_cast<Part*>(scroll->getContainer())) return part;
  Part* made = create();
  if (!made) return nullptr;
  scroll->setContainer(made);
  return made;
}
