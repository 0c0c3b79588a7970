// @file What the guild's paged lists share: clearing the rows, the page-button pager that survives its own page change, and stacking a background under another.
#pragma once

#include "engine/layout/RetainPtr.h"

class CCBPartsPager;
class CCBPartsPagerDelegate;
class CCNode;

namespace GuildListLayout {

// Removes every child of `parent` but `kept`, with clean-up.
void removeChildrenExcept(CCNode* parent, CCNode* kept);
// The page-button pager of the list, loaded into `parent` on first use; it is kept across page
// changes because a page change arrives from inside its own button. Null when it cannot be read.
CCBPartsPager* pagerIn(engine::RetainPtr<CCBPartsPager>& pager, CCNode* parent, int zOrder, int tag,
                       CCBPartsPagerDelegate* delegate);
// Removes the pager from its parent and forgets it.
void dropPager(engine::RetainPtr<CCBPartsPager>& pager);
// Gives `upper` the height and places `lower` directly under it (both by their anchors).
void stackUnder(CCNode* upper, float upperHeight, CCNode* lower);
// The node's content height; 0 for none.
float heightOf(const CCNode* node);

}  // namespace GuildListLayout
