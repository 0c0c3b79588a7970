// @file One row of the season ranking.
#include "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingCell.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/greeting/CCBPartsGreetingGetCoin.h"
#include "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingCellDelegate.h"
#include "Classes/ccb/parts/pvpSeason/ranking/PvpSeasonRankingRows.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills one ranking row and passes its button taps on. The layout reader gets the loaders of the
// nested parts, then binds nodes and button handlers by name; the loaded hook reports what stayed
// unbound, and the setters push one player's data into the bound nodes. A row can be refilled for
// another player, so visibility is written in both directions. The own-row flag has to be set
// before the like button's state, which depends on it. Taps reach the delegate with the user id or
// index stored during filling.
const char* const kSource = "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingCell";

// Accepts null, so the setters can pass on members the layout did not bind.
void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}
}  // namespace

CCBPartsPvpSeasonRankingCell* CCBPartsPvpSeasonRankingCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonRankingCell>(parent, reader);
}

// The cast gives null when loading gives null or a root of another class, so callers must test the
// result.
CCBPartsPvpSeasonRankingCell* CCBPartsPvpSeasonRankingCell::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonRankingCell*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonRankingCellBuilderLoader::loader()));
}

// The reader finds custom classes by these names in its library, so they have to be registered
// before the nested nodes are read. Without a reader or library nothing is registered.
void CCBPartsPvpSeasonRankingCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (!library) return;
  library->registerCCNodeLoader("CCBPartsCardThumbnail", CCBPartsCardThumbnailBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsPvpTitleName", Zorvik::CCBPartsPvpTitleNameBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsGreetingGetCoin", CCBPartsGreetingGetCoinBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsPvpSeasonUserBelongCrown",
                                CCBPartsPvpSeasonUserBelongCrownBuilderLoader::loader());
}

// Only names addressed to this row are taken. False for another target or an unknown name tells
// the reader that the node was not bound here.
bool CCBPartsPvpSeasonRankingCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNormalLine_")) return bindMember(m_normalLine, node, kSource);
  if (isMemberName(name, "ccbTopNode_")) return bindMember(m_topNode, node, kSource);
  if (isMemberName(name, "ccbMySelfNode_")) return bindMember(m_mySelfNode, node, kSource);
  if (isMemberName(name, "ccbThumbnail_")) return bindMember(m_thumbnail, node, kSource);
  if (isMemberName(name, "ccbBtnGoMinivoth_")) return bindMember(m_goMinivoth, node, kSource);
  if (isMemberName(name, "ccbBtnSend_")) return bindMember(m_send, node, kSource);
  if (isMemberName(name, "ccbPartsPvpTitleName_")) return bindMember(m_title, node, kSource);
  if (isMemberName(name, "ccbName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLevel_")) return bindMember(m_level, node, kSource);
  if (isMemberName(name, "ccbNormalRankNode_")) return bindMember(m_normalRankNode, node, kSource);
  if (isMemberName(name, "ccbNodeRank_")) return bindMember(m_nodeRank, node, kSource);
  if (isMemberName(name, "ccbRank_")) return bindMember(m_rank, node, kSource);
  if (isMemberName(name, "ccbNodeNoRank_")) return bindMember(m_noRankNode, node, kSource);
  if (isMemberName(name, "ccbTopRankCup_")) return bindMember(m_topRankCup, node, kSource);
  if (isMemberName(name, "ccbNodeGoldAnim_")) return bindMember(m_goldAnim, node, kSource);
  if (isMemberName(name, "ccbPartsCrownNum_")) return bindMember(m_crown, node, kSource);
  return false;
}

// The names carry the trailing colon used in the layout, and null means that this row has no such
// handler.
SEL_CCControlHandler CCBPartsPvpSeasonRankingCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedGoMinivoth:")) return cccontrol_selector(&CCBPartsPvpSeasonRankingCell::pressedGoMinivoth);
  if (isMemberName(name, "pressedSendBtn:")) return cccontrol_selector(&CCBPartsPvpSeasonRankingCell::pressedSendBtn);
  return nullptr;
}

void CCBPartsPvpSeasonRankingCell::onNodeLoaded(CCNode* /*node*/, CCNodeLoader* /*loader*/) {
  const std::pair<const char*, const CCNode*> members[] = {
    { "ccbTopNode_", m_topNode.get() },         { "ccbMySelfNode_", m_mySelfNode.get() },
    { "ccbBtnGoMinivoth_", m_goMinivoth.get() }, { "ccbBtnSend_", m_send.get() },
    { "ccbName_", m_name.get() },               { "ccbLevel_", m_level.get() },
    { "ccbNormalRankNode_", m_normalRankNode.get() }, { "ccbRank_", m_rank.get() },
    { "ccbNodeNoRank_", m_noRankNode.get() },   { "ccbTopRankCup_", m_topRankCup.get() },
  };
  std::string missing;
  for (const auto& member : members) {
    // Each missing name is added with a leading space, so one line reports them all: without the
    // name and rank labels the message ends in " ccbName_ ccbRank_".
    if (!member.second) missing += std::string(" ") + member.first;
  }
  if (missing.empty()) return;
  engine::assertFailed("CCBメンバ変数がバインドされていない:" + missing, kSource, "onNodeLoaded", __LINE__);
}

void CCBPartsPvpSeasonRankingCell::setRankId(int seasonPvpRankId) {
  if (m_title) m_title->setTitleId(seasonPvpRankId, true);
}

// The frame gets a derived rarity, not the raw one: rarity 31 with one limit break gives 31 / 10 *
// 10 + 2 = 32, and with none it stays 31.
void CCBPartsPvpSeasonRankingCell::setThumbnail(int attributeType, int rarityType, int limitBreakCount,
                                                const std::string& imagePath) {
  if (!m_thumbnail) return;
  m_thumbnail->setCharacterImageTexture(imagePath.c_str());
  m_thumbnail->showFrame(attributeType, frameRarity(rarityType, limitBreakCount));
}

void CCBPartsPvpSeasonRankingCell::showGetCoinAnimation(int coins) {
  if (!m_goldAnim) return;
  CCBPartsGreetingGetCoin* coin = CCBPartsGreetingGetCoin::load();
  if (!coin) return;
  // Clearing comes after the successful load, so a failed load leaves the node as it was, and a
  // repeated call replaces the earlier counter instead of stacking a second one on it.
  m_goldAnim->removeAllChildren();
  m_goldAnim->addChild(coin);
  coin->playGetCoinAnimation(coins);
}

void CCBPartsPvpSeasonRankingCell::setName(const std::string& name) {
  if (m_name) m_name->setString(name.c_str());
}

void CCBPartsPvpSeasonRankingCell::setLevel(int level) {
  if (m_level) m_level->setString(PvpSeasonRankingRows::levelText(level).c_str());
}

// Remembers the flag for setEnableLikeBtn and sets all three nodes each time, because a reused row
// may have shown the player before and someone else now.
void CCBPartsPvpSeasonRankingCell::setOwnFlag(bool own) {
  m_own = own;
  show(m_goMinivoth.get(), !own);
  show(m_send.get(), !own);
  show(m_mySelfNode.get(), own);
}

void CCBPartsPvpSeasonRankingCell::setEnableLikeBtn(bool enabled) {
  // The flag tested is the one from the last setOwnFlag call, so a refill in the wrong order would
  // judge by the previous player.
  if (m_own || !m_send) return;
  m_send->setEnabled(enabled);
}

void CCBPartsPvpSeasonRankingCell::setCrown(int crowns) {
  if (m_crown) m_crown->setCrownCount(crowns);
}

// The cup's image name decides between the cup nodes and the normal rank node; an empty name means
// no cup. It is kept in a member that getCupImage exposes.
void CCBPartsPvpSeasonRankingCell::setRanking(int rank) {
  m_cupImage = PvpSeasonRankingRows::cupImage(rank);
  const bool cup = !m_cupImage.empty();
  show(m_normalRankNode.get(), !cup);
  show(m_topNode.get(), cup);
  show(m_topRankCup.get(), cup);
  if (cup && m_topRankCup) Zorvik::CCB::Parts::showLookedUpImage(m_topRankCup.get(), m_cupImage.c_str());
  // Chosen by the rank alone, apart from the cup. Below 1 the number label is hidden and keeps its
  // old text, which the next rank from 1 up overwrites.
  show(m_noRankNode.get(), rank < 1);
  show(m_rank.get(), rank >= 1);
  if (m_rank && rank >= 1) m_rank->setString(std::to_string(rank).c_str());
}

void CCBPartsPvpSeasonRankingCell::pressedGoMinivoth(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->onClickGoMinivothBtn(m_userId);
}

// Hands over the row itself along with its index, so the delegate can disable the button at once.
// The delegate is a plain pointer that the row does not own.
void CCBPartsPvpSeasonRankingCell::pressedSendBtn(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->onClickLikeBtn(m_index, this);
}
