// @file The raid boss cell of the preparation and result screens.
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBoss.h"

#include <algorithm>
#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossAction.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossActionCtrl.h"
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidCellRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/raid/MRaidBoss.h"
#include "data/master/raid/MRaidBossLevel.h"
#include "data/work/RaidDataWork.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayer.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a raid boss in two modes: before a battle, with its gauge, escape countdown and points,
// and after it, with the win animation. Both load methods read the shared raid data, place a boss
// figure under the bound node and fill the labels, the first from bossAdvance and the second from
// bossExecute. In preparation, draw compares the remaining time on every pass and opens the escape
// popup when it reaches zero; the popup's buttons then change the scene. In the result, the end of
// the cell's own win timeline starts the figure's. The cell is the delegate of the animation
// manager, the figure and the popup.
const char* const kSource = "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBoss";
constexpr float kFadeSeconds = 0.75f;
constexpr float kFadeRate = 1.2f;

// The format must take exactly one int. With "CCBPartsRaidBoss%03d", id 7 gives
// "CCBPartsRaidBoss007"; an id of four digits is written in full. A result over 127 characters
// would be cut.
std::string bossName(const char* format, int bossId) {
  char name[128];
  std::snprintf(name, sizeof name, format, bossId);
  return name;
}

void setText(CCLabelTTF* label, const char* format, int value) {
  if (!label) return;
  char text[128];
  std::snprintf(text, sizeof text, format, value);
  label->setString(text);
}

}  // namespace

CCBPartsRaidCellBoss* CCBPartsRaidCellBoss::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidCellBoss>(parent, reader);
}

CCBPartsRaidCellBoss* CCBPartsRaidCellBoss::createFromCCB() {
  return dynamic_cast<CCBPartsRaidCellBoss*>(
      Util::loadCustomParts(kLayoutName, CCBPartsRaidCellBossBuilderLoader::loader()));
}

// Looks for the preferred layout's .ccbi file, so a boss without a layout made for the screen gets
// its general one. The fallback is returned without a check; if it cannot be loaded either,
// placeBoss ends without a figure.
std::string CCBPartsRaidCellBoss::existingLayout(const std::string& preferred, const std::string& fallback) {
  return CCFileUtils::sharedFileUtils()->isFileExist(preferred + ".ccbi") ? preferred : fallback;
}

// The figure and the popup hold a plain pointer to this cell and can be kept alive by other
// owners, such as the running scene for the popup. Clearing it stops them from calling a destroyed
// cell.
CCBPartsRaidCellBoss::~CCBPartsRaidCellBoss() {
  if (m_boss) m_boss->setDelegate(nullptr);
  if (m_escapePopup) m_escapePopup->setDelegate(nullptr);
}

void CCBPartsRaidCellBoss::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // Without this, completedAnimationSequenceNamed would not be called and the figure's win
  // animation would not start.
  if (m_animationManager) m_animationManager->setDelegate(this);
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (!library) return;
  // The gauge and the boss parts are custom classes, which the reader can create only if their
  // loaders are in its library.
  library->registerCCNodeLoader("CCBPartsGaugeBarSprite", CCBPartsGaugeBarSpriteBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsQuestBossActionCtrl", CCBPartsQuestBossActionCtrlBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsQuestBossAction", CCBPartsQuestBossActionBuilderLoader::loader());
}

bool CCBPartsRaidCellBoss::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBossNode_")) return bindMember(ccbBossNode_, node, kSource);
  if (isMemberName(name, "ccbBossHitPointBar_")) return bindMember(ccbBossHitPointBar_, node, kSource);
  if (isMemberName(name, "ccbRareFlag_")) return bindMember(ccbRareFlag_, node, kSource);
  if (isMemberName(name, "ccbBossName_")) return bindMember(ccbBossName_, node, kSource);
  if (isMemberName(name, "ccbBossLevel_")) return bindMember(ccbBossLevel_, node, kSource);
  if (isMemberName(name, "ccbEscapeTimeNode_")) return bindMember(ccbEscapeTimeNode_, node, kSource);
  if (isMemberName(name, "ccbEscapeTimeLabel_")) return bindMember(ccbEscapeTimeLabel_, node, kSource);
  if (isMemberName(name, "ccbContributePointLabel_")) return bindMember(ccbContributePointLabel_, node, kSource);
  if (isMemberName(name, "ccbNodePoint_")) return bindMember(ccbNodePoint_, node, kSource);
  if (isMemberName(name, "ccbSpritePoint_")) return bindMember(ccbSpritePoint_, node, kSource);
  if (isMemberName(name, "ccbLabelImportant_")) return bindMember(ccbLabelImportant_, node, kSource);
  if (isMemberName(name, "ccbLabelPoint_")) return bindMember(ccbLabelPoint_, node, kSource);
  if (isMemberName(name, "ccbLabelPointRight_")) return bindMember(ccbLabelPointRight_, node, kSource);
  if (isMemberName(name, "ccbBossHpLabel")) return bindMember(ccbBossHpLabel, node, kSource);
  return false;
}

void CCBPartsRaidCellBoss::onEnter() {
  CCNode::onEnter();
  // The gauge is filled on entering, not by the load methods, so a change to bossAdvance while the
  // cell is on screen needs another call to fillGauge.
  fillGauge();
  // Lines the three texts up by their real widths. With the point label at x 100 and 40 wide, the
  // important label goes to 140; if that one is 30 wide, the right label goes to 170. The order
  // matters, because the second step reads the position the first has just set.
  if (ccbLabelImportant_ && ccbLabelPoint_) {
    ccbLabelImportant_->setPosition(ccbLabelPoint_->getPositionX() + ccbLabelPoint_->getContentSize().width,
                                    ccbLabelPoint_->getPositionY());
  }
  if (ccbLabelPointRight_ && ccbLabelImportant_) {
    ccbLabelPointRight_->setPosition(
        ccbLabelImportant_->getPositionX() + ccbLabelImportant_->getContentSize().width,
        ccbLabelImportant_->getPositionY());
  }
}

void CCBPartsRaidCellBoss::fillGauge() {
  if (!ccbBossHitPointBar_) return;
  const Work::APIRaidBossAdvanceParam& advance = Data::GameDataManager::sharedManager()->raidGameData().bossAdvance;
  MRaidBossLevel level;
  // A boss level without a master row gives a maximum of 0, and level.hp is not read.
  const int hp = Data::RaidDataWork().getMRaidBossLevel(advance.bossId, advance.bossLevel, &level) ? level.hp : 0;
  ccbBossHitPointBar_->setValueMax(hp, false, 0);
  ccbBossHitPointBar_->setValue(advance.remainHp, false, 0);
}

void CCBPartsRaidCellBoss::placeBoss(const std::string& layout) {
  // The old figure is cut off from the cell and taken out of the tree before it is replaced, so
  // two figures never stand in the node and the old one can no longer report here.
  if (m_boss) {
    m_boss->setDelegate(nullptr);
    m_boss->removeFromParent();
  }
  m_bossLayout = layout;
  m_boss.reset(CCBPartsQuestBossZv::createFromCCB(layout.c_str()));
  // From here on m_boss may be null, so other methods test it. m_bossLayout still holds the name
  // that was asked for.
  if (!m_boss) return;
  m_boss->setDelegate(this);
  m_boss->setPosition(0, kBossOffsetY);
  if (!ccbBossNode_) return;
  // A boss node that is a layer would otherwise be able to take touches itself.
  if (auto* layer = dynamic_cast<CCLayer*>(ccbBossNode_.get())) layer->setTouchEnabled(false);
  ccbBossNode_->addChild(m_boss.get());
}

// Returns whether the master row was found. The caller must pass a valid row and read it only on
// true; when nothing is found the name is cleared and the rare mark hidden, while the level still
// shows.
bool CCBPartsRaidCellBoss::showBoss(int bossId, int bossLevel, MRaidBoss* row) {
  const bool found = Data::RaidDataWork().getMRaidBoss(bossId, row);
  if (ccbBossName_) ccbBossName_->setString(found ? row->bossName : "");
  setText(ccbBossLevel_.get(), "Lv.%d", bossLevel);
  if (ccbRareFlag_) ccbRareFlag_->setVisible(found && row->rarityType == kRareBossType);
  return found;
}

void CCBPartsRaidCellBoss::showHp(int bossId, int bossLevel, int shown) {
  if (!ccbBossHpLabel) return;
  MRaidBossLevel level;
  const bool found = Data::RaidDataWork().getMRaidBossLevel(bossId, bossLevel, &level);
  // Without a master row there is no maximum to show, so the label is hidden instead of keeping an
  // old value. With 350 left of 1000 it reads "350/1000".
  ccbBossHpLabel->setVisible(found);
  if (!found) return;
  char text[128];
  std::snprintf(text, sizeof text, "%d/%d", shown, level.hp);
  ccbBossHpLabel->setString(text);
}

// Needs bossAdvance to be filled already. It also starts the countdown through setEscapeTimeLabel,
// so draw is active from here on.
void CCBPartsRaidCellBoss::loadBossPreparation(bool showPoint) {
  const Work::APIRaidBossAdvanceParam& advance = Data::GameDataManager::sharedManager()->raidGameData().bossAdvance;
  placeBoss(existingLayout(bossName("CCBPartsRaidBossPrepare%03d", advance.bossId),
                           bossName("CCBPartsRaidBoss%03d", advance.bossId)));
  MRaidBoss boss;
  // The && order keeps rarityType from being read when no row was found. The points then fade in
  // only for a rare boss and only if the caller asked for them.
  const bool rare = showBoss(advance.bossId, advance.bossLevel, &boss) && boss.rarityType == kRareBossType;
  loadFadeoutAnim(showPoint && rare);
  setEscapeTimeLabel(advance.escapeDatetime);
  setContributePointLabel(advance.subjugationPoint);
  showHp(advance.bossId, advance.bossLevel, advance.remainHp);
}

void CCBPartsRaidCellBoss::loadBossResult() {
  const Work::APIRaidBossExecuteParam& execute = Data::GameDataManager::sharedManager()->raidGameData().bossExecute;
  // If the countdown went on, draw could open the escape popup over the result once the time ran
  // out.
  stopCountdown();
  placeBoss(existingLayout(bossName("CCBPartsRaidBossResult%03d", execute.bossId),
                           bossName("CCBPartsRaidBoss%03d", execute.bossId)));
  MRaidBoss boss;
  showBoss(execute.bossId, execute.bossLevel, &boss);
  // The points, gauge and escape time belong to the preparation mode and are hidden here; the HP
  // label stays and shows what the battle left.
  if (ccbNodePoint_) ccbNodePoint_->setVisible(false);
  if (ccbBossHitPointBar_) ccbBossHitPointBar_->setVisible(false);
  if (ccbEscapeTimeNode_) ccbEscapeTimeNode_->setVisible(false);
  setContributePointLabel(execute.subjugationPoint);
  showHp(execute.bossId, execute.bossLevel, execute.remainHp);
  // Started last, when the figure is in place, because the end of this timeline plays the win
  // animation on m_boss.
  runTimeline(kWinTimeline);
}

void CCBPartsRaidCellBoss::runTimeline(const char* name) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(name);
}

void CCBPartsRaidCellBoss::completedAnimationSequenceNamed(const char* name) {
  // The animation manager reports other timelines here too, so only the win timeline passes, and
  // only while there is a figure to animate.
  if (!isMemberName(name, kWinTimeline) || !m_boss) return;
  // The figure's win timeline plays the win sound "se_5006.mp3" itself.
  m_boss->playAnimation(CCBPartsQuestBossZv::kAnimeWin, 0);
}

// Despite its name, this fades the points in. With show false the node is just hidden and its
// children are left alone.
void CCBPartsRaidCellBoss::loadFadeoutAnim(bool show) {
  if (!ccbNodePoint_) return;
  ccbNodePoint_->setVisible(show);
  if (!show) return;
  CCArray* children = ccbNodePoint_->getChildren();
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i));
    if (!child) continue;
    // The children are faded one by one, each starting from fully transparent so that the fade is
    // seen. The ease-out makes the start faster than the end: halfway through the 0.75 seconds the
    // opacity is already at about 56 percent.
    child->setOpacity(0);
    child->runAction(CCEaseOut::create(CCFadeIn::create(kFadeSeconds), kFadeRate));
  }
}

long CCBPartsRaidCellBoss::remaining() const {
  // Never negative: with the escape at 1000 and the clock at 940 it gives 60, and at 1010 it gives
  // 0. This lets draw test for exactly 0.
  return std::max(0L, m_escapeTime - ZelvothTime::sharedTime()->getNowTimeJST());
}

void CCBPartsRaidCellBoss::setEscapeTimeLabel(const char* escapeDatetime) {
  m_escapeTime = ZelvothTime::getTimeFromAPIFormatJST(escapeDatetime ? escapeDatetime : "");
  m_counting = true;
  // Taking the current value as the last one means draw reacts only to later changes. A deadline
  // that has already passed starts at 0, so the label shows that but the popup does not open.
  m_lastRemaining = remaining();
  updateTimeLabel(m_lastRemaining);
}

void CCBPartsRaidCellBoss::updateTimeLabel(long seconds) {
  if (ccbEscapeTimeLabel_) ccbEscapeTimeLabel_->setString(RaidCellRules::countdownText(seconds).c_str());
}

void CCBPartsRaidCellBoss::setContributePointLabel(int points) { setText(ccbContributePointLabel_.get(), "%d", points); }

void CCBPartsRaidCellBoss::draw() {
  CCNode::draw();
  if (!m_counting) return;
  const long left = remaining();
  // draw runs far more often than the value changes, so the label is rebuilt only on a new value.
  // This also opens the popup just once, on the change to 0, since later passes find 0 equal to 0.
  if (left == m_lastRemaining) return;
  m_lastRemaining = left;
  updateTimeLabel(left);
  if (left == 0) openEscapePopup();
}

// The one source for the popup's texts and for the scenes its buttons lead to; the popup and the
// button handlers each ask for it again, so they stay in step.
CCBPartsRaidCellBoss::EscapePopup CCBPartsRaidCellBoss::escapePopup() const {
  return { "出現中レイドボス", "討伐に失敗しました。", 14006, 14000 };
}

void CCBPartsRaidCellBoss::openEscapePopup() {
  const EscapePopup texts = escapePopup();
  // A popup from an earlier call may still be on the scene; without its delegate its buttons no
  // longer change the scene through this cell.
  if (m_escapePopup) m_escapePopup->setDelegate(nullptr);
  m_escapePopup.reset(
      PopupUtil::doubleButtonPopup(texts.positive, "イベントTOP", texts.message, PopupUtil::kSmallPopup, this));
  // The popup goes to the running scene and not under this cell, so it does not depend on the
  // cell's place or visibility.
  RaidCellSupport::addToRunningScene(m_escapePopup.get());
}

void CCBPartsRaidCellBoss::pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) {
  SceneManager::getInstance()->changeScene(escapePopup().positiveScene, true);
}

void CCBPartsRaidCellBoss::pressedPopupNegativeButton(CCBPartsPopupMaster* /*popup*/) {
  SceneManager::getInstance()->changeScene(escapePopup().otherScene, true);
}

// Leads to the same scene as the negative button, so every way out except the positive button ends
// there.
void CCBPartsRaidCellBoss::pressedPopupNeutralButton(CCBPartsPopupMaster* /*popup*/) {
  SceneManager::getInstance()->changeScene(escapePopup().otherScene, true);
}
