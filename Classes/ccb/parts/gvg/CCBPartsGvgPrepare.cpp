// @file The guild-battle versus panel.
#include "Classes/ccb/parts/gvg/CCBPartsGvgPrepare.h"

#include "Classes/Work/GvgManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgTeam.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills a panel with two teams, the user's and the opponent's, each time it enters the scene. Both
// card lists come from GvgManager's battle data, which therefore has to be filled before the panel
// is added. The panel is also the animation manager's delegate and passes finished timelines on to
// its own delegate.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgPrepare";
}

CCBPartsGvgPrepare* CCBPartsGvgPrepare::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgPrepare>(parent, reader);
}

CCBPartsGvgPrepare::~CCBPartsGvgPrepare() {
  // The manager may outlive the panel and would then call a destroyed object. The comparison
  // leaves a delegate alone that someone else has set since.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsGvgPrepare::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    // Both team members are custom classes, so their loader has to be known before the reader
    // reaches their nodes.
    library->registerCCNodeLoader(CCBPartsGvgTeam::kLayout, CCBPartsGvgTeamBuilderLoader::loader());
  }
}

bool CCBPartsGvgPrepare::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsGvgTeamUser_")) return bindMember(m_userTeam, node, kSource);
  if (isMemberName(name, "ccbPartsGvgTeamEnemy_")) return bindMember(m_enemyTeam, node, kSource);
  return false;
}

void CCBPartsGvgPrepare::onEnter() {
  CCNode::onEnter();
  InitializeData();
}

// A team the layout did not bind is skipped, and the other one is still filled.
void CCBPartsGvgPrepare::InitializeData() {
  const Work::APIGvgBattleParam& battle = GvgManager::sharedManager()->battleParam();
  if (m_userTeam) {
    m_userTeam->setTeamName(Work::MyUserWork::getName());
    m_userTeam->setCardList(battle.gs.ud.mcl);
  }
  if (m_enemyTeam) {
    // The opponent's name is the one the attack's history names.
    m_enemyTeam->setTeamName(battle.gh.ah.eun);
    m_enemyTeam->setCardList(battle.gs.tud.mcl);
  }
}

void CCBPartsGvgPrepare::completedAnimationSequenceNamed(const char* name) {
  if (m_delegate) m_delegate->completedAnimationSequenceNamed(name);
}
