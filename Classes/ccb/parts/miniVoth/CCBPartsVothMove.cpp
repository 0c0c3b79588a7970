// @file One mini character living in the room.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothMove.h"

#include <algorithm>
#include <string>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/VothCharacterWork.h"
#include "Classes/ccb/parts/miniVoth/VothWalkerRules.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/master/minivoth/MMinivothGimmick.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBValue.h"
#include "engine/platform/Random.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Runs one walker as a state machine. Steps, stocked turns, idle poses, gimmicks and voices each
// set a status, and when they finish endAction works out the next status and reports it to the
// delegate, which can then order the next move. A separate timer draws a gimmick now and then, and
// its result waits as kStatusGimmickDrawn until the current action ends. The costume decides which
// gimmicks, voices and walk animations are available, so those lists are rebuilt whenever it is
// settled anew.
const char* const kSource = "CCBPartsVothMove";
constexpr int kTagStepAction = 7301;

CCPoint stepOf(int direction) {
  switch (direction) {
    case MiniVothUtil::kMoveUp: return CCPoint(0, CCBPartsVothMove::kStep);
    case MiniVothUtil::kMoveDown: return CCPoint(0, -CCBPartsVothMove::kStep);
    case MiniVothUtil::kMoveRight: return CCPoint(CCBPartsVothMove::kStep, 0);
    // Any value other than up, down or right counts as left.
    default: return CCPoint(-CCBPartsVothMove::kStep, 0);
  }
}

}  // namespace

CCBPartsVothMove* CCBPartsVothMove::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothMove>(parent, reader);
}

CCBPartsVothMove* CCBPartsVothMove::createFromCCB() {
  return dynamic_cast<CCBPartsVothMove*>(Util::loadCustomParts(kLayout, CCBPartsVothMoveBuilderLoader::loader()));
}

CCBPartsVothMove::~CCBPartsVothMove() {
  m_delegate = nullptr;
  // The mini character may be held elsewhere and outlive this node. It is detached only if it
  // still reports here, so that a delegate set by someone else is kept.
  if (m_chara && m_chara->getDelegate() == this) m_chara->setDelegate(nullptr);
}

void CCBPartsVothMove::onEnter() {
  CCNode::onEnter();
  updateMoveVothMapNum();
  m_idleId = kIdleGimmickId;
}

SEL_MenuHandler CCBPartsVothMove::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothMove::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "charaObjClicked:")) return cccontrol_selector(&CCBPartsVothMove::charaObjClicked);
  return nullptr;
}

bool CCBPartsVothMove::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeCharaParent_")) return bindMember(m_charaParent, node, kSource);
  if (isMemberName(name, "ccbCtlBtnChara_")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbSpriteShadow_")) return bindMember(m_shadow, node, kSource);
  return false;
}

bool CCBPartsVothMove::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !value) return false;
  if (!isMemberName(name, "schoolUniformRate_")) return false;
  m_schoolUniformRate = value->getIntValue();
  return true;
}

void CCBPartsVothMove::charaObjClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Taps are dropped while the walker is busy with a costume change.
  if (m_upper == kUpperDress) return;
  if (m_delegate) m_delegate->charaClicked(m_slot);
}

void CCBPartsVothMove::setStatus(int status) {
  m_status = status;
  // The upper status follows from the new status and the previous upper one, so change m_status
  // through this method only, or the two drift apart.
  m_upper = VothWalkerRules::upperStatusFor(status, m_upper);
}

int CCBPartsVothMove::vector() const { return MiniVothUtil::direction2Vector(m_direction); }

// ---- character and costume

void CCBPartsVothMove::setCharacter(int minivothCharacterId, bool absent, bool visit) {
  // The view is built once and reused for later characters. The communication timer is started
  // only at that first build, and not for a visit.
  if (!m_chara) {
    m_chara.reset(CCBPartsVothChara::createFromCCB());
    if (!m_chara) return engine::errorLine("CCBPartsVothMove: the mini character layout is missing");
    if (m_charaParent) m_charaParent->addChild(m_chara.get());
    else addChild(m_chara.get());
    m_chara->setDelegate(this);
    if (!visit) m_chara->setCommunicationStatusCheckTimer();
  }
  m_characterId = minivothCharacterId;
  m_absent = absent;
  m_chara->setCharacter(minivothCharacterId, 1, absent);
  if (!visit) m_chara->updateCommunicationEffect();
  m_chara->setFace(1, true);
  // Must come after the character is set, because the walk list is chosen by the costume the view
  // then wears.
  setWalkGimmickIdList();
  // Drops the cached deck, so the next map rebuild reads it afresh for the new character.
  m_deckInfo.reset();
}

void CCBPartsVothMove::setWalkGimmickIdList() {
  m_walkIds = MiniVothUtil::getWalkGimmickIdListByCostume(m_chara ? m_chara->getCostume() : 0);
  if (m_walkIds.empty()) {
    engine::assertFailed("setWalkGimmickIdListは1件以上で無ければなりません。");
    m_walkId = 0;
    return;
  }
  drawWalkId();
}

void CCBPartsVothMove::drawWalkId() {
  if (m_walkIds.empty()) return;
  // Draws evenly by index: with three ids, a random 7 gives index 1. The check above prevents a
  // modulo by zero and leaves m_walkId as it was.
  m_walkId = m_walkIds[engine::arc4random() % m_walkIds.size()];
}

void CCBPartsVothMove::rebuildMap(const Work::MinivothInteriorPosition* position, int costume,
                                  const Work::MinivothDeck* visitDeck) {
  // The map object must exist already; both callers create it first. Clearing it keeps entries of
  // the former costume out of the new map.
  m_gimmickMap->init();
  if (visitDeck) {
    MiniVothUtil::createEnableGimmickMapForVisit(visitDeck, costume, m_gimmickMap.get(), position);
    return;
  }
  // The own deck is read once and kept until setCharacter drops it, so a deck saved in between is
  // not seen by a rebuild alone. A visited deck is passed in and never cached.
  if (!m_deckInfo) {
    m_deckInfo = std::make_unique<Data::TVothDeckInfo>();
    MiniVothUtil::getTVothDeckInfo(m_slot, Work::MyUserWork::getUserId(), m_deckInfo.get());
  }
  MiniVothUtil::createEnableGimmickMap(m_deckInfo.get(), costume, m_gimmickMap.get(), position);
}

void CCBPartsVothMove::updateEnableGimmickMap(const Work::MinivothInteriorPosition* position, int costume) {
  // Noted before the map is made, because only the first call may draw a costume at random.
  const bool created = !m_gimmickMap;
  if (created) m_gimmickMap = std::make_unique<GimmickListMap>();
  // Zero or more puts on that costume as given; a negative value means keep the current one or
  // draw one.
  if (costume >= 0) {
    if (m_chara) m_chara->setCostume(costume);
    rebuildMap(position, costume, nullptr);
  } else {
    const int current = m_chara ? m_chara->getCostume() : 0;
    rebuildMap(position, current, nullptr);
    // Refers into the map itself, so it has to be read before the next rebuildMap clears it.
    const std::vector<int>& offered = m_gimmickMap->itemIdList;
    if (created && !offered.empty()) {
      const int drawn = VothWalkerRules::drawCostume(offered, m_schoolUniformRate);
      if (m_chara) m_chara->setCostume(drawn);
      // The map was built for the costume worn before the draw, so a drawn one needs a second
      // build; 0 is left with the first.
      if (drawn != 0) rebuildMap(position, drawn, nullptr);
    } else if (!created && current != 0 && std::find(offered.begin(), offered.end(), current) == offered.end()) {
      // The worn costume is no longer on offer, so it is taken off: wearing 12 with 3 and 7
      // offered falls back to 0, while 3 and 12 offered keeps it.
      if (m_chara) m_chara->setCostume(0);
      rebuildMap(position, 0, nullptr);
    }
  }
  // Done last, once the costume and the map are final.
  if (m_chara) m_chara->setVothVoiceIdList(m_gimmickMap->voiceIdList);
  setWalkGimmickIdList();
}

void CCBPartsVothMove::updateEnableGimmickMapForVisit(const Work::MinivothDeck* deck,
                                                      const Work::MinivothInteriorPosition* position) {
  if (!m_gimmickMap) m_gimmickMap = std::make_unique<GimmickListMap>();
  // On a visit no costume is drawn or taken off; the map simply follows what the character wears.
  rebuildMap(position, m_chara ? m_chara->getCostume() : 0, deck);
  if (m_chara) m_chara->setVothVoiceIdList(m_gimmickMap->voiceIdList);
  setWalkGimmickIdList();
}

void CCBPartsVothMove::dressChange() {
  if (m_chara) m_chara->setCostume(m_lottery.minivothItemId);
}

// ---- steps, turns and idling

void CCBPartsVothMove::step(int direction, int status) {
  // Set first, since vector() below derives the facing from it.
  m_direction = direction;
  if (m_chara) m_chara->setGimmickIdForAnimVector(m_walkId, vector());
  if (m_shadow) m_shadow->setVisible(true);
  // Holds off further steps until endAction clears it.
  m_moving = true;
  // The end point is worked out before the action starts to shift the position.
  m_target = getPosition() + stepOf(direction);
  setStatus(status);
  CCAction* walk = CCSequence::create(CCMoveBy::create(kStepSeconds, stepOf(direction)),
                                      CCCallFunc::create(this, callfunc_selector(&CCBPartsVothMove::endActionCallback)),
                                      nullptr);
  walk->setTag(kTagStepAction);
  runAction(walk);
}

void CCBPartsVothMove::move(int direction) {
  if (m_absent || m_status == kStatusWalk || m_moving) return;
  // A new walk animation is drawn only after a stocked turn, and only if there is a choice; steps
  // in a straight line keep the same one.
  if (m_turned && m_walkIds.size() >= 2) drawWalkId();
  m_turned = false;
  step(direction, m_status == 8 || m_status == 9 ? kStatusRoute : kStatusWalk);
}

void CCBPartsVothMove::route(int direction) {
  // Unlike move, this accepts a walker whose status is still kStatusWalk, as long as no step is
  // running.
  if (m_absent || m_moving) return;
  step(direction, kStatusRoute);
}

void CCBPartsVothMove::dressMove(int direction, bool mirrored) {
  if (m_moving) return;
  // Down always counts as arriving, right only when mirrored. A step to the right is thus
  // kStatusWalk if mirrored and kStatusDressIn if not.
  const bool arriving = direction == MiniVothUtil::kMoveDown || (direction == MiniVothUtil::kMoveRight && mirrored);
  step(direction, arriving ? kStatusWalk : kStatusDressIn);
}

void CCBPartsVothMove::stockNextMoveDirection(int direction, float delay) {
  // A drawn gimmick takes precedence, so the turn is not stocked.
  if (!m_chara || m_status == kStatusGimmickDrawn) return;
  setStatus(kStatusReady);
  // Still uses the old direction, so the walker waits facing the way it came and turns only when
  // the timer fires.
  m_chara->setGimmickIdForAnimVector(kIdleGimmickId, vector());
  if (m_shadow) m_shadow->setVisible(true);
  m_direction = direction;
  // A newer turn replaces one still waiting.
  unschedule(schedule_selector(&CCBPartsVothMove::fireStockedTurn));
  scheduleOnce(schedule_selector(&CCBPartsVothMove::fireStockedTurn), delay);
}

void CCBPartsVothMove::fireStockedTurn(float /*dt*/) {
  // The status may have changed during the wait: a held walker goes idle, a drawn gimmick is
  // handed on, and otherwise the stocked step is taken.
  if (m_status == kStatusHold) return idle(false);
  if (m_status == kStatusGimmickDrawn) return endAction();
  // Tells move that it may draw a new walk animation.
  m_turned = true;
  move(m_direction);
}

void CCBPartsVothMove::idle(bool force) {
  if (force || m_status == kStatusReady || m_status == kStatusHold) {
    setStatus(kStatusIdle);
    // One random bit chooses between the two facings.
    const int facing = (engine::arc4random() & 1u) ? Work::VothCharacterWork::kVectorFL : Work::VothCharacterWork::kVectorFR;
    if (m_chara) m_chara->setGimmickIdForAnimVector(kIdleGimmickId, facing);
    if (m_shadow) m_shadow->setVisible(true);
    return;
  }
  if (m_upper == kUpperDress) {
    // During a costume change the first call is only remembered; the second one puts the walker on
    // hold.
    if (!m_idleOnce) {
      m_idleOnce = true;
      return;
    }
    m_idleOnce = false;
    setStatus(kStatusHold);
    return;
  }
  if (m_status == kStatusPlaying) {
    // Set before endAction: if that calls idle again, the hold status leads into the first branch
    // and the calls end there.
    setStatus(kStatusHold);
    return endAction();
  }
  setStatus(kStatusHold);
}

void CCBPartsVothMove::dressIdle(int direction) {
  const int v = MiniVothUtil::direction2Vector(direction);
  int status = kStatusDressOut;
  // The two back-facing vectors win over the status, so even a walker in kStatusDressIn becomes
  // kStatusDressArrive.
  if (v == Work::VothCharacterWork::kVectorBR || v == Work::VothCharacterWork::kVectorBL) status = kStatusDressArrive;
  else if (m_status == kStatusDressIn) status = kStatusDressChange;
  setStatus(status);
  if (m_chara) m_chara->setGimmickIdForAnimVector(kIdleGimmickId, v);
  if (m_shadow) m_shadow->setVisible(true);
}

void CCBPartsVothMove::endAction() {
  // Cleared before the delegate is told, because a move ordered from within the callback would
  // otherwise be refused.
  m_moving = false;
  const VothWalkerRules::ActionEnd end = VothWalkerRules::endAction(m_status, m_lotterySucceeded);
  if (end.idle) idle(false);
  else setStatus(end.status);
  // Comes last so that the delegate receives the status after the change, not the one that just
  // ended.
  if (m_delegate) m_delegate->vothMoveEndCallback(m_slot, m_status);
}

// ---- the gimmick lottery

void CCBPartsVothMove::startGimmickRullet(bool walkNow) {
  if (m_absent) return;
  // Only a map that exists but is empty is an error; with no map yet, startGimmick makes one.
  if (m_gimmickMap && m_gimmickMap->gimmickMap.empty()) {
    return engine::assertFailed("gimmickMap.size()不正。ギミック抽選データがありません。");
  }
  m_lottery = TLotteryGimmick { 0, 0, -1, 0, -1 };
  setGimmickLotterySchedule();
  if (!walkNow) return;
  // Acts as if a pose had just ended, so the delegate is called at once and can order the first
  // step.
  setStatus(kStatusReady);
  endAction();
}

void CCBPartsVothMove::setGimmickLotterySchedule() {
  m_upper = kUpperLottery;
  // Keeps at most one draw pending, however often this is called; each call takes a fresh delay.
  unschedule(schedule_selector(&CCBPartsVothMove::startGimmick));
  scheduleOnce(schedule_selector(&CCBPartsVothMove::startGimmick), VothWalkerRules::lotteryDelay());
}

// Stops only the coming draw; a gimmick already drawn or playing goes on.
void CCBPartsVothMove::stopGimmickRullet() { unschedule(schedule_selector(&CCBPartsVothMove::startGimmick)); }

void CCBPartsVothMove::startGimmick(float /*dt*/) {
  if (m_absent) return;
  if (!m_gimmickMap) m_gimmickMap = std::make_unique<GimmickListMap>();
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  Data::MinivothGameData record;
  manager->getMinivothGameData(&record);
  if (record.dressChangeWalkers.count(m_slot) != 0) {
    // For a slot marked for a costume change, remainders 7, 8 and 9 use the ordinary draw and 0 to
    // 6 force a costume gimmick, so about seven in ten are forced.
    m_lotterySucceeded = engine::arc4random() % 10 > 6
                             ? MiniVothUtil::lotteryGimmick(m_gimmickMap.get(), &m_lottery)
                             : MiniVothUtil::forceLotteryDressChangeGimmick(m_gimmickMap.get(), &m_lottery);
    // The mark counts for one draw. It is erased from a local copy, so without writing the record
    // back the next draw would find it again.
    record.dressChangeWalkers.erase(m_slot);
    manager->setMinivothGameData(&record);
  } else {
    m_lotterySucceeded = MiniVothUtil::lotteryGimmick(m_gimmickMap.get(), &m_lottery);
  }
  setStatus(kStatusGimmickDrawn);
  // A step or pose running ends as usual and hands status 4 on; a walker standing still hands it on now.
  if (!m_moving && !isScheduled(schedule_selector(&CCBPartsVothMove::fireStockedTurn))) endAction();
}

void CCBPartsVothMove::playGimikAnimation(const TLotteryGimmick& gimmick, bool force) {
  // A request at any other moment is not played and its gimmick is not stored; only the status is
  // set, so that the end of the current action hands it on.
  if (m_status != kStatusGimmickDrawn && m_status != kStatusReady && !force) {
    setStatus(kStatusGimmickDrawn);
    return;
  }
  m_lottery = gimmick;
  if (m_chara) m_chara->setDelegate(this);
  // Set before the character starts, because its end callbacks act according to this status.
  setStatus(kStatusPlaying);
  const int category = MiniVothUtil::getGimmickCategoryType(gimmick.minivothGimmickCategoryId);
  if (category == kVoiceCategoryType) {
    if (m_chara) m_chara->startVoiceAction();
    return;
  }
  if (category == kDressCategoryType) {
    // Without a costume to put on there is nothing to wait for, so the gimmick ends at once.
    if (gimmick.minivothItemId <= 0) {
      setStatus(kStatusGimmickEnd);
      return endAction();
    }
    if (m_chara) m_chara->setCostume(gimmick.minivothItemId);
    // Walk animations belong to a costume, so the list is renewed with it.
    setWalkGimmickIdList();
    return;
  }
  if (m_chara) m_chara->setGimmickId(gimmick.minivothGimmickId, vector(), Work::VothCharacterWork::kVectorNone);
  checkShadow(gimmick.minivothGimmickId);
}

void CCBPartsVothMove::playMassGimmickAnimation(int gimmickId, int first, int second, int /*category*/, bool /*flag*/) {
  setStatus(kStatusPlaying);
  if (m_chara) m_chara->setGimmickId(gimmickId, first, second);
  checkShadow(gimmickId);
}

void CCBPartsVothMove::checkShadow(int gimmickId) {
  if (!m_shadow) return;
  MMinivothGimmick gimmick;
  const bool found = Data::MiniVothDataWork().getMMinivothGimmick(gimmickId, &gimmick);
  // A gimmick without a master row keeps its shadow, and the row's flag is not read in that case.
  m_shadow->setVisible(!found || gimmick.hideShadowFlg == 0);
}

// ---- the renderer's answers

void CCBPartsVothMove::endAnimVothChara(const char* /*timeline*/, int gimmickId, bool isLastTimeline) {
  const bool walkOrIdle = gimmickId == m_walkId || gimmickId == m_idleId;
  if (walkOrIdle || !isLastTimeline || m_absent) {
    // During a costume change the walk and idle animations themselves mark the progress, so their
    // last timeline ends the action.
    if (m_upper == kUpperDress) {
      if (isLastTimeline) endAction();
      return;
    }
    // A walker standing still has no step to finish, so the end of its idle animation hands on the
    // drawn gimmick.
    if (gimmickId == m_idleId && m_status == kStatusGimmickDrawn && !m_moving) endAction();
    return;
  }
  switch (m_status) {
    case kStatusHold: return idle(false);
    case kStatusPlaying:
      // Goes before setStatus, which derives the upper status from the value set here.
      setGimmickLotterySchedule();
      setStatus(kStatusGimmickEnd);
      return endAction();
    case kStatusReady:
    case kStatusDressArrive:
    case kStatusDressChange:
    case kStatusDressOut: return endAction();
    default: return;
  }
}

void CCBPartsVothMove::endCharaVoice() {
  if (m_status == kStatusHold) return idle(false);
  // A voice that ends after the status has moved on is ignored, so it cannot end some other
  // action.
  if (m_status != kStatusPlaying) return;
  setGimmickLotterySchedule();
  setStatus(kStatusGimmickEnd);
  endAction();
}

void CCBPartsVothMove::errorCharaCcbiLoad(const char* name, int gimmickId, int /*first*/, int /*second*/) {
  engine::assertFailed(engine::formatLine("errorCharaCcbiLoad!! ccbiName = %s, gimmickId = %d, vothDeckNo_ = %d",
                                          name ? name : "", gimmickId, m_slot));
  bool walk = false;
  if (m_gimmickMap) {
    auto& lists = m_gimmickMap->gimmickMap;
    for (auto it = lists.begin(); it != lists.end();) {
      auto& list = it->second;
      for (const TLotteryGimmick& entry : list) {
        // Checked before the erase below, as afterwards the entry's category could no longer be
        // found.
        if (entry.minivothGimmickId == gimmickId &&
            MiniVothUtil::getGimmickCategoryType(entry.minivothGimmickCategoryId) == kWalkCategoryType) {
          walk = true;
        }
      }
      list.erase(std::remove_if(list.begin(), list.end(),
                                [&](const TLotteryGimmick& entry) { return entry.minivothGimmickId == gimmickId; }),
                 list.end());
      // Lists left empty are removed as well, so that startGimmickRullet can tell from the map
      // alone that nothing is left to draw. erase returns the next valid iterator.
      it = list.empty() ? lists.erase(it) : std::next(it);
    }
  }
  if (walk || std::find(m_walkIds.begin(), m_walkIds.end(), gimmickId) != m_walkIds.end()) {
    m_walkIds.erase(std::remove(m_walkIds.begin(), m_walkIds.end(), gimmickId), m_walkIds.end());
    drawWalkId();
  }
  // The failed animation will send no end of its own, so the action is ended here to keep the
  // walker from standing still for good.
  setStatus(kStatusGimmickEnd);
  endAction();
}

void CCBPartsVothMove::errorSetAnim(int gimmickId) {
  // Only reports; the status and any running action stay as they are.
  engine::assertFailed(engine::formatLine("%s faild! vothDeckNo_ = %d, gimminckId = %d", "errorSetAnim", m_slot, gimmickId));
}

void CCBPartsVothMove::errorSetChara(int minivothCharacterId) {
  engine::assertFailed(engine::formatLine("%s faild! vothDeckNo_ = %d, minivothCharacterId = %d", "errorSetChara",
                                          m_slot, minivothCharacterId));
}

void CCBPartsVothMove::errorVoiceAction() {
  if (m_chara) m_chara->setDelegate(this);
  // A failed voice is treated as one that finished, so a playing walker gets its next draw
  // scheduled and moves on.
  endCharaVoice();
}

// ---- visibility and taps

void CCBPartsVothMove::setDelayVisible(float delay) {
  // A new request replaces a hide still pending, also when it hides at once.
  unschedule(schedule_selector(&CCBPartsVothMove::hideDelayed));
  if (delay <= 0) {
    setVisible(false);
    return;
  }
  scheduleOnce(schedule_selector(&CCBPartsVothMove::hideDelayed), delay);
}

void CCBPartsVothMove::hideDelayed(float /*dt*/) { setVisible(false); }

void CCBPartsVothMove::showNow() {
  // Without this, a hide requested earlier would make the walker vanish again after it was shown.
  unschedule(schedule_selector(&CCBPartsVothMove::hideDelayed));
  setVisible(true);
}

void CCBPartsVothMove::setCharaTapEnabled(bool on) {
  if (m_button) m_button->setEnabled(on);
}
