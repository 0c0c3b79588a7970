// @file One row of a guild-battle match's points ranking.
#include "Classes/ccb/parts/gvg/CCBPartsCellGvgRankingList.h"

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/gvg/GvgResultRules.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Writes one ranking record into the row's labels and partner card, and opens that player's
// profile when the card is tapped. The layout reader binds the nodes, setData fills them and makes
// the row the card's delegate, and the tap then comes back to singleTapFromThumb. The user id
// stored by setData is what links the tap to the player, so a row must be filled before its tap
// means anything.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsCellGvgRankingList";

// Accepts a null label, so a node missing from the layout costs only its own text.
void write(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}
}  // namespace

CCBPartsCellGvgRankingList::~CCBPartsCellGvgRankingList() {
  // The card is reference-counted and may outlive the row if something else retains it, so it must
  // not keep pointing here.
  if (m_thumb) m_thumb->setDelegate(nullptr);
}

CCBPartsCellGvgRankingList* CCBPartsCellGvgRankingList::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellGvgRankingList>(parent, reader);
}

CCBPartsCellGvgRankingList* CCBPartsCellGvgRankingList::createFromCCB() {
  // A root of another class also gives null here, and the member check is then skipped.
  auto* cell = dynamic_cast<CCBPartsCellGvgRankingList*>(
      Util::loadCustomParts(kLayout, CCBPartsCellGvgRankingListBuilderLoader::loader()));
  if (cell) cell->reportMissingMembers();
  return cell;
}

void CCBPartsCellGvgRankingList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // Lets the reader build the nested card by its class name.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsCellGvgRankingList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbUserName_")) return bindMember(m_userName, node, kSource);
  if (isMemberName(name, "ccbGuildName_")) return bindMember(m_guildName, node, kSource);
  if (isMemberName(name, "ccbRank_")) return bindMember(m_rank, node, kSource);
  if (isMemberName(name, "ccbUserGuildPoint_")) return bindMember(m_point, node, kSource);
  if (isMemberName(name, "ccbUserLevel_")) return bindMember(m_level, node, kSource);
  if (isMemberName(name, "ccbCharThumbnail_")) return bindMember(m_thumb, node, kSource);
  return false;
}

void CCBPartsCellGvgRankingList::reportMissingMembers() const {
  const struct {
    const void* member;
    const char* name;
  } members[] = { { m_userName.get(), "ccbUserName_" }, { m_guildName.get(), "ccbGuildName_" },
                  { m_rank.get(), "ccbRank_" },         { m_point.get(), "ccbUserGuildPoint_" },
                  { m_level.get(), "ccbUserLevel_" },   { m_thumb.get(), "ccbCharThumbnail_" } };
  for (const auto& entry : members) {
    if (!entry.member) CCLog("Assert failed: %s: %s is not bound", kSource, entry.name);
  }
}

void CCBPartsCellGvgRankingList::setData(const Work::GvgPtRanking& row) {
  write(m_userName.get(), row.userName);
  write(m_guildName.get(), row.guildName);
  write(m_rank.get(), std::to_string(row.rank));
  write(m_point.get(), std::to_string(row.pt));
  write(m_level.get(), GvgResultRules::levelText(row.userLv));
  m_userId = row.userId;
  // Without a card nothing can be tapped, so the rest only concerns the card; the labels and the
  // id are already set.
  if (!m_thumb) return;
  // When the partner is not to be shown, the card is left as it is, but the delegate is still set
  // below, so a tap opens the profile all the same.
  if (GvgResultRules::showsPartner(row.partner)) {
    m_thumb->setCardId(static_cast<unsigned int>(row.partner.cardId), row.partner.limitBreakCount, 0, 0);
  }
  m_thumb->setDelegate(this);
  // The row decides what a long press does: nothing.
  m_thumb->openDetail = false;
}

void CCBPartsCellGvgRankingList::singleTapFromThumb(CCObject* /*sender*/) {
  // The scene call carries only the scene id, so the player's id is put into the shared game data
  // beforehand.
  Data::GameDataManager::sharedManager()->setMyDataUserId(m_userId);
  SceneManager::getInstance()->changeScene(kSceneIdProfile, false);
}
