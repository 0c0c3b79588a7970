// @file The win or lose panel of the PvP result list.
#include "Classes/ccb/parts/pvp/CCBPartsPvpResult.h"

#include <string>

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace Zorvik {

namespace {

// Fills the panel that opens the PvP result list: names, cards, the result word, the background
// and the shade. The layout reader first binds the nodes through onAssignCCBMemberVariable; after
// that, InitializeData reads the PvP record or initializeDataForWishEvent the wish event's data,
// and both pass through setWinLose and setName. Either one must run after loading, since an
// unbound node is skipped without notice.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpResult";
constexpr int kSeasonBattle = 5;

// Accepts null, so a layout that lacks one of the nodes still shows the rest.
void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

CCBPartsPvpResult* CCBPartsPvpResult::create(CCNode* parent, CCBReader* reader) {
  return CCB::Parts::createPart<CCBPartsPvpResult>(parent, reader);
}

// The cast gives null if loading fails or the root is of another class, so callers test the result
// before use.
CCBPartsPvpResult* CCBPartsPvpResult::createFromCCB() {
  return dynamic_cast<CCBPartsPvpResult*>(Util::loadCustomParts(kLayout, CCBPartsPvpResultBuilderLoader::loader()));
}

// The library has to know the card's class name before the reader meets such a node, otherwise the
// two card members could not be bound to a CCBPartsCardFull.
void CCBPartsPvpResult::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsCardFull", CCBPartsCardFullBuilderLoader::loader());
}

// Names that belong to another target are refused with false, as are unknown names. The strings
// must match the layout's member names exactly, for nothing else links a node to its field.
bool CCBPartsPvpResult::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbTargetNameLabel_")) return bindMember(m_targetName, node, kSource);
  if (isMemberName(name, "ccbUserNameLabel_")) return bindMember(m_userName, node, kSource);
  if (isMemberName(name, "ccbPartsWordWin_")) return bindMember(m_win, node, kSource);
  if (isMemberName(name, "ccbPartsWordLose_")) return bindMember(m_lose, node, kSource);
  if (isMemberName(name, "ccbLayerColorEnemy_")) return bindMember(m_enemyShade, node, kSource);
  if (isMemberName(name, "ccbLayerColorPlayer_")) return bindMember(m_playerShade, node, kSource);
  if (isMemberName(name, "ccbPartsCardFullPlayer_")) return bindMember(m_playerCard, node, kSource);
  if (isMemberName(name, "ccbPartsCardFullEnemy_")) return bindMember(m_enemyCard, node, kSource);
  if (isMemberName(name, "ccbSpriteResultBG_")) return bindMember(m_background, node, kSource);
  return false;
}

// The shade falls on the loser's side. For example, setWinLose(true, false) shows the win word,
// hides the lose word, shades the enemy and leaves the background visible.
void CCBPartsPvpResult::setWinLose(bool win, bool hideBackground) {
  if (m_background) {
    CCTexture2D* texture =
        Data::ResourceManager::sharedResourceManager()->getDBTexture(win ? kWinBackground : kLoseBackground, true);
    // Without the texture the sprite keeps the picture it already has.
    if (texture) m_background->setTexture(texture);
  }
  show(m_win.get(), win);
  show(m_lose.get(), !win);
  if (win) {
    show(m_enemyShade.get(), true);
  } else {
    show(m_playerShade.get(), true);
  }
  // InitializeData asks for a hidden background after a season battle; the texture is set all the
  // same, so setResultBGVisible(true) can bring it back later.
  setResultBGVisible(!hideBackground);
}

// Null names become empty strings, so the label gets a valid pointer in either case.
void CCBPartsPvpResult::setName(const char* ownName, const char* opponentName) {
  if (m_userName) m_userName->setString(ownName ? ownName : "");
  if (m_targetName) m_targetName->setString(opponentName ? opponentName : "");
}

void CCBPartsPvpResult::setResultBGVisible(bool visible) { show(m_background.get(), visible); }

void CCBPartsPvpResult::InitializeData() {
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  // The record keeps no mark of a season result of its own: a season battle's answer has one.
  setWinLose(record.battleData.win, record.battleData.pvpBattleType == kSeasonBattle);
  const std::string ownName = Work::MyUserWork::getName();
  const std::string partner = Work::MyUserWork::getPartnerUserCardId();
  // The player's card is looked up by the user card id. With no partner chosen the id is empty and
  // the card node is left as the layout made it.
  if (m_playerCard && !partner.empty()) m_playerCard->createCardWithUserCardIdToDetailCardData(partner.c_str());
  // Written before the target list is checked, so that an early return leaves the player's own
  // name and a blank opponent instead of the layout's placeholder texts.
  setName(ownName.c_str(), "");
  const auto& targets = record.matchingData.matchingPvpTargetUserList;
  if (targets.empty()) return;
  // The first entry of the matching list is taken as the opponent.
  const Work::PvpTargetUser& opponent = targets.front();
  setName(ownName.c_str(), opponent.name);
  if (!m_enemyCard || opponent.mainPvpCardList.empty()) return;
  const Work::PvpCard& card = opponent.mainPvpCardList.front();
  // The opponent's card is built from a card id and its limit break count, not from a user card id
  // as the player's is.
  m_enemyCard->createCardWithCardIdToDetailCardData(card.cardId, card.limitBreakCount, 0, 0);
}

// Follows the same steps as InitializeData, but the opponent is a single user and not a list, so
// both names can be set in one go, and the background stays visible.
void CCBPartsPvpResult::initializeDataForWishEvent() {
  Data::WishGameData wish;
  Data::GameDataManager::sharedManager()->getWishGameData(&wish);
  setWinLose(wish.pvpResult.win, false);
  const std::string ownName = Work::MyUserWork::getName();
  const std::string partner = Work::MyUserWork::getPartnerUserCardId();
  if (m_playerCard && !partner.empty()) m_playerCard->createCardWithUserCardIdToDetailCardData(partner.c_str());
  setName(ownName.c_str(), wish.pvpTargetUser.name);
  // The names are in place by now; an opponent without main cards costs the panel just the card.
  if (!m_enemyCard || wish.pvpTargetUser.mainPvpCardList.empty()) return;
  const Work::PvpCard& card = wish.pvpTargetUser.mainPvpCardList.front();
  m_enemyCard->createCardWithCardIdToDetailCardData(card.cardId, card.limitBreakCount, 0, 0);
}

// Defined here, where the retained node classes are complete; the header merely forward declares
// them.
CCBPartsPvpResult::~CCBPartsPvpResult() = default;

}  // namespace Zorvik
