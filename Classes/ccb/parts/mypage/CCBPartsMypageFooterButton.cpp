// @file One big feature button of the home carousel.
#include "Classes/ccb/parts/mypage/CCBPartsMypageFooterButton.h"

#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTime.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/BannerWork.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonImages.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageFooterButtonDelegate.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageScrollLayer.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialArrow.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapProgressIcon.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/work/CommonDataWork.h"
#include "data/work/QuestDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Turns a type number into one working carousel button and keeps it current. setButtonType is the
// entry point: it takes image and target scene from kLooks, lets the type's own step replace the
// image or add a badge, then shows the result. The wish and guild-battle types also start a
// count-down, whose timer rereads the home answer on each tick and ends in finish. A tap goes
// through pressed, which uses the stored type, target and banner. The layout's nodes must be bound
// before setButtonType, because badges and label are skipped while their nodes are null.
const char* const kSource = "Classes/ccb/parts/mypage/CCBPartsMypageFooterButton";

// The guide's arrow stands this high over the main-mission button.
constexpr float kGuideArrowY = 80;
// These scene numbers reach SceneManager::changeScene by way of kLooks and m_targetScene.
constexpr int kSceneQuest = 7005;
constexpr int kScenePvp = 6000;
constexpr int kSceneProduce = 13000;
constexpr int kSceneRaid = 14000;
constexpr int kSceneGvg = 16000;
constexpr int kSceneRescueRaid = 14500;
constexpr int kSceneDicegame = 26000;
constexpr int kSceneWish = 15000;
constexpr int kFeverChanceUp = 1;
constexpr int kHighChanceChapterType = 5;
constexpr int kEventQuestBoost = 2;

struct TypeLook {
  int type;
  // Either a bare name that imageFile expands, or a whole file name ending in .png that it leaves
  // alone.
  const char* image;
  // With kNoTarget, pressed does not change the scene itself.
  int target;
};

// The fixed image and target of each type; the types with a changing image set it themselves.
constexpr TypeLook kLooks[] = {
  { kFooterButtonQuest, "quest", kSceneQuest },
  { kFooterButtonMission, "ui_mypagedakai_btn_mission.png", CCBPartsMypageFooterButton::kNoTarget },
  { kFooterButtonMissionComplete, "ui_mypagedakai_btn_mission_complete.png", CCBPartsMypageFooterButton::kNoTarget },
  { kFooterButtonPvp, "pvp", kScenePvp },
  { kFooterButtonProduce, "event_communication_001", kSceneProduce },
  { kFooterButtonRaid, "event_raid_001", kSceneRaid },
  { kFooterButtonGvg, MypageCountDown::kGvgImageIdle, kSceneGvg },
  { kFooterButtonRescueRaid, "event_otasuke_001", kSceneRescueRaid },
  { kFooterButtonDicegame, "event_sugoroku_001", kSceneDicegame },
  { kFooterButtonPvpRoyale, "event_pvproyale_001", kScenePvp },
  { kFooterButtonWish, MypageCountDown::kWishImageIdle, kSceneWish },
  { kFooterButtonBanner, "", CCBPartsMypageFooterButton::kNoTarget },
};

const Work::APIMyPageParam& home() { return MyPageManager::sharedManager()->getMyPageParam(); }

// Every end time in this class is compared with this clock, so a new count-down must use it too.
long now() { return ZelvothTime::sharedTime()->getNowTimeJST(); }

}  // namespace

// The animation manager was given this node as its delegate in onLoadCCB, so it is detached here
// to keep it from calling into a destroyed node.
CCBPartsMypageFooterButton::~CCBPartsMypageFooterButton() {
  m_delegate = nullptr;
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

CCBPartsMypageFooterButton* CCBPartsMypageFooterButton::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMypageFooterButton>(parent, reader);
}

CCBPartsMypageFooterButton* CCBPartsMypageFooterButton::createFromCCB() {
  return dynamic_cast<CCBPartsMypageFooterButton*>(
      Util::loadCustomParts("CCBPartsMypageFooterButton", CCBPartsMypageFooterButtonBuilderLoader::loader()));
}

bool CCBPartsMypageFooterButton::init() { return CCNode::init(); }

void CCBPartsMypageFooterButton::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The loader has to be known to the reader's library before the reader can build a node of this
  // class from the layout.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsMypageFooterButton::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsMypageFooterButton::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsMypageFooterButton::pressed);
  return nullptr;
}

// False means that the name or the target does not belong to this part. A new layout member needs
// its own line here, or its pointer stays null.
bool CCBPartsMypageFooterButton::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbMainButton_")) return bindMember(m_mainButton, node, kSource);
  if (isMemberName(name, "ccbScroolStatusNode_")) return bindMember(m_scrollStatusNode, node, kSource);
  if (isMemberName(name, "ccbBadgeNode_")) return bindMember(m_badgeNode, node, kSource);
  if (isMemberName(name, "ccbCellNode_")) return bindMember(m_cellNode, node, kSource);
  if (isMemberName(name, "ccbRestTimeLabel_")) return bindMember(m_restTimeLabel, node, kSource);
  return false;
}

// Expands "pvp" to "ui_mypagedakai_btn_pvp.png" and returns a name such as
// "ui_mypagedakai_btn_mission.png" unchanged. A null name is treated as an empty one.
std::string CCBPartsMypageFooterButton::imageFile(const char* name) {
  const std::string text(name ? name : "");
  // The length test must come first: for a text shorter than four characters, size() - 4 would
  // wrap round to a huge unsigned position and compare would throw.
  if (text.size() >= 4 && text.compare(text.size() - 4, 4, ".png") == 0) return text;
  char file[256];
  std::snprintf(file, sizeof file, kImageFormat, text.c_str());
  return file;
}

// Keeps the name as it was given, so getImageName returns "pvp" and not the expanded file name.
void CCBPartsMypageFooterButton::setImage(const std::string& name) {
  m_imageName = name;
  Zorvik::CCB::Parts::setButtonImageForAllStates(m_mainButton.get(), imageFile(name.c_str()).c_str());
}

// The start flag is shared game data and serves as a one-time ticket: the first mission button
// that shows the arrow uses it up.
void CCBPartsMypageFooterButton::addGuideArrow() {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  if (!data->m_missionGuideStart) return;
  CCBPartsTutorialArrow* arrow = CCBPartsTutorialArrow::createFromCCB();
  if (!arrow) return;  // the reader has logged why
  arrow->setPositionY(kGuideArrowY);
  addChild(arrow);
  // Cleared only after the arrow is in place, so a failed load leaves the flag set for a later
  // attempt.
  data->m_missionGuideStart = false;
}

// Adds to whatever the badge node already holds and removes nothing, so calling it twice shows two
// badges.
void CCBPartsMypageFooterButton::addBadge(const std::string& image) {
  if (!m_badgeNode || image.empty()) return;
  CCSprite* badge = CCSprite::create();
  if (!badge) return;
  Zorvik::CCB::Parts::showLookedUpImage(badge, image.c_str());
  badge->setAnchorPoint(CCPoint(0.5f, 0));
  m_badgeNode->addChild(badge);
}

namespace {

constexpr const char* kGvgEntryBadge = "ui_mypagedakai_badge_daihyousenbatsu_entry_001.png";

// The main mission's progress badge: by its status 0 to 2, or the last one once all are done;
// "" for a status without a badge.
std::string mainMissionBadge(int type) {
  // 4 is the number for the missions-complete type, the only other type that setButtonType sends
  // here. Status 0 gives 001, 1 gives 002 and 2 gives 003.
  int number = 4;
  if (type == kFooterButtonMission) {
    const int status = MyPageManager::sharedManager()->getMainMissionStatus().missionStatus;
    if (status < 0 || status > 2) return std::string();
    number = status + 1;
  }
  char image[64];
  std::snprintf(image, sizeof image, "ui_mypagedakai_badge_mainmission_%03d.png", number);
  return image;
}

// The school map's progress badge part with the image, standing on its bottom in the badge node.
void addProgressIcon(CCNode* badgeNode, const std::string& image, bool loop) {
  if (!badgeNode || image.empty()) return;
  CCBPartsSchoolMapProgressIcon* icon = CCBPartsSchoolMapProgressIcon::createFromCCB();
  if (!icon) {
    engine::assertFailed(std::string(CCBPartsSchoolMapProgressIcon::kLayout) + " を読み込めませんでした。");
    return;
  }
  icon->setImage(image.c_str());
  icon->setImageAnchorPoint(CCPoint(0.5f, 0));
  if (loop) icon->playLoop2Animation();
  badgeNode->addChild(icon);
}

}  // namespace

// Works in a fixed order: defaults from the table, then the type's own step, then image and
// animation. Badges are added and not replaced, so the method is meant for a freshly created
// button.
void CCBPartsMypageFooterButton::setButtonType(int type) {
  m_type = type;
  std::string image;
  for (const TypeLook& look : kLooks) {
    if (look.type != type) continue;
    image = look.image;
    m_targetScene = look.target;
  }
  switch (type) {
    case kFooterButtonQuest:
      checkQuestBadge();
      break;
    case kFooterButtonMission:
    case kFooterButtonMissionComplete:
      addProgressIcon(m_badgeNode.get(), mainMissionBadge(type), false);
      if (type == kFooterButtonMission) addGuideArrow();
      break;
    case kFooterButtonPvp: {
      MCalculationApply campaign {};
      // The campaign's image replaces the default one only if a campaign applies and its path is
      // not empty; otherwise "pvp" from the table stays.
      if (Data::CommonDataWork::getMCalculationApply(static_cast<Data::eCHANGE_TARGET_TYPE>(kPvpCampaignTargetType), campaign) &&
          campaign.balloonImagePath[0] != '\0') {
        image = campaign.balloonImagePath;
      }
      break;
    }
    case kFooterButtonGvg:
      image = home().gvgEventInfo.battleStartFlg ? MypageCountDown::kGvgImageRunning : MypageCountDown::kGvgImageIdle;
      setupGvg();
      break;
    case kFooterButtonDicegame:
      if (home().dicegameEventInfo.specialMapFlg) addBadge("ui_mypagedakai_badge_event_sugoroku_001.png");
      break;
    case kFooterButtonWish:
      image = home().wishEventInfo.roundStartFlg ? MypageCountDown::kWishImageRound : MypageCountDown::kWishImageIdle;
      setupWish();
      break;
    case kFooterButtonBanner:
      setupBanner();
      // setupBanner must run first, since it fills m_banner.
      image = m_banner.bannerImagePath;
      break;
    default:
      break;
  }
  // setupBanner hides the button when no banner is enabled. Leaving here keeps the empty image
  // path of that case from reaching setImage.
  if (!isVisible()) return;
  setImage(image);
  playAnimation(true);
}

// The order of the tests is the priority: a beginner with a running fever still gets the beginner
// badge. endTime is written only on the paths that return a layout, so the caller must not use it
// after an empty result.
std::string CCBPartsMypageFooterButton::questBadgeLayout(long& endTime) {
  Work::MyUserWork user;
  if (user.isBeginnerQuest()) {
    endTime = user.getLimitTimeBeginnerQuest();
    return "CCBPartsQuestBeginnerBadge";
  }
  // Held in a local object because fever points into its list and is read after the loop.
  const Work::QuestEventInfo info = MyPageManager::sharedManager()->getQuestEventInfo();
  const Work::QuestFeverInfo* fever = nullptr;
  for (const Work::QuestFeverInfo& entry : info.feverInfoList) {
    // There is no break, so the last matching entry of the list wins.
    if (entry.feverType == kFeverChanceUp) fever = &entry;
  }
  if (fever) {
    endTime = ZelvothTime::getTimeFromAPIFormatJST(fever->endDatetime);
    return "CCBPartsQuestChanceUpBadge";
  }
  if (info.burstInfo.chapterId != 0) {
    MQuestChapter chapter {};
    // The chapter's master record is needed to choose between the two chance layouts. If it is
    // absent, an assertion is reported and the empty name makes the caller go on as if no timed
    // badge applied.
    if (!Data::QuestDataWork().getMQuestChapter(info.burstInfo.chapterId, &chapter)) {
      return engine::assertFailedReturn(std::string(), "該当のチャプターIDがありません。");
    }
    endTime = ZelvothTime::getTimeFromAPIFormatJST(info.burstInfo.endDatetime);
    return chapter.chapterType == kHighChanceChapterType ? "CCBPartsQuestHighChanceBadge" : "CCBPartsQuestChanceBadge";
  }
  if (info.outBreakInfo.chapterId != 0) {
    endTime = ZelvothTime::getTimeFromAPIFormatJST(info.outBreakInfo.endDatetime);
    return "CCBPartsQuestBurstBadge";
  }
  return std::string();
}

// Shows at most one badge: the timed one that questBadgeLayout picks, or else the plain boost
// image if that event is on.
void CCBPartsMypageFooterButton::checkQuestBadge() {
  long endTime = 0;
  const std::string layout = questBadgeLayout(endTime);
  if (layout.empty()) {
    if (MyPageManager::sharedManager()->isEventEnableByMypageApi(kEventQuestBoost)) {
      addBadge("ui_mypagedakai_badge_toubatsukyoka_001.png");
    }
    return;
  }
  if (!m_badgeNode) return;
  CCBPartsQuestItemBoostTime* badge = CCBPartsQuestItemBoostTime::createFromCCB(layout.c_str());
  if (!badge) {
    engine::assertFailed(layout + " を読み込めませんでした。");
    return;
  }
  badge->setLimitTime(endTime, CCBPartsQuestItemBoostTime::eTEXT_MODE_REST);
  m_badgeNode->addChild(badge);
}

// The entry period goes before the battle: while it is open, the button counts to the end of entry
// and shows no battle badge, even if the battle flag is set.
void CCBPartsMypageFooterButton::setupGvg() {
  const Work::APIMyPageParam& param = home();
  if (param.eventAreaInfo.entryTerm) {
    addProgressIcon(m_badgeNode.get(), kGvgEntryBadge, true);
    // The answer gives a remaining time and not a date, so it is turned into a fixed end once.
    // With now at 1000 and 90 seconds left the end is 1090, and at 1030 the label has 60 seconds
    // to show. Adding it again on each tick would never let the count reach zero.
    m_entryEndTime = now() + ZelvothTime::getRemainSecondFromString(param.eventAreaInfo.remainingEntryEndTime);
    startCountDown(CountDown::GvgEntry);
    return;
  }
  if (param.gvgEventInfo.battleStartFlg) addBadge(MypageCountDown::kGvgBadge);
  startCountDown(CountDown::GvgBattle);
}

// The badge belongs to a running round, while the count-down starts in either case.
void CCBPartsMypageFooterButton::setupWish() {
  const Work::WishEventInfo& wish = home().wishEventInfo;
  if (wish.roundStartFlg) {
    char badge[64];
    // Two digits with a leading zero: round 3 gives "ui_mypagedakai_badge_wish_event_03.png".
    std::snprintf(badge, sizeof badge, "ui_mypagedakai_badge_wish_event_%02d.png", wish.roundId);
    addBadge(badge);
  }
  startCountDown(CountDown::Wish);
}

void CCBPartsMypageFooterButton::setupBanner() {
  const std::vector<MBanner> banners =
      Data::CommonDataWork::getMBannerEnableList(MypageFooterButtonList::kBannerInstallationType);
  // The list is sorted by priority and keeps the order of ties, so the first is the one.
  if (banners.empty()) {
    setVisible(false);
    return;
  }
  // Copied into the member because the list is local and pressed needs the record long after this
  // method has returned.
  m_banner = banners.front();
  // For this banner type the comment field holds the badge's image name; an empty one means no
  // badge.
  if (m_banner.manageComment[0] != '\0') addBadge(m_banner.manageComment);
}

// Runs one update by hand so that the label has its text at once and not only after the first
// second.
void CCBPartsMypageFooterButton::startCountDown(CountDown kind) {
  m_countDown = kind;
  if (m_restTimeLabel) m_restTimeLabel->setVisible(true);
  updateCountDown(0);
  // That first update may already have found the time run out; finish then reset the kind to None,
  // and scheduling now would leave both timers running for nothing.
  if (m_countDown == CountDown::None) return;
  schedule(schedule_selector(&CCBPartsMypageFooterButton::updateCountDown), kCountDownSeconds);
  schedule(schedule_selector(&CCBPartsMypageFooterButton::followScale), kScaleFollowSeconds);
}

// May be called at any time: without a running count-down it returns at once, which lets both
// finish and onExit call it.
void CCBPartsMypageFooterButton::stopCountDown() {
  if (m_countDown == CountDown::None) return;
  m_countDown = CountDown::None;
  unschedule(schedule_selector(&CCBPartsMypageFooterButton::updateCountDown));
  unschedule(schedule_selector(&CCBPartsMypageFooterButton::followScale));
}

// Applies the end state in one go and stops the timers last. Each count-down ends here once; the
// end of the guild-battle entry does not start the battle count-down.
void CCBPartsMypageFooterButton::finish(const MypageCountDown::Finished& finished) {
  if (m_restTimeLabel) m_restTimeLabel->setString(finished.text);
  setImage(finished.image);
  if (m_badgeNode) m_badgeNode->setVisible(finished.badgeNodeVisible);
  if (finished.badge[0] != '\0') addBadge(finished.badge);
  stopCountDown();
}

// Finds the seconds left for the current kind, shows them while they are above zero and otherwise
// finishes. Wish and battle times are read anew from the home answer on each call, so a changed
// date takes effect on the next tick, whereas the entry end stays as setupGvg fixed it.
void CCBPartsMypageFooterButton::updateCountDown(float /*dt*/) {
  const Work::APIMyPageParam& param = home();
  const char* target = nullptr;
  long remain = 0;
  switch (m_countDown) {
    case CountDown::Wish:
      target = param.wishEventInfo.roundDateTime.c_str();
      break;
    case CountDown::GvgBattle:
      target = param.gvgEventInfo.battleDateTime;
      break;
    case CountDown::GvgEntry:
      remain = m_entryEndTime - now();
      break;
    case CountDown::None:
      return;
  }
  if (target) {
    // An empty date is not an expired one: the label shows the no-time text and the timer keeps
    // running, so a date that arrives later is still picked up.
    if (*target == '\0') {
      if (m_restTimeLabel) m_restTimeLabel->setString(MypageCountDown::kNoTime);
      return;
    }
    remain = MypageCountDown::remainSeconds(target, now());
  }
  // Zero counts as expired: with 1 second left the clock is still shown, with 0 the button
  // finishes.
  if (remain > 0) {
    if (m_restTimeLabel) m_restTimeLabel->setString(MypageCountDown::clockText(remain).c_str());
    return;
  }
  // The start flags are read at this moment, so the end state depends on the home answer as it is
  // now, not as it was at setup.
  switch (m_countDown) {
    case CountDown::Wish:
      finish(MypageCountDown::wishFinished(param.wishEventInfo.roundStartFlg));
      return;
    case CountDown::GvgEntry:
      finish(MypageCountDown::gvgEntryFinished());
      return;
    case CountDown::GvgBattle:
      finish(MypageCountDown::gvgBattleFinished(param.gvgEventInfo.battleStartFlg));
      return;
    case CountDown::None:
      return;
  }
}

// The label gets the scale by copying, at an interval shorter than the count-down's so that it
// keeps up with a press.
void CCBPartsMypageFooterButton::followScale(float /*dt*/) {
  if (m_restTimeLabel && m_mainButton) m_restTimeLabel->setScale(m_mainButton->getScale());
}

void CCBPartsMypageFooterButton::onExit() {
  stopCountDown();
  CCNode::onExit();
}

void CCBPartsMypageFooterButton::setTouchPriority(int priority) {
  if (m_mainButton) m_mainButton->setTouchPriority(priority);
}

// Only the way in has an animation; a call with false does nothing, and neither does a layout
// without a sequence named "in".
void CCBPartsMypageFooterButton::playAnimation(bool in) {
  if (in && m_animationManager && m_animationManager->hasSequenceNamed("in")) {
    m_animationManager->runAnimationsForSequenceNamed("in");
  }
}

// Reads the mission again at the time of the tap, so the delegate gets the present status even if
// it has changed since the badge was drawn.
void CCBPartsMypageFooterButton::pressedMission() const {
  if (!m_delegate) return;
  if (m_type == kFooterButtonMissionComplete) {
    m_delegate->pressedMissionButton(kFooterButtonMissionComplete, Work::Mission());
    return;
  }
  const Work::Mission mission = MyPageManager::sharedManager()->getMainMissionStatus();
  // The same range as in mainMissionBadge: a status outside 0 to 2 has no badge and its tap is
  // ignored.
  if (mission.missionStatus < 0 || mission.missionStatus > 2) return;
  m_delegate->pressedMissionButton(mission.missionStatus, mission);
}

// A touch that moves the carousel can also end on a button, so presses are dropped while it
// scrolls. Under any other parent the cast gives null and the press goes through.
void CCBPartsMypageFooterButton::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (auto* carousel = dynamic_cast<CCBPartsMypageScrollLayer*>(getParent()); carousel && carousel->isScrolling()) return;
  // Must come before the kNoTarget test: a banner has no target scene either and would otherwise
  // be handled as a mission button.
  if (m_type == kFooterButtonBanner) {
    Work::BannerWork::bannerPressedAction(m_banner, true);
    return;
  }
  if (m_targetScene == kNoTarget) {
    pressedMission();
    return;
  }
  SceneManager::getInstance()->changeScene(m_targetScene, false);
}
