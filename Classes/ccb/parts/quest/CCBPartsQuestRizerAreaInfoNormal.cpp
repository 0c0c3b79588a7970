// @file The area panel of a normal or main-mission chapter in the quest view.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoNormal.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/quest/QuestText.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTime.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoDelegate.h"
#include "Classes/ccb/parts/quest/QuestStoryBadge.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills the quest view's panel for one chapter and reports taps on its story tab. setDataInfo
// drives the filling: setChapter stores the id and calls back into the setLock override here for
// the button title, then the single setters run and the card slots take the same record. The story
// tab works in the other direction, playing a sound and asking the delegate for the story view.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoNormal";
constexpr const char* kTabSound = "se_1005.mp3";

// Accepts null, so a node the layout does not bind is skipped.
void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

CCBPartsQuestRizerAreaInfoNormal::CCBPartsQuestRizerAreaInfoNormal() = default;
CCBPartsQuestRizerAreaInfoNormal::~CCBPartsQuestRizerAreaInfoNormal() = default;

CCBPartsQuestRizerAreaInfoNormal* CCBPartsQuestRizerAreaInfoNormal::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestRizerAreaInfoNormal>(parent, reader);
}

CCBPartsQuestRizerAreaInfoNormal* CCBPartsQuestRizerAreaInfoNormal::createFromCCB() {
  return dynamic_cast<CCBPartsQuestRizerAreaInfoNormal*>(Util::loadCustomParts(
      "CCBPartsQuestRizerAreaInfoNormal", CCBPartsQuestRizerAreaInfoNormalBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsQuestRizerAreaInfoNormal::onResolveCCBCCControlSelector(CCObject* target,
                                                                                   const char* name) {
  if (target != this) return nullptr;
  // Only the story tab is resolved by name; the start button gets its handlers from setLock in the
  // base.
  if (isMemberName(name, "storyBtnClicked:")) return cccontrol_selector(&CCBPartsQuestRizerAreaInfoNormal::storyBtnClicked);
  return nullptr;
}

bool CCBPartsQuestRizerAreaInfoNormal::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // The card slots see each name first, and one they accept goes no further. The rest are tried
  // here and then in the base.
  if (m_slots.bindMember(name, node, kSource)) return true;
  if (isMemberName(name, "ccbClearCount_")) return bindMember(m_clearCount, node, kSource);
  if (isMemberName(name, "ccbSpriteButtonTitle_")) return bindMember(m_spriteButtonTitle, node, kSource);
  if (isMemberName(name, "ccbNodeBeginner_")) return bindMember(m_nodeBeginner, node, kSource);
  if (isMemberName(name, "ccbPartsBeginnerTime_")) return bindMember(m_beginnerTime, node, kSource);
  if (isMemberName(name, "ccbNodeNonBeginner_")) return bindMember(m_nodeNonBeginner, node, kSource);
  if (isMemberName(name, "ccbLabelNonBeginner_")) return bindMember(m_labelNonBeginner, node, kSource);
  if (isMemberName(name, "ccbSpriteBalloon_")) return bindMember(m_spriteBalloon, node, kSource);
  if (isMemberName(name, "ccbNodeStoryBadge_")) return bindMember(m_nodeStoryBadge, node, kSource);
  if (isMemberName(name, "ccbSpriteTabStory_")) return bindMember(m_spriteTabStory, node, kSource);
  if (isMemberName(name, "ccbLabelTabStory_")) return bindMember(m_labelTabStory, node, kSource);
  return CCBPartsQuestRizerAreaInfoBase::onAssignCCBMemberVariable(target, name, node);
}

void CCBPartsQuestRizerAreaInfoNormal::onEnter() {
  CCBPartsQuestRizerAreaInfoBase::onEnter();
  // Runs at each entry into the scene, so a badge shown earlier is hidden again; showStoryBadge
  // has to be called after the panel has entered.
  show(m_nodeStoryBadge.get(), false);
}

void CCBPartsQuestRizerAreaInfoNormal::setDataInfo(const Work::tagChaperInfo& info) {
  setChapter(info.chapterId, info.locked);
  setAreaInfo(info.currentAreaPosition, info.areaCount);
  setQuepCost(info.vitalCost);
  setObtainableExp(info.experience);
  setClearCount(info.clearCount);
  setBeginner(info.locked);
  setAdvanceOf(info.bossAreaNow, info.areaTapTotal, info.tapsDone);
  m_slots.fill(info);
}

void CCBPartsQuestRizerAreaInfoNormal::setLock(bool locked) {
  // Chapter 12 looks for "ui_quest_text_btn_go_012.png". The name depends on m_chapterId, so a
  // direct call before setChapter would look for the picture of chapter 0.
  const std::string title = QuestText::format("ui_quest_text_btn_go_%03u.png", m_chapterId);
  Zorvik::CCB::Parts::showFoundImage(m_spriteButtonTitle.get(), title.c_str());
  CCBPartsQuestRizerAreaInfoBase::setLock(locked);
}

void CCBPartsQuestRizerAreaInfoNormal::setClearCount(int count) {
  QuestText::setText(m_clearCount.get(), QuestText::format("%d", count));
}

void CCBPartsQuestRizerAreaInfoNormal::setBeginner(bool locked) {
  QuestText::setText(m_labelNonBeginner.get(), kNonBeginnerText);
  // A locked chapter does not ask for the beginner period at all and leaves the count-down's limit
  // untouched.
  if (locked) {
    show(m_nodeBeginner.get(), false);
    show(m_nodeNonBeginner.get(), true);
    return;
  }
  Work::MyUserWork user;
  // Read once and used for both nodes, so exactly one of the two is meant to be visible, and the
  // count-down gets a limit only when its beginner node is shown.
  const bool beginner = user.isBeginnerQuest();
  show(m_nodeBeginner.get(), beginner);
  show(m_nodeNonBeginner.get(), !beginner);
  if (beginner && m_beginnerTime) {
    m_beginnerTime->setLimitTime(user.getLimitTimeBeginnerQuest(), CCBPartsQuestItemBoostTime::eTEXT_MODE_REST);
  }
}

void CCBPartsQuestRizerAreaInfoNormal::setCardStatus(int index, int cardId, bool obtained, bool notYetDroppable) {
  // Changes a single slot; call it after setDataInfo, which fills the slots from the chapter
  // record.
  m_slots.set(index, cardId, obtained, notYetDroppable);
}

void CCBPartsQuestRizerAreaInfoNormal::showStoryBadge(bool show, bool noAnimation) {
  // The parameter hides the helper function of the same name, so a plain show(...) call would not
  // compile in this body.
  QuestStoryBadge::show(m_nodeStoryBadge.get(), show, noAnimation);
}

void CCBPartsQuestRizerAreaInfoNormal::hideStoryTab(bool hide) {
  show(m_spriteTabStory.get(), !hide);
  show(m_labelTabStory.get(), !hide);
}

void CCBPartsQuestRizerAreaInfoNormal::storyBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  SoundManager::sharedSoundManager()->playSe(kTabSound, false);
  // The panel does not switch views itself: true asks the delegate for the story view. Without a
  // delegate the tap only plays the sound.
  if (m_delegate) m_delegate->questStoryButtonClicked(true);
}
