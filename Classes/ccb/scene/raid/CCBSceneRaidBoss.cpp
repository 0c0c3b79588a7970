// @file The raid boss playback scene.
#include "Classes/ccb/scene/raid/CCBSceneRaidBoss.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCardSkill.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossAction.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossActionCtrl.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossZv.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestCharaThumbnail.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBossAttackBtn.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBossCardAttackEffect.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBossDamage.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBuff.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidStoryReleaseContainer.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/local/ONovelReadPopupData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardBattleSkillEffect.h"
#include "data/master/character/MCharacter.h"
#include "data/master/raid/MRaidBoss.h"
#include "data/master/raid/MRaidBossLevel.h"
#include "data/master/raid/MRaidNovel.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/CommonDataWork.h"
#include "data/work/RaidDataWork.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCDirector.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Plays back a raid battle from the execute record kept in GameDataManager; nothing is fought
// here. onEnter loads record, deck and boss into the scene and starts the intro timeline. From
// then on the ends of timelines drive everything: completedAnimationSequenceNamed asks m_replay
// for the next step, perform() shows it, and most steps start a timeline whose end asks again.
// m_replay owns the HP, turn and attack count, while labels and gauges only mirror them. m_ended
// marks that the result is being shown, and m_leaving that a scene change is under way.
const char* const kSource = "Classes/ccb/scene/raid/CCBSceneRaidBoss";
constexpr float kTallShift = 32.0f;
constexpr float kThumbSide = 46.0f;
constexpr float kHopHeight = 10.0f;
constexpr float kHopUpSeconds = 0.3f;
constexpr float kHopDownSeconds = 0.1f;
constexpr float kHopPauseSeconds = 0.2f;

// Accepts null, so callers can pass layout nodes without checking that they were bound.
void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void moveGauge(CCBPartsGaugeBarSprite* gauge, unsigned int value) {
  if (gauge) gauge->setValueDelay(static_cast<int>(value), -1.0f, 0.0f);
}

void addToRunningScene(CCNode* node) {
  if (!node) return;
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(node);
}

bool bindRow(std::array<engine::RetainPtr<CCNode>, RaidBossReplay::kSlotCount>& row, const char* prefix,
             const char* name, CCNode* node) {
  // Layout names count from 1 and slots from 0: "ccbCharaNode3" lands in row[2]. False means the
  // name is not of this row, and the caller tries the next one.
  for (int i = 0; i < RaidBossReplay::kSlotCount; ++i) {
    const std::string member = prefix + std::to_string(i + 1);
    if (isMemberName(name, member.c_str())) return bindMember(row[static_cast<size_t>(i)], node, kSource);
  }
  return false;
}

// A slot outside the row gives null, which show() takes without harm.
CCNode* slotOf(const std::array<engine::RetainPtr<CCNode>, RaidBossReplay::kSlotCount>& row, int slot) {
  return slot >= 0 && slot < RaidBossReplay::kSlotCount ? row[static_cast<size_t>(slot)].get() : nullptr;
}

}  // namespace

CCBSceneRaidBoss* CCBSceneRaidBoss::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRaidBoss>(parent, reader);
}

CCBSceneRaidBoss::~CCBSceneRaidBoss() {
  // These objects call back into the scene and may be kept alive by others, so they must forget it
  // before it is gone.
  if (m_boss) m_boss->setDelegate(nullptr);
  if (m_cardSkill) m_cardSkill->delegate = nullptr;
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBSceneRaidBoss::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    // Each custom class in the layout needs its loader registered before the reader gets to its
    // node. A new part in the layout means a new line here.
    library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsQuestBossActionCtrl", CCBPartsQuestBossActionCtrlBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsRaidBossDamage", CCBPartsRaidBossDamageBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsQuestBossAction", CCBPartsQuestBossActionBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsRaidBossCardAttackEffect",
                                  CCBPartsRaidBossCardAttackEffectBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsRaidBossAttackBtn", CCBPartsRaidBossAttackBtnBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsRaidBuff", CCBPartsRaidBuffBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsPvpCardSkill", CCBPartsPvpCardSkillBuilderLoader::loader());
  }
  m_animationManager = reader->getAnimationManager();
  // Playback depends on this: the end of each timeline is reported to the delegate, and without it
  // no step would follow another.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_CCControlHandler CCBSceneRaidBoss::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Every button of the layout shares this one handler; pressed() tells them apart by tag.
  if (target != this || !isMemberName(name, "pressed:")) return nullptr;
  return cccontrol_selector(&CCBSceneRaidBoss::pressed);
}

SEL_CallFuncN CCBSceneRaidBoss::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The layout's timeline calls these two itself, by name, as each badge starts and finishes.
  if (isMemberName(name, "bonusAnimeStart")) return callfuncN_selector(&CCBSceneRaidBoss::bonusAnimeStart);
  if (isMemberName(name, "bonusAnimeEnd")) return callfuncN_selector(&CCBSceneRaidBoss::bonusAnimeEnd);
  return nullptr;
}

bool CCBSceneRaidBoss::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBossHpLabel")) return bindMember(m_bossHpLabel, node, kSource);
  if (isMemberName(name, "ccbBossName")) return bindMember(m_bossName, node, kSource);
  if (isMemberName(name, "ccbBossLevel")) return bindMember(m_bossLevel, node, kSource);
  if (isMemberName(name, "ccbCardAttackCountDenom_")) return bindMember(m_countDenom, node, kSource);
  if (isMemberName(name, "ccbCardAttackCountMole_")) return bindMember(m_countMole, node, kSource);
  if (isMemberName(name, "ccbBossHitPointBar")) return bindMember(m_bossHitPointBar, node, kSource);
  if (isMemberName(name, "ccbCardHitPointBar")) return bindMember(m_cardHitPointBar, node, kSource);
  if (isMemberName(name, "ccbBossNode")) return bindMember(m_bossNode, node, kSource);
  if (isMemberName(name, "ccbRareFlag")) return bindMember(m_rareFlag, node, kSource);
  if (isMemberName(name, "ccbOverKillEffectAction_")) return bindMember(m_overKillAction, node, kSource);
  if (isMemberName(name, "ccbParticleNode_")) return bindMember(m_particleNode, node, kSource);
  if (isMemberName(name, "ccbTurnAnimationNode")) return bindMember(m_turnAnimationNode, node, kSource);
  if (isMemberName(name, "ccbSpriteStatus_")) return bindMember(m_spriteStatus, node, kSource);
  if (isMemberName(name, "ccbScreen")) return bindMember(m_screen, node, kSource);
  if (isMemberName(name, "ccbSkipButton")) return bindMember(m_skipButton, node, kSource);
  if (isMemberName(name, "ccbTapButton_")) return bindMember(m_tapButton, node, kSource);
  if (isMemberName(name, "ccbCardAttackEffect")) return bindMember(m_cardAttackEffect, node, kSource);
  if (isMemberName(name, "ccbCardBuffNode_")) return bindMember(m_cardBuff, node, kSource);
  if (isMemberName(name, "ccbBossBuffNode_")) return bindMember(m_bossBuff, node, kSource);
  if (isMemberName(name, "ccbDamageNode_")) return bindMember(m_damage, node, kSource);
  if (isMemberName(name, "ccbOverKillEffect_")) return bindMember(m_overKillEffect, node, kSource);
  if (isMemberName(name, "ccbPartsPvpCardSkill_")) return bindMember(m_cardSkill, node, kSource);
  for (int i = 0; i < kBadgeNodes; ++i) {
    // Badge holders count from 1 in the layout and from 0 in the array.
    const std::string member = "ccbBonusAnime" + std::to_string(i + 1);
    if (isMemberName(name, member.c_str())) return bindMember(m_badgeNodes[static_cast<size_t>(i)], node, kSource);
  }
  // The first row that knows the name takes the node and the rest are not asked.
  return bindRow(m_charaNodes, "ccbCharaNode", name, node) || bindRow(m_charaImages, "ccbCharaImage", name, node) ||
         bindRow(m_attackEffects, "ccbAttackEffect", name, node) ||
         bindRow(m_redFilters, "ccbCharaRedFileter", name, node);
}

CCNode* CCBSceneRaidBoss::getBadgeNode(int index) const {
  return index >= 0 && index < kBadgeNodes ? m_badgeNodes[static_cast<size_t>(index)].get() : nullptr;
}
CCNode* CCBSceneRaidBoss::getCharaNode(int slot) const { return slotOf(m_charaNodes, slot); }
CCNode* CCBSceneRaidBoss::getRedFilter(int slot) const { return slotOf(m_redFilters, slot); }
CCNode* CCBSceneRaidBoss::getAttackEffect(int slot) const { return slotOf(m_attackEffects, slot); }

// ---- the start ----

void CCBSceneRaidBoss::onEnter() {
  CCLayer::onEnter();
  // onEnter may run again when the layer returns to a running scene; the battle must not start
  // over from there.
  if (m_entered) return;
  m_entered = true;
  SceneManager::getInstance()->hideLoadingIndicatorForced();
  // Taken as a copy, because the replay is started with it more than once while the deck and the
  // boss's HP are being loaded.
  const Work::APIRaidBossExecuteParam record = Data::GameDataManager::sharedManager()->raidGameData().bossExecute;
  // A first start without deck or HP, just so that setBgm, loadThumb and loadBoss can read the
  // record from m_replay.
  m_replay.start(record, {}, 0);
  setBgm();
  set4inch();
  // Taps stay off until waitForTap, so a turn cannot start during the intro.
  if (m_screen) m_screen->setEnabled(false);
  show(m_tapButton.get(), false);
  show(m_skipButton.get(), false);
  show(m_overKillAction.get(), false);
  show(m_cardSkill.get(), false);
  for (CCBPartsGaugeBarSprite* gauge : { m_bossHitPointBar.get(), m_cardHitPointBar.get() }) {
    if (!gauge) continue;
    // Both bars start empty on a provisional scale of 100; the real maxima follow once deck and
    // boss are known.
    gauge->setValueMax(100, false, 0.0f);
    gauge->setValue(0, false, 0.0f);
  }
  runTimeline("cardAttackEffect");
  runTimeline("allVisibleOff");
  loadThumb();
  MRaidBossLevel level;
  // A level row with 0 HP or less is treated like a missing one, and the replay then starts with 0
  // as the boss's master HP.
  const bool hasLevel = Data::RaidDataWork().getMRaidBossLevel(record.bossId, record.bossLevel, &level) && level.hp > 0;
  // loadBoss has already asked for a scene change when it fails, so nothing more is set up.
  if (!loadBoss()) return;
  // The final start: the deck set by loadThumb is read back and joined by the boss's HP. All that
  // shows HP has to come after it.
  m_replay.start(record, m_replay.deckCards(), hasLevel ? static_cast<unsigned int>(level.hp) : 0u);
  setBossHpLabel();
  // Parts for stages the boss had already passed before this battle are hidden before the intro
  // shows it.
  bossPartsInVisible();
  setBenefitNode();
  const int denominator = RaidBossReplay::attackCountDenominator(
      Data::CommonDataWork::getMConfigValue("RAID_TURN_MAX_COUNT"), m_raidWork.getFrontMenberCount(denominatorAttribute()));
  if (m_countDenom) m_countDenom->setString(std::to_string(denominator).c_str());
  setCardAttackCountLabel(0);
  if (m_cardSkill) m_cardSkill->delegate = this;
  runTimeline(introTimeline());
  // The maximum has to be set before the bars move, or the values below would be drawn on the
  // scale of 100.
  if (m_bossHitPointBar) m_bossHitPointBar->setValueMax(static_cast<int>(m_replay.bossHpMax()), false, 0.0f);
  if (m_cardHitPointBar) m_cardHitPointBar->setValueMax(static_cast<int>(m_replay.deckHpMax()), false, 0.0f);
  moveGauge(m_cardHitPointBar.get(), m_replay.deckHp());
  moveGauge(m_bossHitPointBar.get(), bossGaugeValue());
}

void CCBSceneRaidBoss::setBgm() {
  MRaidBoss boss;
  // Without a master row the boss counts as a normal one. The flag is read again for the rare mark
  // and the overkill cry, so setBgm has to run before loadBoss.
  m_rareBoss = Data::RaidDataWork().getMRaidBoss(m_replay.record().bossId, &boss) &&
               boss.rarityType == RaidBossReplay::kRareBossType;
  char music[96];
  // resourceName is applied to the format and not to the finished name, so what it returns must
  // still hold the %d for the event id.
  std::snprintf(music, sizeof music,
                resourceName(m_rareBoss ? "bgm_raid01_r_raidboss_event%d.mp3" : "bgm_raid01_raidboss_event%d.mp3"),
                Work::RaidWork::getRaidEventId());
  SoundManager::sharedSoundManager()->playBgm(music, true);
}

void CCBSceneRaidBoss::set4inch() {
  if (!ScreenConst::isTallScreen()) return;
  // On tall screens the upper group moves up by 32 and the lower group down by 32, which opens the
  // space between them.
  if (CCNode* up = getChildByTag(kTagTallUp)) up->setPositionY(up->getPositionY() + kTallShift);
  if (CCNode* down = getChildByTag(kTagTallDown)) down->setPositionY(down->getPositionY() - kTallShift);
}

void CCBSceneRaidBoss::loadThumb() {
  const std::vector<IUserCard> saved = m_raidWork.getRaidDeckData(partyAttribute()).front;
  std::vector<IUserCard> deck(RaidBossReplay::kSlotCount);
  for (int slot = 0; slot < RaidBossReplay::kSlotCount; ++slot) {
    if (saved.empty()) break;
    // A deck with fewer cards than slots is filled up with its first card: with two saved cards,
    // slot 2 and those after it repeat saved[0]. An empty deck leaves default cards in all slots.
    deck[static_cast<size_t>(slot)] = static_cast<size_t>(slot) < saved.size() ? saved[static_cast<size_t>(slot)] : saved[0];
  }
  // Stores the filled-up deck in the replay; onEnter reads it back for the final start, and the
  // end voices are drawn from it too.
  m_replay.start(m_replay.record(), deck, 0);
  for (int slot = 0; slot < RaidBossReplay::kSlotCount; ++slot) {
    const IUserCard& card = deck[static_cast<size_t>(slot)];
    // A user id of 0 marks a slot without a card. Its whole node is hidden and no thumbnail is
    // made.
    if (card.userId == 0) {
      show(getCharaNode(slot), false);
      continue;
    }
    CCNode* image = slotOf(m_charaImages, slot);
    CCBPartsQuestCharaThumbnail* thumb = CCBPartsQuestCharaThumbnail::createFromCCB();
    if (!thumb || !image) continue;
    thumb->createCardWithUserCardIdToDetailCardData(card.userCardId);
    const CCSize size = thumb->getContentSize();
    thumb->setScaleX(size.width / kThumbSide);
    thumb->setScaleY(size.height / kThumbSide);
    thumb->setAnchorPoint(CCPoint(0, 0));
    const CCSize holder = image->getContentSize();
    thumb->setPosition(CCPoint(holder.width / 2, holder.height / 2));
    image->addChild(thumb);
  }
}

std::string CCBSceneRaidBoss::bossLayoutName() const {
  // Each boss has a layout of its own, named by its id: boss 12 uses "CCBPartsRaidBoss12". A new
  // boss id needs a layout of that name, or loadBoss leaves the scene.
  return "CCBPartsRaidBoss" + std::to_string(m_replay.record().bossId);
}

bool CCBSceneRaidBoss::loadBoss() {
  const Work::APIRaidBossExecuteParam& record = m_replay.record();
  m_boss.reset(CCBPartsQuestBossZv::createFromCCB(bossLayoutName().c_str()));
  if (!m_boss) {
    // This way out does not pass through changeScene(), so the flag is set by hand. It keeps a
    // timeline that ends later from asking for a second scene change.
    m_leaving = true;
    SceneManager::getInstance()->changeSceneForDataMisMatch();
    return false;
  }
  m_boss->setDelegate(this);
  if (m_bossNode) {
    // The holder takes the boss's size, as bosses differ and the holder's anchor is worked out
    // from its size.
    m_bossNode->setContentSize(m_boss->getContentSize());
    m_bossNode->addChild(m_boss.get());
  }
  MRaidBoss boss;
  // Without a master row the label keeps the text it had in the layout.
  if (m_bossName && Data::RaidDataWork().getMRaidBoss(record.bossId, &boss)) m_bossName->setString(boss.bossName);
  if (m_bossLevel) {
    char text[32];
    std::snprintf(text, sizeof text, "Lv.%d", record.bossLevel);
    m_bossLevel->setString(text);
  }
  show(m_rareFlag.get(), m_rareBoss);
  onBossLoaded();
  return true;
}

void CCBSceneRaidBoss::setBenefitNode() {
  for (const std::string& badge : RaidBossReplay::bonusBadges(m_replay.record())) {
    // Badges beyond the holders of the layout are dropped, and m_bonusCount stops at kBadgeNodes.
    if (m_bonusCount >= kBadgeNodes) break;
    CCNode* holder = m_badgeNodes[static_cast<size_t>(m_bonusCount)].get();
    CCNode* part = Util::loadParts(resourceName(badge.c_str()));
    if (holder && part) holder->addChild(part);
    // Counted even when the part did not load, so the number still fits the badge callbacks that
    // bonusAnimeEnd counts.
    ++m_bonusCount;
  }
}

// ---- the intro and the tap ----

void CCBSceneRaidBoss::showBenefitAnimation() {
  // Without badges the tap is offered at once. Otherwise the way is BonusAnimation, its callbacks
  // for the badges, BonusEFAnimation, and then the tap.
  if (m_bonusCount == 0) {
    waitForTap();
    return;
  }
  runTimeline("BonusAnimation");
}

void CCBSceneRaidBoss::waitForTap() {
  // The screen control is what takes the tap; the button shown with it is the invitation.
  if (m_screen) m_screen->setEnabled(true);
  show(m_tapButton.get(), true);
  if (m_tapButton) m_tapButton->playAnimation(CCBPartsRaidBossAttackBtn::kIn);
}

void CCBSceneRaidBoss::bonusAnimeStart(CCNode* /*sender*/) {
  char file[40];
  // m_bonusShown goes up only when a badge has finished, so the first badge plays number 01 and
  // the second 02.
  std::snprintf(file, sizeof file, resourceName("se_raid_bonus_x%02d.mp3"), m_bonusShown + 1);
  playSe(file);
}

void CCBSceneRaidBoss::bonusAnimeEnd(CCNode* /*sender*/) {
  ++m_bonusShown;
  // Equality lets the closing timeline start once, even if the layout reports more holders than
  // there are badges: with 2 badges the second call starts it and a third does nothing.
  if (m_bonusShown == m_bonusCount) runTimeline("BonusEFAnimation");
}

void CCBSceneRaidBoss::pressed(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  // Once the result is being shown, neither a tap nor a skip may touch the replay any more.
  if (!node || m_ended) return;
  if (node->getTag() == kTagScreen) {
    if (!m_screen || !m_screen->isEnabled()) return;
    playSe("se_raid_raidboss_tap.mp3");
    playTurnAnimation();
    if (m_tapButton) m_tapButton->playAnimation(CCBPartsRaidBossAttackBtn::kAction);
    // Switched off after one tap, so the turn cannot be started twice. The following turns run on
    // without another tap.
    m_screen->setEnabled(false);
    return;
  }
  // The skip counts only while its button is visible, which is not before the intro has ended.
  if (node->getTag() != kTagSkip || !m_skipButton || !m_skipButton->isVisible()) return;
  show(m_tapButton.get(), false);
  if (m_screen) m_screen->setEnabled(false);
  show(m_skipButton.get(), false);
  // The replay jumps to its final state first; the labels and bars below then read the end values
  // from it.
  m_replay.skipToLast();
  setBossHpLabel();
  setCardAttackCountLabel(m_replay.attackCount());
  if (m_bossHitPointBar) {
    // A bar still moving from the last hit would go on to its old target and overwrite the final
    // value.
    m_bossHitPointBar->stopAllActions();
    m_bossHitPointBar->setValue(static_cast<int>(bossGaugeValue()), true, 0.0f);
  }
  if (m_cardHitPointBar) m_cardHitPointBar->setValue(static_cast<int>(m_replay.deckHp()), true, 0.0f);
  // Sets m_ended, so a timeline still running from the skipped turn no longer advances the replay
  // when it ends.
  playBattleEndAnimation(m_replay.endWin());
}

void CCBSceneRaidBoss::playTurnAnimation() {
  if (m_turnAnimationNode) {
    CCArray* children = m_turnAnimationNode->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      // All turn signs are hidden first, or the one from the previous turn would stay on show
      // beside the new one.
      if (auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i))) child->setVisible(false);
    }
    // The signs are tagged from 1 and turns count from 0, so turn index 0 shows the child with tag
    // 1.
    show(m_turnAnimationNode->getChildByTag(m_replay.turnIndex() + 1), true);
  }
  runTimeline("TuneAnimation");
}

// ---- the replay ----

void CCBSceneRaidBoss::completedAnimationSequenceNamed(const char* name) {
  if (!name || m_leaving) return;
  const std::string ended = name;
  // The two result timelines are handled before the m_ended check: m_ended is already set when
  // they run, and behind it the scene could never be left.
  if (ended == "winAnimation") {
    if (m_replay.record().novelPlayFlg) {
      showNovelPopup();
    } else {
      changeScene(resultSceneId());
    }
    return;
  }
  if (ended == "loseAnimation") {
    changeScene(preparationSceneId());
    return;
  }
  // Drops the ends of battle timelines that were still running when the result began.
  if (m_ended) return;
  if (ended == "inCardEffect") {
    show(m_skipButton.get(), true);
    showBenefitAnimation();
    return;
  }
  if (ended == "BonusEFAnimation") {
    playSe("se_raid_bonus_add.mp3");
    waitForTap();
    show(m_skipButton.get(), true);
    return;
  }
  if (ended == "TuneAnimation") {
    // The turn sign has gone by, so the first action of the turn is fetched now.
    perform(m_replay.turnExec());
    return;
  }
  const bool attack = ended == "cardAttackEffect";
  const bool shake = ended == "cardShake";
  const bool effect = ended == "AttackDefenseUpDown" || ended == "Recovery";
  // Other timelines, such as BonusAnimation, also report their end here and must not advance the
  // battle.
  if (!attack && !shake && !effect) return;
  // The end is checked before a new step is fetched, so a battle decided by the step just shown
  // does not play on.
  const RaidBossReplay::Outcome outcome = m_replay.checkEnd();
  if (outcome != RaidBossReplay::Outcome::kGoOn) {
    playBattleEndAnimation(outcome == RaidBossReplay::Outcome::kWin);
    return;
  }
  // Turn-end damage and recovery use the same timelines as actions do, so only the replay's phase
  // tells which kind has just ended.
  if (m_replay.inTurnEnd()) {
    perform(m_replay.turnEndStep());
    return;
  }
  if (effect) {
    // Particles are added anew for each effect and would pile up if the old ones stayed.
    if (m_particleNode) m_particleNode->removeAllChildren();
    perform(m_replay.nextDetail());
    return;
  }
  setSlotEffects(m_replay.targetCardIndex(), false, false);
  // After a card's attack the same action may have further details, so the next one is asked for.
  // After the boss's hit the replay moves on to the next action.
  perform(attack ? m_replay.nextDetail() : m_replay.turnExec());
}

void CCBSceneRaidBoss::perform(RaidBossReplay::Step step) {
  using Step = RaidBossReplay::Step;
  // The status mark belongs to turn-end damage alone: every step hides it, and that one shows it
  // again.
  show(m_spriteStatus.get(), false);
  switch (step) {
    case Step::kEnd:
      playBattleEndAnimation(m_replay.endWin());
      return;
    case Step::kSkillPlate:
      showSkillPlate(false);
      break;
    case Step::kSupportPlate:
      showSkillPlate(true);
      break;
    case Step::kSkillFollowUp:
      endSkillAnimation();
      break;
    case Step::kPlayerHit:
      cardAttackEffect(false, true);
      break;
    case Step::kBossHit: {
      // The red filter marks the card that was hit, and goes off again when cardShake ends.
      setSlotEffects(m_replay.targetCardIndex(), true, false);
      runTimeline("cardShake");
      if (m_boss) m_boss->playAnimation(CCBPartsQuestBossZv::kAnimeEnemyAttack, 0);
      // The replay has already taken the damage off the deck, so the bar just follows its value.
      moveGauge(m_cardHitPointBar.get(), m_replay.deckHp());
      playSe("se_raid_attack_boss.mp3");
      return;
    }
    case Step::kTurnEndDamage:
      // The value is handed over because turn-end damage belongs to no action detail, and false
      // keeps a card from hopping for it.
      cardAttackEffect(false, false, m_replay.turnEndValue());
      show(m_spriteStatus.get(), true);
      return;
    case Step::kTurnEndRecovery:
      cardRecoveryEffect(m_replay.turnEndValue());
      return;
  }
  // Reached by the card steps, which leave the switch with break; the boss's hit and the turn-end
  // steps return before it and leave the count as it is.
  setCardAttackCountLabel(m_replay.attackCount());
}

void CCBSceneRaidBoss::showSkillPlate(bool support) {
  const Work::RaidBossBattleAction* action = m_replay.currentAction();
  if (!action) return;
  // The plate needs the full card data, which the replay builds from the action.
  const UserCardInfo info = m_replay.createUserCardInfo(*action);
  show(m_cardSkill.get(), true);
  if (m_cardSkill) {
    if (support) {
      m_cardSkill->supportSkillInvocate(info, CCBPartsPvpCardSkill::kNoLine);
    } else {
      m_cardSkill->skillInvocate(info, CCBPartsPvpCardSkill::kNoLine);
    }
  }
  playSkillAttackVoice(action->userCardId);
}

void CCBSceneRaidBoss::endSkillAnimation() {
  // The plate can finish after a skip or a scene change, and must not wake the replay then.
  if (m_ended || m_leaving) return;
  show(m_cardSkill.get(), false);
  const Work::RaidBossBattleAction* action = m_replay.currentAction();
  const Work::RaidBossBattleActionDetail* detail = m_replay.currentDetail();
  if (!action || !detail) {
    perform(m_replay.nextDetail());
    return;
  }
  MCardBattleSkillEffect effect;
  // A missing effect row gives type 0, and effectOf still gets to choose what to show.
  const int type = Data::CardDataWork().getMCardBattleSkillEffect(&effect, detail->cardBattleSkillEffectId)
                       ? effect.cardBattleSkillEffectType
                       : 0;
  switch (RaidBossReplay::effectOf(type, action->invocationSupportSkill)) {
    case RaidBossReplay::Effect::kSkillDamage:
      cardAttackEffect(true, true);
      return;
    case RaidBossReplay::Effect::kRecovery:
      cardRecoveryEffect(detail->addHitPoint);
      return;
    case RaidBossReplay::Effect::kBuff:
      cardBuffEffect(type);
      return;
    case RaidBossReplay::Effect::kNone:
      // Nothing to show for this detail: the replay goes on with the next one.
      perform(m_replay.nextDetail());
      return;
  }
}

void CCBSceneRaidBoss::cardAttackEffect(bool skill, bool fromAction, int turnEndValue) {
  const Work::RaidBossBattleAction* action = m_replay.currentAction();
  const int slot = action ? m_replay.slotOf(action->userCardId) : RaidBossReplay::kNoSlot;
  // Remembered so that the end of the timeline can clear the effects on the same slot.
  m_replay.setTargetCardIndex(slot);
  show(m_overKillEffect.get(), false);
  // Tested before this hit is applied, so the hit that brings the boss to 0 is no overkill but the
  // one after it is. The visibility check keeps the sign and the cry to once per battle.
  if (m_replay.bossHp() == 0 && m_overKillAction && !m_overKillAction->isVisible()) {
    m_overKillAction->setVisible(true);
    playSe(m_rareBoss ? "se_raid_overkill_woman.mp3" : "se_raid_overkill_men.mp3");
  }
  const int value = fromAction ? m_replay.currentDetailValue() : turnEndValue;
  // The broken parts, the gauge and the label below read the HP from the replay, so the value has
  // to be applied before them.
  m_replay.applyBossValue(value);
  // The damage is shown without its sign: -300 becomes 300. Widening first lets even the lowest
  // int be negated without overflow.
  if (m_damage) m_damage->setDamage(value < 0 ? static_cast<unsigned int>(-static_cast<long long>(value)) : static_cast<unsigned int>(value));
  bossPartsInVisible();
  if (m_cardAttackEffect) m_cardAttackEffect->playAnimation(m_replay.attackEffectType(skill));
  // Turns the attack effect on and a leftover red filter off. An attacker that is not in the deck
  // has no slot, and nothing is lit.
  setSlotEffects(slot, false, true);
  runTimeline("cardAttackEffect");
  if (m_boss) m_boss->playAnimation(CCBPartsQuestBossZv::kAnimeAttack, 0);
  // Turn-end damage comes from no card's action, so no card hops.
  if (fromAction) cardAttackAction(slot);
  if (skill) {
    playSe("se_raid_attack_skill.mp3");
  } else {
    playSe(m_replay.record().fullAttackFlg ? "se_raid_attack_full.mp3" : "se_raid_attack_normal.mp3");
  }
  moveGauge(m_bossHitPointBar.get(), bossGaugeValue());
  setBossHpLabel();
}

void CCBSceneRaidBoss::cardAttackAction(int slot) {
  CCNode* card = getCharaNode(slot);
  if (!card) return;
  // The hop ends on the position read here, so the card does not drift: from y 100 it rises to 110
  // in 0.3 seconds, is back at 100 after 0.1 more, and rests for 0.2.
  const CCPoint at = card->getPosition();
  card->runAction(CCSequence::create(CCMoveTo::create(kHopUpSeconds, CCPoint(at.x, at.y + kHopHeight)),
                                     CCMoveTo::create(kHopDownSeconds, at), CCDelayTime::create(kHopPauseSeconds),
                                     nullptr));
}

void CCBSceneRaidBoss::cardBuffEffect(int type) {
  // Even types belong to the boss's side and odd ones to the cards': type 4 plays on the boss with
  // the blue particles, type 3 on the cards with the red ones. A new type has to keep this
  // pattern.
  const bool bossSide = type % 2 == 0;
  CCBPartsRaidBuff* buff = bossSide ? m_bossBuff.get() : m_cardBuff.get();
  if (buff) buff->playAnimation(type);
  addParticle(bossSide ? "CCBPartsRaidBossEF_blu" : "CCBPartsRaidBossEF_red");
  playSe(bossSide ? "se_2000.mp3" : "se_2001.mp3");
  // The end of this timeline clears the particles and fetches the next detail.
  runTimeline("AttackDefenseUpDown");
}

void CCBSceneRaidBoss::cardRecoveryEffect(int value) {
  // Healed in the replay first, as the bar below moves to the deck's new HP. Both a recovery skill
  // and the turn's end come through here.
  m_replay.recoverDeck(value);
  runTimeline("Recovery");
  addParticle("CCBPartsRaidBossEF_gre");
  moveGauge(m_cardHitPointBar.get(), m_replay.deckHp());
  playSe("se_2007.mp3");
}

void CCBSceneRaidBoss::addParticle(const char* part) {
  // The part is loaded even when there is no node to hold it, and is then simply not added.
  CCNode* effect = Util::loadParts(resourceName(part));
  if (effect && m_particleNode) m_particleNode->addChild(effect);
}

void CCBSceneRaidBoss::bossPartsInVisible() {
  // Run once at the start and again after each hit, so a single hit may hide several parts at
  // once.
  for (int stage : m_replay.passBreakStages()) {
    if (m_boss) m_boss->setPartsVisible(stage, false);
  }
}

void CCBSceneRaidBoss::setBossHpLabel() {
  if (m_bossHpLabel) m_bossHpLabel->setString(RaidBossReplay::hpLabel(m_replay.bossHp(), m_replay.bossHpMax()).c_str());
}

void CCBSceneRaidBoss::setCardAttackCountLabel(int count) {
  // Only the number reached is written here; the maximum beside it is set once in onEnter.
  if (m_countMole) m_countMole->setString(std::to_string(count).c_str());
}

void CCBSceneRaidBoss::setSlotEffects(int slot, bool redFilter, bool attackEffect) {
  // A card outside the deck has no slot: its effects are skipped.
  if (slot < 0 || slot >= RaidBossReplay::kSlotCount) return;
  // Both effects are set on each call, so turning one on with the other false also clears a
  // leftover.
  show(getRedFilter(slot), redFilter);
  show(getAttackEffect(slot), attackEffect);
}

// ---- the end ----

void CCBSceneRaidBoss::playBattleEndAnimation(bool win) {
  // The skip, the end check and the replay's last step can all lead here. The first one wins, so
  // the result is never played twice.
  if (m_ended) return;
  m_ended = true;
  playEndBattleVoice(win);
  show(m_skipButton.get(), false);
  // Winning and losing differ in the timeline name, and that name decides where
  // completedAnimationSequenceNamed goes afterwards.
  if (win) {
    playSe("jingle_raid_raidboss_win.mp3");
    runTimeline("winAnimation");
    if (m_boss) m_boss->playAnimation(CCBPartsQuestBossZv::kAnimeWin, 0);
    playSe("se_5006.mp3");
    onWinShown();
    return;
  }
  playSe("jingle_raid_raidboss_lose.mp3");
  runTimeline("loseAnimation");
  if (m_boss) m_boss->playAnimation(CCBPartsQuestBossZv::kAnimeLose, 0);
}

void CCBSceneRaidBoss::playEndBattleVoice(bool win) {
  std::vector<int> characters;
  Data::CardDataWork cards;
  Data::CharacterDataWork characterData;
  for (const IUserCard& card : m_replay.deckCards()) {
    // Empty slots and cards without master data are left out, so the voice comes from the cards
    // that could be resolved. A first card repeated to fill up the deck brings its character in
    // more than once.
    if (card.userId == 0) continue;
    MCard master;
    MCharacter character;
    if (!cards.getMCard(&master, card.cardId) || !characterData.getMCharacter(&character, master.characterId)) continue;
    characters.push_back(master.characterId);
  }
  Work::PvpWork::playOneVoiceOf(Work::PvpWork::getVoiceCandidates(characters, win ? kVoiceWin : kVoiceLose));
}

void CCBSceneRaidBoss::playSkillAttackVoice(const char* userCardId) {
  Data::CardDataWork cards;
  IUserCard card;
  MCard master;
  // The action names a user card, so it takes two lookups to get to the character. If either
  // fails, the skill plays without a voice.
  if (!cards.getIUserCard(&card, userCardId) || !cards.getMCard(&master, card.cardId)) return;
  Work::PvpWork::playOneVoiceOf(Work::PvpWork::getVoiceCandidates({ master.characterId }, kVoiceSkill));
}

void CCBSceneRaidBoss::showNovelPopup() {
  const IUserRaidNovel& story = m_replay.record().userRaidNovel;
  MRaidNovel novel;
  // The win timeline is over and no other will end, so each way out that shows no popup has to
  // change the scene itself, or the player would be stuck here.
  if (!Data::RaidDataWork().getMRaidNovel(story.eventId, story.storyType, story.storySeq, &novel)) {
    changeScene(resultSceneId());
    return;
  }
  // Recorded before the popup is built, so it holds whichever button is pressed, and even if no
  // popup appears.
  Data::OtherDataManager::sharedManager()->getONovelReadPopupData()->insertAlreadyNovelPopup(novel.novelId);
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("読む", "閉じる", "", PopupUtil::kSmallPopup, this);
  if (!popup) {
    changeScene(resultSceneId());
    return;
  }
  // Without the content the popup still opens, as its two buttons are what leads out of the scene.
  if (CCBPartsRaidStoryReleaseContainer* content = CCBPartsRaidStoryReleaseContainer::createFromCCB()) {
    if (auto* label = dynamic_cast<CCLabelTTF*>(content->getChildByTag(CCBPartsRaidStoryReleaseContainer::kTagText))) {
      label->setString(storyText());
    }
    popup->setContainer(content);
  }
  // Added to the running scene and not to this layer, so it lies over the whole screen.
  addToRunningScene(popup);
}

void CCBSceneRaidBoss::pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) {
  // The popup hands back no story, so the novel is looked up again from the record. If it is not
  // found, the player goes on to the result.
  const IUserRaidNovel& story = m_replay.record().userRaidNovel;
  MRaidNovel novel;
  if (!Data::RaidDataWork().getMRaidNovel(story.eventId, story.storyType, story.storySeq, &novel)) {
    changeScene(resultSceneId());
    return;
  }
  // Set before the scene change, because the story scene takes the novel, and the scenes around
  // it, from this shared data.
  Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(static_cast<unsigned int>(novel.novelId),
                                                                      ownSceneId(), resultSceneId());
  changeScene(kSceneStory);
}

void CCBSceneRaidBoss::pressedPopupNegativeButton(CCBPartsPopupMaster* /*popup*/) { changeScene(resultSceneId()); }

// ---- helpers ----

void CCBSceneRaidBoss::runTimeline(const char* name) {
  // Without an animation manager nothing runs, and so no end is reported either.
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(name);
}

// Each sound name passes through resourceName here, so callers give the plain one.
void CCBSceneRaidBoss::playSe(const char* file) { SoundManager::sharedSoundManager()->playSe(resourceName(file), false); }

void CCBSceneRaidBoss::changeScene(int sceneId) {
  // The first request wins. A late timeline or a second press cannot replace the scene already
  // chosen.
  if (m_leaving) return;
  m_leaving = true;
  SceneManager::getInstance()->changeScene(sceneId, true);
}
