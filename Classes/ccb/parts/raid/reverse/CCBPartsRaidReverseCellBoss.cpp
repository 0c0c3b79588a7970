// @file The rescue raid's boss cell.
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseCellBoss.h"

#include <cstdio>
#include <string>

#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidCellRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/master/raid/MRaidBoss.h"
#include "data/master/raid/MRaidBossLevel.h"
#include "data/work/RaidDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills the boss cell from the shared raid data, either for the preparation screen (bossAdvance)
// or for the result screen (bossExecute). Both loaders place the boss, then set the HP text,
// balloon and progress icons. Progress is the HP already helped, so the cell works with the
// level's full HP less what remains. Loading a result switches the cell to result mode, in which
// fillGauge does nothing. The images are swapped on sprites bound from the layout.
const char* const kSource = "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseCellBoss";
const char* const kRareBalloon = "ui_rescue_event_fukidashi_002.png";
const char* const kSuccessStar = "ui_rescue_event_gauge_success_on.png";
const char* const kIcons[CCBPartsRaidReverseCellBoss::kIconCount] = {
  "ui_rescue_event_gaugeicon_001.png", "ui_rescue_event_gaugeicon_003.png", "ui_rescue_event_gaugeicon_005.png"
};

std::string bossLayout(const char* format, int bossId, int attribute) {
  char name[128];
  std::snprintf(name, sizeof name, format, bossId, attribute);
  return name;
}

int levelHp(int bossId, int bossLevel, bool* found) {
  MRaidBossLevel level;
  *found = Data::RaidDataWork().getMRaidBossLevel(bossId, bossLevel, &level);
  // A missing level row also gives 0, so callers that show the HP check the found flag rather than
  // the value.
  return *found ? level.hp : 0;
}

}  // namespace

CCBPartsRaidReverseCellBoss* CCBPartsRaidReverseCellBoss::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidReverseCellBoss>(parent, reader);
}

CCBPartsRaidReverseCellBoss* CCBPartsRaidReverseCellBoss::createFromCCB() {
  return dynamic_cast<CCBPartsRaidReverseCellBoss*>(
      Util::loadCustomParts(kLayoutName, CCBPartsRaidReverseCellBossBuilderLoader::loader()));
}

bool CCBPartsRaidReverseCellBoss::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteIconTop_")) return bindMember(ccbSpriteIconTop_, node, kSource);
  if (isMemberName(name, "ccbSpriteIconCenter_")) return bindMember(ccbSpriteIconCenter_, node, kSource);
  if (isMemberName(name, "ccbSpriteIconBottom_")) return bindMember(ccbSpriteIconBottom_, node, kSource);
  if (isMemberName(name, "ccbSpriteSuccess_")) return bindMember(ccbSpriteSuccess_, node, kSource);
  if (isMemberName(name, "ccbSpriteHukidashiBG_")) return bindMember(ccbSpriteHukidashiBG_, node, kSource);
  if (isMemberName(name, "ccbSpriteHukidashiMessage_")) return bindMember(ccbSpriteHukidashiMessage_, node, kSource);
  if (isMemberName(name, "ccbSpriteClassHint_")) return bindMember(ccbSpriteClassHint_, node, kSource);
  // Names not listed here belong to the base cell, which binds its own members.
  return CCBPartsRaidCellBoss::onAssignCCBMemberVariable(target, name, node);
}

CCSprite* CCBPartsRaidReverseCellBoss::getIcon(int index) const {
  // Top to bottom is 0 to 2, the same order as kIcons; updateIconBtn uses one index for both.
  switch (index) {
    case 0: return ccbSpriteIconTop_.get();
    case 1: return ccbSpriteIconCenter_.get();
    case 2: return ccbSpriteIconBottom_.get();
    default: break;
  }
  return nullptr;
}

void CCBPartsRaidReverseCellBoss::loadBossPreparation(bool /*showPoint*/) {
  const Work::APIRaidBossAdvanceParam& advance = Data::GameDataManager::sharedManager()->raidGameData().bossAdvance;
  // Two candidates go to existingLayout, the screen's own and the general one: boss 7 with
  // attribute 2 gives "CCBPartsRescuePrepare007_2" and "CCBPartsRescueBoss007_2".
  placeBoss(existingLayout(bossLayout("CCBPartsRescuePrepare%03d_%d", advance.bossId, advance.bossAttribute),
                           bossLayout("CCBPartsRescueBoss%03d_%d", advance.bossId, advance.bossAttribute)));
  MRaidBoss boss;
  showBoss(advance.bossId, advance.bossLevel, &boss);
  setEscapeTimeLabel(advance.escapeDatetime);
  setContributePointLabel(advance.subjugationPoint);
  bool found = false;
  const int hp = levelHp(advance.bossId, advance.bossLevel, &found);
  // Shows the HP helped so far: 1000 full with 300 remaining gives 700. Without the level row the
  // full HP would be 0 and the difference -300, so the text is then left alone.
  if (found) showHp(advance.bossId, advance.bossLevel, hp - advance.remainHp);
  setBalloonMessage(Work::RaidWork::getRaidEventId(), advance.bossId, true);
  updateIconBtn(hp, advance.remainHp);
  showHintImage(static_cast<ZelvothCommon::eCHARA_ATTRIBUTE_TYPE>(advance.bossAttribute));
}

void CCBPartsRaidReverseCellBoss::loadBossResult() {
  // Set before anything is loaded, so that a fillGauge call from here on cannot draw the progress
  // of bossAdvance over a result, which comes from bossExecute.
  m_resultMode = true;
  // The escape time is hidden further down, so there is nothing left to count.
  stopCountdown();
  const Work::APIRaidBossExecuteParam& execute = Data::GameDataManager::sharedManager()->raidGameData().bossExecute;
  placeBoss(existingLayout(bossLayout("CCBPartsRescueResult%03d_%d", execute.bossId, execute.bossAttribute),
                           bossLayout("CCBPartsRescueBoss%03d_%d", execute.bossId, execute.bossAttribute)));
  MRaidBoss boss;
  showBoss(execute.bossId, execute.bossLevel, &boss);
  if (getEscapeTimeNode()) getEscapeTimeNode()->setVisible(false);
  setContributePointLabel(execute.subjugationPoint);
  bool found = false;
  const int hp = levelHp(execute.bossId, execute.bossLevel, &found);
  // The full HP is passed as the helped amount, since a result stands for a finished rescue; the
  // icons below get 0 remaining for the same reason.
  if (found) showHp(execute.bossId, execute.bossLevel, hp);
  setBalloonMessage(Work::RaidWork::getRaidEventId(), execute.bossId, false);
  runTimeline(kWinTimeline);
  RaidCellSupport::setSpriteImage(ccbSpriteSuccess_.get(), kSuccessStar);
  updateIconBtn(hp, 0);
}

void CCBPartsRaidReverseCellBoss::fillGauge() {
  if (m_resultMode) return;
  const Work::APIRaidBossAdvanceParam& advance = Data::GameDataManager::sharedManager()->raidGameData().bossAdvance;
  bool found = false;
  const int hp = levelHp(advance.bossId, advance.bossLevel, &found);
  if (CCBPartsGaugeBarSprite* gauge = getGauge()) {
    gauge->setValueMax(hp, false, 0);
    // The bar grows with the help given: 1000 full with 300 remaining sets 700, and 0 remaining
    // sets the full 1000.
    gauge->setValue(advance.remainHp != 0 ? hp - advance.remainHp : hp, false, 0);
  }
  if (advance.remainHp == 0) RaidCellSupport::setSpriteImage(ccbSpriteSuccess_.get(), kSuccessStar);
  updateIconBtn(hp, advance.remainHp);
}

void CCBPartsRaidReverseCellBoss::setBalloonMessage(int eventId, int bossId, bool preparation) {
  char name[160];
  // Event 3 with boss 12 gives "ui_rescue_event_fukidashi_word_3_12_1.png" in preparation and the
  // same name ending in "_2.png" in the result.
  std::snprintf(name, sizeof name, "ui_rescue_event_fukidashi_word_%d_%d_%d.png", eventId, bossId, preparation ? 1 : 2);
  RaidCellSupport::setSpriteImage(ccbSpriteHukidashiMessage_.get(), name);
  showRareBalloon(bossId);
}

void CCBPartsRaidReverseCellBoss::showRareBalloon(int bossId) {
  MRaidBoss boss;
  // Only a rare boss changes the background; for others, or when the master row is missing, the
  // sprite keeps the image it has.
  if (Data::RaidDataWork().getMRaidBoss(bossId, &boss) && boss.rarityType == kRareBossType) {
    RaidCellSupport::setSpriteImage(ccbSpriteHukidashiBG_.get(), kRareBalloon);
  }
}

void CCBPartsRaidReverseCellBoss::showHintImage(ZelvothCommon::eCHARA_ATTRIBUTE_TYPE attribute) {
  if (!ccbSpriteClassHint_) return;
  // Shown before the image is chosen, so an attribute without a case below still shows the sprite,
  // with the image it already has.
  ccbSpriteClassHint_->setVisible(true);
  switch (attribute) {
    case ZelvothCommon::eCHARA_ATTRIBUTE_TYPE_ROSE:
      return RaidCellSupport::setSpriteImage(ccbSpriteClassHint_.get(), "ui_rescue_event_text_rose_chance.png");
    case ZelvothCommon::eCHARA_ATTRIBUTE_TYPE_LILY:
      return RaidCellSupport::setSpriteImage(ccbSpriteClassHint_.get(), "ui_rescue_event_text_lily_chance.png");
    case ZelvothCommon::eCHARA_ATTRIBUTE_TYPE_SUN:
      return RaidCellSupport::setSpriteImage(ccbSpriteClassHint_.get(), "ui_rescue_event_text_sunflower_chance.png");
    default: break;
  }
}

void CCBPartsRaidReverseCellBoss::updateIconBtn(int maximum, int remaining) {
  const int on = RaidCellRules::progressIconCount(maximum, remaining);
  // The second bound keeps the index inside kIcons should the count exceed three. Icons are only
  // switched on: a lower count later does not reset those already changed.
  for (int i = 0; i < on && i < kIconCount; ++i) RaidCellSupport::setSpriteImage(getIcon(i), kIcons[i]);
}

CCBPartsRaidCellBoss::EscapePopup CCBPartsRaidReverseCellBoss::escapePopup() const {
  // Filled by position, so the order must match the fields of EscapePopup in the base cell.
  return { "出現中\nアクシデント", "お助けに失敗しました。", 14506, 14500 };
}
