// @file The rescue raid's boss playback (scene 14511).
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseBoss.h"

#include <cstdio>
#include <cstring>

#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCardSkill.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossActionCtrl.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossZv.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBossAttackBtn.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBossCardAttackEffect.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBossDamage.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBuff.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Turns the raid boss playback into the rescue one by overriding hooks of the base scene. onEnter
// fixes the party's class and switches the replay to rescue mode before the base starts, and the
// other overrides then read both. Once the boss is loaded the balloons are prepared hidden and the
// class badge is attached; HP updates drive the gauge, the success picture and the progress icons,
// and a win reveals the balloons.
const char* const kSource = "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseBoss";

// One pair of names. Patterns keep their printf placeholders on both sides, so a pair must take
// the same arguments in the same order.
struct Rename {
  const char* raid;
  const char* rescue;
};

// The raid's sounds, music, particles and badges with a rescue counterpart; the boss's own
// attack, the status effects and the other badges keep the raid's.
const Rename kRenames[] = {
  { "bgm_raid01_r_raidboss_event%d.mp3", "bgm_rescue01_r_raidboss_event%d.mp3" },
  { "bgm_raid01_raidboss_event%d.mp3", "bgm_rescue01_raidboss_event%d.mp3" },
  { "se_raid_bonus_x%02d.mp3", "SE_RESCUE_bonus_x%02d.mp3" },
  { "se_raid_overkill_woman.mp3", "se_rescue_overkill_woman.mp3" },
  { "se_raid_overkill_men.mp3", "se_rescue_overkill_men.mp3" },
  { "se_raid_attack_skill.mp3", "se_rescue_attack_skill.mp3" },
  { "se_raid_attack_full.mp3", "se_rescue_attack_full.mp3" },
  { "se_raid_attack_normal.mp3", "se_rescue_attack_normal.mp3" },
  { "se_raid_raidboss_tap.mp3", "se_rescue_rescueboss_tap.mp3" },
  { "jingle_raid_raidboss_win.mp3", "jingle_rescue_rescueboss_win.mp3" },
  { "jingle_raid_raidboss_lose.mp3", "jingle_rescue_rescueboss_lose.mp3" },
  { "CCBPartsRaidBossEF_red", "CCBPartsRaidReverseBossEF_red" },
  { "CCBPartsRaidBossEF_blu", "CCBPartsRaidReverseBossEF_blu" },
  { "CCBPartsRaidBossEF_gre", "CCBPartsRaidReverseBossEF_gre" },
  { "CCBPartsRaidBossMojiSixTime", "CCBPartsRaidReverseBossMojiSixTime" },
  { "CCBPartsRaidBossMojiToubatsu", "CCBPartsRaidReverseBossMojiToubatsu" },
  { "CCBPartsRaidBossMinivoth", "CCBPartsRaidReverseBossMinivoth" },
};

CCTexture2D* dbTexture(const char* name) {
  return Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
}

// A sprite absent from the layout is skipped, and when no texture is found the sprite keeps the
// picture it has.
void setImage(CCSprite* sprite, const char* name) {
  if (!sprite) return;
  if (CCTexture2D* texture = dbTexture(name)) sprite->setTexture(texture);
}

}  // namespace

CCBSceneRaidReverseBoss* CCBSceneRaidReverseBoss::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRaidReverseBoss>(parent, reader);
}

CCBSceneRaidReverseBoss::~CCBSceneRaidReverseBoss() = default;

// Compares whole names, case included, so the lookup has to happen before a number is formatted
// in: "se_raid_bonus_x%02d.mp3" is found, while "se_raid_bonus_x05.mp3" comes back unchanged. The
// result is either a literal from the table or the caller's own pointer, which then lives only as
// long as the caller's string.
const char* CCBSceneRaidReverseBoss::rescueResourceName(const char* raidName) {
  if (!raidName) return raidName;
  for (const Rename& rename : kRenames) {
    if (std::strcmp(rename.raid, raidName) == 0) return rename.rescue;
  }
  return raidName;
}

const char* CCBSceneRaidReverseBoss::classBadgeLayout(int partyAttribute) {
  switch (partyAttribute) {
    case 1: return "CCBPartsRaidReverseQuestMojiRoseChallenge";
    case 2: return "CCBPartsRaidReverseQuestMojiLilyChallenge";
    case 3: return "CCBPartsRaidReverseQuestMojiSunflowerChallenge";
    default: return nullptr;
  }
}

bool CCBSceneRaidReverseBoss::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Only the nodes that the rescue layout adds are taken here; other names and other targets go on
  // to the base, which binds the shared ones.
  if (target == this) {
    if (isMemberName(name, "ccbNodeClassChallenge_")) return bindMember(m_classChallenge, node, kSource);
    if (isMemberName(name, "ccbSpriteIconTop_")) return bindMember(m_iconTop, node, kSource);
    if (isMemberName(name, "ccbSpriteIconCenter_")) return bindMember(m_iconCenter, node, kSource);
    if (isMemberName(name, "ccbSpriteIconBottom_")) return bindMember(m_iconBottom, node, kSource);
    if (isMemberName(name, "ccbSpriteSuccess_")) return bindMember(m_success, node, kSource);
    if (isMemberName(name, "ccbSpriteHukidashiBG_")) return bindMember(m_balloonBackground, node, kSource);
    if (isMemberName(name, "ccbSpriteHukidashiMessage_")) return bindMember(m_balloonMessage, node, kSource);
  }
  return CCBSceneRaidBoss::onAssignCCBMemberVariable(target, name, node);
}

void CCBSceneRaidReverseBoss::onEnter() {
  m_partyAttribute = Data::GameDataManager::sharedManager()->raidGameData().reverseDeckAttribute;
  // Rescue mode and the class must be set before the base's onEnter, because partyAttribute() and
  // the replay already have to give rescue values when the playback starts.
  mutableReplay().setRescue(true);
  CCBSceneRaidBoss::onEnter();
}

std::string CCBSceneRaidReverseBoss::bossLayoutName() const {
  const Work::APIRaidBossExecuteParam& record = replay().record();
  char layout[64];
  // Boss 12 with attribute 3 gives "CCBPartsRescueBoss12_3". Even two ints of the greatest printed
  // length need 42 characters with the terminator, so 64 is enough.
  std::snprintf(layout, sizeof layout, "CCBPartsRescueBoss%d_%d", record.bossId, record.bossAttribute);
  return layout;
}

void CCBSceneRaidReverseBoss::onBossLoaded() {
  loadBalloons();
  loadClassBadge();
}

void CCBSceneRaidReverseBoss::loadBalloons() {
  // Only a rare boss gets another balloon background; for the rest the layout's own picture stays.
  if (isRareBoss()) setImage(m_balloonBackground.get(), kRareBalloonImage);
  char message[128];
  // Event 7 and boss 3 give "ui_rescue_event_fukidashi_word_7_3_2.png"; the last number is always
  // 2 here.
  std::snprintf(message, sizeof message, "ui_rescue_event_fukidashi_word_%d_%d_%d.png", Work::RaidWork::getRaidEventId(),
                replay().record().bossId, 2);
  setImage(m_balloonMessage.get(), message);
  // The balloons belong to a win, so they are loaded now but stay hidden until onWinShown().
  if (m_balloonBackground) m_balloonBackground->setVisible(false);
  if (m_balloonMessage) m_balloonMessage->setVisible(false);
}

void CCBSceneRaidReverseBoss::loadClassBadge() {
  const char* layout = classBadgeLayout(m_partyAttribute);
  // A party attribute outside 1 to 3, such as the initial 0, has no badge layout, and the scene
  // then plays without a badge.
  if (!layout || !m_classChallenge) return;
  m_classBadge = Util::loadCustomParts(layout, CCNodeLoader::loader());
  if (!m_classBadge) return;
  // m_classBadge is a plain pointer, so the challenge node has to take the badge as its child for
  // it to stay alive after this method.
  m_classChallenge->addChild(m_classBadge);
  // The raise is relative to the position the badge was loaded with, and applies only to screens
  // that are not tall.
  if (!ScreenConst::isTallScreen()) m_classBadge->setPositionY(m_classBadge->getPositionY() + kBadgeRaise);
}

void CCBSceneRaidReverseBoss::completedAnimationSequenceNamed(const char* name) {
  // "Challenge" is the timeline that introTimeline() names. Its end is handled here and not passed
  // to the base, so the card effect starts in its place; a null name falls through to the base.
  if (name && std::strcmp(name, "Challenge") == 0) {
    runTimeline("inCardEffect");
    return;
  }
  CCBSceneRaidBoss::completedAnimationSequenceNamed(name);
}

// The label and the gauge show how far the boss has been rescued; a rescued boss fills it.
void CCBSceneRaidReverseBoss::setBossHpLabel() {
  const RaidBossReplay& fight = replay();
  if (CCLabelBMFont* label = getBossHpLabel()) {
    label->setString(RaidBossReplay::hpLabel(fight.rescueGauge(), fight.bossHpMax()).c_str());
  }
  if (CCBPartsGaugeBarSprite* gauge = getBossGauge()) {
    // At 0 HP the bar is set to bossHpMax() and not to rescueGauge(), so a rescued boss shows a
    // full bar whatever the gauge value is. With 300 of 1000 HP left the bar takes rescueGauge()
    // as it stands.
    gauge->setValueDelay(static_cast<int>(fight.bossHp() != 0 ? fight.rescueGauge() : fight.bossHpMax()), -1.0f,
                         0.0f);
  }
  // Runs on each update while the HP is 0; repeating it only sets the same picture again.
  if (fight.bossHp() == 0) setImage(m_success.get(), kSuccessImage);
  updateIconBtn();
}

void CCBSceneRaidReverseBoss::updateIconBtn() {
  const RaidBossReplay& fight = replay();
  // The earlier flags go in together with the HP, and the new ones come back as a separate value,
  // so both states can be compared below.
  const RaidBossReplay::RescueIcons icons = RaidBossReplay::updateIcons(m_icons, fight.bossHpMax(), fight.bossHp());
  // A picture is swapped only when its flag goes from off to on, which avoids a texture lookup at
  // every HP change. No branch puts an off picture back, so an icon once lit stays lit on screen.
  if (icons.bottom && !m_icons.bottom) setImage(m_iconBottom.get(), kIconBottomImage);
  if (icons.center && !m_icons.center) setImage(m_iconCenter.get(), kIconCenterImage);
  if (icons.top && !m_icons.top) setImage(m_iconTop.get(), kIconTopImage);
  // Must come after the three comparisons: stored earlier, the old and new flags would be equal
  // and no icon would ever light.
  m_icons = icons;
}

// Counterpart of loadBalloons(), which left both sprites hidden with their pictures already set.
void CCBSceneRaidReverseBoss::onWinShown() {
  if (m_balloonBackground) m_balloonBackground->setVisible(true);
  if (m_balloonMessage) m_balloonMessage->setVisible(true);
}
