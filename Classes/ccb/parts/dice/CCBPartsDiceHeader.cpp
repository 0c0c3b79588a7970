// @file The dice board's header.
#include "Classes/ccb/parts/dice/CCBPartsDiceHeader.h"

#include <cstdio>

#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceHeaderDelegate.h"
#include "Classes/ccb/parts/gauge/CCBPartsGauge.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/dicegame/MRaiseLevel.h"
#include "data/work/DicegameDataWork.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows the raised card's icon, level, experience gauge and remaining points, and forwards the
// button presses to the delegate. The level and experience live in `m_gauge`, and the labels and
// gauge part only mirror it. A gain starts the per-frame `update`, which ticks the gauge, redraws
// it and reports to the delegate once it has finished. Setting the level and experience directly
// redraws at once and sends no report.
constexpr const char* kSource = "Classes/ccb/parts/dice/CCBPartsDiceHeader";

// Lookup handed to the gauge: the experience of a level's master row. False means there is no such
// row, and `raiseExp` is then left untouched.
bool raiseExpOf(int level, int* raiseExp) {
  // Rejected before the cast below, which would turn -1 into a huge unsigned level.
  if (level <= 0) return false;
  MRaiseLevel row;
  if (!Data::DicegameDataWork().getMRaiseLevel(static_cast<unsigned>(level), &row)) return false;
  *raiseExp = row.raiseExp;
  return true;
}

std::string number(int value) {
  // Large enough for the longest int, "-2147483648", and its terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}
}  // namespace

// The gauge gets its level data through these two functions, so it needs no access to the master
// data itself.
CCBPartsDiceHeader::CCBPartsDiceHeader() : m_gauge(raiseExpOf, Work::DicegameWork::getTotalExpForMRaiseCardLevel) {}

CCBPartsDiceHeader* CCBPartsDiceHeader::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceHeader>(parent, reader);
}

CCBPartsDiceHeader* CCBPartsDiceHeader::createFromCCB() {
  return dynamic_cast<CCBPartsDiceHeader*>(Util::loadCustomParts(kLayout, CCBPartsDiceHeaderBuilderLoader::loader()));
}

// The file number is one above the limit break count: card 7 with count 0 gives
// "ui_sugoroku_event_header_card_7_1.png".
std::string CCBPartsDiceHeader::iconImage(int cardId, int limitbreakCount) {
  char name[80];
  std::snprintf(name, sizeof name, "ui_sugoroku_event_header_card_%d_%d.png", cardId, limitbreakCount + 1);
  return name;
}

void CCBPartsDiceHeader::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    // The layout nests the gauge part, which can only be built once its loader is in the library.
    library->registerCCNodeLoader("CCBPartsGauge", CCBPartsGaugeBuilderLoader::loader());
  }
}

SEL_CCControlHandler CCBPartsDiceHeader::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "menuBtnClicked:")) return cccontrol_selector(&CCBPartsDiceHeader::menuBtnClicked);
  if (isMemberName(name, "raiseCardBtnClicked:")) return cccontrol_selector(&CCBPartsDiceHeader::raiseCardBtnClicked);
  if (isMemberName(name, "raiseCardIconBtnClicked:")) {
    return cccontrol_selector(&CCBPartsDiceHeader::raiseCardIconBtnClicked);
  }
  return nullptr;
}

bool CCBPartsDiceHeader::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteRaiseCardIcon_")) return bindMember(m_icon, node, kSource);
  if (isMemberName(name, "ccbLabelRaiseCardLevel_")) return bindMember(m_level, node, kSource);
  if (isMemberName(name, "ccbPartsGaugeDice_")) return bindMember(m_gaugePart, node, kSource);
  if (isMemberName(name, "ccbNodeRestRaisePoint_")) return bindMember(m_restNode, node, kSource);
  if (isMemberName(name, "ccbLabelRaiseCardRestPoint_")) return bindMember(m_restLabel, node, kSource);
  if (isMemberName(name, "ccbNodeMapName_")) return bindMember(m_mapNameNode, node, kSource);
  if (isMemberName(name, "ccbLabelMapName_")) return bindMember(m_mapName, node, kSource);
  return false;
}

void CCBPartsDiceHeader::onExit() {
  // Stops the gauge while the header is off stage. A gain cut short here does not go on by itself
  // when the header enters again.
  unscheduleUpdate();
  CCNode::onExit();
}

void CCBPartsDiceHeader::menuBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->diceHeaderMenuBtnClicked();
}

void CCBPartsDiceHeader::raiseCardBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->diceHeaderRaiseCardBtnClicked();
}

void CCBPartsDiceHeader::raiseCardIconBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->diceHeaderRaiseCardIconBtnClicked(m_cardId, m_limitbreakCount);
}

void CCBPartsDiceHeader::setCardIdAndLimitbreakCount(int cardId, int limitbreakCount) {
  // Stored before the image is looked up, so the icon button reports the right card even when its
  // picture is missing.
  m_cardId = cardId;
  m_limitbreakCount = limitbreakCount;
  if (!m_icon) return;
  Data::ResourceManager* resources = Data::ResourceManager::sharedResourceManager();
  const std::string image = iconImage(cardId, limitbreakCount);
  if (!resources->isExist(image)) return;
  Zorvik::CCB::Parts::setWholeTexture(m_icon.get(), resources->getDBTexture(image, true));
}

void CCBPartsDiceHeader::setMapName(const std::string& text) {
  if (m_mapName) m_mapName->setString(text.c_str());
}

void CCBPartsDiceHeader::setRaiseCardLevel(int level) {
  if (m_level) m_level->setString(number(level).c_str());
}

void CCBPartsDiceHeader::setRestRaiseCardPoint(int points) {
  m_restPoint = points;
  // At 0 or below the whole node is hidden and the label keeps its old number, which shows again
  // only after a new one has been written.
  if (m_restNode) m_restNode->setVisible(points >= 1);
  if (points >= 1 && m_restLabel) m_restLabel->setString(number(points).c_str());
}

void CCBPartsDiceHeader::showLevel() { setRaiseCardLevel(m_gauge.level()); }

void CCBPartsDiceHeader::showGauge() {
  if (!m_gaugePart) return;
  // Negative values become 0 first, because the casts below would turn -1 into 4294967295.
  const int need = m_gauge.need() > 0 ? m_gauge.need() : 0;
  const int value = m_gauge.gauge() > 0 ? m_gauge.gauge() : 0;
  m_gaugePart->setPoint(static_cast<unsigned>(value), static_cast<unsigned>(need));
}

void CCBPartsDiceHeader::playLevelUp() {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kLevelUpTimeline);
}

void CCBPartsDiceHeader::reportEnd() {
  if (m_delegate) m_delegate->endRaiseExpGaugeUpdate(m_gauge.level(), m_gauge.total());
}

void CCBPartsDiceHeader::setRaiseCardLevelAndExp(int level, int totalExp) {
  // Ends a gain still running, so that the next frame does not tick the values set here.
  unscheduleUpdate();
  // The gauge's answer decides whether the level-up timeline plays; the label and gauge are
  // redrawn either way.
  if (m_gauge.setLevelAndExp(level, totalExp)) playLevelUp();
  showLevel();
  showGauge();
}

void CCBPartsDiceHeader::updateTotalCardExp(int totalExp) {
  if (totalExp == m_gauge.total()) {
    // Nothing to animate, but the delegate still gets its end report and need not treat this case
    // apart.
    reportEnd();
    return;
  }
  // The gauge takes gains, not totals: with 120 held and a new total of 150 it is given 30.
  addRaiseCardExp(totalExp - m_gauge.total());
}

void CCBPartsDiceHeader::addRaiseCardExp(int gain) {
  // When the gauge takes no gain, the end is reported at once, without the sound and without any
  // frame updates.
  if (!m_gauge.addExp(gain)) {
    reportEnd();
    return;
  }
  SoundManager::sharedSoundManager()->playSe(kGainSound, false);
  scheduleUpdate();
}

void CCBPartsDiceHeader::update(float /*delta*/) {
  // The frame time is not used: each call is one tick, so the filling speed follows the frame
  // rate.
  const DiceExpGauge::Frame frame = m_gauge.tick();
  // Several levels gained in one tick play the timeline once, and the label goes straight to the
  // last level.
  if (frame.levelUps > 0) {
    playLevelUp();
    showLevel();
  }
  showGauge();
  if (!frame.finished) return;
  // Unscheduled before the report, because the delegate may start another gain from its callback;
  // in the reverse order that new gain's update would be cancelled here.
  unscheduleUpdate();
  reportEnd();
}
