// @file One card on the battle replay field.
#include "Classes/ccb/parts/pvp/CCBPartsPvpThumb.h"

#include <algorithm>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpThumbDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpThumbStatusBadge.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/CardDataWork.h"
#include "data/work/VoiceDataWork.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;
using namespace ZelvothCommon;

namespace {
// Plays one card's part in the battle replay: its attacks, the hits, heals and statuses it
// receives, its HP gauge and its fainting. Each play call starts a named timeline and may leave a
// pending mark in a member; completedAnimationSequenceNamed reads these marks when the timeline
// ends, and then starts a follow-up or reports to the delegate. HP, statuses and cures are kept in
// m_state, and the badges and the paralysis mark are redrawn from it. Timelines exist per side, so
// setEnemy has to come before playback.
constexpr const char* kSource = "CCBPartsPvpThumb.cpp";
constexpr const char* kFaint = "kizetu_Grayout";
constexpr float kMarkY = -5;
constexpr float kCuredFade = 0.7f;
constexpr float kFailedFade = 0.5f;
constexpr GLubyte kFailedOpacity = 64;
constexpr float kShakeStep = 0.1f;
constexpr float kShakeX = 2;
constexpr float kShakeBack = 0.05f;
constexpr float kFadeBack = 0.2f;

const char* const kThumbEffectNames[] = {
  "Player_Damage",   "Enemy_Damage",   "Player_Heal",       "Enemy_Heal",       "Player_AtkUp",
  "Enemy_AtkUp",     "Player_AtkDown", "Enemy_AtkDown",     "Player_DefUp",     "Enemy_DefUp",
  "Player_AtkDefUp", "Enemy_AtkDefUp", "Player_AtkDefDown", "Enemy_AtkDefDown",
};

// Timeline ends arrive with the full name, side included, so both sides' forms are tested.
bool isDamageName(const char* name) {
  return PvpParts::sameName(name, "Player_Damage") || PvpParts::sameName(name, "Enemy_Damage");
}
bool isHealName(const char* name) {
  return PvpParts::sameName(name, "Player_Heal") || PvpParts::sameName(name, "Enemy_Heal");
}
}  // namespace

CCBPartsPvpThumb* CCBPartsPvpThumb::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPvpThumb>(parent, reader);
}

CCBPartsPvpThumb* CCBPartsPvpThumb::createFromCCB() {
  // The cast gives null when the loaded root is of another class.
  return dynamic_cast<CCBPartsPvpThumb*>(Util::loadCustomParts(kLayout, CCBPartsPvpThumbBuilderLoader::loader()));
}

// Compares against the full names of both sides; a bare "Damage" is not in the list.
bool CCBPartsPvpThumb::isThumbEffectAnimation(const char* name) {
  return std::any_of(std::begin(kThumbEffectNames), std::end(kThumbEffectNames),
                     [name](const char* known) { return PvpParts::sameName(name, known); });
}

void CCBPartsPvpThumb::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader(CCBPartsPvpDamageCount::kLayout, CCBPartsPvpDamageCountBuilderLoader::loader());
    library->registerCCNodeLoader(CCBPartsPvpHealCount::kLayout, CCBPartsPvpHealCountBuilderLoader::loader());
    library->registerCCNodeLoader(CCBPartsPvpThumbStatusBadge::kLayout,
                                  CCBPartsPvpThumbStatusBadgeBuilderLoader::loader());
  }
  m_animationManager = reader->getAnimationManager();
  // As the delegate, this card receives the timeline ends that drive the follow-up steps and the
  // reports.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsPvpThumb::onEnter() {
  CCNode::onEnter();
  // Runs on every entry to the stage, so HP and statuses have to be set up after the card has
  // entered.
  m_state.reset();
}

bool CCBPartsPvpThumb::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccNodeThumbShadow_")) return bindMember(m_thumbShadow, node, kSource);
  if (isMemberName(name, "ccbHpGauge_")) return bindMember(m_hpGauge, node, kSource);
  if (isMemberName(name, "ccbNodeBelovedMaxEffect_")) return bindMember(m_belovedMaxEffect, node, kSource);
  if (isMemberName(name, "ccbPartsPvpDamageCount_")) return bindMember(m_damageCount, node, kSource);
  if (isMemberName(name, "ccbCharaterThumbnail_")) return bindMember(m_thumbnail, node, kSource);
  if (isMemberName(name, "ccbPartsPvpHealCount_")) return bindMember(m_healCount, node, kSource);
  if (isMemberName(name, "ccbPartsPvpDamageEffectSingle_")) return bindMember(m_damageEffectSingle, node, kSource);
  if (isMemberName(name, "ccbKizunaBurst_")) return bindMember(m_kizunaBurst, node, kSource);
  if (isMemberName(name, "ccbNodeEffectParent_")) return bindMember(m_effectParent, node, kSource);
  if (isMemberName(name, "ccbLayerColorBlack_")) return bindMember(m_black, node, kSource);
  if (isMemberName(name, "ccbNodeStatusBadge_")) return bindMember(m_statusBadgeNode, node, kSource);
  return false;
}

// ---- set-up ----

void CCBPartsPvpThumb::setThumbnailImage(const char* path) {
  if (!path || !m_thumbnail) return;
  setWholeTexture(m_thumbnail.get(), Data::ResourceManager::sharedResourceManager()->getDBTexture(path, true));
}

// Null gives an empty id, and a longer one is cut to kMaxUserCardIdLength. An enemy's card is not
// looked up among the user's cards; its character comes from setCardIdAndLimitBreakCount instead.
void CCBPartsPvpThumb::setUserCardId(const char* userCardId, bool isEnemy) {
  m_userCardId = userCardId ? std::string(userCardId).substr(0, kMaxUserCardIdLength) : std::string();
  if (isEnemy) return;
  Data::CardDataWork cards;
  IUserCard card;
  MCard master;
  if (cards.getIUserCard(&card, m_userCardId.c_str()) && cards.getMCard(&master, card.cardId)) {
    m_characterId = master.characterId;
  }
}

// Finds the character through the master card, for either side. When the card is unknown, the
// earlier character id stays, and playHpVoice goes on using it.
void CCBPartsPvpThumb::setCardIdAndLimitBreakCount(int cardId, int limitBreakCount) {
  m_cardId = cardId;
  m_limitBreakCount = limitBreakCount;
  MCard master;
  if (Data::CardDataWork().getMCard(&master, cardId)) m_characterId = master.characterId;
}

void CCBPartsPvpThumb::setEnemy(bool enemy) {
  m_enemy = enemy;
  if (m_thumbShadow) PvpParts::runTimeline(PvpParts::animationManagerOf(m_thumbShadow.get()), "RightShadow");
}

void CCBPartsPvpThumb::addBelovedMaxEffect() {
  if (m_belovedMaxEffectAdded || !m_belovedMaxEffect) return;
  CCNode* sparkle = PvpParts::loadNamedPart("CCBPartsCardBelovedKirakira02");
  if (!sparkle) return;
  // Set only after the part has loaded, so a failed load can be tried again while a second call
  // adds no second sparkle.
  m_belovedMaxEffectAdded = true;
  const CCSize holder = m_belovedMaxEffect->getContentSize();
  const float width = sparkle->getContentSize().width;
  // Fits the sparkle to the holder's width: a holder of 120 and a sparkle of 60 give scale 2. The
  // test keeps a width of 0 out of the division.
  if (width > 0) sparkle->setScale(holder.width / width);
  sparkle->setPosition(ccp(holder.width / 2, holder.height / 2));
  m_belovedMaxEffect->addChild(sparkle);
}

// ---- playback ----

void CCBPartsPvpThumb::runOwn(const std::string& name) { PvpParts::runTimeline(m_animationManager, name); }

void CCBPartsPvpThumb::runSided(const char* name) { runOwn(PvpParts::sidePrefixed(m_enemy, name)); }

void CCBPartsPvpThumb::setShadow(bool on) {
  // A fainted card keeps its faint look; "Normal_Thumb" would otherwise replace it when the shadow
  // is lifted.
  if (m_state.isDead()) return;
  if (m_black) m_black->setVisible(on);
  runOwn(on ? "GrayOut" : "Normal_Thumb");
}

// The first three kinds need their bonus flag. With the flag unset no timeline starts, so no end
// report follows from the call and the caller must not wait for one.
void CCBPartsPvpThumb::showBonusEffect(int type) {
  switch (type) {
    case kBonusKizuna:
      if (!m_kizunaBonus) return;
      if (m_kizunaBurst) m_kizunaBurst->setVisible(true);
      runOwn("BonusCutin_Thumb");
      if (m_kizunaBurst) PvpParts::runTimeline(PvpParts::animationManagerOf(m_kizunaBurst.get()), "KizunaEffect");
      return;
    case kBonusBackMember:
      if (m_backBonus) runOwn("BonusCutin_Thumb");
      return;
    case kBonusEtc:
      if (m_etcBonus) runOwn("BonusCutin_Thumb");
      return;
    case kBonusLinkage: runOwn(m_enemy ? "Enemy_linkageEffect" : "Player_linkageEffect"); return;
    default: return;
  }
}

// A paralysed card first uses up one paralysis turn, and its mark goes when useParalysisTurn
// returns true. If the layout has the side's "Paralyze" timeline, it plays instead of the action.
// If not, the action below still runs. ignoreParalysis skips all of this and uses up no turn.
void CCBPartsPvpThumb::playActionAnimation(int type, bool ignoreParalysis) {
  bool paralysisSound = false;
  if (m_state.hasStatus(kPvpStatusParalysis) && !ignoreParalysis) {
    PvpParts::playEffect("se_2051.mp3");
    paralysisSound = true;
    const std::string paralyze = PvpParts::sidePrefixed(m_enemy, "Paralyze");
    if (m_state.useParalysisTurn()) removeParalysisMark();
    if (PvpParts::hasTimeline(m_animationManager, paralyze)) {
      runOwn(paralyze);
      return;
    }
  }
  switch (type) {
    case kActionSkillAttack:
      m_isReaction = false;
      runSided("Skill_Attack");
      return;
    case kActionSuperCooperation:
      m_isReaction = false;
      runSided("SuperCooperation");
      return;
    case kActionNormalAttack:
      // Keeps the attack sound from playing on top of the paralysis sound when there was no
      // "Paralyze" timeline.
      if (!paralysisSound) PvpParts::playEffect("se_2005.mp3");
      runSided("Normal_Attack");
      return;
    default: return;
  }
}

void CCBPartsPvpThumb::playReactionAnimation(int type, int skillEffectId, const std::vector<Work::PvpAddStatus>& added,
                                             const std::vector<Work::PvpRecoveredStatus>& recovered) {
  // Passed on with the end report, so the delegate can tell a reaction from an action.
  m_isReaction = true;
  // A mark left from a turn end would send this reaction's end to endTurnEndAction instead of
  // animationSequenceEnded.
  m_pendingTurnEndStatus = kPvpStatusNone;
  switch (type) {
    case kReactionDamage:
      // Damage and heal only play the look here; the HP itself has to be changed by a separate
      // changeHpPoint call.
      showNormalDamageEffect();
      runSided("Damage");
      if (m_damageCount) m_damageCount->playDefault();
      return;
    case kReactionHeal:
      showNormalHealEffect();
      runSided("Heal");
      if (!added.empty()) {
        // Read when the heal timeline ends: for regeneration, "Regene" follows before the end is
        // reported.
        m_pendingStatusAnim = added.front().pvpStatusType;
        PvpParts::playEffect("se_2007.mp3");
        addStatus(added);
      }
      return;
    case kReactionAttackUp: runSided("AtkUp"); return;
    case kReactionAttackDown: runSided("AtkDown"); return;
    case kReactionDefenceUp: runSided("DefUp"); return;
    case kReactionDefenceDown: runSided("DefDown"); return;
    case kReactionSkillHit: {
      showSkillEffect(skillEffectId);
      if (!added.empty()) {
        addStatus(added);
        const int status = added.front().pvpStatusType;
        if (status == kPvpStatusParalysis) PvpParts::playEffect("se_2050.mp3");
        if (status == kPvpStatusPoison) PvpParts::playEffect("se_2052.mp3");
        // Poison makes "Poison" follow the damage timeline that showEffect starts below.
        if (status == kPvpStatusPoison || status == kPvpStatusRegeneration) m_pendingStatusAnim = status;
      }
      // Applies the amount stored by changeHpPointWithDelay, so that call must come before this
      // reaction.
      showEffect();
      return;
    }
    case kReactionAttackDefenceUp: runSided("AtkDefUp"); return;
    case kReactionAttackDefenceDown: runSided("AtkDefDown"); return;
    case kReactionCounter:
      PvpParts::playEffect("se_2020.mp3");
      runSided("Counter");
      return;
    case kReactionCure:
      showCureEffect();
      runSided("Heal");
      // The cures are only stored here; they play from recoveryStatus once the heal timeline has
      // ended.
      if (!recovered.empty()) m_state.setRecovered(recovered);
      return;
    default:
      engine::assertFailed(
          "defaultは想定していません。CCBPartsPvpThumb::playReactionAnimation(EReactionType reactionType,int "
          "skillEffectId)");
      return;
  }
}

void CCBPartsPvpThumb::playReactionAnimationParalysis() {
  // A change of 0 without forceNumber hides the damage number, so the damage timeline below shows
  // no figure.
  changeHpPoint(0, false);
  if (m_state.useParalysisTurn()) removeParalysisMark();
  playReactionAnimation(kReactionDamage, 0, {}, {});
}

// Picks the number by sign, then updates HP, gauge and voice. -50 shows the damage count and 50
// the heal count; 0 shows a damage count of 0 with forceNumber and hides it without. The delta is
// applied on each call, so one hit must not be passed twice.
void CCBPartsPvpThumb::changeHpPoint(int delta, bool forceNumber) {
  if (delta < 0 || (delta == 0 && forceNumber)) {
    if (m_damageCount) {
      m_damageCount->setVisible(true);
      m_damageCount->setDamegeCount(delta);
    }
  } else if (delta > 0) {
    if (m_damageCount) m_damageCount->setVisible(true);
    if (m_healCount) m_healCount->setHealCount(delta);
  } else if (m_damageCount) {
    m_damageCount->setVisible(false);
  }
  const PvpThumbState::HpChange change = m_state.changeHp(delta);
  if (m_hpGauge) {
    m_hpGauge->setVisible(change.gaugeVisible);
    if (change.gaugeVisible) m_hpGauge->setScaleX(change.gaugeScale);
    if (m_enemy) {
      // The gauge scales about its anchor, so with the anchor on the right edge an enemy's gauge
      // shrinks towards the right: a scale of 0.25 leaves the right-hand quarter.
      m_hpGauge->setPosition(ccp(kEnemyGaugeX, m_hpGauge->getPositionY()));
      m_hpGauge->setAnchorPoint(ccp(1.0f, 0.5f));
    }
  }
  playHpVoice(change.voiceCategory);
}

void CCBPartsPvpThumb::playHpVoice(int category) {
  if (category == PvpThumbState::kVoiceNone) return;
  std::vector<MVoice> voices;
  // A character with no voice for this category stays silent.
  if (!Data::VoiceDataWork().getMVoiceListAtCategory(&voices, m_characterId, category)) return;
  const std::string path = voices.front().voicePath;
  // The name comes from data, so one that the file name check refuses is logged and not played.
  if (!Data::ResourceManager::isSafeFileName(path)) {
    engine::errorLine("refused voice file name \"" + path + "\"");
    return;
  }
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceAndStopFlagAdx2(path.c_str(), true);
}

// Nothing is shown yet: the amount waits for showEffect, and a second call before that replaces
// the first.
void CCBPartsPvpThumb::changeHpPointWithDelay(int delta, float /*delay*/) { m_pendingHpChange = delta; }

void CCBPartsPvpThumb::showEffect(float /*dt*/) {
  changeHpPoint(m_pendingHpChange, false);
  runSided("Damage");
  // Also reached by a direct call from the skill reaction, where there is no timer to stop.
  unschedule(schedule_selector(&CCBPartsPvpThumb::showEffect));
}

void CCBPartsPvpThumb::playTurnEndAnimation(ePvpStatusType status, int amount) {
  // Nothing plays and the delegate is not called, so the caller must go on by itself after an
  // amount of 0.
  if (amount == 0) {
    m_pendingTurnEndStatus = kPvpStatusNone;
    return;
  }
  if (status == kPvpStatusPoison) {
    // The amount comes in as a positive number for both statuses: 30 takes 30 HP for poison and
    // gives 30 for regeneration.
    changeHpPoint(-amount, false);
    showPoisonEffect();
    runSided("Damage");
    if (m_damageCount) m_damageCount->playDefault();
  } else if (status == kPvpStatusRegeneration) {
    changeHpPoint(amount, false);
    showNormalHealEffect();
    runSided("Heal");
  } else if (m_delegate) {
    m_delegate->endTurnEndAction(status, m_enemy);
  }
  // Routes the end of the timeline just started to endTurnEndAction, with this status.
  m_pendingTurnEndStatus = status;
  m_state.tickTurnEnd(status);
  // Redrawn after the tick, so the badges show the state that remains.
  updateStatusBadge();
}

void CCBPartsPvpThumb::playDeadAnimation() {
  // Keeps the end of the faint timeline from animationSequenceEnded. The turn-end path clears the
  // flag right after this call, since it reports through endTurnEndAction.
  m_suppressNotify = true;
  faint();
}

void CCBPartsPvpThumb::faint() {
  runOwn(kFaint);
  // From here on setShadow does nothing, so the faint look stays.
  m_state.setDead(true);
  removeParalysisMark();
  removeBadges();
}

// ---- effects ----

void CCBPartsPvpThumb::loadEffect(const char* layout, const char* sound) {
  if (sound) PvpParts::playEffect(sound);
  CCNode* effect = Util::loadParts(layout);
  // The timeline is started only once the effect has replaced the previous one under the effect
  // parent.
  if (!PvpParts::replaceChild(m_effectParent.get(), effect)) return;
  PvpParts::runTimeline(PvpParts::animationManagerOf(effect), "Default Timeline");
}

void CCBPartsPvpThumb::showNormalDamageEffect() { loadEffect("CCBPartsEffectNormalAttack", nullptr); }
void CCBPartsPvpThumb::showNormalHealEffect() { loadEffect("CCBPartsEffectHeal", nullptr); }
void CCBPartsPvpThumb::showPoisonEffect() { loadEffect("CCBPartsEffect_Poison_S1", "se_2052.mp3"); }
void CCBPartsPvpThumb::showCureEffect() { loadEffect("CCBPartsEffectCure", "se_2007.mp3"); }

void CCBPartsPvpThumb::showSkillEffect(int skillEffectId) {
  PvpParts::replaceChild(m_effectParent.get(), PvpParts::loadSkillEffectAnimation(skillEffectId));
}

// ---- statuses ----

CCNode* CCBPartsPvpThumb::getParalysisMark() const {
  CCNode* holder = getChildByTag(kMarkHolderTag);
  return holder ? holder->getChildByTag(kMarkTag) : nullptr;
}

CCNode* CCBPartsPvpThumb::getParalysisResult() const {
  CCNode* holder = getChildByTag(kResultHolderTag);
  return holder ? holder->getChildByTag(kResultImageTag) : nullptr;
}

// The state decides first; a refused status changes nothing on the card. A paralysis attempt shows
// its success or failure picture at once, and the badges follow after kBadgeDelay, when
// updateStatusBadge takes that picture away again.
void CCBPartsPvpThumb::addStatus(const std::vector<Work::PvpAddStatus>& added) {
  const PvpThumbState::AddResult result = m_state.addStatus(added);
  if (result == PvpThumbState::AddResult::kRefused) {
    if (!added.empty() && added.front().pvpStatusType == kPvpStatusParalysis) {
      engine::assertFailed("マヒ結果画像がありません。");
    }
    return;
  }
  if (result == PvpThumbState::AddResult::kParalysisFailed) showParalysisResult("img_pvp_paralyze_fail.png");
  if (result == PvpThumbState::AddResult::kParalysisSucceeded) showParalysisResult("img_pvp_paralyze_success.png");
  scheduleBadgeUpdate();
}

void CCBPartsPvpThumb::scheduleBadgeUpdate() {
  // Stopping the pending update first restarts the full delay, so statuses added in quick
  // succession lead to one redraw after the last.
  unschedule(schedule_selector(&CCBPartsPvpThumb::updateStatusBadge));
  scheduleOnce(schedule_selector(&CCBPartsPvpThumb::updateStatusBadge), kBadgeDelay);
}

void CCBPartsPvpThumb::showParalysisResult(const char* image) {
  CCNode* holder = getChildByTag(kResultHolderTag);
  if (!holder) {
    engine::assertFailed("マヒ結果画像がありません。");
    return;
  }
  // Only one result picture is kept, because both the getter and the removal find it by its tag.
  holder->removeChildByTag(kResultImageTag);
  CCSprite* sprite =
      CCSprite::createWithTexture(Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true));
  if (!sprite) return;
  sprite->setTag(kResultImageTag);
  holder->addChild(sprite);
}

void CCBPartsPvpThumb::removeParalysisMark() {
  if (CCNode* holder = getChildByTag(kMarkHolderTag)) holder->removeChildByTag(kMarkTag);
}

void CCBPartsPvpThumb::removeBadges() {
  if (m_statusBadgeNode) m_statusBadgeNode->removeAllChildren();
}

// Rebuilds the status display from m_state, so it can be called at any time, from the timer or
// directly. The result picture and all badges go first; the paralysis mark is kept if it is
// already there, so repeated updates do not stack marks.
void CCBPartsPvpThumb::updateStatusBadge(float /*dt*/) {
  if (CCNode* holder = getChildByTag(kResultHolderTag)) holder->removeChildByTag(kResultImageTag);
  removeBadges();
  if (m_state.hasStatus(kPvpStatusParalysis) && !getParalysisMark()) {
    if (CCNode* holder = getChildByTag(kMarkHolderTag)) {
      CCSprite* mark = CCSprite::createWithTexture(
          Data::ResourceManager::sharedResourceManager()->getDBTexture("ui_pvp_badge_skill_paralyze.png", true));
      if (mark) {
        mark->setTag(kMarkTag);
        mark->setPosition(ccp(PvpThumbState::paralysisMarkX(m_enemy), kMarkY));
        holder->addChild(mark);
      }
    }
  }
  if (!m_statusBadgeNode) return;
  float badgeHeight = 0;
  for (const PvpThumbState::BadgePlace& place : m_state.badgeLayout(m_enemy, 0)) {
    CCBPartsPvpThumbStatusBadge* badge = CCBPartsPvpThumbStatusBadge::createFromCCB();
    if (!badge) return;
    // The first badge's height serves for the whole stack. With a height of 20, the first badge is
    // raised by 0, the second by 20 and the third by 40, since each has the earlier ones as
    // siblings.
    if (badgeHeight == 0) badgeHeight = badge->getContentSize().height;
    badge->setStatus(place.status, place.number);
    // recoveryStatus finds the badge of a cured status by this tag.
    badge->setTag(place.status);
    badge->setPosition(ccp(place.x, place.y + static_cast<float>(m_statusBadgeNode->getChildrenCount()) * badgeHeight));
    m_statusBadgeNode->addChild(badge);
  }
}

// ---- cures ----

void CCBPartsPvpThumb::recoveryStatus() {
  // Call only with cures stored by the cure reaction; otherwise it logs an assertion and plays
  // nothing.
  if (!m_state.hasRecovered()) {
    engine::assertFailed("状態異常回復が無いのにアニメーションを流そうとしている");
    return;
  }
  // Each entry takes one of three ways: the paralysis mark, a matching badge, or an immediate
  // report when there is nothing to animate. An entry without a picture therefore still gets its
  // report.
  for (const Work::PvpRecoveredStatus& entry : m_state.takeRecovered()) {
    if (entry.pvpStatusType == kPvpStatusParalysis && getParalysisMark()) {
      cureParalysisMark(entry.successFlg);
      continue;
    }
    auto* badge =
        m_statusBadgeNode
            ? dynamic_cast<CCBPartsPvpThumbStatusBadge*>(m_statusBadgeNode->getChildByTag(entry.pvpStatusType))
            : nullptr;
    if (badge && badge->getStatus() == entry.pvpStatusType) {
      // Set before playCure, so the badge has this card to report to.
      badge->setDelegate(this);
      badge->playCure(entry.successFlg);
      continue;
    }
    endCureAnimation();
  }
}

// The caller must have checked that the mark exists. Cured, it fades out over 0.7 s and removes
// itself; the report is called on this card, not on the mark, which is gone by then. Failed, it
// dims, shakes and comes back.
void CCBPartsPvpThumb::cureParalysisMark(bool cured) {
  CCNode* mark = getParalysisMark();
  CCCallFunc* report = CCCallFunc::create(this, callfunc_selector(&CCBPartsPvpThumb::finishCure));
  if (cured) {
    mark->runAction(CCSequence::create(CCFadeTo::create(kCuredFade, 0), CCRemoveSelf::create(), report, nullptr));
    return;
  }
  // The moves go to absolute places, so the start is taken first: from x = 10 they go to 12, 8,
  // 12, 8 and back to 10, and no drift is left after repeated failures.
  const CCPoint origin = mark->getPosition();
  CCFiniteTimeAction* shake = CCSequence::create(CCMoveTo::create(kShakeStep, ccp(origin.x + kShakeX, origin.y)),
                                                 CCMoveTo::create(kShakeStep, ccp(origin.x - kShakeX, origin.y)),
                                                 CCMoveTo::create(kShakeStep, ccp(origin.x + kShakeX, origin.y)),
                                                 CCMoveTo::create(kShakeStep, ccp(origin.x - kShakeX, origin.y)),
                                                 CCMoveTo::create(kShakeBack, origin), nullptr);
  // The dimming takes 0.5 s; the shake (4 × 0.1 + 0.05 = 0.45 s) and the shorter fade back then
  // run together, so the report comes after about 0.95 s.
  mark->runAction(CCSequence::create(CCFadeTo::create(kFailedFade, kFailedOpacity),
                                     CCSpawn::createWithTwoActions(shake, CCFadeTo::create(kFadeBack, 255)), report,
                                     nullptr));
}

void CCBPartsPvpThumb::endCureAnimation() {
  if (m_delegate) m_delegate->animationSequenceEnded("", m_isReaction);
}

// ---- timeline ends ----

void CCBPartsPvpThumb::completedAnimationSequenceNamed(const char* name) {
  // Turn-end effects are handled apart from actions and reactions, since they report to
  // endTurnEndAction.
  if (m_pendingTurnEndStatus != kPvpStatusNone) {
    if (!isDamageName(name) && !isHealName(name) && !PvpParts::sameName(name, kFaint)) {
      m_pendingTurnEndStatus = kPvpStatusNone;
      return;
    }
    // The mark stays set here on purpose of the next pass: poison brings HP to 0, the damage
    // timeline ends, the faint starts, and when the faint ends this test lets it through to the
    // report below.
    if (m_state.getHp() <= 0 && !PvpParts::sameName(name, kFaint)) {
      playDeadAnimation();
      m_suppressNotify = false;
      return;
    }
    const ePvpStatusType status = m_pendingTurnEndStatus;
    // Cleared before the call, because the delegate may start the next turn-end animation inside
    // it; clearing afterwards would wipe the new mark.
    m_pendingTurnEndStatus = kPvpStatusNone;
    if (m_delegate) m_delegate->endTurnEndAction(status, m_enemy);
    return;
  }
  if (isDamageName(name)) {
    if (m_state.getHp() <= 0) {
      faint();
      // Lets the end of the faint timeline reach the delegate, as the report for this hit.
      m_suppressNotify = false;
      return;
    }
    if (m_pendingStatusAnim == kPvpStatusPoison) {
      // Cleared before "Poison" starts, so the hit is reported once, when "Poison" ends.
      m_pendingStatusAnim = 0;
      runOwn("Poison");
      return;
    }
    if (m_pendingStatusAnim != 0) {
      m_pendingStatusAnim = 0;
      return;
    }
  } else if (isHealName(name)) {
    if (m_pendingStatusAnim == kPvpStatusRegeneration) {
      m_pendingStatusAnim = 0;
      runOwn("Regene");
      return;
    }
    // The heal timeline's own end is not reported here; the reports come from the cures that start
    // now.
    if (m_state.hasRecovered()) {
      recoveryStatus();
      return;
    }
  }
  if (m_delegate && !m_suppressNotify) m_delegate->animationSequenceEnded(name, m_isReaction);
}
