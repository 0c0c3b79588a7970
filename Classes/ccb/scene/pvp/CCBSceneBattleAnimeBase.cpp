// @file The battle playback scene: binds the field's parts and replays one battle record on them.
#include "Classes/ccb/scene/pvp/CCBSceneBattleAnimeBase.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsCommonTabBtn.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleBG.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCardSkill.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinBackMember.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinBase.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinLinkageSkill.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinMiniVothBonus.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinThumbEffect.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpSkillEffectAll.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpStatusUser.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpThumb.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkill.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/core/sound/SoundManager.h"
#include "data/master/card/MCooperationSkill.h"
#include "data/user/IUser.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "data/work/DetailCardData.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Connects a CocosBuilder layout to the playback state machine. While the layout is read, its
// nodes are bound by name to slots, cut-ins, status panels and arrows; `onEnter` then lets the
// playback fill them, and `onEnterTransitionDidFinish` starts the opening. Control goes in a
// circle: the playback calls the widget methods, these start animations, and the ends of the
// animations come back through the delegate methods, which forward them to the playback. A call on
// a part the layout lacks is dropped, except for the two cut-ins the playback waits for, which
// report their end at once.
constexpr const char* kSource = "CCBSceneBattleAnimeBase.cpp";
constexpr int kStatusOpening = 40;

// The position in these tables is the index used everywhere else, so the order matters:
// "enemyChara03_" is entry 2 and lands in `m_slots[1][2]`. Each table needs at least as many names
// as the array it is looped with.
const char* const kPlayerSlots[] = { "chara01_", "chara02_", "chara03_", "chara04_", "chara05_" };
const char* const kEnemySlots[] = { "enemyChara01_", "enemyChara02_", "enemyChara03_", "enemyChara04_", "enemyChara05_" };
const char* const kBonusMembers[] = { "ccbBonus01_", "ccbBonus02_", "ccbBonus03_", "ccbBonus04_" };
const char* const kArrowMembers[] = { "ccbArrow01_", "ccbArrow02_", "ccbArrow03_" };

}  // namespace

// ---- one slot ----

void CCBSceneBattleAnimeBase::Slot::bind(CCBPartsPvpThumb* part, CCBPartsPvpThumbDelegate* delegate) {
  // The delegate is only stored here. The part itself receives it in `setUp`, so a slot that was
  // bound but never set up reports no ends of timelines to the scene.
  m_part.reset(part);
  m_delegate = delegate;
}

void CCBSceneBattleAnimeBase::Slot::setUp(const BattleCard& card, bool enemy, const std::string& imagePath,
                                          int baseHitPoint) {
  // Stored before the part is checked, so the display number is kept even for a slot without a
  // part.
  m_dispNo = card.dispNo;
  if (!m_part) return;
  m_part->setThumbnailImage(imagePath.c_str());
  m_part->setUserCardId(card.userCardId, enemy);
  m_part->setDelegate(m_delegate);
  m_part->setBaseHitPoint(baseHitPoint);
  m_part->setCardBattleSkillId(card.cardBattleSkillId);
  // The part takes at most two effect ids, and the flag marks the second one. With the ids 11, 12
  // and 13, 11 is passed with false, 12 with true, and 13 is ignored; an empty list sets none.
  for (size_t i = 0; i < card.cardBattleSkillEffectIdList.size() && i < 2; ++i) {
    m_part->setCardBattleSkillEffectId(card.cardBattleSkillEffectIdList[i], i == 1);
  }
  // Only an opponent's slot is given its skill level and card here; a player's slot leaves with
  // everything above already set.
  if (!enemy) return;
  m_part->setSkillLevel(card.skillLevel);
  m_part->setCardIdAndLimitBreakCount(card.cardId, card.limitBreakCount);
}

// Marks are only ever switched on. A false argument leaves the mark as it was, so separate calls
// can add marks one after the other, but none can take a mark away.
void CCBSceneBattleAnimeBase::Slot::setBonusMarks(bool kizuna, bool etc, bool back) {
  if (!m_part) return;
  if (kizuna) m_part->setKizunaBonus(true);
  if (etc) m_part->setETCBonus(true);
  if (back) m_part->setBackBonus(true);
}

void CCBSceneBattleAnimeBase::Slot::addBelovedMaxEffect() {
  if (m_part) m_part->addBelovedMaxEffect();
}
void CCBSceneBattleAnimeBase::Slot::setVisible(bool visible) {
  if (m_part) m_part->setVisible(visible);
}
void CCBSceneBattleAnimeBase::Slot::setEnemy(bool enemy) {
  if (m_part) m_part->setEnemy(enemy);
}
void CCBSceneBattleAnimeBase::Slot::setShadow(bool on) {
  if (m_part) m_part->setShadow(on);
}
void CCBSceneBattleAnimeBase::Slot::showBonusEffect(int type) {
  if (m_part) m_part->showBonusEffect(type);
}
std::string CCBSceneBattleAnimeBase::Slot::userCardId() const { return m_part ? m_part->getUserCardId() : ""; }
int CCBSceneBattleAnimeBase::Slot::hp() const { return m_part ? m_part->getHp() : 0; }
// A slot without a part counts as dead with 0 HP and an empty user card id, so code that looks for
// living cards passes over it.
bool CCBSceneBattleAnimeBase::Slot::isDead() const { return m_part ? m_part->isDead() : true; }
void CCBSceneBattleAnimeBase::Slot::playAction(int type, bool ignoreParalysis) {
  if (m_part) m_part->playActionAnimation(type, ignoreParalysis);
}
void CCBSceneBattleAnimeBase::Slot::changeHp(int delta, bool forceNumber) {
  if (m_part) m_part->changeHpPoint(delta, forceNumber);
}
void CCBSceneBattleAnimeBase::Slot::changeHpWithDelay(int delta) {
  if (m_part) m_part->changeHpPointWithDelay(delta, 0);
}
void CCBSceneBattleAnimeBase::Slot::playReaction(int type, int skillEffectId, const std::vector<AddStatus>& added,
                                                 const std::vector<RecoveredStatus>& recovered) {
  if (m_part) m_part->playReactionAnimation(type, skillEffectId, added, recovered);
}
void CCBSceneBattleAnimeBase::Slot::playReactionParalysis() {
  if (m_part) m_part->playReactionAnimationParalysis();
}
void CCBSceneBattleAnimeBase::Slot::playTurnEnd(ZelvothCommon::ePvpStatusType status, int amount) {
  if (m_part) m_part->playTurnEndAnimation(status, amount);
}
void CCBSceneBattleAnimeBase::Slot::playDead() {
  if (m_part) m_part->playDeadAnimation();
}

// ---- the scene ----

CCBSceneBattleAnimeBase::CCBSceneBattleAnimeBase() : m_playback(*this) {}

CCBSceneBattleAnimeBase::~CCBSceneBattleAnimeBase() = default;

void CCBSceneBattleAnimeBase::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The reader picks a loader by the custom class name written in the layout, so these keys must
  // match the layout's names exactly. A part whose name is not registered would not be created as
  // its own class, and binding it to a typed member would then fail.
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader(CCBPartsPvpBattleBG::kLayout, CCBPartsPvpBattleBGBuilderLoader::loader());
    library->registerCCNodeLoader(CCBPartsPvpThumb::kLayout, CCBPartsPvpThumbBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsPvpStatusUser", CCBPartsPvpStatusUserBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsPvpCutinBase", CCBPartsPvpCutinBaseBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsPvpCutinThumbEffect", CCBPartsPvpCutinThumbEffectBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsPvpCutinBackMember", CCBPartsPvpCutinBackMemberBuilderLoader::loader());
    library->registerCCNodeLoader(CCBPartsPvpCardSkill::kLayout, CCBPartsPvpCardSkillBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsPvpSkillEffectAll", CCBPartsPvpSkillEffectAllBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsCommonTabBtn", CCBPartsCommonTabBtnBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsPvpCutinLinkageSkill", CCBPartsPvpCutinLinkageSkillBuilderLoader::loader());
  }
  // Kept beyond loading because `runSceneTimeline` plays the scene's timelines on it. The scene
  // must be its delegate, or `completedAnimationSequenceNamed` is not called and the opening queue
  // stops after its first timeline.
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

// Selectors aimed at another target, or with another name, get null, which tells the reader that
// this class does not handle them.
SEL_CCControlHandler CCBSceneBattleAnimeBase::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "skipButtonClicked:")) return nullptr;
  return cccontrol_selector(&CCBSceneBattleAnimeBase::skipButtonClicked);
}

// These two selectors are called from callback keyframes in the layout's timelines, so the moment
// of each voice is set by the layout and not by this code.
SEL_CallFuncN CCBSceneBattleAnimeBase::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "voiceSeiretu:")) return callfuncN_selector(&CCBSceneBattleAnimeBase::voiceSeiretu);
  if (isMemberName(name, "voiceHajime:")) return callfuncN_selector(&CCBSceneBattleAnimeBase::voiceHajime);
  return nullptr;
}

// Answers true even when no part came out of the binding, because the name was recognised. The
// slot then holds null, and `thumb` reports it as one the layout does not have.
bool CCBSceneBattleAnimeBase::bindSlot(bool enemy, int slot, CCNode* node) {
  engine::RetainPtr<CCBPartsPvpThumb> part;
  bindMember(part, node, kSource);
  m_slots[enemy ? 1 : 0][slot].bind(part.get(), this);
  return true;
}

// The reader calls this once for each named node. The first matching name ends the search, and
// false means that the name is not one of this scene's members.
bool CCBSceneBattleAnimeBase::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (isMemberName(name, kPlayerSlots[slot])) return bindSlot(false, slot, node);
    if (isMemberName(name, kEnemySlots[slot])) return bindSlot(true, slot, node);
  }
  for (size_t i = 0; i < m_bonus.size(); ++i) {
    if (isMemberName(name, kBonusMembers[i])) return bindMember(m_bonus[i], node, kSource);
  }
  for (size_t i = 0; i < m_arrows.size(); ++i) {
    if (isMemberName(name, kArrowMembers[i])) return bindMember(m_arrows[i], node, kSource);
  }
  if (isMemberName(name, "ccNodeBG_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbPartsPvpStatusPlayer_")) return bindMember(m_status[0], node, kSource);
  if (isMemberName(name, "ccbPartsPvpStatusEnemy_")) return bindMember(m_status[1], node, kSource);
  if (isMemberName(name, "ccbCutin_")) return bindMember(m_cutin, node, kSource);
  if (isMemberName(name, "ccbCutInBackMember_")) return bindMember(m_backMember, node, kSource);
  if (isMemberName(name, "ccbNodeSkillCutin_")) return bindMember(m_skillCutinNode, node, kSource);
  if (isMemberName(name, "ccbPartsPvpCardSkill_")) return bindMember(m_cardSkill, node, kSource);
  if (isMemberName(name, "ccbPartsPvpSkillEffectAll_")) return bindMember(m_skillEffectAll, node, kSource);
  if (isMemberName(name, "ccbNodeMinivothBonus_")) return bindMember(m_miniVothNode, node, kSource);
  if (isMemberName(name, "ccNodeWin_")) return bindMember(m_win, node, kSource);
  if (isMemberName(name, "ccNodeLose_")) return bindMember(m_lose, node, kSource);
  if (isMemberName(name, "ccbPartsCommonTabBtn_")) return bindMember(m_skipButton, node, kSource);
  if (isMemberName(name, "ccbPartsPvpCutinLinkageSkill_")) return bindMember(m_linkage, node, kSource);
  if (isMemberName(name, "ccbNodeSuperCooperation_")) return bindMember(m_superCooperationNode, node, kSource);
  return false;
}

void CCBSceneBattleAnimeBase::onEnter() {
  CCNode::onEnter();
  // A part read inside the layout may have taken the reader's manager over.
  if (m_animationManager) m_animationManager->setDelegate(this);
  // The linkage cut-in reports its end through this pointer. It has to be set before the playback
  // can reach a cooperation, which would otherwise wait for an end that does not come.
  if (m_linkage) m_linkage->delegate = this;
  if (m_skipButton) m_skipButton->setDelegate(this);
  // The name has to be in place before `enter`, which shows the statuses. Without a user record
  // the name is empty.
  IUser* user = Data::UserDataManager::sharedManager()->getMyUserData()->getMyUser();
  m_playback.setPlayerName(user ? user->name : "");
  m_playback.enter();
}

// cocos2d-x calls this after `onEnter`, once the transition is over. The field is therefore
// already filled, and the opening does not run while the scene is still moving in.
void CCBSceneBattleAnimeBase::onEnterTransitionDidFinish() {
  CCNode::onEnterTransitionDidFinish();
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->hideLoadingIndicatorForced();
  m_playback.start();
}

void CCBSceneBattleAnimeBase::onExit() {
  // `CCNode::onExit` only pauses scheduled selectors. Without these two calls a running count-up
  // would go on ticking if the node entered again.
  unschedule(schedule_selector(&CCBSceneBattleAnimeBase::countUpTimer));
  unschedule(schedule_selector(&CCBSceneBattleAnimeBase::countUpTimerEnemy));
  CCNode::onExit();
}

void CCBSceneBattleAnimeBase::completedAnimationSequenceNamed(const char* name) {
  // Worked out before the name is forwarded, so the answer rests on the state in which the
  // timeline ended and not on what the playback does in response. A "WIN" that arrives while no
  // result is shown is only forwarded. `onResultEnded` comes last, when the playback is done with
  // the event.
  const bool result = m_playback.isResultShown() && name &&
                      (PvpParts::sameName(name, "WIN") || PvpParts::sameName(name, "LOSE"));
  m_playback.completedAnimationSequenceNamed(name);
  if (result) onResultEnded();
}

void CCBSceneBattleAnimeBase::endAnimationLinkage(bool enemy) { m_playback.endAnimationLinkage(enemy); }

void CCBSceneBattleAnimeBase::commonTabBtnClicked(CCObject* /*sender*/) { skipButtonClicked(); }

// Both the layout's control event and the common tab button end up here; the latter passes no
// arguments. The waiting flag is cleared first, so `skip` already finds the playback no longer
// waiting for a thumb.
void CCBSceneBattleAnimeBase::skipButtonClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  m_playback.clearWaitingForThumb();
  skip();
}

void CCBSceneBattleAnimeBase::animationSequenceEnded(const char* name, bool isReaction) {
  m_playback.animationSequenceEnded(name, isReaction);
}

void CCBSceneBattleAnimeBase::endTurnEndAction(ZelvothCommon::ePvpStatusType status, bool enemy) {
  m_playback.endTurnEndAction(status, enemy);
}

void CCBSceneBattleAnimeBase::endSCSkillAnimation(CCBPartsSCSkill* /*part*/) { m_playback.endSCSkillAnimation(); }

void CCBSceneBattleAnimeBase::voiceSeiretu(CCNode* /*sender*/) { Work::PvpWork::playVoiceSeiretu(); }

void CCBSceneBattleAnimeBase::voiceHajime(CCNode* /*sender*/) { m_playback.voiceHajime(); }

// The elapsed time is ignored, since the count-up is measured in ticks. Each side has its own
// callback because a scheduled selector carries no argument that could name the side.
void CCBSceneBattleAnimeBase::countUpTimer(float /*dt*/) { m_playback.countUpTick(false); }

void CCBSceneBattleAnimeBase::countUpTimerEnemy(float /*dt*/) { m_playback.countUpTick(true); }

// Card id and limit break count together select the evolution whose battle image is used, so the
// same card can give different paths. An unknown card gives an empty string.
std::string CCBSceneBattleAnimeBase::getCardThumbnailPath(int cardId, int limitBreakCount) {
  Data::DetailCardData detail;
  if (!Data::CardDataWork().getCardDataOfDetail(cardId, limitBreakCount, &detail)) return std::string();
  return detail.mCardEvolution.battleImagePath;
}

// Gives the part itself, whereas `thumb` gives the slot wrapped around it for the playback. Both
// answer null for an index outside 0 to `kSlots` - 1.
CCBPartsPvpThumb* CCBSceneBattleAnimeBase::getThumb(bool enemy, int slot) const {
  if (slot < 0 || slot >= kSlots) return nullptr;
  return m_slots[enemy ? 1 : 0][slot].part();
}

// ---- the widgets ----

BattleThumbView* CCBSceneBattleAnimeBase::thumb(bool enemy, int slot) {
  if (slot < 0 || slot >= kSlots || !m_slots[enemy ? 1 : 0][slot].part()) return nullptr;
  return &m_slots[enemy ? 1 : 0][slot];
}

void CCBSceneBattleAnimeBase::runSceneTimeline(const std::string& name) { PvpParts::runTimeline(m_animationManager, name); }

void CCBSceneBattleAnimeBase::playBackground(int number) {
  if (m_background) m_background->playAnimation(number);
}

void CCBSceneBattleAnimeBase::setStatusName(bool enemy, const std::string& name) {
  if (m_status[enemy ? 1 : 0]) m_status[enemy ? 1 : 0]->setName(name.c_str());
  if (m_status[enemy ? 1 : 0]) m_status[enemy ? 1 : 0]->setEnemy(enemy);
}

void CCBSceneBattleAnimeBase::setAttackPoint(bool enemy, long long value) {
  if (m_status[enemy ? 1 : 0]) m_status[enemy ? 1 : 0]->setAttackPoint(value);
}

void CCBSceneBattleAnimeBase::playStatusAnimation(bool enemy, int type, long long value) {
  if (m_status[enemy ? 1 : 0]) m_status[enemy ? 1 : 0]->playPlayerStatusAnimation(type, value);
}

void CCBSceneBattleAnimeBase::playStatusOpening(bool enemy) {
  if (m_status[enemy ? 1 : 0]) m_status[enemy ? 1 : 0]->playSatusUpdateAnimation(kStatusOpening);
}

// An index outside the array or an unbound cut-in is skipped without any report back, unlike in
// `playLinkage`.
void CCBSceneBattleAnimeBase::playBonusCutin(int index, int kind) {
  if (index < 0 || index >= static_cast<int>(m_bonus.size()) || !m_bonus[index]) return;
  m_bonus[index]->playAnimation(kind);
}

void CCBSceneBattleAnimeBase::showArrow(int index) {
  if (index < 0 || index >= static_cast<int>(m_arrows.size()) || !m_arrows[index]) return;
  m_arrows[index]->setVisible(true);
}

void CCBSceneBattleAnimeBase::playSideCutin(int type) {
  if (m_cutin) m_cutin->playAnimation(type);
}

void CCBSceneBattleAnimeBase::playBackMember(int cardId, int limitBreakCount, const std::string& /*userCardId*/,
                                             bool enemy) {
  if (m_backMember) m_backMember->playAnimation(cardId, limitBreakCount, enemy);
}

// The playback stands still until `endAnimationLinkage` arrives. When the cut-in is missing, that
// call is made from inside this one, so the playback must have its own state up to date before it
// calls `playLinkage`.
void CCBSceneBattleAnimeBase::playLinkage(const BattleCooperationSkillAction& action, bool enemy) {
  if (!m_linkage) {
    // Without the cut-in the cooperation goes straight to its reactions.
    m_playback.endAnimationLinkage(enemy);
    return;
  }
  MCooperationSkill skill;
  if (Data::CardDataWork().getMCooperationSkill(&skill, action.cooperationSkillId)) m_linkage->setSkillText(skill.name, "");
  int position = 0;
  for (const std::string& userCardId : action.userCardIdSet) {
    UserCardInfo info;
    // Positions run from 0 up to and including `kPositionCenter`; further cards get no thumbnail.
    if (position > CCBPartsPvpCutinLinkageSkill::kPositionCenter) break;
    if (m_playback.getUserCardInfo(userCardId, &info)) m_linkage->setCardThumb(position, info.cardId, info.limitBreakCount);
    // Counted even when the card was not found, so the others keep their places: if the second of
    // three ids is unknown, the third still goes to position 2. The animation below likewise gets
    // the size of the whole set, not the number of thumbnails filled.
    ++position;
  }
  m_linkage->playAnimation(static_cast<int>(action.userCardIdSet.size()), enemy);
}

void CCBSceneBattleAnimeBase::playMiniVoth(const std::vector<int>& characterIds, bool enemy) {
  if (!m_miniVothNode) return;
  CCBPartsPvpCutinMiniVothBonus* cutin = CCBPartsPvpCutinMiniVothBonus::createFromCCB();
  // This return is the only guard before `cutin` is used, so `replaceChild` has to refuse a cut-in
  // that could not be created. A fresh cut-in takes the place of the previous one on each call.
  if (!PvpParts::replaceChild(m_miniVothNode.get(), cutin)) return;
  cutin->playAnimation(characterIds, enemy);
}

void CCBSceneBattleAnimeBase::endMiniVoth(bool /*enemy*/) {
  // Empties the whole node, so it should hold nothing but the cut-in placed there by
  // `playMiniVoth`.
  if (m_miniVothNode) m_miniVothNode->removeAllChildren();
}

void CCBSceneBattleAnimeBase::playCardSkill(const UserCardInfo& info, int dispNo, bool support) {
  if (!m_cardSkill) return;
  if (support) {
    m_cardSkill->supportSkillInvocate(info, dispNo);
  } else {
    m_cardSkill->skillInvocate(info, dispNo);
  }
}

void CCBSceneBattleAnimeBase::playSkillEffectAll(int skillEffectId, bool enemySide) {
  if (m_skillEffectAll) m_skillEffectAll->playSkillAllAniamtion(skillEffectId, enemySide);
}

// Works like `playLinkage`: the end normally comes later through the delegate, but with no node or
// no part it is reported before this method returns. The caller must be ready for its turn to move
// on inside the call.
void CCBSceneBattleAnimeBase::playSuperCooperation(int group, int superCooperationSkillId, bool enemy,
                                                   const std::vector<MSuperCooperationSkillSerif>& rows) {
  CCBPartsSCSkill* part = CCBPartsSCSkill::createFromCCB();
  if (!m_superCooperationNode || !PvpParts::replaceChild(m_superCooperationNode.get(), part)) {
    // Nothing to present: the skill's reactions follow at once.
    m_playback.endSCSkillAnimation();
    return;
  }
  // Set before the animation starts, so that its end finds the scene and reaches the playback.
  part->delegate = this;
  part->playSCSkillAnimation(group, superCooperationSkillId, enemy, rows);
}

void CCBSceneBattleAnimeBase::playResultLogo(bool win) {
  CCNode* logo = win ? m_win.get() : m_lose.get();
  // The two logos spell the timeline's name with a different first letter, and the spelling has to
  // match each layout, so the names cannot be merged into one.
  PvpParts::runTimeline(PvpParts::animationManagerOf(logo), win ? "start" : "Start");
}

// Scheduling a selector that is already running only changes its interval in cocos2d-x and keeps
// the time already elapsed, hence the stop first. The sides use separate selectors, so both can
// count at the same time and restarting one leaves the other alone.
void CCBSceneBattleAnimeBase::startCountUp(bool enemy) {
  // A count-up started again restarts its ticks.
  stopCountUp(enemy);
  if (enemy) {
    schedule(schedule_selector(&CCBSceneBattleAnimeBase::countUpTimerEnemy), kCountUpInterval);
  } else {
    schedule(schedule_selector(&CCBSceneBattleAnimeBase::countUpTimer), kCountUpInterval);
  }
}

// Can be called when no count-up is running, as `startCountUp` does on its first use; unscheduling
// a selector that is not scheduled has no effect.
void CCBSceneBattleAnimeBase::stopCountUp(bool enemy) {
  if (enemy) {
    unschedule(schedule_selector(&CCBSceneBattleAnimeBase::countUpTimerEnemy));
  } else {
    unschedule(schedule_selector(&CCBSceneBattleAnimeBase::countUpTimer));
  }
}

void CCBSceneBattleAnimeBase::playSe(const std::string& file) { SoundManager::sharedSoundManager()->playSe(file.c_str(), false); }
