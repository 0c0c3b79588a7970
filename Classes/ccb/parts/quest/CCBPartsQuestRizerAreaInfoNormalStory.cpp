// @file The area panel of a normal chapter in the story view.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoNormalStory.h"

#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/AlbumWork.h"
#include "Classes/Work/MissionRules.h"
#include "Classes/Work/MissionWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoDelegate.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerRewardContainer.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryAdvance.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryAllClear.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryProgress.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryReleaseCondition.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryReleased.h"
#include "Classes/ccb/parts/quest/QuestMissionRewardPopup.h"
#include "Classes/ccb/parts/quest/QuestStoryBadge.h"
#include "Classes/ccb/parts/quest/QuestText.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/QuestDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the player's latest main mission as seen from one chapter. setChapterId does the main
// work: it takes the last user mission row, fills titles and badge, and adds one child part chosen
// by the mission's chapter and progress. The parts for an unfinished mission call back into the
// panel as their delegate. The two novel buttons send a request through the mission work, whose
// accept and clear callbacks then open the story scene. Those taps use the mission id stored by
// setChapterId and the mission work created in the first onEnter, so both have to run before them.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoNormalStory";
constexpr const char* kTabSound = "se_1005.mp3";
// Separator at which a mission name is cut into its two title lines.
constexpr const char* kIdeographicSpace = "\xE3\x80\x80";
constexpr int kConditionKind = 1;
constexpr int kNormalChapterType = 1;

// Members whose node was not bound stay null, so a missing node is skipped here instead of being
// checked by each caller.
void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// The mission's condition of kind 1; false when the master has none.
bool mainCondition(int missionId, MMainMissionCondition* out) {
  return Data::SchoolDataWork().getMMainMissionCondition(out, missionId, kConditionKind);
}

}  // namespace

// Defined here and not in the header, which only forward-declares the mission work: the unique_ptr
// member needs the complete type.
CCBPartsQuestRizerAreaInfoNormalStory::CCBPartsQuestRizerAreaInfoNormalStory() = default;

CCBPartsQuestRizerAreaInfoNormalStory::~CCBPartsQuestRizerAreaInfoNormalStory() {
  // The mission work points back at this panel. The link is cut before the members are destroyed,
  // so nothing that runs during teardown can call into a half-destroyed panel.
  if (m_missionWork) m_missionWork->delegate = nullptr;
}

CCBPartsQuestRizerAreaInfoNormalStory* CCBPartsQuestRizerAreaInfoNormalStory::create(CCNode* parent,
                                                                                     CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestRizerAreaInfoNormalStory>(parent, reader);
}

CCBPartsQuestRizerAreaInfoNormalStory* CCBPartsQuestRizerAreaInfoNormalStory::createFromCCB() {
  // The cast also gives null when the loaded root is of another class, so callers have to check
  // the result.
  return dynamic_cast<CCBPartsQuestRizerAreaInfoNormalStory*>(Util::loadCustomParts(
      "CCBPartsQuestRizerAreaInfoNormalStory", CCBPartsQuestRizerAreaInfoNormalStoryBuilderLoader::loader()));
}

void CCBPartsQuestRizerAreaInfoNormalStory::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Registered under the class name that a layout gives such buttons, so that the reader can build
  // them as this type.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsQuestRizerAreaInfoNormalStory::onResolveCCBCCControlSelector(CCObject* target,
                                                                                        const char* name) {
  // Only selectors aimed at the panel itself are resolved; null means this panel has no handler
  // for the name.
  if (target != this) return nullptr;
  if (isMemberName(name, "questBtnClicked:")) {
    return cccontrol_selector(&CCBPartsQuestRizerAreaInfoNormalStory::questBtnClicked);
  }
  return nullptr;
}

bool CCBPartsQuestRizerAreaInfoNormalStory::onAssignCCBMemberVariable(CCObject* target, const char* name,
                                                                     CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelCurrentMissionTitle_")) return bindMember(m_labelCurrentMissionTitle, node, kSource);
  if (isMemberName(name, "ccbLabelCurrentMissionTitle2_")) {
    return bindMember(m_labelCurrentMissionTitle2, node, kSource);
  }
  if (isMemberName(name, "ccbSpriteNovelType_")) return bindMember(m_spriteNovelType, node, kSource);
  if (isMemberName(name, "ccbLabelMissionType_")) return bindMember(m_labelMissionType, node, kSource);
  if (isMemberName(name, "ccbSpriteMissionTitle_")) return bindMember(m_spriteMissionTitle, node, kSource);
  if (isMemberName(name, "ccbNodeStoryBadge_")) return bindMember(m_nodeStoryBadge, node, kSource);
  return false;
}

void CCBPartsQuestRizerAreaInfoNormalStory::onEnter() {
  CCNode::onEnter();
  // The badge may have been set before the panel entered the scene, so the stored state is applied
  // again.
  show(m_nodeStoryBadge.get(), m_storyBadge);
  // Created once and kept over later entries. Until then the pointer is null and the novel buttons
  // do nothing.
  if (!m_missionWork) {
    m_missionWork = std::make_unique<Work::MissionWork>();
    m_missionWork->delegate = this;
  }
}

CCLabelTTF* CCBPartsQuestRizerAreaInfoNormalStory::getLabelMissionTitle(int line) const {
  return line == 0 ? m_labelCurrentMissionTitle.get() : m_labelCurrentMissionTitle2.get();
}

std::string CCBPartsQuestRizerAreaInfoNormalStory::conditionText(const char* conditionTemplate,
                                                                 const char* parameters) {
  // Building a std::string from a null pointer is undefined, so null counts as empty for both
  // arguments.
  const std::string params = parameters ? parameters : "";
  return Work::MissionRules::conditionText(conditionTemplate ? conditionTemplate : "",
                                           params.empty() ? std::vector<std::string>() : Util::split(params, ','));
}

// Counts only chapters of the normal type, in table order. With chapters 10, 20 and 30, of which
// 20 is of another type, chapter 30 gives 2 and sets last to true, while chapter 20 gives 0 and
// leaves last false. The last pointer is written on every path and must not be null.
int CCBPartsQuestRizerAreaInfoNormalStory::normalChapterNumber(unsigned chapterId, bool* last) {
  std::vector<int> normal;
  for (const MQuestChapter& chapter : Data::QuestDataWork().getMQuestChapterListAll()) {
    if (chapter.chapterType == kNormalChapterType) normal.push_back(chapter.chapterId);
  }
  *last = false;
  for (size_t i = 0; i < normal.size(); ++i) {
    if (normal[i] != static_cast<int>(chapterId)) continue;
    *last = i + 1 == normal.size();
    return static_cast<int>(i + 1);
  }
  return 0;
}

void CCBPartsQuestRizerAreaInfoNormalStory::addStoryPart(CCNode* part) {
  // A part whose layout could not be loaded arrives as null; m_storyPart then stays null, as
  // setChapterId left it.
  if (!part) return;
  addChild(part);
  // A plain pointer: the child list keeps the part alive, so it is valid only while the part
  // remains a child.
  m_storyPart = part;
}

void CCBPartsQuestRizerAreaInfoNormalStory::showMissionTitle(int missionId) {
  const std::string name = Work::AlbumWork::getMainMissionName(missionId);
  QuestText::setText(m_labelCurrentMissionTitle.get(), Work::MissionWork::getSplitedString(name, kIdeographicSpace, 0));
  QuestText::setText(m_labelCurrentMissionTitle2.get(), Work::MissionWork::getSplitedString(name, kIdeographicSpace, 1));
}

void CCBPartsQuestRizerAreaInfoNormalStory::setChapterId(unsigned chapterId, bool noAnimation) {
  m_chapterId = chapterId;
  // The old part goes first, so at most one is shown however often the chapter changes. The
  // pointer is cleared right after, because the removal may free the part. Both happen before the
  // mission data is checked, so an early return leaves no part.
  if (m_storyPart) removeChild(m_storyPart, true);
  m_storyPart = nullptr;
  Data::MissionGameData mission;
  if (!Data::GameDataManager::sharedManager()->getMissionGameData(&mission)) return;
  Data::SchoolDataWork school;
  const std::vector<IUserMainMission> rows = school.getIUserMainMissionListAll();
  if (rows.empty()) return engine::assertFailed("iUserMainMissionList is zero.");
  // The last row counts as the current mission, so this relies on the order in which the list is
  // delivered. The id is kept for the button handlers and callbacks.
  m_missionId = rows.back().mainMissionId;
  MMainMission master;
  school.getMMainMission(&master, m_missionId);
  const unsigned missionChapter = static_cast<unsigned>(master.questChapterId);

  showStoryBadge(Work::MissionWork().storyBadge(static_cast<int>(chapterId), m_missionId), noAnimation);
  // Restores the novel type sprite and the right-edge anchor, since an earlier call may have
  // hidden the one and centred the other in the later-chapter case below.
  hideNovelType(false);
  if (m_labelCurrentMissionTitle) m_labelCurrentMissionTitle->setAnchorPoint(CCPoint(1, 0.5f));
  showMissionTitle(m_missionId);

  // The viewed chapter holds the current mission. Its first progress entry picks the part: a met
  // condition offers the second half, an accepted mission shows the condition with its progress,
  // and otherwise the first half is offered. With an empty progress list this block is skipped and
  // the all-clear part at the end is used.
  if (missionChapter == chapterId && !mission.missionProgressList.empty()) {
    MMainMissionCondition condition;
    MMissionConditionType type;
    std::string text;
    // Both lookups must succeed, as the template comes from the type row and the values from the
    // condition row. Otherwise the text stays empty.
    if (mainCondition(m_missionId, &condition) && school.getMMissionConditionType(&type, condition.missionConditionType)) {
      text = conditionText(type.conditionText, condition.value);
    }
    const Work::MissionProgress& progress = mission.missionProgressList.front();
    const bool accepted = mission.missionStatus != Work::MissionRules::kStatusNotAccepted;
    // Tested before the accepted state, so a met condition wins whatever the mission status is.
    if (progress.clearFlg) {
      CCBPartsQuestRizerStoryReleased* part = CCBPartsQuestRizerStoryReleased::createFromCCB();
      if (part) {
        part->setMissionConditionText(text.c_str());
        part->setDelegate(this);
      }
      addStoryPart(part);
    } else if (accepted) {
      CCBPartsQuestRizerStoryReleaseCondition* part = CCBPartsQuestRizerStoryReleaseCondition::createFromCCB();
      if (part) {
        part->setMissionConditionText(text.c_str());
        part->setProgress(Work::MissionRules::progressRate(progress.currentValue, progress.clearValue));
        part->setDelegate(this);
      }
      QuestText::setText(m_labelMissionType.get(), kSecondHalf);
      addStoryPart(part);
    } else {
      CCBPartsQuestRizerStoryAdvance* part = CCBPartsQuestRizerStoryAdvance::createFromCCB();
      if (part) part->setDelegate(this);
      addStoryPart(part);
    }
    show(m_spriteMissionTitle.get(), true);
    return;
  }
  // The player has not reached the viewed chapter. With the mission in chapter 3, viewing chapter
  // 5 ends here and viewing chapter 2 goes on to the all-clear part. Chapter ids are therefore
  // expected to rise with story order.
  if (missionChapter < chapterId) {
    CCBPartsQuestRizerStoryProgress* part = CCBPartsQuestRizerStoryProgress::createFromCCB();
    if (part) part->setDelegate(this);
    addStoryPart(part);
    hideNovelType(true);
    if (m_labelCurrentMissionTitle) m_labelCurrentMissionTitle->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // Passes the chapter the mission is in, not the one being viewed.
    if (part) part->setChapterId(missionChapter);
    return;
  }
  show(m_spriteMissionTitle.get(), false);
  CCBPartsQuestRizerStoryAllClear* part = CCBPartsQuestRizerStoryAllClear::createFromCCB();
  if (!part) return;
  bool last = false;
  // The part takes the position among the normal chapters, not the chapter id.
  part->setChapterNo(normalChapterNumber(chapterId, &last));
  // No normal chapter follows the last one, so the message says that more will come.
  if (last) part->setNextIsComingSoon(true);
  addStoryPart(part);
}

void CCBPartsQuestRizerAreaInfoNormalStory::showStoryBadge(bool show, bool noAnimation) {
  // Kept so that onEnter can apply it again. The parameter hides the file's show helper inside
  // this method.
  m_storyBadge = show;
  QuestStoryBadge::show(m_nodeStoryBadge.get(), show, noAnimation);
}

void CCBPartsQuestRizerAreaInfoNormalStory::hideNovelType(bool hide) { show(m_spriteNovelType.get(), !hide); }

void CCBPartsQuestRizerAreaInfoNormalStory::showReward() {
  QuestMissionRewardPopup::open(m_missionId, kRewardNotice, nullptr);
}

void CCBPartsQuestRizerAreaInfoNormalStory::questBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  SoundManager::sharedSoundManager()->playSe(kTabSound, false);
  if (m_delegate) m_delegate->questStoryButtonClicked(false);
}

void CCBPartsQuestRizerAreaInfoNormalStory::confirmRewardDelegate(CCObject* /*sender*/) { showReward(); }

void CCBPartsQuestRizerAreaInfoNormalStory::confirmRewardBtnDelegate(CCObject* /*sender*/) { showReward(); }

void CCBPartsQuestRizerAreaInfoNormalStory::changeSceneBtnDelegate(CCObject* /*sender*/) {
  MMainMissionCondition condition;
  // The condition is read again on each tap; without one the tap does nothing.
  if (!mainCondition(m_missionId, &condition)) return;
  const int sceneId = Work::MissionRules::prepareConditionScene(condition.playPageId, condition.pageMoveParam);
  // Scene id 0 means there is no page to move to.
  if (sceneId != 0) SceneManager::getInstance()->changeScene(sceneId, false);
}

void CCBPartsQuestRizerAreaInfoNormalStory::showBeforeNovelBtnDelegate(CCObject* /*sender*/) {
  // The tap only sends the request; callbackMissionAccept starts the first half.
  if (m_missionWork) m_missionWork->ApiRequestMissionAccept(m_missionId, kMissionTypeMain);
}

void CCBPartsQuestRizerAreaInfoNormalStory::showAfterNovelBtnDelegate(CCObject* /*sender*/) {
  // As with accepting, the second half starts only from callbackMissionClear.
  if (m_missionWork) m_missionWork->ApiRequestMissionClear(m_missionId, kMissionTypeMain);
}

void CCBPartsQuestRizerAreaInfoNormalStory::playNovel(int novelId) {
  // changeScene takes no novel id, so the novel has to be stored in the shared game data before
  // the scene changes.
  Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(static_cast<unsigned>(novelId), kReturnScene,
                                                                      kReturnScene);
  SceneManager::getInstance()->changeScene(kSceneStory, false);
}

void CCBPartsQuestRizerAreaInfoNormalStory::callbackMissionAccept() {
  MMainMission master;
  // Looks up the mission id held when the callback runs, not one remembered from the tap.
  Data::SchoolDataWork().getMMainMission(&master, m_missionId);
  playNovel(master.beforeNovelId);
}

void CCBPartsQuestRizerAreaInfoNormalStory::callbackMissionClear() {
  MMainMission master;
  Data::SchoolDataWork().getMMainMission(&master, m_missionId);
  playNovel(master.afterNovelId);
}

void CCBPartsQuestRizerAreaInfoNormalStory::onChangeChapter(unsigned chapterId) {
  if (m_delegate) m_delegate->onPressedChangeChapter(chapterId);
}
