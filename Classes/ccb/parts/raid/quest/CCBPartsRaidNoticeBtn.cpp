// @file The raid badge button.
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidNoticeBtn.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonImages.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Turns the raid state held by the game data into a badge: one mode is chosen, and from it the
// image, the button and the new mark. Entering hides the part and schedules setStatus, which must
// run setMode before setView because the view reads the stored mode. A press goes its own way: it
// records the event id in the quest data and changes to the boss list.
const char* const kSource = "Classes/ccb/parts/raid/quest/CCBPartsRaidNoticeBtn";

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

CCBPartsRaidNoticeBtn* CCBPartsRaidNoticeBtn::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidNoticeBtn>(parent, reader);
}

CCBPartsRaidNoticeBtn* CCBPartsRaidNoticeBtn::createFromCCB() {
  return dynamic_cast<CCBPartsRaidNoticeBtn*>(
      Util::loadCustomParts("CCBPartsRaidNoticeBtn", CCBPartsRaidNoticeBtnBuilderLoader::loader()));
}

// The "new" flags matter only with their own main flag. No boss, newBoss set and an old relief
// request give eMODE_RELIEF, 3.
int CCBPartsRaidNoticeBtn::modeFor(bool bossAppear, bool newBoss, bool reliefRequest, bool newReliefRequest) {
  if (bossAppear) return newBoss ? eMODE_NEW_BOSS : eMODE_BOSS;
  if (reliefRequest) return newReliefRequest ? eMODE_NEW_RELIEF : eMODE_RELIEF;
  return eMODE_NONE;
}

// Event 7 with boss 3 gives "event_7_raid_encount_3.png", or "event_7_rescue_encount_3.png" when
// reversed.
std::string CCBPartsRaidNoticeBtn::encounterImage(int eventId, int bossId, bool reverse) {
  char name[96];
  std::snprintf(name, sizeof name, reverse ? "event_%d_rescue_encount_%d.png" : "event_%d_raid_encount_%d.png",
                eventId, bossId);
  return name;
}

bool CCBPartsRaidNoticeBtn::init() { return CCNode::init(); }

void CCBPartsRaidNoticeBtn::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
}

void CCBPartsRaidNoticeBtn::onEnter() {
  CCNode::onEnter();
  // Hidden until the delayed setStatus has read the state, so no outdated badge shows meanwhile.
  setVisible(false);
  scheduleOnce(schedule_selector(&CCBPartsRaidNoticeBtn::setStatus), kStatusDelay);
}

SEL_MenuHandler CCBPartsRaidNoticeBtn::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

// Only "pressBtn:" aimed at this part is resolved; for other names or targets the result is null.
SEL_CCControlHandler CCBPartsRaidNoticeBtn::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressBtn:")) return nullptr;
  return cccontrol_selector(&CCBPartsRaidNoticeBtn::pressBtn);
}

bool CCBPartsRaidNoticeBtn::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBtn_")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbNew_")) return bindMember(m_newBadge, node, kSource);
  return false;
}

void CCBPartsRaidNoticeBtn::setStatus(float /*dt*/) {
  setMode();
  setView();
  // Checked after the view is set, since a finished event or an image that is not found will have
  // hidden the part.
  if (isVisible()) CCLog("CCBPartsRaidNoticeBtn: the badge shows mode %d", m_mode);
}

void CCBPartsRaidNoticeBtn::setMode() {
  const Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  m_mode = modeFor(data->isRaidBossAppear(), data->isRaidNewBoss(), data->isRaidReliefRequest(),
                   data->isRaidNewReliefRequest());
}

void CCBPartsRaidNoticeBtn::setView() {
  if (!Work::RaidWork::isEnableRaidEvent()) {
    setVisible(false);
    return;
  }
  // Must come before the image is set: setBossImage may hide the part again, and showing it later
  // would undo that.
  setVisible(true);
  const int eventId = Work::RaidWork::getRaidEventId();
  const bool reverse = Work::RaidWork::isRaidReverseEvent(eventId);
  switch (m_mode) {
    case eMODE_BOSS:
    case eMODE_NEW_BOSS:
      setBossImage(encounterImage(eventId, Data::GameDataManager::sharedManager()->getRaidBossID(), reverse).c_str());
      showButton(m_mode == eMODE_NEW_BOSS);
      break;
    case eMODE_RELIEF:
    case eMODE_NEW_RELIEF:
      // An ordinary relief request sets no image, so the button keeps the one it has.
      if (reverse) setBossImage(kReverseReliefImage);
      // Touches only the button and its mark, so a part hidden by setBossImage stays hidden.
      showButton(m_mode == eMODE_NEW_RELIEF);
      break;
    default:
      // With nothing to tell, the part itself stays visible and just its button is hidden.
      show(m_button.get(), false);
      break;
  }
}

void CCBPartsRaidNoticeBtn::showButton(bool newBadge) {
  playInOutAnimation(true);
  show(m_button.get(), true);
  show(m_newBadge.get(), newBadge);
}

void CCBPartsRaidNoticeBtn::playInOutAnimation(bool in) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(in ? "in" : "out");
}

// A null or unfound path leaves m_bossImage and the button's sprites as they were, so getBossImage
// names the last image that was found.
void CCBPartsRaidNoticeBtn::setBossImage(const char* path) {
  CCFileUtils* files = CCFileUtils::sharedFileUtils();
  if (!path || !files->isFileExist(files->fullPathForFilename(path))) {
    setVisible(false);
    return;
  }
  m_bossImage = path;
  if (!m_button) return;
  for (CCControlState state :
       { CCControlStateNormal, CCControlStateHighlighted, CCControlStateSelected, CCControlStateDisabled }) {
    // A sprite is made for each state because a node can have only one parent, and the button
    // takes each as its own child.
    m_button->setBackgroundSpriteForState(Zorvik::CCB::Parts::createWholeTextureSprite(path), state);
  }
}

void CCBPartsRaidNoticeBtn::pressBtn(CCObject* /*sender*/, CCControlEvent /*event*/) { pressButton(); }

// The mode plays no part here; only m_pressEnabled can refuse a press.
void CCBPartsRaidNoticeBtn::pressButton() {
  if (!m_pressEnabled) return;
  const int eventId = Work::RaidWork::getRaidEventId();
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::RaidQuestData quest;
  // The stored record is read first so that the write below replaces the event id and keeps the
  // other fields. It is written before the scene change, so the next scene can find it.
  data->getRaidQuestGameData(&quest);
  quest.eventId = eventId;
  data->setRaidQuestGameData(&quest);
  SceneManager::getInstance()->changeScene(
      Work::RaidWork::isRaidReverseEvent(eventId) ? kSceneReverseBossList : kSceneBossList, false);
}
