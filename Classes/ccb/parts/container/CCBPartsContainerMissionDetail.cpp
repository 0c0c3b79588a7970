// @file Popup body of a main or daily mission.
#include "Classes/ccb/parts/container/CCBPartsContainerMissionDetail.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/AlbumWork.h"
#include "Classes/Work/MissionRules.h"
#include "Classes/Work/MissionWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/container/CCBPartsContainerMissionDetailDelegate.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsLossTime.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/core/Util.h"
#include "data/master/RowFiller.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using Work::MissionRules;
using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills a popup body for one mission: banner, condition, progress gauge, rewards and two buttons.
// The layout loader first binds nodes and button handlers by name; setData then stores the mission
// and runs the filling steps, with loadRewards building the list that the image and text steps
// walk. The condition row read on the way stays in a member, where the condition button and the
// page getters find the scene to open. Both that button and the tutorial guide end in
// changeSceneFromCondition, while the other button reports to the delegate.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsContainerMissionDetail";
constexpr const char* kIdeographicSpace = "\xE3\x80\x80";
constexpr const char* kDailyName = "デイリーミッション";
constexpr const char* kDailyBanner = "ui_mypagedakai_dailymissionbg_001.jpg";
constexpr const char* kRewardFont = "Helvetica-Bold";
constexpr float kRewardFontSize = 10.0f;
const ccColor3B kRewardColor = { 41, 38, 31 };
constexpr int kGuideStep = 2;
constexpr int kGuideZOrder = 9999;
constexpr int kGuidePriorityLift = 10;

// Callers pass whatever the layout bound, so a null label is skipped here and they need no check
// of their own.
void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

void moveRight(CCNode* node, float by) {
  if (node) node->setPositionX(node->getPositionX() + by);
}

}  // namespace

// The delegate is a plain pointer to the owner; it is dropped here, not deleted.
CCBPartsContainerMissionDetail::~CCBPartsContainerMissionDetail() { m_delegate = nullptr; }

CCBPartsContainerMissionDetail* CCBPartsContainerMissionDetail::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerMissionDetail>(parent, reader);
}

CCBPartsContainerMissionDetail* CCBPartsContainerMissionDetail::createFromCCB() {
  // The cast gives null both when nothing was loaded and when the loaded root is of another class.
  return dynamic_cast<CCBPartsContainerMissionDetail*>(
      Util::loadCustomParts(kLayoutName, CCBPartsContainerMissionDetailBuilderLoader::loader()));
}

bool CCBPartsContainerMissionDetail::init() { return CCNode::init(); }

void CCBPartsContainerMissionDetail::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsContainerMissionDetail::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                              const char* /*name*/) {
  // No menu item handler is offered, because the panel's two buttons are controls and resolve
  // through the next method.
  return nullptr;
}

SEL_CCControlHandler CCBPartsContainerMissionDetail::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedCondition:")) return cccontrol_selector(&CCBPartsContainerMissionDetail::pressedCondition);
  if (isMemberName(name, "pressedAgain:")) return cccontrol_selector(&CCBPartsContainerMissionDetail::pressedAgain);
  return nullptr;
}

bool CCBPartsContainerMissionDetail::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelPresent_")) return bindMember(m_labelPresent, node, kSource);
  if (isMemberName(name, "ccbLabelNo_")) return bindMember(m_labelNo, node, kSource);
  if (isMemberName(name, "ccbLabelMissionName_")) return bindMember(m_labelMissionName, node, kSource);
  if (isMemberName(name, "ccbLabelMissionCondition_")) return bindMember(m_labelMissionCondition, node, kSource);
  if (isMemberName(name, "ccbLabelProgressRate_")) return bindMember(m_labelProgressRate, node, kSource);
  if (isMemberName(name, "ccbNodeBase_")) return bindMember(m_nodeBase, node, kSource);
  if (isMemberName(name, "ccbSpriteBanner_")) return bindMember(m_spriteBanner, node, kSource);
  // The full width must be taken now, while the texture rect is still the layout's. setRate
  // narrows that same rect, so reading the width later could give an already shortened gauge.
  if (isMemberName(name, "ccbSpriteGauge_")) {
    bindMember(m_spriteGauge, node, kSource);
    m_gaugeWidth = m_spriteGauge ? m_spriteGauge->getTextureRect().size.width : 0;
    return true;
  }
  if (isMemberName(name, "ccbNodeReward_")) return bindMember(m_nodeReward, node, kSource);
  if (isMemberName(name, "ccbSpriteRewardBg_")) return bindMember(m_spriteRewardBg, node, kSource);
  if (isMemberName(name, "ccbButtonCondition_")) return bindMember(m_buttonCondition, node, kSource);
  if (isMemberName(name, "ccbButtonAgain_")) return bindMember(m_buttonAgain, node, kSource);
  if (isMemberName(name, "ccbSpriteAgainLabel_")) return bindMember(m_spriteAgainLabel, node, kSource);
  return false;
}

// ---- filling ----

bool CCBPartsContainerMissionDetail::isMainOrDaily() const {
  // Only these two types get a condition and a rate; for another type setCondition returns at once
  // and leaves the labels and gauge as they are.
  return m_mission.missionType == MissionRules::kTypeMain || m_mission.missionType == MissionRules::kTypeDaily;
}

// The type and the mission are stored first because the filling steps read them from the members,
// not from arguments. loadRewards has to run before setRewardImages and setRewardTexts, or both
// would walk an outdated or empty list.
void CCBPartsContainerMissionDetail::setData(eDetailType detailType, const Work::Mission& mission) {
  m_detailType = detailType;
  m_mission = mission;
  // setCondition shows just the front progress entry, so a mission of these types is expected to
  // carry one condition. A longer list is reported with the mission's id.
  if (isMainOrDaily() && m_mission.missionProgressList.size() > 1) {
    char message[160];
    std::snprintf(message, sizeof(message), "メインミッションorデイリーミッションに条件が２つ以上ある, missionId= %d",
                  m_mission.missionId);
    engine::assertFailed(message);
  }
  const bool cleared = detailType == kDetailClear;
  if (m_labelPresent) m_labelPresent->setVisible(cleared);
  // With the present label hidden, the base node goes to its own height for that state. A cleared
  // mission keeps the height given by the layout.
  if (!cleared && m_nodeBase) m_nodeBase->setPositionY(kBaseYWithoutPresent);
  setBanner();
  setCondition();
  loadRewards();
  setRewardImages();
  setRewardTexts();
}

void CCBPartsContainerMissionDetail::setBanner() {
  if (m_mission.missionType == MissionRules::kTypeMain) setMainBanner();
  if (m_mission.missionType == MissionRules::kTypeDaily) setDailyBanner();
}

// Used when the mission's master row is not found: it empties both texts and hides the picture, so
// nothing from the layout passes for real data.
void CCBPartsContainerMissionDetail::hideBanner() {
  setText(m_labelMissionName.get(), "");
  setText(m_labelNo.get(), "");
  if (m_spriteBanner) m_spriteBanner->setVisible(false);
}

void CCBPartsContainerMissionDetail::setMainBanner() {
  MMainMission row;
  if (!Data::SchoolDataWork().getMMainMission(&row, m_mission.missionId)) {
    hideBanner();
    return;
  }
  // Chapter and number come from the row's sequence, not from the mission id. Chapter 3, number 4
  // gives the label "3-4" and, with the chapter padded to three digits, the picture
  // ui_mypagedakai_mainmission_bg_003.jpg.
  const MissionRules::ChapterNumber at = MissionRules::chapterOf(row.missionSeq);
  char text[32];
  std::snprintf(text, sizeof(text), "%d-%d", at.chapter, at.number);
  setText(m_labelNo.get(), text);
  const std::string name = Work::AlbumWork::getMainMissionName(m_mission.missionId);
  setText(m_labelMissionName.get(), Work::MissionWork::getSplitedString(name, kIdeographicSpace, 1));
  char banner[64];
  std::snprintf(banner, sizeof(banner), "ui_mypagedakai_mainmission_bg_%03d.jpg", at.chapter);
  Zorvik::CCB::Parts::showLookedUpImage(m_spriteBanner.get(), banner);
}

void CCBPartsContainerMissionDetail::setDailyBanner() {
  Data::SchoolDataWork school;
  MDailyMission row;
  if (!school.getMDailyMission(&row, m_mission.missionId)) {
    hideBanner();
    return;
  }
  // The total is the number of daily missions listed for the row's weekday. A row with missionSeq
  // 3 on a day with five missions reads "3/5".
  const size_t ofDay = school.getDailyMissionListFromWeek(row.targetDayOfWeek).size();
  char text[32];
  std::snprintf(text, sizeof(text), "%d/%zu", row.missionSeq, ofDay);
  setText(m_labelNo.get(), text);
  // Only the daily form moves the number label; a main mission leaves it where the layout put it.
  if (m_labelNo) m_labelNo->setPositionX(kDailyNumberX);
  setText(m_labelMissionName.get(), kDailyName);
  Zorvik::CCB::Parts::showLookedUpImage(m_spriteBanner.get(), kDailyBanner);
}

// Reads the condition's master row into m_mainCondition or m_dailyCondition and builds the text
// from it. The row is kept in the member on purpose: getPlayPageId, getPageMoveParam and
// changeSceneFromCondition read it afterwards. A row that is not found gives an empty text.
std::string CCBPartsContainerMissionDetail::readCondition(const Work::MissionProgress& progress) {
  Data::SchoolDataWork school;
  int conditionType = 0;
  std::string value;
  if (m_mission.missionType == MissionRules::kTypeMain) {
    if (!school.getMMainMissionCondition(&m_mainCondition, m_mission.missionId, progress.missionConditionId)) return "";
    // The progress entry's viewValue takes the place of the master value, so the text below is
    // built from what the progress carries.
    Data::RowFiller::copyText(m_mainCondition.value, sizeof(m_mainCondition.value), progress.viewValue);
    conditionType = m_mainCondition.missionConditionType;
    value = m_mainCondition.value;
  } else {
    if (!school.getMDailyMissionCondition(&m_dailyCondition, m_mission.missionId, progress.missionConditionId)) {
      return "";
    }
    Data::RowFiller::copyText(m_dailyCondition.value, sizeof(m_dailyCondition.value), progress.viewValue);
    conditionType = m_dailyCondition.missionConditionType;
    value = m_dailyCondition.value;
  }
  MMissionConditionType type;
  if (!school.getMMissionConditionType(&type, conditionType)) return MissionRules::conditionText("", {});
  // The value is a comma-separated list: "3,10" is split into "3" and "10", which are handed over
  // together with the type's text.
  return MissionRules::conditionText(type.conditionText, Util::split(value, ','));
}

void CCBPartsContainerMissionDetail::setCondition() {
  if (!isMainOrDaily()) return;
  // Without an entry no condition row is read and setRate is not called, so the rate and the gauge
  // keep their earlier state.
  if (m_mission.missionProgressList.empty()) {
    engine::assertFailed("MissionProgress null");
    return;
  }
  const Work::MissionProgress& progress = m_mission.missionProgressList.front();
  setText(m_labelMissionCondition.get(), readCondition(progress));
  setRate(progress);
}

void CCBPartsContainerMissionDetail::setRate(const Work::MissionProgress& progress) {
  const bool cleared = m_detailType == kDetailClear;
  // A cleared mission counts as 100 whatever its progress values say; otherwise the rate is worked
  // out from the current and the clear value.
  m_rate = cleared ? 100 : MissionRules::progressRate(progress.currentValue, progress.clearValue);
  char text[16];
  std::snprintf(text, sizeof(text), "%d%%", m_rate);
  setText(m_labelProgressRate.get(), text);
  // An unfinished mission can still be played, so its button gets the touch priority meant for
  // buttons inside a popup. At 100 the button is disabled instead, and the rate label and gauge
  // move right by kCompleteShift.
  if (m_rate < 100 && !cleared) {
    if (m_buttonCondition) m_buttonCondition->setTouchPriority(Util::getPopupContainerButtonToucnPriority());
  } else {
    if (m_buttonCondition) m_buttonCondition->setEnabled(false);
    moveRight(m_labelProgressRate.get(), kCompleteShift);
    moveRight(m_spriteGauge.get(), kCompleteShift);
  }
  if (!m_spriteGauge) return;
  CCRect rect = m_spriteGauge->getTextureRect();
  // The gauge is cropped, not scaled: only the width of its texture rect changes. The result
  // starts from the stored full width, so a gauge 200 wide at rate 45 becomes 90 wide.
  rect.size.width = m_gaugeWidth * static_cast<float>(m_rate) / 100.0f;
  m_spriteGauge->setTextureRect(rect);
}

// Walks the whole reward table and keeps the rows that match in both type and id, because main and
// daily missions live in separate tables and an id alone does not tell them apart. Name and
// picture path are resolved here once, so the later steps need only m_rewards.
void CCBPartsContainerMissionDetail::loadRewards() {
  m_rewards.clear();
  for (const MMissionReward& row : Data::SchoolDataWork().getMMissionRewardListAll()) {
    if (row.missionType != m_mission.missionType || row.missionId != m_mission.missionId) continue;
    RewardData reward;
    reward.missionType = row.missionType;
    reward.internalNumber = row.internalNumber;
    reward.count = row.count;
    reward.rewardType = row.rewardType;
    reward.missionId = row.missionId;
    reward.rewardId = row.rewardId;
    const RewardUtil::Reward shown = RewardUtil::getRewardItem(row.rewardType, row.rewardId, 0);
    reward.name = shown.name;
    reward.imageFile = shown.thumbnailPath;
    m_rewards.push_back(reward);
  }
}

// Lays the rewards out from left to right, with x as the left edge of the next free place. A card
// gets a card thumbnail, any other reward a plain sprite. One that cannot be created is skipped
// without moving x, so it leaves no gap.
void CCBPartsContainerMissionDetail::setRewardImages() {
  if (!m_nodeReward) return;
  float x = 0;
  for (const RewardData& reward : m_rewards) {
    if (reward.rewardType == RewardUtil::REWARD_TYPE_CARD) {
      CCBPartsCardThumbnail* thumbnail = CCBPartsCardThumbnail::create();
      if (!thumbnail) continue;
      thumbnail->createCardWithCardIdToDetailCardData(reward.rewardId, 0, 0, 0);
      thumbnail->setPosition(CCPoint(x, 0));
      m_nodeReward->addChild(thumbnail);
      x += thumbnail->getContentSize().width + kRewardGap;
      continue;
    }
    CCSprite* sprite = CCSprite::create();
    if (!sprite) continue;
    Zorvik::CCB::Parts::showLookedUpImage(sprite, reward.imageFile.c_str());
    // The size is read only after the picture has been set, because placing this sprite and the
    // next reward both depend on it.
    const CCSize size = sprite->getContentSize();
    // A sprite is anchored at its centre by default, so half its size is added. With x at 52 and a
    // picture of 50 by 50, the centre lies at (77, 25) and the next reward starts at 104.
    sprite->setPosition(CCPoint(x + size.width / 2, size.height / 2));
    m_nodeReward->addChild(sprite);
    x += size.width + kRewardGap;
  }
}

void CCBPartsContainerMissionDetail::setRewardTexts() {
  if (!m_spriteRewardBg) return;
  for (size_t i = 0; i < m_rewards.size(); ++i) {
    char text[320];
    std::snprintf(text, sizeof(text), "・%sx%d", m_rewards[i].name.c_str(), m_rewards[i].count);
    CCLabelTTF* label = CCLabelTTF::create(text, kRewardFont, kRewardFontSize);
    if (!label) continue;
    label->setColor(kRewardColor);
    // Anchored at the left middle, so each line starts at kRewardTextX however long its text is.
    label->setAnchorPoint(CCPoint(0, 0.5f));
    // The height depends on the index and on the total. A reward whose label could not be created
    // still counts, so the other lines keep their places.
    label->setPosition(CCPoint(kRewardTextX, MissionRules::rewardLineY(i, m_rewards.size())));
    m_spriteRewardBg->addChild(label);
  }
}

// Only a main mission offers the button. setData does not call this, and the type is read from the
// stored mission, so the call has to come after setData.
void CCBPartsContainerMissionDetail::setVisibleAgainButton() {
  const bool main = m_mission.missionType == MissionRules::kTypeMain;
  if (m_buttonAgain) {
    m_buttonAgain->setVisible(main);
    m_buttonAgain->setEnabled(main);
    if (main) m_buttonAgain->setTouchPriority(Util::getPopupContainerButtonToucnPriority());
  }
  if (m_spriteAgainLabel) m_spriteAgainLabel->setVisible(main);
}

void CCBPartsContainerMissionDetail::setStartTutorial(CCNode* parent) {
  if (!parent) return;
  CCBPartsLossTime* guide = CCBPartsLossTime::createFromCCB();
  if (!guide) return;
  guide->setProgress(kGuideStep);
  guide->setTag(kGuideTag);
  // A tap on the guide comes back through tutorialButtonTapped and does the same as the condition
  // button.
  guide->delegate = this;
  parent->addChild(guide, kGuideZOrder);
  // A lower value is served earlier in cocos2d-x, so the guide receives touches ahead of the popup
  // beneath it.
  guide->setTouchPriority(Util::getPopupToucnPriority() - kGuidePriorityLift);
}

// ---- buttons ----

int CCBPartsContainerMissionDetail::getPlayPageId() const {
  return m_mission.missionType == MissionRules::kTypeMain ? m_mainCondition.playPageId : m_dailyCondition.playPageId;
}

int CCBPartsContainerMissionDetail::getPageMoveParam() const {
  const char* text =
      m_mission.missionType == MissionRules::kTypeMain ? m_mainCondition.pageMoveParam : m_dailyCondition.pageMoveParam;
  // atoi reads the leading number and gives 0 for text that does not start with one: "12,3" yields
  // 12. changeSceneFromCondition passes on the whole text instead.
  return std::atoi(text);
}

void CCBPartsContainerMissionDetail::pressedCondition(CCObject* /*sender*/, CCControlEvent /*event*/) {
  changeSceneFromCondition();
}

void CCBPartsContainerMissionDetail::tutorialButtonTapped(int /*step*/) { changeSceneFromCondition(); }

void CCBPartsContainerMissionDetail::changeSceneFromCondition() {
  // The button and the guide share this flag, so a second tap on either cannot start another scene
  // change. It is set before the scene is known, which means a press that leads to scene 0 counts
  // as well.
  if (m_conditionPressed) return;
  m_conditionPressed = true;
  const char* param =
      m_mission.missionType == MissionRules::kTypeMain ? m_mainCondition.pageMoveParam : m_dailyCondition.pageMoveParam;
  const int sceneId = MissionRules::prepareConditionScene(getPlayPageId(), param);
  // Zero stands for no scene to change to, and the panel stays open.
  if (sceneId == 0) return;
  SceneManager::getInstance()->changeScene(sceneId, false);
}

void CCBPartsContainerMissionDetail::pressedAgain(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The delegate takes the mission by value, so the owner works on its own copy and the panel's
  // stays unchanged.
  if (m_delegate) m_delegate->pressedAgain(m_mission, m_detailType);
}
