// @file The election's stage.
#include "Classes/ccb/parts/election/CCBPartsElectionPodium.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/CharacterWork.h"
#include "Classes/Work/ElectionWork/ElectionCommon.h"
#include "Classes/Work/ElectionWork/ElectionWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonImages.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaFaces.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/common/CCBPartsTouchGuard.h"
#include "Classes/ccb/parts/election/CCBPartsElectionCharaMessage.h"
#include "Classes/ccb/parts/election/CCBPartsElectionHeart.h"
#include "Classes/ccb/parts/election/CCBPartsElectionPlate.h"
#include "Classes/ccb/parts/election/CCBPartsElectionPodiumDelegate.h"
#include "Classes/ccb/parts/election/CCBPartsElectionTwitterContainer.h"
#include "Classes/ccb/parts/election/CCBPartsElectionVoteContainer.h"
#include "Classes/ccb/parts/election/CCBPartsElectionVoteRewardContainer.h"
#include "Classes/ccb/parts/election/ElectionScreenRules.h"
#include "Classes/ccb/parts/novel/CCBPartsCharaNaviMotion.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/character/MCharacter.h"
#include "data/master/election/MElectionVotingSerif.h"
#include "data/master/voice/MVoice.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/ElectionDataWork.h"
#include "data/work/VoiceDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs the election stage: setViewType copies the stored election data, hides the previous view
// and builds the new one from plates, stands, a notice board or a vote area. Stands are drawn from
// a queue, and a heart press leads through the curtain to the detail scene or straight to the vote
// popup. A vote goes from popup to request to result popup, then to the student's line and, with a
// reward, through a zoom and a second line to the present popup. Sharing is decided by m_twitter,
// whose actions runTwitter carries out. Popup tags and m_presentState tie the asynchronous steps
// together.
const char* const kSource = "Classes/ccb/parts/election/CCBPartsElectionPodium";
constexpr PopupUtil::PopUpSize kPopupSize = PopupUtil::kLargeHeaderPopup;
constexpr const char* kClose = "閉じる";
constexpr const char* kVoteTitle = "投票数選択";
constexpr const char* kVoteButton = "投票する";
constexpr const char* kConfirmTitle = "確認";
constexpr const char* kReceive = "受け取る";
constexpr const char* kYes = "はい";
constexpr const char* kNo = "いいえ";
constexpr const char* kNaviCostume = "swimwear01";
constexpr const char* kCurtainInSound = "se_7003.mp3";
constexpr const char* kCurtainOutSound = "se_7004.mp3";
constexpr const char* kRewardIn = "voteRewardIn";
constexpr const char* kRewardOut = "voteRewardOut";
// Kept in m_messageType while a line is spoken, so that endElectionMessage can tell the thanks for
// a vote from the line that announces a present.
constexpr int kMessageVote = 1;
constexpr int kMessagePresent = 2;

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

CCScene* runningScene() { return CCDirector::sharedDirector()->getRunningScene(); }

// A timeline layout read with the basic animation part's loader.
CCBPartsBasicAnim* loadAnim(const char* layout) {
  return dynamic_cast<CCBPartsBasicAnim*>(
      Util::loadCustomParts("CCBPartsBasicAnim", layout, CCBPartsBasicAnimBuilderLoader::loader()));
}

// Adds the layout beside whatever the holder already has and empties nothing; a missing holder or
// an unreadable layout is passed over.
void placeLayout(CCNode* holder, const char* layout) {
  if (!holder) return;
  if (CCNode* made = Util::loadCustomParts("CCBPartsBasicAnim", layout, CCBPartsBasicAnimBuilderLoader::loader())) {
    holder->addChild(made);
  }
}

}  // namespace

// These objects hold a plain pointer back to the podium and may be kept alive elsewhere, so each
// link is cut before the podium goes; a late callback would otherwise reach a destroyed object.
CCBPartsElectionPodium::~CCBPartsElectionPodium() {
  if (m_work) m_work->setDelegate(nullptr);
  if (m_message) m_message->setDelegate(nullptr);
  if (m_curtain) m_curtain->setDelegate(nullptr);
  for (auto& stand : m_stands) {
    if (stand) stand->setDelegate(nullptr);
  }
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

CCBPartsElectionPodium* CCBPartsElectionPodium::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsElectionPodium>(parent, reader);
}

CCBPartsElectionPodium* CCBPartsElectionPodium::createFromCCB() {
  return dynamic_cast<CCBPartsElectionPodium*>(
      Util::loadCustomParts(kLayoutName, CCBPartsElectionPodiumBuilderLoader::loader()));
}

bool CCBPartsElectionPodium::init() {
  if (!CCNode::init()) return false;
  // Later code calls m_work without a null check, so the podium may be used for votes and sharing
  // only after init has succeeded.
  m_work.reset(new Work::ElectionWork());
  m_work->setDelegate(this);
  return true;
}

void CCBPartsElectionPodium::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  if (m_buttonTwitter) m_buttonTwitter->setTag(kTagTwitterButton);
}

void CCBPartsElectionPodium::onExit() {
  // Stops the delayed start of the stands and the countdown tick, neither of which may run for a
  // podium that has left the scene.
  unscheduleAllSelectors();
  // The guard is a child of the running scene and not of the podium, so it would not go away with
  // it and could go on blocking touches.
  removeTouchGuard();
  CCNode::onExit();
}

SEL_MenuHandler CCBPartsElectionPodium::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsElectionPodium::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedTwitter:")) return cccontrol_selector(&CCBPartsElectionPodium::pressedTwitter);
  return nullptr;
}

bool CCBPartsElectionPodium::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  static const char* const kPlates[] = { "ccbNodePlate1_", "ccbNodePlate2_", "ccbNodePlate3_" };
  static const char* const kCharas[] = { "ccbNodeChara1_", "ccbNodeChara2_", "ccbNodeChara3_" };
  for (int slot = 0; slot < 3; ++slot) {
    if (isMemberName(name, kPlates[slot])) return bindMember(m_nodePlates[slot], node, kSource);
    if (isMemberName(name, kCharas[slot])) return bindMember(m_nodeCharas[slot], node, kSource);
  }
  if (isMemberName(name, "ccbNodeCharacter_")) return bindMember(m_nodeCharacter, node, kSource);
  if (isMemberName(name, "ccbNodeRanking_")) return bindMember(m_nodeRanking, node, kSource);
  if (isMemberName(name, "ccbNodeThree_")) return bindMember(m_nodeThree, node, kSource);
  if (isMemberName(name, "ccbNodeRest_")) return bindMember(m_nodeRest, node, kSource);
  if (isMemberName(name, "ccbNodeVote_")) return bindMember(m_nodeVote, node, kSource);
  if (isMemberName(name, "ccbNodeBoard_")) return bindMember(m_nodeBoard, node, kSource);
  if (isMemberName(name, "ccbNodeNavi_")) return bindMember(m_nodeNavi, node, kSource);
  if (isMemberName(name, "ccbNodeEffect_")) return bindMember(m_nodeEffect, node, kSource);
  if (isMemberName(name, "ccbNodeBg_")) return bindMember(m_nodeBg, node, kSource);
  if (isMemberName(name, "ccbNodeMessage_")) return bindMember(m_nodeMessage, node, kSource);
  if (isMemberName(name, "ccbNodeHeart_")) return bindMember(m_nodeHeart, node, kSource);
  if (isMemberName(name, "ccbSpriteBase_")) return bindMember(m_spriteBase, node, kSource);
  if (isMemberName(name, "ccbLabelRestTime_")) return bindMember(m_labelRestTime, node, kSource);
  if (isMemberName(name, "ccbLabelItemCount_")) return bindMember(m_labelItemCount, node, kSource);
  if (isMemberName(name, "ccbLabelBoard_")) return bindMember(m_labelBoard, node, kSource);
  if (isMemberName(name, "ccbLabelRank_")) return bindMember(m_labelRank, node, kSource);
  if (isMemberName(name, "ccbLabelVote_")) return bindMember(m_labelVote, node, kSource);
  if (isMemberName(name, "ccbButtonTwitter_")) return bindMember(m_buttonTwitter, node, kSource);
  return false;
}

// Looks nodes up by a short name of its own, not by the layout's member name: "rest" gives the
// node bound as "ccbNodeRest_". An unknown name gives null, and so does a listed node that was not
// bound.
CCNode* CCBPartsElectionPodium::getNode(const char* member) const {
  const struct {
    const char* name;
    CCNode* node;
  } nodes[] = {
    { "character", m_nodeCharacter.get() }, { "ranking", m_nodeRanking.get() }, { "three", m_nodeThree.get() },
    { "rest", m_nodeRest.get() },           { "vote", m_nodeVote.get() },       { "board", m_nodeBoard.get() },
    { "navi", m_nodeNavi.get() },           { "bg", m_nodeBg.get() },           { "heart", m_nodeHeart.get() },
  };
  for (const auto& each : nodes) {
    if (std::string(member) == each.name) return each.node;
  }
  return nullptr;
}

// Slots count from 0, so rank 1 stands in slot 0. Outside 0 to 2 the answer is null, as it is for
// a plate not yet created.
CCBPartsElectionPlate* CCBPartsElectionPodium::getPlate(int slot) const {
  return slot >= 0 && slot < 3 ? m_plates[slot].get() : nullptr;
}

CCBPartsCommonChara* CCBPartsElectionPodium::getStand(int slot) const {
  return slot >= 0 && slot < 3 ? m_stands[slot].get() : nullptr;
}

// ---- views ----

bool CCBPartsElectionPodium::isVotingOpen() const {
  const long end = ZelvothTime::getTimeFromAPIFormatJST(m_election.top.votingEndDatetime.c_str());
  return !ZelvothTime::sharedTime()->beyondTime(end);
}

// Clears the stage so that each view needs to show just its own nodes. m_nodeThree is not among
// them, so the ranking view switches it on and the first view switches it off for themselves.
void CCBPartsElectionPodium::hideAll() {
  for (CCNode* node : { m_nodeCharacter.get(), m_nodeRanking.get(), m_nodeRest.get(), m_nodeVote.get(),
                        m_nodeBoard.get(), m_nodeNavi.get() }) {
    show(node, false);
  }
  show(m_buttonTwitter.get(), false);
}

void CCBPartsElectionPodium::setViewType(eViewType view) {
  m_viewType = view;
  // m_election is this podium's own copy, and the builders below read from it. It has to be
  // refreshed before them, or they would show the data of the previous call.
  Data::GameDataManager::sharedManager()->getElectionGameData(&m_election);
  hideAll();
  // The ranking view keeps the background it has; the other views replace it. Emptying the holder
  // first keeps backgrounds from piling up when the view changes again.
  if (m_nodeBg && view != kViewRanking) {
    m_nodeBg->removeAllChildren();
    if (CCSprite* background = Zorvik::CCB::Parts::spriteFromFile(kFullBackground)) m_nodeBg->addChild(background);
  }
  switch (view) {
    case kViewRanking: buildRanking(); break;
    case kViewOne: buildOne(); break;
    case kViewAggregate:
      show(m_nodeRanking.get(), true);
      // Plates appear without hearts here, so the stage keeps its look while this view offers no
      // heart to press.
      showPlates(false);
      buildBoard(kCalcBoardImage,
                 ZelvothTime::getMinTimeFormat(
                     ZelvothTime::getTimeFromAPIFormatJST(m_election.top.resultAnnounceStartDatetime.c_str())),
                 kCalcBoardTail, kCalcNaviLine);
      break;
    case kViewFirst:
      show(m_nodeRanking.get(), true);
      show(m_nodeThree.get(), false);
      buildBoard(kFirstBoardImage,
                 ZelvothTime::getVoteAcceptingTimeFormat(
                     ZelvothTime::getTimeFromAPIFormatJST(m_election.top.rankingStartDatetime.c_str())),
                 kFirstBoardTail, kFirstNaviLine);
      showPlates(false);
      showRestTime();
      break;
    default: break;
  }
}

// Shows the plates at once and the stands later: the first three entries of the ranking go into
// m_queue, and startDraw begins to work it off after kDrawStartDelay.
void CCBPartsElectionPodium::buildRanking() {
  show(m_nodeRanking.get(), true);
  show(m_nodeThree.get(), true);
  if (!ElectionCommon::isResult()) show(m_nodeRest.get(), true);
  placeLayout(m_nodeEffect.get(), "CCBPartsElectionPodiumLight");
  showPlates(true);
  const auto& ranking = m_election.top.characterRankingList;
  // Drops stands still waiting from an earlier build, so that they are not drawn among the new
  // ones.
  m_queue.clear();
  for (size_t i = 0; i < ranking.size() && i < 3; ++i) {
    // Rank and slot are kept apart: the rank chooses the stand image, the slot chooses the holder.
    // With two students in the list, slots 0 and 1 are filled and slot 2 gets no stand.
    m_queue.push_back({ ranking[i].characterId, ranking[i].rank, static_cast<int>(i) });
  }
  scheduleOnce(schedule_selector(&CCBPartsElectionPodium::startDraw), kDrawStartDelay);
  // This test has the last word on the rest node. While voting is open showRestTime shows it;
  // after the end it is hidden and the result logo takes the stage.
  if (isVotingOpen()) {
    showRestTime();
    return;
  }
  show(m_nodeRest.get(), false);
  placeLayout(m_nodeRanking.get(), "CCBPartsElectionResultLogo");
}

// Builds the view of the selected student. The stand is drawn whether or not voting is open; the
// vote area, the share button and the large heart follow only while it is.
void CCBPartsElectionPodium::buildOne() {
  show(m_nodeCharacter.get(), true);
  for (auto& holder : m_nodePlates) show(holder.get(), false);
  const Work::CharacterRanking& selected = m_election.selectedCharacter;
  // Uses the same queue as the ranking with a single entry in slot 0. The stand therefore ends up
  // in m_stands[0], which playLine later animates.
  m_queue = { { selected.characterId, selected.rank, 0 } };
  drawNext();
  if (!isVotingOpen()) return;
  show(m_nodeVote.get(), true);
  // The campaign term decides whether the button is seen at all; whether a post is possible now
  // decides just its image.
  if (Work::ElectionWork::isSnsCampaignTerm(ElectionCommon::kSnsTypeTwitter)) {
    show(m_buttonTwitter.get(), true);
    setEnableTwitterButton(ElectionCommon::isSnsPostEnable(ElectionCommon::kSnsTypeTwitter));
  }
  if (!m_nodeHeart) return;
  auto* heart = dynamic_cast<CCBPartsElectionHeart*>(Util::loadCustomParts(
      "CCBPartsElectionHeart", "CCBPartsElectionHeartLarge", CCBPartsElectionHeartBuilderLoader::loader()));
  if (!heart) return;
  // Copied into the callback by value, so a press reports the student this heart was built for
  // even if m_election changes in the meantime.
  const int characterId = selected.characterId;
  heart->onPressed = [this, characterId] {
    if (m_delegate) m_delegate->pressedPodiumHeart(kViewOne, characterId);
  };
  // Removes the heart of an earlier build, so that two do not lie on top of each other.
  m_nodeHeart->removeAllChildren();
  m_nodeHeart->addChild(heart);
}

// Shared by the aggregate and the first view, which differ in image, time text, tail and the
// guide's line. Without a navi holder or a navi part the board still appears, but the guide's line
// is not set.
void CCBPartsElectionPodium::buildBoard(const char* image, const std::string& time, const char* tail,
                                        const char* line) {
  show(m_nodeBoard.get(), true);
  if (m_nodeBoard) {
    // The order -1 puts the board behind the holder's other children, which would be covered at
    // the default order if they were there before it.
    if (CCSprite* board = Zorvik::CCB::Parts::spriteFromFile(image)) m_nodeBoard->addChild(board, -1);
  }
  if (m_labelBoard) m_labelBoard->setString((time + tail).c_str());
  show(m_nodeNavi.get(), true);
  if (!m_nodeNavi) return;
  CCBPartsCharaNaviMotion* navi = CCBPartsCharaNaviMotion::createFromCCB();
  if (!navi) return;
  navi->setCostume(kNaviCostume);
  m_nodeNavi->addChild(navi);
  // One message part serves both the guide here and the student's lines after a vote, so whichever
  // comes first creates it.
  if (!m_message) {
    m_message.reset(CCBPartsElectionCharaMessage::createFromCCB());
    if (m_message && m_nodeMessage) m_nodeMessage->addChild(m_message.get());
  }
  if (m_message) m_message->setMessage(line, true, 0.0f);
}

// Creates missing plates and refreshes the existing ones, so it can be called again for a new
// view. A slot beyond the end of the ranking still shows its plate, but gets no data and no
// callbacks here.
void CCBPartsElectionPodium::showPlates(bool hearts) {
  const auto& ranking = m_election.top.characterRankingList;
  for (int slot = 0; slot < 3; ++slot) {
    if (!m_nodePlates[slot]) continue;
    if (!m_plates[slot]) {
      m_plates[slot].reset(CCBPartsElectionPlate::createFromCCB());
      if (!m_plates[slot]) continue;
      m_nodePlates[slot]->addChild(m_plates[slot].get());
    }
    show(m_nodePlates[slot].get(), true);
    CCBPartsElectionPlate* plate = m_plates[slot].get();
    if (static_cast<size_t>(slot) < ranking.size()) {
      const Work::CharacterRanking row = ranking[static_cast<size_t>(slot)];
      // setRankPlate has to come first: it picks the medal plate by rank, and setCharacterData
      // then turns it white when rankings are hidden. Both take slot + 1, so slot 0 is shown as
      // rank 1 whatever rank the row itself carries.
      plate->setRankPlate(slot + 1);
      plate->setCharacterData(slot + 1, row, !m_election.top.rankingHideFlg);
      plate->setVoteLabelVisible(!m_election.top.hideVotesFlg);
      const int characterId = row.characterId;
      // The plate and its heart both open the student.
      plate->onPressedHeart = [this, characterId] {
        // The student is fixed when the plate is filled, while m_viewType is read at the press, so
        // the delegate hears the view that is current at that time.
        if (m_delegate) m_delegate->pressedPodiumHeart(m_viewType, characterId);
      };
      plate->onPressed = plate->onPressedHeart;
    }
    // Must stay after setRankPlate, which shows the heart for ranks 1 to 3 and would otherwise
    // undo a request for plates without hearts.
    plate->setHeartVisible(hearts);
  }
}

void CCBPartsElectionPodium::showRestTime() {
  show(m_nodeRest.get(), true);
  if (m_labelItemCount) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", Work::ElectionWork::getEventVoteItemCount());
    m_labelItemCount->setString(text);
  }
  // Without a readable end there is nothing to count down to; reloading the top would only
  // fetch the same answer again, every time it opens.
  if (votingEnd() == 0) {
    CCLogError("CCBPartsElectionPodium: the voting end \"%s\" cannot be read; no rest time is shown",
               m_election.top.votingEndDatetime.c_str());
    if (m_labelRestTime) m_labelRestTime->setString("");
    return;
  }
  // Called once by hand so that the label has its text at once; the scheduled tick would first
  // come a second later.
  updateTimeSchedule(0.0f);
  // Keeps repeated view changes from asking for the one-second tick again while it is already set
  // up.
  if (m_scheduled) return;
  m_scheduled = true;
  schedule(schedule_selector(&CCBPartsElectionPodium::updateTimeSchedule), 1.0f);
}

long CCBPartsElectionPodium::votingEnd() const {
  return ZelvothTime::getTimeFromAPIFormatJST(m_election.top.votingEndDatetime.c_str());
}

// Refreshes the countdown and, once the voting end has passed, reloads the top scene, which then
// starts from the new state. An end that cannot be read gives 0 and must not count as passed, or
// the scene would reload again and again.
void CCBPartsElectionPodium::updateTimeSchedule(float /*dt*/) {
  const long end = votingEnd();
  if (m_leaving || end == 0) return;
  if (ZelvothTime::sharedTime()->beyondTime(end)) {
    // Set before the scene change so that the change is asked for once, even if another tick or
    // showRestTime gets here before the podium is gone.
    m_leaving = true;
    unschedule(schedule_selector(&CCBPartsElectionPodium::updateTimeSchedule));
    if (SceneManager* manager = SceneManager::getInstance()) manager->changeScene(kSceneIdTop, true);
    return;
  }
  if (m_labelRestTime) m_labelRestTime->setString(ZelvothTime::sharedTime()->getRestTimeTimeFormat(end).c_str());
}

// Fills the rank and vote labels of the detail view by the rules for hidden rankings and votes.
// The medal base, the effect and the loop for the winner are added only once the result is out and
// the rank is 1 to 3.
void CCBPartsElectionPodium::setCharacterData(const Work::CharacterRanking& row) {
  const bool hideRanking = m_election.top.rankingHideFlg;
  if (m_labelRank) m_labelRank->setString(ElectionScreenRules::detailRankText(row.rank, hideRanking).c_str());
  if (m_labelVote) {
    char text[64];
    std::snprintf(text, sizeof text, CCBPartsElectionPlate::kVoteFormat, row.point);
    m_labelVote->setString(text);
    m_labelVote->setVisible(ElectionScreenRules::showsDetailVotes(row.rank, hideRanking, m_election.top.hideVotesFlg));
  }
  if (!ElectionCommon::isResult() || row.rank < 1 || row.rank > 3) return;
  static const char* const kBases[] = { "ui_sousenkyo_base_gold_001.png", "ui_sousenkyo_base_silver_001.png",
                                        "ui_sousenkyo_base_bronze_001.png" };
  // The range check above protects this index: rank 1 reads entry 0, gold, and rank 3 reads entry
  // 2, bronze.
  m_baseImage = kBases[row.rank - 1];
  if (m_spriteBase) Zorvik::CCB::Parts::showLookedUpImage(m_spriteBase.get(), m_baseImage.c_str());
  if (row.rank == 1 && m_animationManager) m_animationManager->runAnimationsForSequenceNamed("loop");
  placeLayout(m_nodeEffect.get(), "CCBPartsElectionPodiumEffect");
}

// ---- the stands, one after another ----

void CCBPartsElectionPodium::startDraw(float /*dt*/) { drawNext(); }

// Takes one entry from the queue, draws it and calls itself for the next until the queue is empty.
// The queue holds three entries at most, so the recursion stays shallow. A stand whose layout
// cannot be loaded is passed over and the rest still come.
void CCBPartsElectionPodium::drawNext() {
  if (m_queue.empty()) return;
  // A copy, because the erase on the next line would leave a reference to the front entry invalid
  // or pointing at the following student.
  const QueuedStand next = m_queue.front();
  m_queue.erase(m_queue.begin());
  const bool result = ElectionCommon::isResult();
  // The rules choose costume and pose by the result and the rank, and ask through the callback
  // whether this student has an image for a candidate.
  const ElectionScreenRules::StandImage image = ElectionScreenRules::chooseStandImage(
      result, next.rank, [&next](const ElectionScreenRules::StandImage& stand) {
        return Work::CharacterWork::isStandImageExist(next.characterId, stand.costumeType, stand.poseType);
      });
  auto* stand = dynamic_cast<CCBPartsCommonChara*>(
      Util::loadCustomParts("CCBPartsCommonChara", CCBPartsCommonCharaBuilderLoader::loader()));
  if (!stand) {
    drawNext();
    return;
  }
  const int face = getCharaStandImageDefaultFace(0, next.characterId, image.costumeType, image.poseType);
  m_stands[next.slot].reset(stand);
  stand->setDelegate(this);
  const bool drawn = stand->setCharacterFromMaster(next.characterId, image.costumeType, image.poseType, face, false,
                                                   false);
  // A random number from 0 to 9 is turned into a delay, so the students need not change their
  // faces in step. With a delay of 0 no face is requested, and the one given to
  // setCharacterFromMaster stays.
  const float delay = ElectionScreenRules::faceDelay(Util::createRand(0, 9));
  m_faceDelays.push_back(delay);
  if (delay > 0) stand->setRequestFace(delay, face);
  // Comes after setCharacterFromMaster because the placement reads the size of the body image. It
  // also runs when that call reports failure; then an error is logged and the stand stays in its
  // holder.
  placeStand(stand, next.slot);
  if (!drawn) engine::errorLine("CCBPartsElectionPodium: no stand image of the student");
  drawNext();
}

// The view picks the holder: the single student goes into the character node, the ranking uses the
// holder of the slot. The holder is emptied first, so a redraw replaces the earlier stand.
void CCBPartsElectionPodium::placeStand(CCBPartsCommonChara* stand, int slot) {
  CCNode* holder = m_viewType == kViewOne ? m_nodeCharacter.get() : m_nodeCharas[slot].get();
  if (!holder) return;
  holder->removeAllChildren();
  holder->addChild(stand);
  const CCSize body = stand->getBodyImageSize();
  // Half the body height plus 3 points, so a body 400 points high is placed at 203 and taller
  // students sit higher by half the difference.
  stand->setPositionY(body.height * 0.5f + 3.0f);
  if (m_nodeCharas[0]) stand->setScale(m_nodeCharas[0]->getScale());
  // Each student is cut to the podium's own area.
  const CCPoint origin = convertToWorldSpace(CCPointZero);
  // The rectangle is in world coordinates and is worked out from where the podium is at this
  // moment; it is not computed again if the podium moves later.
  stand->setScissorRect(CCRect(origin.x, origin.y, getContentSize().width, getContentSize().height));
  stand->setEnableScissor(true);
}

void CCBPartsElectionPodium::endCharaDL(bool /*success*/) {}

// ---- the curtain ----

void CCBPartsElectionPodium::actionElectionTopHeart(int characterId) {
  // In the single view the student is already chosen, so the heart leads straight to the vote
  // popup without a curtain or scene change.
  if (m_viewType == kViewOne) {
    showVotePopup();
    return;
  }
  for (const Work::CharacterRanking& row : m_election.top.characterRankingList) {
    if (row.characterId != characterId) continue;
    // The stored record is read, changed in one field and written back, so its other fields
    // survive. It has to be stored before the curtain plays, because the scene changes when the
    // curtain is closed and a new podium takes the selection from there.
    Data::ElectionGameData stored;
    Data::GameDataManager::sharedManager()->getElectionGameData(&stored);
    stored.selectedCharacter = row;
    Data::GameDataManager::sharedManager()->setElectionGameData(&stored);
    // The podium's own copy is refreshed only by setViewType, so it is changed here as well to
    // agree with the stored record.
    m_election.selectedCharacter = row;
    break;
  }
  playCurtainEffect(kCurtainIn);
}

void CCBPartsElectionPodium::actionElectionDetailHeart() { showVotePopup(); }

// Replaces the content of the effect holder, including light or medal effects, with a new curtain
// and plays the named sequence. Closing and opening differ in their sound, and closing also locks
// the plates. If the layout cannot be loaded nothing plays, and no completion follows.
void CCBPartsElectionPodium::playCurtainEffect(const char* name) {
  if (!m_nodeEffect || !name) return;
  m_nodeEffect->removeAllChildren();
  // The old curtain may still be playing; without its delegate it can no longer report an end that
  // belongs to the earlier effect.
  if (m_curtain) m_curtain->setDelegate(nullptr);
  m_curtain.reset(loadAnim("CCBPartsElectionPodiumCurtain"));
  if (!m_curtain) return;
  m_curtain->setDelegate(this);
  m_nodeEffect->addChild(m_curtain.get());
  const bool closing = std::string(name) == kCurtainIn;
  SoundManager::sharedSoundManager()->playSe(closing ? kCurtainInSound : kCurtainOutSound, false);
  // From here to the scene change a second press on a plate or heart could select another student
  // and start the curtain anew.
  if (closing) setEnablePlate(false);
  if (m_delegate) m_delegate->curtainAnimationStart();
  m_curtain->playAnimation(name);
}

// Continues when a curtain sequence ends. A closed curtain changes to the detail scene and stays
// in place to cover the stage meanwhile; an opened one is taken away. Reports from another
// animation are ignored.
void CCBPartsElectionPodium::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) {
  if (anim != m_curtain.get() || !name) return;
  if (std::string(name) == kCurtainIn) {
    if (SceneManager* manager = SceneManager::getInstance()) manager->changeScene(kSceneIdDetail, true);
    return;
  }
  if (std::string(name) == kCurtainOut && m_nodeEffect) {
    m_curtain->setDelegate(nullptr);
    m_curtain.reset(nullptr);
    m_nodeEffect->removeAllChildren();
  }
}

void CCBPartsElectionPodium::setEnablePlate(bool enabled) {
  for (auto& plate : m_plates) {
    if (plate) plate->setEnabled(enabled);
  }
}

// Swaps the image and nothing else, so the button can still be pressed while it looks disabled;
// pressedTwitter asks again whether a post is possible and lets the flow decide.
void CCBPartsElectionPodium::setEnableTwitterButton(bool enabled) {
  m_twitterImage = enabled ? kTwitterEnabledImage : kTwitterDisabledImage;
  if (!m_buttonTwitter) return;
  Zorvik::CCB::Parts::setButtonImageForAllStates(m_buttonTwitter.get(), m_twitterImage.c_str());
}

// ---- voting ----

CCBPartsPopupMaster* CCBPartsElectionPodium::addPopup(CCBPartsPopupMaster* popup, CCNode* content, int tag) {
  // Popups go on the running scene and not into the podium. The tag is set before the popup is
  // shown, because the button and removal callbacks have nothing else to tell the popups apart.
  // Null comes back when there is no popup or no scene.
  CCScene* running = runningScene();
  if (!popup || !running) return nullptr;
  if (content) popup->setContainer(content);
  popup->setTag(tag);
  running->addChild(popup);
  return popup;
}

// Opens the choice of how many votes to give, but not after the result. With no vote items the
// popup has a close button alone, so there is nothing to confirm.
void CCBPartsElectionPodium::showVotePopup() {
  if (ElectionCommon::isResult()) return;
  CCBPartsElectionVoteContainer* content = CCBPartsElectionVoteContainer::createFromCCB();
  if (!content) return;
  const int held = Work::ElectionWork::getEventVoteItemCount();
  content->createBeforeData(m_election.selectedCharacter.characterId, held);
  // Kept beside the popup because the number chosen is read from it when the vote button is
  // pressed; it is released when the popup has gone.
  m_voteContent.reset(content);
  CCBPartsPopupMaster* popup =
      held > 0 ? PopupUtil::doubleButtonTitlePopup(kVoteButton, kClose, "", kPopupSize, kVoteTitle, this)
               : PopupUtil::singleButtonTitlePopup(kClose, kVoteTitle, "", kPopupSize, this);
  addPopup(popup, content, kTagVotePopup);
}

void CCBPartsElectionPodium::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  switch (popup->getTag()) {
    case kTagVotePopup:
      // The count held at opening is checked again, so a popup that was opened with no items does
      // not send a vote however its button is reported.
      if (m_voteContent && m_voteContent->getHeldCount() > 0) {
        m_work->ApiRequestElectionVotingExecute(m_election.selectedCharacter.characterId,
                                                m_voteContent->getVoteCount());
      }
      break;
    case kTagPresentPopup:
      // The presents popup re-reads the unopened gifts as it opens.
      addPopup(PopupUtil::giftPopup(), nullptr, 0);
      break;
    // The answer goes into the flow, and the action it returns is carried out at once, which may
    // open the next popup.
    case ElectionTwitterFlow::kTagAskAuthorise: runTwitter(m_twitter.askAnswered(true)); break;
    case ElectionTwitterFlow::kTagConfirm: runTwitter(m_twitter.confirmAnswered(true)); break;
    default: break;
  }
}

void CCBPartsElectionPodium::pressedPopupNegativeButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  // A refusal is told to the flow so that it can leave its waiting state; its answer is not passed
  // to runTwitter, so no step follows from here.
  if (popup->getTag() == ElectionTwitterFlow::kTagAskAuthorise) m_twitter.askAnswered(false);
  if (popup->getTag() == ElectionTwitterFlow::kTagConfirm) m_twitter.confirmAnswered(false);
}

// Steps that must wait until a popup has left the screen hang here and not on the buttons: the
// thanks line after the result popup, the end of the present scene, and the sharing step that
// follows the web view.
void CCBPartsElectionPodium::endRemovePopupAnimation(CCBPartsPopupMaster* popup,
                                                     PopupMasterTypes::PopupButtonType /*type*/) {
  if (!popup) return;
  switch (popup->getTag()) {
    case kTagVotePopup: m_voteContent.reset(nullptr); break;
    case kTagResultPopup:
      if (m_delegate) m_delegate->voteSucceed();
      playVoteSerif();
      break;
    case kTagPresentPopup: closePresent(); break;
    case ElectionTwitterFlow::kTagWebView: runTwitter(m_twitter.webViewClosed()); break;
    default: break;
  }
}

void CCBPartsElectionPodium::callbackApiElectionVotingExecute(int beforeCount, int remainCount,
                                                              Work::VoteReward voteReward) {
  // Stored before the result popup opens, because playVoteSerif reads it when that popup closes
  // and endElectionMessage reads it after the line.
  m_reward = voteReward;
  CCBPartsElectionVoteContainer* content = CCBPartsElectionVoteContainer::createFromCCB();
  if (content) content->createAfterData(m_election.selectedCharacter.characterId, beforeCount, remainCount);
  // The label takes the remaining count from the answer directly, so it is right without building
  // the view again.
  if (m_labelItemCount) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", remainCount);
    m_labelItemCount->setString(text);
  }
  addPopup(PopupUtil::singleButtonTitlePopup(kClose, kConfirmTitle, "", kPopupSize, this), content, kTagResultPopup);
}

// Lets the student thank the player after a vote. When no line is found in the master data an
// error is logged and the empty record is played all the same, since the present scene starts from
// the end of this message.
void CCBPartsElectionPodium::playVoteSerif() {
  const int characterId = m_election.selectedCharacter.characterId;
  MElectionVotingSerif serif;
  if (!Data::ElectionDataWork().getMElectionVotingSerif(Work::ElectionWork::getElectionEventId(), characterId,
                                                        kSerifTypeVoted, &serif)) {
    engine::errorLine("CCBPartsElectionPodium: no voted line of the student");
  }
  const bool present = !m_reward.rewardList.empty();
  // With a present, touches are held off through the zoom and the second line. The guard stays
  // until closePresent or onExit removes it.
  if (present) addTouchGuard();
  MVoice voice;
  if (!m_message) {
    m_message.reset(CCBPartsElectionCharaMessage::createFromCCB());
    if (m_message && m_nodeMessage) m_nodeMessage->addChild(m_message.get());
  }
  // Set before playLine starts the message. A voice that is not found gives an empty path, which
  // also replaces the path of an earlier line.
  if (m_message) m_message->setVoice(Data::VoiceDataWork().getMVoice(&voice, serif.voiceId) ? voice.voicePath : "");
  playLine(serif.serif, serif.faceType, serif.actionType, present ? kPresentLineDelay : 0.0f, kMessageVote);
}

// Speaks one line with the stand in slot 0. A face of 0 or less and an empty action leave the
// stand as it is, so a record without them changes just the text.
void CCBPartsElectionPodium::playLine(const std::string& line, int face, const std::string& action, float delay,
                                      int type) {
  m_messageType = type;
  if (CCBPartsCommonChara* stand = m_stands[0].get()) {
    if (face > 0) stand->setFace(face);
    if (!action.empty()) stand->playActionAnime(action.c_str());
  }
  // Without a message part there would be no end callback, so the end is reported directly and the
  // present scene does not stop halfway with touches blocked.
  if (!m_message) {
    endElectionMessage();
    return;
  }
  m_message->setDelegate(this);
  m_message->setMessage(line, false, delay);
}

// Moves the present scene on when a line ends. The states run from idle to zoom-in, speaking and
// shown, and closePresent returns to idle. Type and state must both fit, so a repeated end of the
// same line does nothing. Without a reward the scene ends after the thanks.
void CCBPartsElectionPodium::endElectionMessage() {
  if (m_reward.rewardList.empty()) return;
  if (m_messageType == kMessageVote && m_presentState == kPresentIdle) {
    // Set before the timeline is started: without an animation manager playTimeline reports the
    // end within the same call, and that report is accepted only in the zoom-in state.
    m_presentState = kPresentZoomIn;
    playTimeline(kRewardIn);
    return;
  }
  if (m_messageType == kMessagePresent && m_presentState == kPresentSpeaking) {
    m_presentState = kPresentShown;
    CCBPartsElectionVoteRewardContainer* content = CCBPartsElectionVoteRewardContainer::createFromCCB();
    if (content) content->setData(m_reward);
    addPopup(PopupUtil::doubleButtonTitlePopup(kReceive, kClose, "", kPopupSize, kConfirmTitle, this), content,
             kTagPresentPopup);
  }
}

void CCBPartsElectionPodium::playTimeline(const char* name) {
  if (m_animationManager) {
    m_animationManager->runAnimationsForSequenceNamed(name);
    return;
  }
  // Stands in for the missing animation manager by reporting the sequence as finished at once, so
  // the reward line still follows.
  completedAnimationSequenceNamed(name);
}

void CCBPartsElectionPodium::completedAnimationSequenceNamed(const char* name) {
  // The manager also reports other sequences, such as "loop" or "voteRewardOut". The name and the
  // state together let only the expected zoom-in pass, and just once.
  if (!name || std::string(name) != kRewardIn || m_presentState != kPresentZoomIn) return;
  m_presentState = kPresentSpeaking;
  playLine(m_reward.serif, m_reward.faceType, m_reward.actionType, kRewardLineDelay, kMessagePresent);
}

// Ends the present scene once its popup has gone, whichever button closed it. With the reward
// emptied and the state idle, a late end of a message does nothing and the next vote can start a
// new scene. Nothing waits for the closing timeline, so it is played directly and simply left out
// without a manager.
void CCBPartsElectionPodium::closePresent() {
  removeTouchGuard();
  m_reward = Work::VoteReward {};
  m_presentState = kPresentIdle;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kRewardOut);
}

void CCBPartsElectionPodium::addTouchGuard() {
  CCScene* running = runningScene();
  // The tag on the running scene shows whether a guard is already there, so one removal is enough
  // to free touches again.
  if (!running || running->getChildByTag(kTagTouchGuard)) return;
  if (CCBPartsTouchGuard* guard = CCBPartsTouchGuard::create()) running->addChild(guard, 0, kTagTouchGuard);
}

void CCBPartsElectionPodium::removeTouchGuard() {
  CCScene* running = runningScene();
  if (running) running->removeChildByTag(kTagTouchGuard, true);
}

void CCBPartsElectionPodium::callbackApiElectionError(int /*resultCode*/, std::string message) { showError(message); }

void CCBPartsElectionPodium::showError(const std::string& message) {
  addPopup(PopupUtil::singleButtonPopup(kClose, message.c_str(), kPopupSize, this), nullptr, 0);
}

// ---- sharing ----

void CCBPartsElectionPodium::pressedTwitter(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Whether a post is possible is asked at the press, not remembered from when the button image
  // was chosen, because it may have changed since.
  runTwitter(m_twitter.pressButton(ElectionCommon::isSnsPostEnable(ElectionCommon::kSnsTypeTwitter)));
}

void CCBPartsElectionPodium::callbackApiSnsMessageShow(Work::ApiSnsMessageShow answer) {
  runTwitter(m_twitter.messageArrived(answer));
}

void CCBPartsElectionPodium::callbackApiSnsTwitterPost(Work::ApiSnsTwitterPost answer) {
  runTwitter(m_twitter.postArrived(answer));
}

void CCBPartsElectionPodium::snsTwitterAuthenticateSucceeded() {
  // Ignores an answer that comes when the flow has no web view open, such as a repeated one.
  if (!m_twitter.isWebViewOpen()) return;
  // The outcome is noted before the popup is removed, because the next step is taken in
  // endRemovePopupAnimation, where webViewClosed decides by what the flow knows by then.
  m_twitter.webViewSucceeded();
  if (CCScene* running = runningScene()) {
    if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(running->getChildByTag(ElectionTwitterFlow::kTagWebView))) {
      popup->removePopup(PopupMasterTypes::kNeutral);
    }
  }
}

void CCBPartsElectionPodium::snsAuthenticateFailed() {
  if (!m_twitter.isWebViewOpen()) return;
  // Takes the same path as the success: note the outcome, remove the popup, and let the flow
  // choose the next step when it has gone.
  m_twitter.webViewFailed();
  if (CCScene* running = runningScene()) {
    if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(running->getChildByTag(ElectionTwitterFlow::kTagWebView))) {
      popup->removePopup(PopupMasterTypes::kNeutral);
    }
  }
}

// Shows the message that the flow holds together with a thumbnail, whose file name is built from
// the selected student's id and so must match the name the capture was saved under.
void CCBPartsElectionPodium::openTwitterConfirm() {
  CCBPartsElectionTwitterContainer* content = CCBPartsElectionTwitterContainer::createFromCCB();
  if (content) {
    content->createCheckData(m_twitter.message().message.c_str());
    char image[64];
    std::snprintf(image, sizeof image, ElectionTwitterFlow::kCaptureFormat, m_election.selectedCharacter.characterId);
    content->createThumb(image);
  }
  addPopup(PopupUtil::doubleButtonPopup(kYes, kNo, "", kPopupSize, this), content, ElectionTwitterFlow::kTagConfirm);
}

// Turns a decision of the sharing flow into popups and requests. It keeps no state of the flow
// itself; answers return through the popup tags and the request callbacks, which feed the flow and
// call this again.
void CCBPartsElectionPodium::runTwitter(ElectionTwitterFlow::Action action) {
  using Action = ElectionTwitterFlow::Action;
  const int characterId = m_election.selectedCharacter.characterId;
  switch (action) {
    case Action::kShowThanks:
      addPopup(PopupUtil::singleButtonPopup(kClose, ElectionTwitterFlow::kThanksText, kPopupSize, this), nullptr, 0);
      break;
    case Action::kRequestMessage: m_work->ApiRequestSnsMessageShow(ElectionCommon::kSnsTypeTwitter, characterId); break;
    case Action::kConfirm: openTwitterConfirm(); break;
    case Action::kAskAuthorise:
      addPopup(PopupUtil::doubleButtonPopup(kYes, kNo, ElectionTwitterFlow::kAskText, kPopupSize, this), nullptr,
               ElectionTwitterFlow::kTagAskAuthorise);
      break;
    case Action::kOpenWebView:
      addPopup(PopupUtil::webviewPopup(ElectionTwitterFlow::kWebViewTitle, m_twitter.url().c_str(), this, this),
               nullptr, ElectionTwitterFlow::kTagWebView);
      break;
    case Action::kPost:
      // Campaign, elapsed days and text come from the flow, so what is posted is what it recorded
      // and not values looked up again at this moment.
      m_work->ApiRequestSnsTwitterPost(m_twitter.postCampaignId(), m_twitter.postElapsedDays(),
                                       m_twitter.postMessage(), characterId);
      break;
    case Action::kPosted: {
      // Records the time of the post, and the button is then given its disabled image at once,
      // without waiting for the view to be built again.
      ElectionCommon::updateSnsPostTime(ElectionCommon::kSnsTypeTwitter);
      CCBPartsElectionTwitterContainer* content = CCBPartsElectionTwitterContainer::createFromCCB();
      if (content) content->createEndData();
      CCBPartsPopupMaster* popup =
          PopupUtil::singleButtonPopup(kClose, ElectionTwitterFlow::kThanksText, kPopupSize, this);
      addPopup(popup, content, ElectionTwitterFlow::kTagPosted);
      setEnableTwitterButton(false);
      break;
    }
    case Action::kRefusedAddress: showError(Work::ElectionWork::kUnreadableAnswerText); break;
    case Action::kNone: break;
  }
}
