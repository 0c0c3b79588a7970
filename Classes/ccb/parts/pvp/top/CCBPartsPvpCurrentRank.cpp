// @file The PvP top's panel of the player's rank.
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpCurrentRank.h"

#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/ccb/parts/pvp/top/PvpRankBonusText.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows the rank emblem and bonus text for the rank held in the shared game data. Loading comes
// first: onLoadCCB makes the nested emblem part known to the reader, and the reader then binds the
// label and the emblem by name. The rank is fetched in onEnter and not at load time, so each entry
// shows the record as it stands then.
const char* const kSource = "Classes/ccb/parts/pvp/top/CCBPartsPvpCurrentRank";
}  // namespace

CCBPartsPvpCurrentRank* CCBPartsPvpCurrentRank::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpCurrentRank>(parent, reader);
}

CCBPartsPvpCurrentRank* CCBPartsPvpCurrentRank::createFromCCB() {
  return dynamic_cast<CCBPartsPvpCurrentRank*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpCurrentRankBuilderLoader::loader()));
}

void CCBPartsPvpCurrentRank::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // The emblem is a custom part inside this layout, so its loader must be in the library before
  // the reader reaches it; otherwise the reader cannot create it as a CCBPartsPvpTitleName for
  // m_emblem.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(Zorvik::CCBPartsPvpTitleName::kLayout,
                                                         Zorvik::CCBPartsPvpTitleNameBuilderLoader::loader());
}

bool CCBPartsPvpCurrentRank::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // These names are compared as text with those in the layout, so a spelling such as "Bounus" must
  // be the same on both sides.
  if (isMemberName(name, "ccbLabelRankBounusCurrent_")) return bindMember(m_bonusLabel, node, kSource);
  if (isMemberName(name, "ccbPartsPvpTitleName_")) return bindMember(m_emblem, node, kSource);
  return false;
}

void CCBPartsPvpCurrentRank::onEnter() {
  CCNode::onEnter();
  Data::PvpGameData record;
  // Filled as a local copy, so nothing done here changes the manager's record.
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  const int rank = record.topData.pvpUser.pvpRank;
  PvpRankBonusText::show(m_bonusLabel.get(), static_cast<unsigned>(rank));
  if (m_emblem) m_emblem->setTitleId(rank, false);
}

CCBPartsPvpCurrentRank::~CCBPartsPvpCurrentRank() = default;
