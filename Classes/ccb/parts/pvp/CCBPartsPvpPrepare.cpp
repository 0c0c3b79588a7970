// @file The battle preparation's line-ups.
#include "Classes/ccb/parts/pvp/CCBPartsPvpPrepare.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaCircleIcon.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTeam.h"
#include "Classes/core/GameDataManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills both sides of the line-up from one of two sources: initializeData reads the shared PvP
// record, while initializeDataForWishEvent takes the rival from its caller and adds power figures.
// Both set the player's side through fillOwnTeam. The teams, icons and sprites come from the
// layout, so the data calls belong after loading; a side that was not bound is skipped.
// playAnimation and setData then start the timelines and put the characters into the icons.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpPrepare";
// The deck whose strength numbers make up the player's power in the wish battle.
constexpr int kOffenceDeck = 1;

// Reduces the opponent's cards to the id and limit break count that the team part takes, in the
// same order.
std::vector<CCBPartsPvpTeam::Card> cardsOf(const std::vector<Work::PvpCard>& cards) {
  std::vector<CCBPartsPvpTeam::Card> made;
  for (const Work::PvpCard& card : cards) made.push_back({ card.cardId, card.limitBreakCount });
  return made;
}

std::vector<CCBPartsPvpTeam::Card> activeDeckCards() {
  std::vector<CCBPartsPvpTeam::Card> made;
  for (const IUserCard& card : Work::PvpDeckWork::getActivePvpDeck().allCards) {
    made.push_back({ card.cardId, card.limitBreakCount });
  }
  return made;
}

// Accepts null so that callers can pass members the layout did not bind.
void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}
}  // namespace

// The header just forward-declares the team and icon classes; the destructor stands here, where
// both are complete when the RetainPtr members release them.
CCBPartsPvpPrepare::~CCBPartsPvpPrepare() = default;

CCBPartsPvpPrepare* CCBPartsPvpPrepare::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpPrepare>(parent, reader);
}

void CCBPartsPvpPrepare::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // The reader finds custom classes by name in this library, so both loaders must be registered
  // before the nested team and icon nodes are read.
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader(CCBPartsPvpTeam::kLayout, CCBPartsPvpTeamBuilderLoader::loader());
    library->registerCCNodeLoader(CCBPartsVothCharaCircleIcon::kLayout,
                                  CCBPartsVothCharaCircleIconBuilderLoader::loader());
  }
}

bool CCBPartsPvpPrepare::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsPvpTeamUser_")) return bindMember(m_userTeam, node, kSource);
  if (isMemberName(name, "ccbPartsPvpTeamEnemy_")) return bindMember(m_enemyTeam, node, kSource);
  if (isMemberName(name, "ccbPartsUserCharaIcon_")) return bindMember(m_userIcon, node, kSource);
  if (isMemberName(name, "ccbPartsEnemyCharaIcon_")) return bindMember(m_enemyIcon, node, kSource);
  if (isMemberName(name, "ccbSpriteUserIconBg_")) return bindMember(m_userIconBg, node, kSource);
  if (isMemberName(name, "ccbSpriteEnemyIconBg_")) return bindMember(m_enemyIconBg, node, kSource);
  if (isMemberName(name, "ccbSpriteBG_")) return bindMember(m_background, node, kSource);
  return false;
}

void CCBPartsPvpPrepare::fillOwnTeam(int win, int lose) {
  if (!m_userTeam) return;
  m_userTeam->setName(Work::MyUserWork::getName().c_str());
  m_userTeam->setCards(activeDeckCards());
  m_userTeam->setWinAndLose(win, lose);
}

void CCBPartsPvpPrepare::initializeData() {
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  // The player attacks and the opponent defends: the player's counts are the offence ones, the
  // opponent's further down the defence ones.
  const Work::PvpUser& own = record.topData.pvpUser;
  fillOwnTeam(own.offenseWinRankCount, own.offenseLoseRankCount);
  if (!m_enemyTeam) return;
  const Work::PvpTargetUser& enemy = record.targetUser;
  m_enemyTeam->setName(enemy.name);
  m_enemyTeam->setCards(cardsOf(enemy.mainPvpCardList));
  m_enemyTeam->setWinAndLose(enemy.defenseWinRankCount, enemy.defenseLoseRankCount);
}

void CCBPartsPvpPrepare::initializeDataForWishEvent(const Work::PvpTargetUser& rival, int rivalPower, int win,
                                                    int lose) {
  // Nothing in this class shows the background again, so a part once filled for the wish event
  // stays without it.
  show(m_background.get(), false);
  fillOwnTeam(win, lose);
  Work::MyUserDataCenter centre;
  Work::MyUserWork().getUserDataCenter(&centre, kOffenceDeck, false);
  // Adds main and sub strength for offence and defence: 1200 + 800 + 300 + 200 gives 2500. The
  // cast on the first term keeps int fields from being summed in int.
  const long power = static_cast<long>(centre.mainOffence) + centre.mainDefence + centre.subOffence + centre.subDefence;
  // The flag tells the two sides apart: false for the player, true for the rival below.
  if (m_userTeam) m_userTeam->setAndAdjustForWish(power, false);
  if (!m_enemyTeam) return;
  m_enemyTeam->setName(rival.name);
  m_enemyTeam->setCards(cardsOf(rival.mainPvpCardList));
  m_enemyTeam->setWinAndLose(rival.defenseWinRankCount, rival.defenseLoseRankCount);
  m_enemyTeam->setAndAdjustForWish(rivalPower, true);
}

void CCBPartsPvpPrepare::playAnimation(bool in) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(in ? "SceneIn" : "SceneOut");
  // The teams run timelines of their own, so they are started one by one and still play when this
  // part has no animation manager.
  for (CCBPartsPvpTeam* team : { m_userTeam.get(), m_enemyTeam.get() }) {
    if (team) team->playTimeline(in ? "seiretu" : "Idle");
  }
}

void CCBPartsPvpPrepare::setData(int ownCharacterId, int enemyCharacterId) {
  // The last argument sets the facing: true turns the player's character right, false the
  // opponent's left.
  if (m_userIcon) m_userIcon->createIcon(CCBPartsVothCharaCircleIcon::kTypeChara, ownCharacterId, true);
  if (m_enemyIcon) m_enemyIcon->createIcon(CCBPartsVothCharaCircleIcon::kTypeChara, enemyCharacterId, false);
}

void CCBPartsPvpPrepare::setCharaIconVisible(bool visible) {
  // The casts give the list one element type; without them the loop cannot deduce it from icon and
  // sprite pointers. The backgrounds go with their icons so that no empty circle stays behind.
  for (CCNode* node : { static_cast<CCNode*>(m_userIcon.get()), static_cast<CCNode*>(m_enemyIcon.get()),
                        static_cast<CCNode*>(m_userIconBg.get()), static_cast<CCNode*>(m_enemyIconBg.get()) }) {
    show(node, visible);
  }
}
