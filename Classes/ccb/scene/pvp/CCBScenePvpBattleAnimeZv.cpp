// @file Scene 6008: replays the PvP battle of the PvP hand-over record.
#include "Classes/ccb/scene/pvp/CCBScenePvpBattleAnimeZv.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpGameDataRules.h"
#include "Classes/Work/PvpWork/PvpUtil.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleBG.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpLogoRankUp.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpSeasonRankBG.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpSeasonSpeedUp.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Replays the stored PvP battle and then moves on. On entry the stored record is turned into the
// playback's parameters, and the battle type picks the music and extra parts: promotion first,
// then season, then the normal track. Only after that does the base scene enter. A skip press and
// the end of the result both arrive in `skip()`, where `m_left` lets the scene leave a single
// time.
constexpr const char* kSource = "CCBScenePvpBattleAnimeZv.cpp";

// Each call asks the shared manager again and returns a separate object, so what a caller changes
// in it stays with that caller.
Data::PvpGameData storedRecord() {
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  return record;
}
}  // namespace

CCBScenePvpBattleAnimeZv* CCBScenePvpBattleAnimeZv::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBScenePvpBattleAnimeZv>(parent, reader);
}

void CCBScenePvpBattleAnimeZv::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBSceneBattleAnimeBase::onLoadCCB(parent, reader);
  // The base loaders are registered by now; without a reader or library only the two extra parts
  // go unregistered.
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsPvpLogoRankUp", CCBPartsPvpLogoRankUpBuilderLoader::loader());
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(CCBPartsPvpSeasonSpeedUp::kLayout,
                                                         CCBPartsPvpSeasonSpeedUpBuilderLoader::loader());
}

bool CCBScenePvpBattleAnimeZv::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // The base gets the first look, so a name it accepts never reaches the members below.
  if (CCBSceneBattleAnimeBase::onAssignCCBMemberVariable(target, name, node)) return true;
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsPvpLogoRankUp_")) return bindMember(m_logoRankUp, node, kSource);
  if (isMemberName(name, "ccbSkipNode_")) return bindMember(m_skipNode, node, kSource);
  if (isMemberName(name, "ccbNodeRankBG_")) return bindMember(m_rankBGNode, node, kSource);
  if (isMemberName(name, "ccbPartspvpSeasonSpeedUp_")) {
    bindMember(m_speedUp, node, kSource);
    // Hidden as soon as it is bound. Only `playSeasonSetUp` shows it again, and only when the skip
    // setting allows it.
    if (m_speedUp) m_speedUp->setVisible(false);
    return true;
  }
  return false;
}

void CCBScenePvpBattleAnimeZv::onEnter() {
  // Runs ahead of the base, so the background and the rank node it touches must already be bound
  // by the layout, not by the base's `onEnter`.
  initPvpParam();
  CCBSceneBattleAnimeBase::onEnter();
}

void CCBScenePvpBattleAnimeZv::onEnterTransitionDidFinish() { CCBSceneBattleAnimeBase::onEnterTransitionDidFinish(); }

void CCBScenePvpBattleAnimeZv::initPvpParam() {
  const Data::PvpGameData pvp = storedRecord();
  Work::PvpWork::generateBattleExcuteParam(&record(), &pvp.battleData);
  setOpponentName(pvp.targetUser.name);
  playback().setPvpArrowOrder(true);
  playback().setBackMemberIndex(false, pvp.playerBackMemberIndex);
  playback().setBackMemberIndex(true, pvp.enemyBackMemberIndex);
  SoundManager* sound = SoundManager::sharedSoundManager();
  // A missing key reads as 0, and the choice then rests on the record alone.
  const int storedType = CCUserDefault::sharedUserDefault()->getIntegerForKey(Work::PvpGameDataRules::kBattleTypeKey, 0);
  // Either source is enough, and promotion is tested before season: a season battle whose
  // `promotionFlg` is set gets the promotion track and never reaches `playSeasonSetUp`.
  if (storedType == Work::PvpGameDataRules::kBattleTypePromotion || pvp.battleData.promotionFlg) {
    sound->playBgm(kPromotionMusic, true);
    // An effect that fails to load is left out; the music has already started.
    if (CCNode* effect = Util::loadParts(kPromotionEffect)) addChild(effect);
    return;
  }
  if (pvp.battleData.pvpBattleType == Work::PvpGameDataRules::kBattleTypeSeason) {
    playSeasonSetUp(pvp.seasonRankBgNo);
    return;
  }
  sound->playBgm(kMusic, true);
}

void CCBScenePvpBattleAnimeZv::playSeasonSetUp(int seasonRankBgNo) {
  // The cast gives null when loading fails or yields another type. The background number then
  // doubles as the music number, so 3 plays "bgm_pvpseason_battle_rank_3.mp3".
  auto* rankBG = dynamic_cast<CCBPartsPvpSeasonRankBG*>(
      Util::loadCustomParts(CCBPartsPvpSeasonRankBG::kLayout, CCBPartsPvpSeasonRankBGBuilderLoader::loader()));
  int music = seasonRankBgNo;
  if (rankBG) {
    rankBG->setBackground(seasonRankBgNo);
    // Read after `setBackground`, because the part, not this scene, decides which track belongs to
    // the background.
    music = rankBG->getMusicNumber();
    if (m_rankBGNode) m_rankBGNode->addChild(rankBG);
  }
  if (getBackground()) getBackground()->setVisibleBGNode(false);
  char file[256];
  std::snprintf(file, sizeof file, kSeasonMusic, music);
  SoundManager::sharedSoundManager()->playBgm(file, true);
  // On false the speed-up part stays hidden and the skip node keeps the visibility the layout gave
  // it.
  if (!PvpUtil::checkAndSetSkipBtnSetting()) return;
  if (m_speedUp) m_speedUp->setVisible(true);
  if (m_skipNode) m_skipNode->setVisible(CCUserDefault::sharedUserDefault()->getBoolForKey(PvpUtil::kSkipEnableKey, false));
}

void CCBScenePvpBattleAnimeZv::skip() {
  playback().setSkip();
  // True means the press was used up by the opening, so the scene stays and `m_left` is untouched.
  if (playback().skipOpening()) {
    CCLog("CCBScenePvpBattleAnimeZv: skip shortens the opening");
    return;
  }
  // A press and the end of the result can both get this far. The flag is set before
  // `finishPlayback`, so that runs at most once for this scene.
  if (m_left) return;
  m_left = true;
  const int next = Work::PvpGameDataRules::finishPlayback();
  CCLog("CCBScenePvpBattleAnimeZv: the playback leaves for scene %d", next);
  SceneManager* scenes = SceneManager::getInstance();
  if (!scenes) {
    engine::assertFailed("未生成だよ");
    return;
  }
  scenes->changeSceneNoIntercept(next, false);
}

std::vector<MSuperCooperationSkillSerif> CCBScenePvpBattleAnimeZv::getSuperCooperationSkillList(int key) {
  const Data::PvpGameData pvp = storedRecord();
  // Uses `find` because the record is const and a key without lines is normal; it yields an empty
  // list.
  const auto found = pvp.battleData.superCooperationSerifMap.find(key);
  if (found == pvp.battleData.superCooperationSerifMap.end()) return {};
  return found->second;
}
