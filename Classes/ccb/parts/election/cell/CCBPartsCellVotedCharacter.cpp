// @file One row of the vote history.
#include "Classes/ccb/parts/election/cell/CCBPartsCellVotedCharacter.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ElectionWork/ElectionWork.h"
#include "Classes/ccb/parts/election/CCBPartsElectionVoteContainer.h"
#include "Classes/ccb/parts/election/cell/CCBPartsCellVotedCharacterDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/character/MCharacter.h"
#include "data/work/CharacterDataWork.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

const char* const kSource = "Classes/ccb/parts/election/cell/CCBPartsCellVotedCharacter";
constexpr PopupUtil::PopUpSize kPopupSize = PopupUtil::kLargeHeaderPopup;

// The student's row of the stored ranking; zeros (daily ranks -1) when it is not there.
Work::CharacterRanking rankingOf(const Data::ElectionGameData& election, int characterId) {
  // The first row with the id wins, and the list is searched in its stored order.
  for (const Work::CharacterRanking& row : election.top.characterRankingList) {
    if (row.characterId == characterId) return row;
  }
  return Work::CharacterRanking {};
}

}  // namespace

CCBPartsCellVotedCharacter::~CCBPartsCellVotedCharacter() {
  // The request object and both popups hold this cell as their delegate, and a popup sits in the
  // running scene rather than under the cell. Clearing the pointers keeps a late answer or button
  // press from calling into a destroyed cell.
  if (m_work) m_work->setDelegate(nullptr);
  if (m_votePopup) m_votePopup->setDelegate(nullptr);
  if (m_resultPopup) m_resultPopup->setDelegate(nullptr);
}

CCBPartsCellVotedCharacter* CCBPartsCellVotedCharacter::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellVotedCharacter>(parent, reader);
}

CCBPartsCellVotedCharacter* CCBPartsCellVotedCharacter::createFromCCB() {
  // Null when the layout does not load or its root is of another class.
  return dynamic_cast<CCBPartsCellVotedCharacter*>(
      Util::loadCustomParts(kLayoutName, CCBPartsCellVotedCharacterBuilderLoader::loader()));
}

bool CCBPartsCellVotedCharacter::init() { return CCNode::init(); }
void CCBPartsCellVotedCharacter::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsCellVotedCharacter::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                          const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCellVotedCharacter::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedVote:")) return cccontrol_selector(&CCBPartsCellVotedCharacter::pressedVote);
  return nullptr;
}

bool CCBPartsCellVotedCharacter::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelPoint_")) return bindMember(m_labelPoint, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbButtonVote_")) return bindMember(m_buttonVote, node, kSource);
  return false;
}

void CCBPartsCellVotedCharacter::setCellData(int characterId, int point) {
  // Kept before any label is touched, because the vote, its popups and the student's page all use
  // this id later.
  m_characterId = characterId;
  char text[160];
  if (m_labelPoint) {
    std::snprintf(text, sizeof text, kPointFormat, point);
    m_labelPoint->setString(text);
  }
  // Without a name label the master lookup below is skipped.
  if (!m_labelName) return;
  MCharacter character;
  const bool found = Data::CharacterDataWork().getMCharacter(&character, characterId);
  // An unknown student gets an empty name, so character is not read unless the lookup filled it. A
  // name too long for the buffer is cut by snprintf.
  std::snprintf(text, sizeof text, kNameFormat, found ? character.name : "");
  m_labelName->setString(text);
}

void CCBPartsCellVotedCharacter::setVoteVisible(bool visible) {
  if (m_buttonVote) m_buttonVote->setVisible(visible);
}

// ---- popups ----

CCBPartsPopupMaster* CCBPartsCellVotedCharacter::openPopup(CCBPartsPopupMaster* popup, CCNode* content, int tag) {
  // Popups are added to the running scene and not to this row. With no scene, or no popup, null
  // tells the caller to keep no reference.
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (!popup || !running) return nullptr;
  // Content and tag are set before the popup joins the scene. Null content and tag 0 both mean
  // "leave as it is", which the error popup uses.
  if (content) popup->setContainer(content);
  if (tag != 0) popup->setTag(tag);
  running->addChild(popup);
  return popup;
}

void CCBPartsCellVotedCharacter::forgetPopup(CCBPartsPopupMaster* popup) {
  // Each member is cleared only when it is the popup that closed. Once m_votePopup is empty,
  // pressedVote can open a new one.
  if (popup == m_votePopup.get()) m_votePopup.reset(nullptr);
  if (popup == m_resultPopup.get()) m_resultPopup.reset(nullptr);
}

// The vote popup of the podium: "閉じる" alone while no vote item is held.
void CCBPartsCellVotedCharacter::pressedVote(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // One vote popup at a time: presses are ignored until endRemovePopupAnimation has forgotten the
  // last one.
  if (m_votePopup) return;
  CCBPartsElectionVoteContainer* content = CCBPartsElectionVoteContainer::createFromCCB();
  if (!content) return;
  const int held = Work::ElectionWork::getEventVoteItemCount();
  // The held count is read anew on each press, and the same value sets both the content and the
  // choice of buttons below.
  content->createBeforeData(m_characterId, held);
  CCBPartsPopupMaster* popup =
      held > 0 ? PopupUtil::doubleButtonTitlePopup(kVoteButton, kCloseButton, "", kPopupSize, kVoteTitle, this)
               : PopupUtil::singleButtonTitlePopup(kCloseButton, kVoteTitle, "", kPopupSize, this);
  // Nothing is stored before the popup is really in the scene; otherwise the guard at the top
  // would block every later press.
  if (!openPopup(popup, content, kTagVotePopup)) return;
  m_voteContent.reset(content);
  m_votePopup.reset(popup);
}

void CCBPartsCellVotedCharacter::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  // This cell is the delegate of the result popup as well, so only a press on the vote popup that
  // is open now may send a request.
  if (!popup || popup != m_votePopup.get() || !m_voteContent) return;
  const int count = m_voteContent->getVoteCount();
  // The count is 0 when nothing is held, and then no request goes out.
  if (count < 1) return;
  // Made on the first vote and reused for later ones; the destructor detaches it.
  if (!m_work) m_work = std::make_unique<Work::ElectionWork>();
  m_work->setDelegate(this);
  // The answer brings the counts before and after but not the number sent, so it is kept here for
  // voteSucceed.
  m_votesSent = count;
  m_work->ApiRequestElectionVotingExecute(m_characterId, count);
}

void CCBPartsCellVotedCharacter::endRemovePopupAnimation(CCBPartsPopupMaster* popup,
                                                         PopupMasterTypes::PopupButtonType /*type*/) {
  // Worked out before forgetPopup clears m_resultPopup, since afterwards the comparison could no
  // longer match.
  const bool rewardClosed = popup && popup == m_resultPopup.get() && popup->getTag() == kTagRewardPopup;
  // The content is kept until its popup has finished closing, because the button handler reads the
  // vote count from it.
  if (popup == m_votePopup.get()) m_voteContent.reset(nullptr);
  forgetPopup(popup);
  // The page opens only after the reward popup is gone. A result without a present has tag 0 and
  // leaves the player on the history.
  if (rewardClosed) openDetail();
}

// The present is kept for the student's page, which opens on the student's ranking row.
void CCBPartsCellVotedCharacter::openDetail() {
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  Data::ElectionGameData election;
  // The stored data is read, changed in two fields and written back whole, so the rest of the
  // election data survives.
  manager->getElectionGameData(&election);
  election.voteReward = m_reward;
  // The row comes from the ranking stored in the same data. A student missing from it gets the
  // empty row, whose id is not m_characterId.
  election.selectedCharacter = rankingOf(election, m_characterId);
  // Stored before the scene change, so the detail scene can find the present and the student
  // there.
  manager->setElectionGameData(&election);
  // The present has been handed over; clearing it keeps a later vote from passing it on again.
  m_reward = Work::VoteReward {};
  SceneManager::getInstance()->changeScene(kSceneIdElectionDetail, false);
}

// ---- answers ----

void CCBPartsCellVotedCharacter::callbackApiElectionVotingExecute(int beforeCount, int remainCount,
                                                                  Work::VoteReward voteReward) {
  // Taken before voteReward is moved away below; reading the list after the move would no longer
  // be reliable.
  const bool present = !voteReward.rewardList.empty();
  CCBPartsElectionVoteContainer* content = CCBPartsElectionVoteContainer::createFromCCB();
  // Without content the popup still opens, showing its title and close button only.
  if (content) content->createAfterData(m_characterId, beforeCount, remainCount);
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonTitlePopup(kCloseButton, kResultTitle, "", kPopupSize, this);
  // The tag carries the outcome to endRemovePopupAnimation: kTagRewardPopup leads on to the
  // student's page, 0 just closes.
  if (openPopup(popup, content, present ? kTagRewardPopup : 0)) m_resultPopup.reset(popup);
  if (present) m_reward = std::move(voteReward);
  // The last argument is true when there is no present, that is, when this cell will not leave for
  // the student's page once the popup closes.
  if (m_delegate) m_delegate->voteSucceed(m_characterId, m_votesSent, !present);
}

// A refused vote says why; nothing was stored.
void CCBPartsCellVotedCharacter::callbackApiElectionError(int /*resultCode*/, std::string message) {
  // The typed null picks the delegate overload and leaves the popup without one, so closing it
  // does not come back to this cell. It is not kept in a member either, and the vote popup's own
  // state is untouched.
  openPopup(PopupUtil::singleButtonPopup(kCloseButton, message.c_str(), PopupUtil::kSmallPopup,
                                         static_cast<CCBPartsPopupMasterDelegate*>(nullptr)),
            nullptr, 0);
}
