// @file Fixture layouts of the guild top's rows.
#include "tests/guild/GuildTopFixtures.h"

#include <cstdio>

#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildPowerCell.h"
#include "data/master/guild/MGuildRole.h"
#include "tests/support/MasterRows.h"
#include "tests/popups/PopupsTestKit.h"

namespace guildtest {

using popupstest::layouts::label;
using popupstest::layouts::node;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;

// Builds the node trees that the tests write out as layouts, and puts the player into a guild with
// a role. The names given to nodes, such as ccbLabelName_, are the members the cells bind, so they
// have to match the cell classes. The role is set up in two halves: addMasterRole stores the row
// with id and type, while setPlayerRole hands the manager only an id.
LayoutNode powerCellLayout() {
  LayoutNode thumb("CCBPartsCardThumbnail");
  // The thumbnail has a class of its own and is still bound to a member of the document root, so
  // it needs the explicit target type.
  thumb.member("ccbCardThumb_", kCCBTargetTypeDocumentRoot);
  LayoutNode background = node("ccbBackGroundImage_");
  background.contentSize(300, kPowerCellHeight);
  LayoutNode plain("CCNode");
  // The two backgrounds are found by tag, not through a bound member, so each needs the cell's own
  // constant here.
  plain.tag(CCBPartsGuildPowerCell::kPlainBackgroundTag);
  LayoutNode marked("CCNode");
  marked.tag(CCBPartsGuildPowerCell::kTopRankBackgroundTag);
  LayoutNode power("CCBPartsGuildPowerCell");
  power.contentSize(300, kPowerCellHeight)
      .child(background)
      .child(plain)
      .child(marked)
      .child(node("ccbNode_"))
      .child(thumb)
      .child(label("ccbLabelName_", 80, 40))
      .child(label("ccbLabelPower_", 80, 20))
      .child(label("ccbRankLabel_", 20, 30))
      .child(sprite("ccbRankingMark_", 20, 45));
  return power;
}

LayoutNode activityCellLayout() {
  LayoutNode bg = node("ccbBg_");
  bg.contentSize(300, kActivityCellHeight);
  LayoutNode line("CCBPartsGuildTopCell");
  line.contentSize(300, kActivityCellHeight)
      .child(bg)
      .child(label("ccbLabelName_", 10, 30))
      .child(label("ccbLabelComment_", 10, 15))
      .child(label("ccbLabelDate_", 200, 30));
  return line;
}

void addMasterRole() {
  // The table has to exist before the row can be inserted.
  testsupport::createMasterTable<MGuildRole>();
  MGuildRole master;
  master.guildRoleId = kMasterRoleId;
  master.guildRoleType = 1001;
  testsupport::insertRow(master);
}

void setPlayerRole(int roleId) {
  Work::ApiGuildTopParam mine;
  mine.hasGuild = true;
  mine.guildRoleId = roleId;
  // Both ids are "mine", so the guild in the record is the player's own. snprintf with sizeof
  // keeps the copy inside the field and terminated.
  std::snprintf(mine.ownGuildId, sizeof mine.ownGuildId, "%s", "mine");
  std::snprintf(mine.guild.guildId, sizeof mine.guild.guildId, "%s", "mine");
  GuildManager::sharedManager()->setApiMyGuildParam(mine);
}

}  // namespace guildtest
