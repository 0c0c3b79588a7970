// @file What the invitation lists' tables share: the table over its layout node, filled top-down,
// and the pager in the last row.
#pragma once

#include "Classes/ccb/scene/guild/GuildSearchRules.h"
#include "engine/ui/CCTableView.h"

class CCBPartsGuildMemberStatusCell;
class CCBPartsGuildMemberStatusCellDelegate;
class CCBPartsPagerDelegate;

namespace Work {
struct UserDetail;
}

namespace GuildTableRows {

constexpr int kPagerTag = 11235;
constexpr int kCellTag = 11234;

// A table of the node's size at its origin, filling from the top, added to the node; null without
// a node.
CCTableView* makeTable(CCNode* node, CCTableViewDataSource* source, CCTableViewDelegate* delegate);
// On a tall screen: the node 32 points down and 64 taller; nothing on other screens.
void lowerForTallScreen(CCNode* node);
// Empties the row and puts a pager of the pages in it, reporting to `owner`.
void fillPagerRow(CCTableViewCell* row, CCBPartsPagerDelegate* owner, const GuildSearchRules::Pages& pages);
// Takes the pager out of a row that is to hold a record again.
void clearPagerRow(CCTableViewCell* row);

// The player texts of a status cell: name, level, power, partner card, rookie mark and user id.
void fillPlayer(CCBPartsGuildMemberStatusCell* cell, const Work::UserDetail& detail, int userId);
// The status cell of a record row: the one the row holds (tag 11234), or a new one reporting to
// `owner`; null when the layout cannot be read.
CCBPartsGuildMemberStatusCell* statusCellOf(CCTableViewCell* row, CCBPartsGuildMemberStatusCellDelegate* owner);

}  // namespace GuildTableRows
