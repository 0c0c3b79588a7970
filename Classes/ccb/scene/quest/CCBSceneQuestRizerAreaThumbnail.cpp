// @file Scene 7005, the quest top page.
#include "Classes/ccb/scene/quest/CCBSceneQuestRizerAreaThumbnail.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/BannerWork.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MissionWork.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/QuestWork.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaFaces.h"
#include "Classes/ccb/parts/common/CCBPartsArrow.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/common/CCBScenePartsFooter.h"
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsLossTime.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaBannerScroll.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaChangeNormal.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaChangeOutbreak.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoBurst.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoNormal.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoNormalStory.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoOutbreake.h"
#include "Classes/ccb/parts/quest/QuestMissionRewardPopup.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/quest/QuestChapterStart.h"
#include "Classes/ccb/scene/quest/QuestManager.h"
#include "Classes/popup/QuestPointPopup.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/card/MCard.h"
#include "data/master/school/MMainMission.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserQuest.h"
#include "data/work/CardDataWork.h"
#include "data/work/QuestDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using namespace QuestThumbnail;

namespace {

// Passed with each bindMember call below as the source name of this scene.
const char* const kSource = "Classes/ccb/scene/quest/CCBSceneQuestRizerAreaThumbnail";
// Chapter types as the quest master stores them. Normal and main-mission chapters fill the
// selector, while burst, high burst and outbreak are events shown in place of the selected
// chapter.
constexpr int kTypeNormal = 1;
constexpr int kTypeBurst = 2;
constexpr int kTypeMainMission = 4;
constexpr int kTypeHighBurst = 5;
constexpr int kTypeOutbreak = 6;
constexpr int kCharacterCostume = 11;
constexpr int kCharacterPose = 1;
// The two lower content nodes grow by this on a tall screen, and the third moves down by half of
// it, 32.
constexpr float kTallGrowth = 64.0f;
constexpr float kTallShift = 32.0f;
constexpr float kTallTitleShift = 10.0f;
constexpr float kTallPanelShift = -2.0f;
constexpr float kShortPanelShift = -34.0f;
constexpr float kShortCharacterRaise = 40.0f;
constexpr float kBackImageScale = 2.0f;
constexpr float kSelectorHeight = 71.0f;
constexpr float kButtonTouchScale = 1.1f;
// Finds the guerrilla caption among the children of the upper content node, both to avoid adding
// it twice and to remove it when the outbreak times out.
constexpr int kGuerrillaTag = 7981235;
// Used twice: as the step given to the guide overlay and as the last stored progress value at
// which the overlay still appears.
constexpr int kLossTimeStep = 3;
constexpr int kLossTimeZOrder = 100;

const char* const kAnimContentIn = "chara_in";
const char* const kAnimContentOut = "chara_out";
const char* const kAnimBannerIn = "banner_in";
const char* const kAnimBannerOut = "banner_out";
const char* const kAnimKeyLock = "lock";
// The spelling must match the sequence name in the key layout. Completion is recognised by
// comparing with the same constant, so a mismatch would leave the unlock sequence waiting.
const char* const kAnimKeyOpen = "opne_in";
const char* const kAnimGuerrilla = "MojiGuerrilla";

void changeScene(int id) { SceneManager::getInstance()->changeScene(id, true); }

// Parents the node to the running scene rather than to this layer, so it lies outside the layer's
// own content. Without a running scene the node is simply not added.
void addToRunningScene(CCNode* node) {
  if (!node) return;
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(node);
}

// Shifts relative to the position the layout gave, with positive values going up. Null is accepted
// because a layout may not have bound the node.
void moveBy(CCNode* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

// Changes the height and leaves the width; children are not moved by this.
void grow(CCNode* node, float dh) {
  if (!node) return;
  const CCSize size = node->getContentSize();
  node->setContentSize(CCSize(size.width, size.height + dh));
}

// The format must hold exactly one unsigned conversion, since it reaches snprintf unchecked. With
// %03u an id of 7 becomes 007. Results longer than 127 characters are cut off, still terminated.
std::string numbered(const char* format, unsigned id) {
  char text[128];
  std::snprintf(text, sizeof text, format, id);
  return text;
}

// A chapter whose flag was never stored reads as false, which is how a newly opened chapter is
// told from one whose key has already been shown opening.
bool unlockFlag(unsigned chapterId) {
  return CCUserDefault::sharedUserDefault()->getBoolForKey(QuestThumbnailRules::unlockFlagKey(chapterId).c_str(), false);
}

// Flushes at once, so the key animation is not repeated if the app ends soon after. Nothing in
// this scene clears a flag again.
void storeUnlockFlag(unsigned chapterId) {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  defaults->setBoolForKey(QuestThumbnailRules::unlockFlagKey(chapterId).c_str(), true);
  defaults->flush();
}

// Whether the event's end (API text, Japan time) is still ahead.
bool notYetPast(const char* endDatetime) {
  // The comparison is strict: at the very second of the end time the event already counts as over.
  ZelvothTime* clock = ZelvothTime::sharedTime();
  return clock->getNowTimeJST() < ZelvothTime::getTimeFromAPIFormatJST(endDatetime);
}

// One sign of progress is enough. Zero taps in area 1 with no clears is unplayed, but a cleared
// chapter that is back at area 1 with zero taps still counts through clearCount.
bool played(const Work::tagChaperInfo& info) {
  return info.tapsDone != 0 || info.currentAreaPosition > 1 || info.clearCount != 0;
}

}  // namespace

CCBSceneQuestRizerAreaThumbnail* CCBSceneQuestRizerAreaThumbnail::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneQuestRizerAreaThumbnail>(parent, reader);
}

CCBSceneQuestRizerAreaThumbnail::CCBSceneQuestRizerAreaThumbnail() = default;

// Parts are reference counted and may outlive the scene, so their plain back pointers are cleared
// here. The inner header is cleared only if it still points at this scene, because another owner
// may have set its delegate since.
CCBSceneQuestRizerAreaThumbnail::~CCBSceneQuestRizerAreaThumbnail() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_selector) m_selector->setDelegate(nullptr);
  if (m_character) m_character->setDelegate(nullptr);
  if (m_lossTime) m_lossTime->delegate = nullptr;
  for (const auto& key : m_keyAnimations) key->setDelegate(nullptr);
}

bool CCBSceneQuestRizerAreaThumbnail::init() { return CCLayer::init(); }

// Registers the custom classes the layout names, so the reader can build them, then takes over the
// animation manager. Its delegate callback is what continues a chapter change once the content has
// moved out; without it the new chapter would not be put in place.
void CCBSceneQuestRizerAreaThumbnail::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    Zorvik::CCB::ContentView::registerSceneLoaders(library);
    library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsCommonChara", CCBPartsCommonCharaBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsQuestRizerAreaBannerScroll",
                                  CCBPartsQuestRizerAreaBannerScrollBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsArrow", CCBPartsArrowBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsQuestRizerAreaChangeNormal",
                                  CCBPartsQuestRizerAreaChangeNormalBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsQuestRizerAreaChangeOutbreak",
                                  CCBPartsQuestRizerAreaChangeOutbreakBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsQuestRizerAreaInfoNormal",
                                  CCBPartsQuestRizerAreaInfoNormalBuilderLoader::loader());
    // The outbreak panel's class ends in "Outbreake"; layouts name it without the "e".
    library->registerCCNodeLoader("CCBPartsQuestRizerAreaInfoOutbreak",
                                  CCBPartsQuestRizerAreaInfoOutbreakeBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsQuestRizerAreaInfoBurst",
                                  CCBPartsQuestRizerAreaInfoBurstBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
  }
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBSceneQuestRizerAreaThumbnail::onResolveCCBCCMenuItemSelector(CCObject*, const char*) {
  return nullptr;
}

// Only the list switch is wired by name from the layout. Selector buttons get their handler in
// code, and the parts report through delegates. A target other than this scene is refused so its
// own resolver can answer.
SEL_CCControlHandler CCBSceneQuestRizerAreaThumbnail::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedSwitch:")) return cccontrol_selector(&CCBSceneQuestRizerAreaThumbnail::pressedSwitch);
  return nullptr;
}

// Matches layout names to members; the names are a contract with the layout file, trailing
// underscores included. Returning false tells the caller the name was not taken here. A name
// absent from the layout leaves its member null, hence the pointer tests in the methods below.
bool CCBSceneQuestRizerAreaThumbnail::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbHeader")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbFooter")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbPartsInnerHeader")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbButtonInnerHeaderTouchGuard")) return bindMember(m_innerHeaderTouchGuard, node, kSource);
  if (isMemberName(name, "ccbNodeContentMainDown_")) return bindMember(m_contentMainDown, node, kSource);
  if (isMemberName(name, "ccbNodeContentMainDown2_")) return bindMember(m_contentMainDown2, node, kSource);
  if (isMemberName(name, "ccbNodeContentMainDown3_")) return bindMember(m_contentMainDown3, node, kSource);
  if (isMemberName(name, "ccbNodeContentMainUp_")) return bindMember(m_contentMainUp, node, kSource);
  if (isMemberName(name, "ccbSwitchNode_")) return bindMember(m_switchNode, node, kSource);
  if (isMemberName(name, "ccbSwitchListSprite_")) return bindMember(m_switchListSprite, node, kSource);
  if (isMemberName(name, "ccbSwitchThumbSprite_")) return bindMember(m_switchThumbSprite, node, kSource);
  if (isMemberName(name, "ccbSwitchListButton_")) return bindMember(m_switchListButton, node, kSource);
  if (isMemberName(name, "ccbSwitchThumbButton_")) return bindMember(m_switchThumbButton, node, kSource);
  if (isMemberName(name, "ccbSpriteBackImage_")) return bindMember(m_backImage, node, kSource);
  if (isMemberName(name, "ccbQuestInfoNode_")) return bindMember(m_questInfoNode, node, kSource);
  if (isMemberName(name, "ccbStoryNode_")) return bindMember(m_storyNode, node, kSource);
  if (isMemberName(name, "ccbStorySelectNode_")) return bindMember(m_storySelectNode, node, kSource);
  if (isMemberName(name, "ccbArrowL_")) return bindMember(m_arrowL, node, kSource);
  if (isMemberName(name, "ccbArrowR_")) return bindMember(m_arrowR, node, kSource);
  if (isMemberName(name, "ccbCharacterNode_")) return bindMember(m_characterNode, node, kSource);
  if (isMemberName(name, "ccbCharacterParts_")) return bindMember(m_character, node, kSource);
  if (isMemberName(name, "ccbBasicAnimBanner_")) return bindMember(m_bannerAnim, node, kSource);
  if (isMemberName(name, "ccbQuestTitleNode_")) return bindMember(m_titleNode, node, kSource);
  if (isMemberName(name, "ccbQuestTitleSprite_")) return bindMember(m_titleSprite, node, kSource);
  if (isMemberName(name, "ccbQuestSubTitleNode_")) return bindMember(m_subTitleNode, node, kSource);
  if (isMemberName(name, "ccbQuestSubTitleSprite_")) return bindMember(m_subTitleSprite, node, kSource);
  return false;
}

// ---- chapter lists ----

std::vector<Work::tagChaperInfo> CCBSceneQuestRizerAreaThumbnail::chapterInfoList(int chapterType) const {
  // Walks the enabled chapters in master order and fills in the player's progress for each one.
  std::vector<Work::tagChaperInfo> list;
  for (const MQuestChapter& chapter : Data::QuestDataWork().getEnableMQuestChapterList(chapterType)) {
    Work::tagChaperInfo info;
    info.setChapterInfo(static_cast<unsigned>(chapter.chapterId), chapterType);
    list.push_back(info);
    // The first locked chapter is still included, then the list ends: with 1 and 2 open and 3 and
    // 4 locked, the result is 1, 2, 3. Types for which listsEveryChapter is true keep the rest as
    // well.
    if (!QuestThumbnailRules::listsEveryChapter(chapterType) && info.locked) break;
  }
  // The first chapter is marked new until it is cleared once.
  if (!list.empty()) list.front().current = list.front().clearCount == 0;
  return list;
}

// Looks the type up in the master first, so callers need only the id. On failure *out is left
// untouched, and callers rely on the return value.
bool CCBSceneQuestRizerAreaThumbnail::chapterInfo(unsigned chapterId, Work::tagChaperInfo* out) {
  MQuestChapter master;
  if (!Data::QuestDataWork().getMQuestChapter(static_cast<int>(chapterId), &master)) return false;
  out->setChapterInfo(chapterId, master.chapterType);
  return true;
}

// Needs a chapter id, an end still ahead and the burst resources on the device; then the chapter
// must also be in an enabled list. *out is written only on success.
bool CCBSceneQuestRizerAreaThumbnail::nowTimeBurstChapter(Work::tagChaperInfo* out) const {
  const Work::QuestBurstInfo burst = MyPageManager::sharedManager()->getQuestEventInfo().burstInfo;
  if (burst.chapterId == 0 || !notYetPast(burst.endDatetime) || !Work::QuestWork::isExistQuestBurstInfoResource()) {
    return false;
  }
  // The event record carries a chapter id but its type is not consulted, so the plain burst list
  // is searched first and the high burst list second.
  for (int type : { kTypeBurst, kTypeHighBurst }) {
    for (const Work::tagChaperInfo& info : chapterInfoList(type)) {
      if (static_cast<int>(info.chapterId) != burst.chapterId) continue;
      *out = info;
      // The event record travels with the chapter copy. setImages, setAreaPanel and the start of a
      // quest read the source chapter, area and taps from m_shown.burstInfo.
      out->burstInfo = burst;
      return true;
    }
  }
  return false;
}

// Same pattern as the burst lookup with a single type and no resource check; the record is
// attached to the copy for the same later use.
bool CCBSceneQuestRizerAreaThumbnail::nowTimeOutbreakChapter(Work::tagChaperInfo* out) const {
  const Work::QuestOutbreakInfo outbreak = MyPageManager::sharedManager()->getQuestEventInfo().outBreakInfo;
  if (outbreak.chapterId == 0 || !notYetPast(outbreak.endDatetime)) return false;
  for (const Work::tagChaperInfo& info : chapterInfoList(kTypeOutbreak)) {
    if (static_cast<int>(info.chapterId) != outbreak.chapterId) continue;
    *out = info;
    out->outbreakInfo = outbreak;
    return true;
  }
  return false;
}

// Looks at the event record alone. It can therefore be true while nowTimeOutbreakChapter finds no
// enabled chapter, a case pressedChangeOutbreak handles.
bool CCBSceneQuestRizerAreaThumbnail::outbreakRunning() {
  const Work::QuestOutbreakInfo outbreak = MyPageManager::sharedManager()->getQuestEventInfo().outBreakInfo;
  return outbreak.chapterId != 0 && notYetPast(outbreak.endDatetime);
}

// Builds the selector list and picks two chapters: m_default, the one to return to from an event,
// and m_shown, the one on display. They differ when a main mission or a running event takes the
// display.
void CCBSceneQuestRizerAreaThumbnail::setDefaultChapterInfoList(bool forMainMission) {
  // Main-mission chapters come first, then the normal ones; this is also the left-to-right order
  // of the selector buttons.
  m_chapterList = chapterInfoList(kTypeMainMission);
  const std::vector<Work::tagChaperInfo> normal = chapterInfoList(kTypeNormal);
  m_chapterList.insert(m_chapterList.end(), normal.begin(), normal.end());
  bool found = false;
  // A lone normal chapter is the provisional default; a pick from the rules below still replaces
  // it.
  if (normal.size() == 1) {
    m_default = normal.front();
    found = true;
  }
  // The first normal chapter never plays an unlock animation.
  if (!normal.empty()) storeUnlockFlag(normal.front().chapterId);

  // Built in the order of m_chapterList, so the indices that come back address that list directly.
  // The flags are read after the first normal chapter's flag was stored, so that chapter is seen
  // as already unlocked.
  std::vector<ChapterState> states;
  for (const Work::tagChaperInfo& info : m_chapterList) {
    states.push_back({ info.locked, played(info), unlockFlag(info.chapterId) });
  }
  const DefaultPick pick = QuestThumbnailRules::pickDefault(states);
  // Chapters the rules report as flagged are recorded now, before the selector buttons read the
  // flags to choose their look.
  for (int index : pick.flagged) storeUnlockFlag(m_chapterList[static_cast<size_t>(index)].chapterId);
  if (pick.index >= 0) {
    m_default = m_chapterList[static_cast<size_t>(pick.index)];
    found = true;
  }

  // Neither a lone normal chapter nor a pick: fall back to the first entry. With an empty list
  // m_default keeps its previous value.
  if (!found && !m_chapterList.empty()) m_default = m_chapterList.front();
  m_shown = m_default;
  // The last entry of the player's mission list decides the chapter. m_default stays as chosen
  // above, and the return below keeps a running event from replacing the mission's chapter.
  if (forMainMission) {
    const std::vector<IUserMainMission> missions = Data::SchoolDataWork().getIUserMainMissionListAll();
    MMainMission mission;
    if (missions.empty()) {
      engine::assertFailed("iUserMainMissionList.size() is invalid");
    } else if (Data::SchoolDataWork().getMMainMission(&mission, missions.back().mainMissionId)) {
      // Kept separately from m_shown because the story panel is asked for this id even if the
      // chapter lookup that follows fails.
      m_mainMissionChapterId = static_cast<unsigned>(mission.questChapterId);
      Work::tagChaperInfo info;
      if (chapterInfo(m_mainMissionChapterId, &info)) m_shown = info;
    }
    return;
  }
  // Burst is tried first, so it wins if both events run; the outbreak lookup is then not made.
  // m_default is untouched, which lets the player go back to the ordinary chapter.
  Work::tagChaperInfo limited;
  if (nowTimeBurstChapter(&limited) || nowTimeOutbreakChapter(&limited)) m_shown = limited;
}

// True once setButtonImage has created at least one key and an ordinary chapter is shown. Ask
// after the selector buttons are built, since the list is empty before that.
bool CCBSceneQuestRizerAreaThumbnail::keyUnlockPending() const {
  return !QuestThumbnailRules::isLimitedType(m_shown.chapterType) && !m_keyAnimations.empty();
}

// ---- entry ----

void CCBSceneQuestRizerAreaThumbnail::onEnter() {
  CCLayer::onEnter();
  // The adjustments below add to the positions and sizes from the layout, so they belong to a
  // freshly loaded layout and would accumulate if repeated on the same nodes.
  const bool tall = ScreenConst::isTallScreen();
  if (tall) {
    grow(m_contentMainDown.get(), kTallGrowth);
    grow(m_contentMainDown2.get(), kTallGrowth);
    moveBy(m_contentMainDown3.get(), -kTallShift);
    moveBy(m_titleNode.get(), -kTallTitleShift);
    moveBy(m_subTitleNode.get(), -kTallTitleShift);
    moveBy(m_questInfoNode.get(), kTallPanelShift);
  } else {
    moveBy(m_questInfoNode.get(), kShortPanelShift);
    if (m_storyNode) m_storyNode->setVisible(false);
    moveBy(m_characterNode.get(), kShortCharacterRaise);
  }
  // Must be set before setQuestChapterParts, which places the character with this scale.
  m_characterScale = tall ? kCharacterScaleTall : kCharacterScaleShort;
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kHeaderTitle);
    m_innerHeader->setDelegate(this);
    m_innerHeader->setHiddenBackButton(true);
  }
  m_storyMode = false;
  m_itemWork = std::make_unique<Work::ItemWork>();
  // The quest-point recovery items: category 1 of the item master.
  m_itemWork->initialize(Work::ItemWork::categoryBit(1), false);

  // Chooses m_shown and m_chapterList, on which the chapter parts and the selector built below
  // depend.
  setDefaultChapterInfoList(m_forMainMission);
  CCLog("CCBSceneQuestRizerAreaThumbnail: the chapter top opens on chapter %u%s", m_shown.chapterId,
        m_shown.locked ? " (locked)" : "");
  if (m_bannerAnim) m_bannerAnim->playAnimation(kAnimBannerIn);
  setQuestChapterParts();
  setQuestSelectScrollParts();

  // A missing key reads as 0, so a new player sees the overlay. Values up to 3 show it; from 4 on
  // the method ends here.
  const int guide = CCUserDefault::sharedUserDefault()->getIntegerForKey(Work::TutorialWork::kLossTimeProgressKey, 0);
  if (guide > kLossTimeStep) return;
  m_lossTime.reset(CCBPartsLossTime::createFromCCB());
  if (!m_lossTime) return;
  addChild(m_lossTime.get(), kLossTimeZOrder);
  m_lossTime->setProgress(kLossTimeStep);
  m_lossTime->delegate = this;
  // Header and footer are blocked while the overlay is up, leaving the guided button as the way
  // forward. removeLossTime turns both on again.
  if (m_footer) m_footer->setTouchEnableAll(false);
  if (m_header) m_header->setEnable(false);
}

void CCBSceneQuestRizerAreaThumbnail::onExit() {
  // The mission data is what setAreaPanel reads for the story badge; clearing it on the way out
  // keeps it from reaching the next visit.
  Data::GameDataManager::sharedManager()->clearMissionGameData();
  CCLayer::onExit();
}

// ---- chapter display ----

CCTexture2D* CCBSceneQuestRizerAreaThumbnail::texture(const std::string& name) {
  // A chapter without an image name yields null here instead of a lookup with an empty name.
  if (name.empty()) return nullptr;
  return Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
}

// Rebuilds what depends on m_shown, except the selector, which has its own refresh. Set m_shown
// first. During a chapter change this runs between the outgoing and incoming animations.
void CCBSceneQuestRizerAreaThumbnail::setQuestChapterParts() {
  setChangeParts();
  if (m_switchNode) m_switchNode->setVisible(!QuestThumbnailRules::isLimitedType(m_shown.chapterType));
  setImages();
  setAreaPanel();
}

// Fills the upper slot with one of three parts or leaves it empty: a burst has none, an outbreak
// offers the way back to normal, another chapter offers a running outbreak with its countdown, and
// otherwise the banners scroll there.
void CCBSceneQuestRizerAreaThumbnail::setChangeParts() {
  if (!m_contentMainUp) return;
  // Also removes the guerrilla caption, which is a child of the same node, so it can be added
  // afresh when the content is in again.
  m_contentMainUp->removeAllChildrenWithCleanup(true);
  if (QuestThumbnailRules::isBurstType(m_shown.chapterType)) return;
  CCNode* part = nullptr;
  if (m_shown.chapterType == kTypeOutbreak) {
    if (CCBPartsQuestRizerAreaChangeNormal* normal = CCBPartsQuestRizerAreaChangeNormal::createFromCCB()) {
      normal->setDelegate(this);
      part = normal;
    }
  } else if (outbreakRunning()) {
    if (CCBPartsQuestRizerAreaChangeOutbreak* change = CCBPartsQuestRizerAreaChangeOutbreak::createFromCCB()) {
      change->setDelegate(this);
      const Work::QuestOutbreakInfo outbreak = MyPageManager::sharedManager()->getQuestEventInfo().outBreakInfo;
      change->setLimitTime(ZelvothTime::getTimeFromAPIFormatJST(outbreak.endDatetime));
      part = change;
    }
  } else {
    part = CCBPartsQuestRizerAreaBannerScroll::createFromCCB();
  }
  // A part that could not be created leaves the slot empty and the rest of the screen working.
  if (!part) return;
  part->setPosition(CCPoint(0, 0));
  part->setAnchorPoint(CCPoint(0, 0));
  m_contentMainUp->addChild(part);
}

void CCBSceneQuestRizerAreaThumbnail::setImages() {
  // Title and character come from source, the background from m_shown. They are the same chapter
  // except for a burst, which borrows titles and character from the chapter it is based on and
  // uses a fixed background for its type.
  Work::tagChaperInfo source = m_shown;
  std::string background = m_shown.topBgImage;
  if (QuestThumbnailRules::isBurstType(m_shown.chapterType)) {
    background = m_shown.chapterType == kTypeBurst ? kBackImageBurst : kBackImageHighBurst;
    const unsigned sourceId = static_cast<unsigned>(m_shown.burstInfo.sourceChapterId);
    if (!chapterInfo(sourceId, &source)) {
      engine::assertFailed(engine::formatLine("ChapterInfoがありません chapterId = %d", static_cast<int>(sourceId)));
      // With an unknown source chapter the burst's own titles and card are used, undoing whatever
      // the failed lookup may have left.
      source = m_shown;
    }
  }
  m_backImageName = background;
  m_titleImageNames = { source.titleImage1, source.titleImage2 };
  if (m_backImage) {
    Zorvik::CCB::Parts::setWholeTexture(m_backImage.get(), texture(background));
    m_backImage->setScale(kBackImageScale);
  }
  Zorvik::CCB::Parts::setWholeTexture(m_titleSprite.get(), texture(source.titleImage1));
  Zorvik::CCB::Parts::setWholeTexture(m_subTitleSprite.get(), texture(source.titleImage2));
  // The chapter stores a card id while the standing picture needs a character id, so the card
  // master translates. Without the card the method stops and the previous character stays.
  MCard card;
  if (!Data::CardDataWork().getMCard(&card, source.chapterCharacterCardId)) {
    engine::assertFailed(engine::formatLine("MCardがありません characterId = %d", source.chapterCharacterCardId));
    return;
  }
  m_characterId = card.characterId;
  setCharacterParts(card.characterId);
}

void CCBSceneQuestRizerAreaThumbnail::setCharacterParts(int characterId) {
  if (!m_character) return;
  // Set before setCharacter, so that the scene is already listening when the character reports the
  // end of its load.
  m_character->setDelegate(this);
  placeCharacter();
  // The default face is looked up for the same character, costume and pose that are loaded, since
  // the three together identify the standing picture.
  m_character->setCharacter(characterId, kCharacterCostume, kCharacterPose,
                            getCharaStandImageDefaultFace(0, characterId, kCharacterCostume, kCharacterPose), false,
                            false);
  // The order matters: cached sprite frames hold references to their textures, so textures count
  // as unused only after the unused frames are gone. This frees the previous chapter's pictures.
  CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
  CCTextureCache::sharedTextureCache()->removeUnusedTextures();
}

// Resets position and scale to the scene's own values; used before the load and again after it, so
// the loaded picture ends up with them too.
void CCBSceneQuestRizerAreaThumbnail::placeCharacter() {
  if (!m_character) return;
  m_character->setPosition(CCPoint(0, 0));
  m_character->setScale(m_characterScale);
}

// The result is ignored, so the main-mission check in start runs even when the picture could not
// be fetched. It also runs again for later chapters, as each one sets its character anew.
void CCBSceneQuestRizerAreaThumbnail::endCharaDL(bool /*success*/) {
  placeCharacter();
  start();
}

void CCBSceneQuestRizerAreaThumbnail::setAreaPanel() {
  // The panel is rebuilt rather than updated: events get a burst-style panel, normal chapters the
  // story or the mission panel, and main-mission chapters the mission panel without a story tab.
  if (!m_questInfoNode) return;
  m_questInfoNode->removeAllChildrenWithCleanup(true);
  if (QuestThumbnailRules::isBurstType(m_shown.chapterType) || m_shown.chapterType == kTypeOutbreak) {
    // The panel shows where the event record stands, not the player's own row.
    Work::tagChaperInfo info = m_shown;
    const bool burst = QuestThumbnailRules::isBurstType(m_shown.chapterType);
    const int areaId = burst ? info.burstInfo.questAreaId : info.outbreakInfo.questAreaId;
    // The event record names an area by id, while the panel counts by position, so the master
    // converts the id to its display number within the chapter.
    info.currentAreaPosition =
        Data::QuestDataWork().getMQuestAreaDispNo(static_cast<int>(info.chapterId), info.chapterType, areaId);
    info.tapsDone = burst ? info.burstInfo.tapCount : info.outbreakInfo.tapCount;
    // One pointer serves both kinds, because the outbreak panel converts to the burst panel type.
    // Neither gets kAreaPanelTag, so start finds no panel to update during an event.
    CCBPartsQuestRizerAreaInfoBurst* panel = burst ? CCBPartsQuestRizerAreaInfoBurst::createFromCCB()
                                                   : CCBPartsQuestRizerAreaInfoOutbreake::createFromCCB();
    if (!panel) return;
    panel->setDelegate(this);
    panel->setDataInfo(info);
    panel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_questInfoNode->addChild(panel);
    return;
  }
  m_hasStoryTab = m_shown.chapterType == kTypeNormal;
  // Story mode does not survive a move to a chapter without a story tab; otherwise the story panel
  // would be built for a main-mission chapter.
  if (!m_hasStoryTab) m_storyMode = false;
  if (m_storyMode) {
    // Until start clears m_forMainMission, the story belongs to the mission's chapter, even if
    // that is not the one in m_shown.
    const unsigned id = m_forMainMission ? m_mainMissionChapterId : m_shown.chapterId;
    if (CCBPartsQuestRizerAreaInfoNormalStory* story = CCBPartsQuestRizerAreaInfoNormalStory::createFromCCB()) {
      story->setTag(kAreaPanelTag);
      story->setDelegate(this);
      m_questInfoNode->addChild(story);
      // The second argument tells whether the chapter changed since the last panel: after chapter
      // 5, showing 5 again passes false and showing 7 passes true.
      story->setChapterId(id, id != m_lastAreaPanelChapterId);
    }
    m_lastAreaPanelChapterId = id;
    return;
  }
  if (CCBPartsQuestRizerAreaInfoNormal* panel = CCBPartsQuestRizerAreaInfoNormal::createFromCCB()) {
    panel->setTag(kAreaPanelTag);
    panel->setDelegate(this);
    panel->setDataInfo(m_shown);
    panel->hideStoryTab(!m_hasStoryTab);
    Data::MissionGameData mission;
    // The badge needs the id of the current mission, so without stored mission data it is left as
    // the panel has it; start sets it later from the mission status.
    if (Data::GameDataManager::sharedManager()->getMissionGameData(&mission)) {
      panel->showStoryBadge(Work::MissionWork().storyBadge(static_cast<int>(m_shown.chapterId), mission.missionId),
                            m_shown.chapterId != m_lastAreaPanelChapterId);
    }
    m_questInfoNode->addChild(panel);
  }
  // Recorded after the comparisons above. Event panels return earlier and leave it alone, so
  // coming back from an event to the same chapter does not count as a change.
  m_lastAreaPanelChapterId = m_shown.chapterId;
}

// ---- the chapter selector ----

void CCBSceneQuestRizerAreaThumbnail::setQuestSelectScrollParts() {
  const bool limited = QuestThumbnailRules::isLimitedType(m_shown.chapterType);
  if (m_storySelectNode) m_storySelectNode->setVisible(!limited);
  // The scroll view is built once. Later calls find the buttons by their chapter-id tag and
  // refresh their pictures, which keeps the scroll position.
  if (m_selector) {
    CCNode* container = m_selector->getContainer();
    for (const Work::tagChaperInfo& chapter : m_chapterList) {
      auto* button = container ? dynamic_cast<CCControlButton*>(container->getChildByTag(static_cast<int>(chapter.chapterId))) : nullptr;
      if (button) setButtonImage(button, chapter);
    }
    return;
  }
  if (!m_storySelectNode) return;
  const int count = static_cast<int>(m_chapterList.size());
  // Computed from the number of chapters and kept, because the arrows and the unlock scroll use
  // the same widths and offsets later.
  m_selectorLayout = QuestThumbnailRules::selectorLayout(count);
  CCNode* container = CCNode::create();
  container->setTag(kSelectorContainerTag);
  container->setContentSize(CCSize(m_selectorLayout.contentWidth, kSelectorHeight));
  for (int i = 0; i < count; ++i) {
    const Work::tagChaperInfo& chapter = m_chapterList[static_cast<size_t>(i)];
    CCControlButton* button = CCControlButton::create(CCScale9Sprite::create(numbered(kSelectNormal, chapter.chapterId).c_str()));
    // A button that cannot be created leaves a gap; the others keep their places, as positions
    // come from the index.
    if (!button) continue;
    button->setPosition(CCPoint(m_selectorLayout.centresX[static_cast<size_t>(i)], kIconSize / 2));
    button->setZoomOnTouchDown(kButtonTouchScale);
    // The tag is how the chapter id gets from the button to pressedStorySelect and how later
    // refreshes find the button.
    button->setTag(static_cast<int>(chapter.chapterId));
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(&CCBSceneQuestRizerAreaThumbnail::pressedStorySelect),
                                                CCControlEventTouchUpInside);
    container->addChild(button);
    // May append to m_keyAnimations, which is why the pending test further down has to wait until
    // this loop is done.
    setButtonImage(button, chapter);
  }
  CCBPartsScrollTemplateView* view =
      CCBPartsScrollTemplateView::create(CCSize(m_selectorLayout.viewWidth, kViewHeight), container);
  if (!view) return;
  view->setDirection(kCCScrollViewDirectionHorizontal);
  view->setDelegate(this);
  view->setContentSize(container->getContentSize());
  view->setTouchEnabled(m_selectorLayout.scrollable);
  const CCSize holder = m_storySelectNode->getContentSize();
  // Centres the view in its holder: a holder 300 wide and a view 260 wide give x = 20.
  view->setPosition(CCPoint((holder.width - m_selectorLayout.viewWidth) / 2, (holder.height - kViewHeight) / 2));
  // From here scrollViewDidScroll accepts this view. Calls it may receive during the set-up above
  // are ignored because m_selector does not match yet.
  m_selector.reset(view);
  m_storySelectNode->addChild(view);
  const bool pending = keyUnlockPending();
  if (pending) {
    // Blocks touches for the length of the unlock sequence, so the player cannot change chapter
    // midway. finishKeyUnlock removes the guard by its tag.
    if (CCNode* guard = SceneManager::createTouchGuard()) {
      guard->setTag(kTouchGuardTag);
      addToRunningScene(guard);
    }
  }
  view->setContentOffset(CCPoint(QuestThumbnailRules::startOffset(m_selectorLayout, count, pending), 0), false);
  // Sets the arrows for the starting position directly, without depending on the view to report an
  // offset that may not have changed.
  scrollViewDidScroll(view);
}

// Null before the selector is built and for a chapter that has no button.
CCNode* CCBSceneQuestRizerAreaThumbnail::getSelectorButton(unsigned chapterId) const {
  CCNode* container = m_selector ? m_selector->getContainer() : nullptr;
  return container ? container->getChildByTag(static_cast<int>(chapterId)) : nullptr;
}

// Gives a button the pictures, the enabled state and the overlay that fit its chapter. The look
// depends on m_shown and the stored unlock flag, so both must be up to date before the call.
void CCBSceneQuestRizerAreaThumbnail::setButtonImage(CCControlButton* button, const Work::tagChaperInfo& chapter) {
  const unsigned id = chapter.chapterId;
  const ButtonLook look =
      QuestThumbnailRules::buttonLook(id == m_shown.chapterId, chapter.locked, unlockFlag(id));
  const std::string blue = numbered(kSelectNormal, id);
  const std::string gray = numbered(kSelectDisabled, id);
  // Pictures per look: locked is gray, open is blue, shown is disabled with its own picture, and
  // key pending is disabled and therefore gray under the key.
  const std::string normal = look == ButtonLook::kLocked ? gray : blue;
  const std::string disabled = look == ButtonLook::kShown ? numbered(kSelectShown, id) : gray;
  button->setBackgroundSpriteForState(CCScale9Sprite::create(normal.c_str()), CCControlStateNormal);
  button->setBackgroundSpriteForState(CCScale9Sprite::create(normal.c_str()), CCControlStateHighlighted);
  button->setBackgroundSpriteForState(CCScale9Sprite::create(disabled.c_str()), CCControlStateDisabled);
  // Drops the lock or key of the previous look, so repeated refreshes do not stack overlays.
  button->removeChildByTag(kButtonExtraTag, true);
  // Set before the centre is taken, because the overlay is placed from the button's content size.
  button->setPreferredSize(CCSize(kIconSize, kIconSize));
  // A locked button stays enabled on purpose of its tap, which opens the explanation popup. The
  // shown chapter and one waiting for its key cannot be tapped.
  button->setEnabled(look == ButtonLook::kLocked || look == ButtonLook::kOpen);
  const CCPoint centre(button->getContentSize().width / 2, button->getContentSize().height / 2);
  if (look == ButtonLook::kLocked) {
    CCSprite* lock = CCSprite::create(kSelectKeyLock);
    lock->setTag(kButtonExtraTag);
    lock->setPosition(centre);
    button->addChild(lock);
  } else if (look == ButtonLook::kKeyPending) {
    auto* key = dynamic_cast<CCBPartsBasicAnim*>(
        Util::loadCustomParts("CCBPartsBasicAnim", kKeyLayout, CCBPartsBasicAnimBuilderLoader::loader()));
    if (!key) return;
    // The holder carries the position and the tag, so removing it by tag takes the key with it and
    // the key's own layout is left as loaded.
    CCNode* holder = CCNode::create();
    holder->setTag(kButtonExtraTag);
    holder->setPosition(centre);
    holder->addChild(key);
    button->addChild(holder);
    key->setDelegate(this);
    key->playAnimation(kAnimKeyLock);
    // Collected so that completedAnimationSequenceNamed can start the keys together once the
    // content has come in.
    m_keyAnimations.emplace_back(key);
  }
}

void CCBSceneQuestRizerAreaThumbnail::scrollViewDidScroll(CCScrollView* view) {
  if (view != m_selector.get() || !m_selector) return;
  const float offset = m_selector->getContentOffset().x;
  if (m_arrowL) m_arrowL->setVisible(QuestThumbnailRules::showsLeftArrow(m_selectorLayout, offset));
  if (m_arrowR) m_arrowR->setVisible(QuestThumbnailRules::showsRightArrow(m_selectorLayout, offset));
  // Past this point the call concerns the unlock sequence: it must have started its scroll, and
  // the closing wait must not be scheduled yet.
  if (!m_keyUnlockScrolling || m_keyUnlockWaiting) return;
  // Offsets fall as the view moves right. Half a unit of tolerance absorbs rounding: with the
  // right end at -200, -199.4 still waits and -199.6 counts as arrived.
  if (offset > QuestThumbnailRules::rightEndOffset(m_selectorLayout) + 0.5f) return;
  // Set before scheduling, so further scroll reports at the end position do not schedule the
  // finish a second time.
  m_keyUnlockWaiting = true;
  scheduleOnce(schedule_selector(&CCBSceneQuestRizerAreaThumbnail::finishKeyUnlock), kKeyUnlockWait);
}

// Last step of the unlock sequence. Storing the flags first makes the refreshed buttons open
// instead of key pending, and lets the default be picked again with the new chapters counted as
// unlocked.
void CCBSceneQuestRizerAreaThumbnail::finishKeyUnlock(float /*dt*/) {
  for (const Work::tagChaperInfo& chapter : m_chapterList) {
    if (!chapter.locked) storeUnlockFlag(chapter.chapterId);
  }
  setDefaultChapterInfoList(false);
  // Replaces an event chapter that the call above may have put on display, so the sequence ends on
  // the default chapter.
  m_shown = m_default;
  changeChapterContent();
  m_keyUnlockScrolling = false;
  m_keyUnlockWaiting = false;
  // The guard goes last, once the state is settled and the flags of the sequence are reset.
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->removeChildByTag(kTouchGuardTag, true);
}

void CCBSceneQuestRizerAreaThumbnail::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) {
  if (!name) return;
  // The caption plays once and removes itself; removal from the parent also releases the tag for a
  // later caption.
  if (std::string(name) == kAnimGuerrilla) {
    if (anim) anim->removeFromParentAndCleanup(true);
    return;
  }
  // The keys play together and each reports its end, but only the first key's report moves the
  // sequence on. Clearing the list right after makes the remaining reports fail this test.
  if (std::string(name) != kAnimKeyOpen || m_keyAnimations.empty() || m_keyAnimations.front().get() != anim) return;
  for (const auto& key : m_keyAnimations) key->setDelegate(nullptr);
  m_keyAnimations.clear();
  // Must be set before the scroll starts, because scrollViewDidScroll ignores arrivals at the
  // right end while it is false.
  m_keyUnlockScrolling = true;
  if (!m_selector) return;
  m_selector->setContentOffset(CCPoint(QuestThumbnailRules::rightEndOffset(m_selectorLayout), 0), true);
  // Covers a selector that is already at the right end, where the animated scroll would have no
  // distance to travel and might report nothing.
  scrollViewDidScroll(m_selector.get());
}

// ---- changing chapters ----

void CCBSceneQuestRizerAreaThumbnail::pressedStorySelect(CCObject* sender, CCControlEvent /*event*/) {
  // A drag that ends on a button also delivers a touch-up; it is meant as scrolling, not as a
  // choice.
  if (m_selector && (m_selector->isDragging() || m_selector->isMoved())) return;
  auto* node = dynamic_cast<CCNode*>(sender);
  if (node) changeChapter(static_cast<unsigned>(node->getTag()));
}

// Accepts chapters of the selector list; an id outside it does nothing. A locked chapter leads to
// the explanation and leaves m_shown as it is.
void CCBSceneQuestRizerAreaThumbnail::changeChapter(unsigned chapterId) {
  for (const Work::tagChaperInfo& chapter : m_chapterList) {
    if (chapter.chapterId != chapterId) continue;
    if (chapter.locked) {
      // During a content change the tap is dropped, so no popup opens over moving content.
      if (!m_contentAnimating) openLockPopup(chapterId, chapter.chapterType);
      return;
    }
    // Read from the old m_shown, so it has to come before the assignment below. The upper slot
    // slides when an event is being left; between ordinary chapters it stays.
    m_bannerAnimates = m_shown.chapterType != kTypeNormal && m_shown.chapterType != kTypeMainMission;
    m_shown = chapter;
    // The choice also becomes the default, so a later return from an event lands on this chapter.
    m_default = chapter;
    changeChapterContent();
    return;
  }
}

// Starts the change to m_shown, which callers set beforehand. The selector updates at once, while
// the content is swapped later, when chara_out has finished.
void CCBSceneQuestRizerAreaThumbnail::changeChapterContent() {
  setQuestSelectScrollParts();
  // A change is already running, so the new chapter is put in place directly and the incoming
  // animation starts over, without another way out.
  if (m_contentAnimating) {
    setQuestChapterParts();
    runContentIn();
    return;
  }
  m_contentAnimating = true;
  if (m_bannerAnimates && m_bannerAnim) m_bannerAnim->playAnimation(kAnimBannerOut);
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kAnimContentOut);
}

// Counterpart of the way out: the banner comes back only if m_bannerAnimates was set for this
// change.
void CCBSceneQuestRizerAreaThumbnail::runContentIn() {
  if (m_bannerAnimates && m_bannerAnim) m_bannerAnim->playAnimation(kAnimBannerIn);
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kAnimContentIn);
}

void CCBSceneQuestRizerAreaThumbnail::completedAnimationSequenceNamed(const char* name) {
  if (!name) return;
  const std::string done = name;
  // The old content has left, so its parts can be replaced without a visible jump before the way
  // in begins.
  if (done == kAnimContentOut) {
    m_contentAnimating = true;
    setQuestChapterParts();
    runContentIn();
    return;
  }
  if (done != kAnimContentIn) return;
  // Cleared before the steps below; from here on locked chapters answer taps and a quest can be
  // started again.
  m_contentAnimating = false;
  // Second stage of the unlock: the keys made by setButtonImage change from their lock animation
  // to the opening one. With no keys waiting the loop does nothing.
  for (const auto& key : m_keyAnimations) key->playAnimation(kAnimKeyOpen);
  // The caption belongs to an outbreak that is on display and still running; both are tested
  // because the event may end while the screen is open.
  if (m_shown.chapterType != kTypeOutbreak || !outbreakRunning() || !m_contentMainUp) return;
  if (m_contentMainUp->getChildByTag(kGuerrillaTag)) return;
  auto* caption = dynamic_cast<CCBPartsBasicAnim*>(
      Util::loadCustomParts("CCBPartsBasicAnim", kGuerrillaLayout, CCBPartsBasicAnimBuilderLoader::loader()));
  if (!caption) return;
  caption->setTag(kGuerrillaTag);
  caption->setDelegate(this);
  m_contentMainUp->addChild(caption);
  caption->playAnimation(kAnimGuerrilla);
}

// Returns to the chapter remembered in m_default, which entering an event leaves untouched.
void CCBSceneQuestRizerAreaThumbnail::pressedChangeNormal() {
  m_bannerAnimates = true;
  m_shown = m_default;
  changeChapterContent();
  checkTutorialArrow();
}

void CCBSceneQuestRizerAreaThumbnail::pressedChangeOutbreak() {
  removeLossTime();
  Work::tagChaperInfo outbreak;
  // The button may have been drawn while the event ran, so the event is looked up again at the
  // press. If it is over, the time-out popup opens and the display does not change.
  if (!nowTimeOutbreakChapter(&outbreak)) {
    openTimeOutPopup(QuestThumbnailRules::timeOutMessage(kTypeOutbreak).c_str());
    return;
  }
  m_bannerAnimates = true;
  m_shown = outbreak;
  changeChapterContent();
}

// The sender's tag decides: the list switch opens the area list, and a press from a sender with
// another tag has no effect.
void CCBSceneQuestRizerAreaThumbnail::pressedSwitch(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (node && node->getTag() == kListSwitchTag) changeScene(kSceneAreaList);
}

void CCBSceneQuestRizerAreaThumbnail::questStoryButtonClicked(bool toStory) {
  // Set first because setAreaPanel reads it while rebuilding. For a chapter without a story tab it
  // is put back to false there.
  m_storyMode = toStory;
  setQuestChapterParts();
  removeLossTime();
  checkTutorialArrow();
}

void CCBSceneQuestRizerAreaThumbnail::pressedBannerButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (node) Work::BannerWork::bannerPressedAction(node->getTag(), true);
}

void CCBSceneQuestRizerAreaThumbnail::backButtonClicked(CCObject* /*sender*/) { changeScene(kSceneHome); }

// Can be called when no overlay exists. The delegate is cleared before the removal, so the overlay
// cannot call back while it goes, and header and footer are released last.
void CCBSceneQuestRizerAreaThumbnail::removeLossTime() {
  if (!m_lossTime) return;
  m_lossTime->delegate = nullptr;
  m_lossTime->removeFromParentAndCleanup(true);
  m_lossTime.reset();
  if (m_footer) m_footer->setTouchEnableAll(true);
  if (m_header) m_header->setEnable(true);
}

// Starts chapter 1 whatever step was tapped, through the same checks as an ordinary press.
void CCBSceneQuestRizerAreaThumbnail::tutorialButtonTapped(int /*step*/) { onPressedAdvanceButton(1); }

// ---- starting a quest ----

void CCBSceneQuestRizerAreaThumbnail::onPressedAdvanceButton(unsigned chapterId) {
  // While the content changes, the panel on screen and m_shown can belong to different chapters,
  // so a press is ignored.
  if (m_contentAnimating) return;
  Work::tagChaperInfo chapter;
  if (!chapterInfo(chapterId, &chapter)) {
    engine::assertFailed(engine::formatLine(
        "CCBSceneQuestRizerAreaThumbnail::onPressedAdvanceButton ChapterInfoがありません chapterId = %d",
        static_cast<int>(chapterId)));
    return;
  }
  // Too few points end the attempt here, before a quest row is made or moved. Whether items are
  // offered is remembered, because popupAction needs it to interpret the buttons later.
  if (!QuestChapterStart::hasEnoughPoints(chapter.vitalCost)) {
    m_pointPopupOffersItems = QuestPointPopup::offersItems();
    QuestPointPopup::open(this, this);
    return;
  }
  const int type = chapter.chapterType;
  // Creates the player's row if needed, and the result is passed on with the game data. It has to
  // come before moveQuestRow, which works on an existing row.
  const bool made = QuestChapterStart::ensureQuestRow(chapterId, type);
  // An event chapter starts where its event record stands.
  if (chapterId == m_shown.chapterId && QuestThumbnailRules::isBurstType(type)) {
    QuestChapterStart::moveQuestRow(chapterId, m_shown.burstInfo.questAreaId, m_shown.burstInfo.tapCount);
  } else if (chapterId == m_shown.chapterId && type == kTypeOutbreak) {
    QuestChapterStart::moveQuestRow(chapterId, m_shown.outbreakInfo.questAreaId, m_shown.outbreakInfo.tapCount);
  }
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // The game data must be in place before the quest manager is started, since that call passes no
  // chapter for an ordinary or outbreak quest.
  data->setQuestGameData(chapterId, static_cast<Work::eQuestChapterType>(type), made);
  if (!QuestThumbnailRules::isBurstType(type)) {
    QuestManager::sharedManager()->stateApiQuestGetResourceInfoStart();
    return;
  }
  // A burst also needs the chapter it is based on, both as stored game data and as arguments of
  // its own start call. If that chapter is unknown, the quest is not started.
  const unsigned sourceId = static_cast<unsigned>(m_shown.burstInfo.sourceChapterId);
  Work::tagChaperInfo source;
  if (!chapterInfo(sourceId, &source)) {
    engine::assertFailed(engine::formatLine(
        "CCBSceneQuestRizerAreaThumbnail::onPressedAdvanceButton ChapterInfoがありません sourceChapterId = %d",
        static_cast<int>(sourceId)));
    return;
  }
  data->setQuestGameDataBeforeChapter(static_cast<int>(sourceId), source.chapterType);
  QuestManager::sharedManager()->stateApiQuestGetResourceInfoStartWithBurst(static_cast<int>(sourceId), source.chapterType);
}

void CCBSceneQuestRizerAreaThumbnail::onPressedLockNaviButton(unsigned chapterId) {
  Work::tagChaperInfo chapter;
  if (chapterInfo(chapterId, &chapter)) openLockPopup(chapterId, chapter.chapterType);
}

// A main-mission chapter gets a picture chosen by its id, other types get the common text. The tag
// lets the button handlers recognise this popup.
void CCBSceneQuestRizerAreaThumbnail::openLockPopup(unsigned chapterId, int chapterType) {
  CCBPartsPopupMaster* popup =
      chapterType == kTypeMainMission
          ? PopupUtil::naviCharaImagePopup(numbered(kTipsImageName, chapterId).c_str(), this, false, "", nullptr)
          : PopupUtil::naviCharaPopup(kNaviMessage, this, false, "", nullptr);
  if (!popup) return;
  popup->setTag(kTagLocked);
  addToRunningScene(popup);
}

// ---- time-outs ----

void CCBSceneQuestRizerAreaThumbnail::questRizerAreaInfoTimeOut(unsigned chapterId) {
  Work::tagChaperInfo chapter;
  // An unknown chapter becomes type 0, for which timeOutMessage still supplies the text.
  const int type = chapterInfo(chapterId, &chapter) ? chapter.chapterType : 0;
  if (type == kTypeOutbreak && m_contentMainUp) m_contentMainUp->removeChildByTag(kGuerrillaTag, true);
  openTimeOutPopup(QuestThumbnailRules::timeOutMessage(type).c_str());
}

void CCBSceneQuestRizerAreaThumbnail::questRizerAreaChangeOutbreakTimeOut() {
  openTimeOutPopup(QuestThumbnailRules::timeOutMessage(kTypeOutbreak).c_str());
}

// The text differs by event but the tag is the same, so closing a time-out popup is handled alike
// whichever event ended.
void CCBSceneQuestRizerAreaThumbnail::openTimeOutPopup(const char* message) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", message, PopupUtil::kSmallPopup, this);
  if (!popup) return;
  popup->setTag(kTagTimeOut);
  addToRunningScene(popup);
}

// ---- popups ----

namespace {

// Carries out the actions that need nothing from the popup. Using an item and clearing the
// selection are handled by the button methods, and an action without a case falls through to
// nothing.
void act(CCBSceneQuestRizerAreaThumbnail* scene, PopupAction action) {
  switch (action) {
    case PopupAction::kShop: changeScene(CCBSceneQuestRizerAreaThumbnail::kSceneShop); return;
    case PopupAction::kHome: changeScene(CCBSceneQuestRizerAreaThumbnail::kSceneHome); return;
    case PopupAction::kSchoolMap: changeScene(CCBSceneQuestRizerAreaThumbnail::kSceneSchoolMap); return;
    case PopupAction::kChangeNormal: scene->pressedChangeNormal(); return;
    default: return;
  }
}

}  // namespace

// Drops the delegate before acting, so the closing popup does not call back into a scene that may
// be on its way out.
void CCBSceneQuestRizerAreaThumbnail::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup == m_rewardPopup) m_rewardPopup = nullptr;
  popup->setDelegate(nullptr);
  // The popup's tag, the button and the form of the point popup together select the action.
  // Whether an item has been chosen is passed too, as this button can mean using it.
  const PopupAction action =
      QuestThumbnailRules::popupAction(popup->getTag(), kButtonPositive, m_pointPopupOffersItems, m_itemId != kItemNone);
  if (action != PopupAction::kUseItem) return act(this, action);
  if (!m_itemWork) return;
  // The item and count must be set before the request is sent; the answer arrives in
  // ApiConnectResponse or ApiConnectResponseWithError.
  m_itemWork->setUsedItemId(static_cast<unsigned>(m_itemId), static_cast<unsigned>(m_itemCount));
  m_itemWork->ApiRequest(this);
}

void CCBSceneQuestRizerAreaThumbnail::pressedPopupNegativeButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup == m_rewardPopup) m_rewardPopup = nullptr;
  popup->setDelegate(nullptr);
  act(this, QuestThumbnailRules::popupAction(popup->getTag(), kButtonNegative, m_pointPopupOffersItems, false));
}

void CCBSceneQuestRizerAreaThumbnail::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup == m_rewardPopup) m_rewardPopup = nullptr;
  const PopupAction action =
      QuestThumbnailRules::popupAction(popup->getTag(), kButtonNeutral, m_pointPopupOffersItems, false);
  // Clearing the selection keeps the popup open, so its delegate stays set and the player can
  // choose again. The count need not be reset, since kItemNone marks the selection as empty.
  if (action == PopupAction::kClearSelection) {
    QuestPointPopup::clearChoice(popup);
    m_itemId = kItemNone;
    return;
  }
  // The locked popup keeps its delegate after this button, unlike the other popups.
  if (popup->getTag() != kTagLocked) popup->setDelegate(nullptr);
  act(this, action);
}

// Stores the choice; nothing is used up until the positive button sends the request.
void CCBSceneQuestRizerAreaThumbnail::selectUseItemId(int itemId, int count) {
  m_itemId = itemId;
  m_itemCount = count;
}

// Opens this same scene again after an item was used, so the display is rebuilt with the player's
// new state.
void CCBSceneQuestRizerAreaThumbnail::ApiConnectResponse() { changeScene(kSceneId); }

void CCBSceneQuestRizerAreaThumbnail::ApiConnectResponseWithError(CCDictionary* answer) {
  QuestPointPopup::openError(answer, this);
}

// ---- the main-mission check ----

void CCBSceneQuestRizerAreaThumbnail::start() {
  const Work::Mission status = MyPageManager::sharedManager()->getMainMissionStatus();
  MMainMission mission;
  const bool known = Data::SchoolDataWork().getMMainMission(&mission, status.missionId);
  // A mission with a nonzero status opens its own chapter on display, even if the chapter record
  // still says locked. The change is made to the copy in m_shown.
  if (known && m_shown.locked && status.missionStatus != 0 &&
      static_cast<unsigned>(mission.questChapterId) == m_shown.chapterId) {
    m_shown.locked = false;
  }
  // Null when an event panel is shown, as that one has no tag; both casts below then fail and no
  // panel is touched.
  CCNode* panel = m_questInfoNode ? m_questInfoNode->getChildByTag(kAreaPanelTag) : nullptr;
  if (m_storyMode && m_forMainMission) {
    if (auto* story = dynamic_cast<CCBPartsQuestRizerAreaInfoNormalStory*>(panel)) {
      story->setChapterId(m_mainMissionChapterId, true);
    }
    // The mission's chapter is applied once. Later story panels use the chapter in m_shown, and a
    // repeated start takes the badge branch or none.
    m_forMainMission = false;
  } else if (auto* normal = dynamic_cast<CCBPartsQuestRizerAreaInfoNormal*>(panel)) {
    normal->showStoryBadge(Work::MissionWork().storyBadge(static_cast<int>(m_shown.chapterId), status.missionId), false);
  }
  // The first mission's rewards once its story part is done.
  if (m_storyMode && status.missionId == 1 && status.missionStatus == 1 && !m_rewardPopup) showRewardPopup(1, false);
}

void CCBSceneQuestRizerAreaThumbnail::showRewardPopup(int missionId, bool received) {
  // The pointer marks that a reward popup is up, which keeps start from opening a second one when
  // it runs again.
  m_rewardPopup = QuestMissionRewardPopup::open(missionId, received ? kNoticeGotReward : kNoticeShowReward, this);
}

void CCBSceneQuestRizerAreaThumbnail::endRemovePopupAnimation(CCBPartsPopupMaster* popup,
                                                              PopupMasterTypes::PopupButtonType /*type*/) {
  // Also clears the pointer when the popup goes without a button handler having done so; other
  // popups leave it alone.
  if (popup && popup == m_rewardPopup) m_rewardPopup = nullptr;
}
