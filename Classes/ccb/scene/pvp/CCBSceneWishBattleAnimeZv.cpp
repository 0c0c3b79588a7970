// @file Scene 15005: replays a wish event's rival battle.
#include "Classes/ccb/scene/pvp/CCBSceneWishBattleAnimeZv.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleBG.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpLogoRankUp.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Runs a battle replay on top of the shared battle scene base, binding three extra layout nodes
// and hiding the field's own background. No battle is loaded on entry, and the super-cooperation
// lookup answers an empty list for every key. Control leaves through skip(), which a flag limits
// to one scene change.
constexpr const char* kSource = "CCBSceneWishBattleAnimeZv.cpp";
}  // namespace

CCBSceneWishBattleAnimeZv* CCBSceneWishBattleAnimeZv::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneWishBattleAnimeZv>(parent, reader);
}

void CCBSceneWishBattleAnimeZv::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBSceneBattleAnimeBase::onLoadCCB(parent, reader);
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // The loader has to be in the library before the layout reader meets this custom class,
  // otherwise it cannot build the part.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsPvpLogoRankUp", CCBPartsPvpLogoRankUpBuilderLoader::loader());
}

bool CCBSceneWishBattleAnimeZv::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // The base gets the first chance at each name; only names it does not take are matched against
  // this scene's own nodes.
  if (CCBSceneBattleAnimeBase::onAssignCCBMemberVariable(target, name, node)) return true;
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsPvpLogoRankUp_")) return bindMember(m_logoRankUp, node, kSource);
  if (isMemberName(name, "ccbSkipNode_")) return bindMember(m_skipNode, node, kSource);
  if (isMemberName(name, "ccbNodeWishBG_")) return bindMember(m_wishBGNode, node, kSource);
  return false;
}

void CCBSceneWishBattleAnimeZv::onEnter() {
  // The event's own background comes with the wish events; the field's picture stays hidden.
  if (getBackground()) getBackground()->setVisibleBGNode(false);
  initWishParam();
  CCBSceneBattleAnimeBase::onEnter();
}

void CCBSceneWishBattleAnimeZv::initWishParam() {
  // The wish hand-over record holds no rival battle yet: the record stays empty.
  CCLog("CCBSceneWishBattleAnimeZv: no wish battle is stored; the replay is empty");
}

void CCBSceneWishBattleAnimeZv::skip() {
  playback().setSkip();
  // While skipOpening() answers true, the call ends here and the scene stays. Later calls are
  // stopped by m_changeRequested, so pressing skip twice after the opening asks for one scene
  // change.
  if (playback().skipOpening() || m_changeRequested) return;
  m_changeRequested = true;
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->changeSceneDirect(kSceneWishTop, false);
}

std::vector<MSuperCooperationSkillSerif> CCBSceneWishBattleAnimeZv::getSuperCooperationSkillList(int /*key*/) {
  return {};
}
