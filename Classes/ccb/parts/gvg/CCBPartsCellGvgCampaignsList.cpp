// @file One row of the guild-battle record list.
#include "Classes/ccb/parts/gvg/CCBPartsCellGvgCampaignsList.h"

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/gvg/GvgRecordPages.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows one past match with both guilds' points, the opponent, the time and a result icon, and
// opens that match when pressed. createFromCCB loads the layout and logs members that were not
// bound; setData then fills whatever is there and keeps the match id. A press passes that id on
// through the shared game data, so setData has to run before the row can open its match.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsCellGvgCampaignsList";
}

CCBPartsCellGvgCampaignsList* CCBPartsCellGvgCampaignsList::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellGvgCampaignsList>(parent, reader);
}

CCBPartsCellGvgCampaignsList* CCBPartsCellGvgCampaignsList::createFromCCB() {
  auto* cell = dynamic_cast<CCBPartsCellGvgCampaignsList*>(
      Util::loadCustomParts(kLayout, CCBPartsCellGvgCampaignsListBuilderLoader::loader()));
  // Runs after loading, when the reader has finished binding. Rows made through create don't get
  // this check.
  if (cell) cell->reportMissingMembers();
  return cell;
}

SEL_CCControlHandler CCBPartsCellGvgCampaignsList::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The name must match the layout's control entry, colon included; this is how a press reaches
  // the row.
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsCellGvgCampaignsList::pressed);
  return nullptr;
}

bool CCBPartsCellGvgCampaignsList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbOpponentsGuildName")) return bindMember(m_opponentName, node, kSource);
  if (isMemberName(name, "ccbMyGuildGP")) return bindMember(m_myPoint, node, kSource);
  if (isMemberName(name, "ccbOpponentsGP")) return bindMember(m_opponentPoint, node, kSource);
  if (isMemberName(name, "ccbGvgMatchTime")) return bindMember(m_matchTime, node, kSource);
  if (isMemberName(name, "ccbGvgResultButton")) return bindMember(m_resultButton, node, kSource);
  if (isMemberName(name, "ccbResultIcon")) return bindMember(m_resultIcon, node, kSource);
  return false;
}

// Logs each unbound member by name and carries on, despite the wording of the message. The row
// stays usable because setData tests each node before using it. A member added to the binding
// method needs an entry here as well to be reported.
void CCBPartsCellGvgCampaignsList::reportMissingMembers() const {
  const struct {
    // An untyped pointer lets labels, button and sprite share one table, as they are only compared
    // with null.
    const void* member;
    const char* name;
  } members[] = { { m_opponentName.get(), "ccbOpponentsGuildName" }, { m_myPoint.get(), "ccbMyGuildGP" },
                  { m_opponentPoint.get(), "ccbOpponentsGP" },       { m_matchTime.get(), "ccbGvgMatchTime" },
                  { m_resultButton.get(), "ccbGvgResultButton" },    { m_resultIcon.get(), "ccbResultIcon" } };
  for (const auto& entry : members) {
    if (!entry.member) CCLog("Assert failed: %s: %s is not bound", kSource, entry.name);
  }
}

void CCBPartsCellGvgCampaignsList::setData(const Work::GvgResultHistory& row) {
  m_row = row;
  // Kept for pressed, which receives no row data of its own.
  m_matchId = row.gvgMachingId;
  if (m_myPoint) m_myPoint->setString(std::to_string(row.pt).c_str());
  if (m_opponentPoint) m_opponentPoint->setString(std::to_string(row.enemyPt).c_str());
  if (m_opponentName) m_opponentName->setString(row.enemyGuildName.c_str());
  if (m_matchTime) m_matchTime->setString(GvgRecordPages::matchTimeText(row.battleDateTime, row.battleName).c_str());
  // The icon comes last, so leaving early here skips no text.
  if (!m_resultIcon) return;
  // The icons differ in size: the rebuilt sprite keeps the layout's anchor and position.
  const CCPoint anchor = m_resultIcon->getAnchorPoint();
  const CCPoint position = m_resultIcon->getPosition();
  // Loads the new image into the existing sprite, so the node keeps its place in the layout tree
  // and the binding stays valid. Anchor and position have to be read before this call, because
  // initialising a sprite resets its anchor.
  m_resultIcon->initWithFile(GvgRecordPages::resultIcon(row.winFlg).c_str());
  m_resultIcon->setAnchorPoint(anchor);
  m_resultIcon->setPosition(position);
}

void CCBPartsCellGvgCampaignsList::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Stored before the scene change, which itself carries only a scene id and a flag.
  Data::GameDataManager::sharedManager()->m_gvgHistorySelection = m_matchId;
  SceneManager::getInstance()->changeScene(kSceneIdResult, false);
}
