// @file The detail page of the student choice.
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginDetailMain.h"

#include <cstring>
#include <vector>

#include "Classes/Work/CharacterWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaFaces.h"
#include "Classes/ccb/parts/common/CCBPartsArrow.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/common/CCBPartsPagerCircle.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginCard.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginDetailMainDelegate.h"
#include "Classes/ccb/parts/selectLogin/SelectLoginCaches.h"
#include "Classes/ccb/parts/selectLogin/SelectLoginRules.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "data/master/voice/MVoice.h"
#include "data/work/VoiceDataWork.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one student of a borrowed list at a time and steps to the others by chaining two
// timelines. setCharacterList picks the start index and has createCharacter build the figure, card
// and images and start an "in" timeline; when that ends, completedAnimationSequenceNamed types the
// description, plays the voice and enables the buttons. setSwipe stores the next index and starts
// an "out" timeline, whose end commits the index and calls createCharacter again. m_animating
// covers the time between and blocks swipes and button presses. Figure, arrows, sound manager and
// animation manager report back through raw delegate pointers to this page.
constexpr const char* kSource = "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginDetailMain";
// Costume and pose go both to the existence check in createCharacter and to showStudent. They must
// stay the same in both, or the check would answer for another picture than the one shown.
constexpr int kCostume = 1;
constexpr int kPose = 1;
constexpr int kTalkFace = 2;
// Delay before the talking face that createCharacter requests while the student enters; the rest
// face follows with its own delay once the "in" timeline has ended.
constexpr float kTalkFaceDelay = 0.25f;
constexpr float kRestFaceDelay = 0.75f;
constexpr float kPagerX = 6.5f;
constexpr float kPagerSeconds = 0.3f;
constexpr CCSize kMessageSize { 273, 68 };
constexpr float kMessageFontSize = 11;

// Compares the text, not the pointers; a null name matches no timeline.
bool named(const char* name, const char* timeline) { return name && std::strcmp(name, timeline) == 0; }

// The face depends on the student, so it is looked up per id instead of being a constant like
// kTalkFace.
int restFace(int characterId) { return getCharaStandImageDefaultFace(0, characterId, 0, 1); }

}  // namespace

CCBPartsSelectLoginDetailMain* CCBPartsSelectLoginDetailMain::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSelectLoginDetailMain>(parent, reader);
}

CCBPartsSelectLoginDetailMain* CCBPartsSelectLoginDetailMain::createFromCCB() {
  // Gives null when the loaded layout root is not of this class, so callers must check the result.
  return dynamic_cast<CCBPartsSelectLoginDetailMain*>(
      Util::loadCustomParts(kLayout, CCBPartsSelectLoginDetailMainBuilderLoader::loader()));
}

CCBPartsSelectLoginDetailMain::~CCBPartsSelectLoginDetailMain() {
  // The figure and the arrows are reference counted and may outlive this page, so their raw
  // pointers back to it are cleared here.
  if (m_chara) m_chara->setDelegate(nullptr);
  if (m_arrowR) m_arrowR->setDelegate(nullptr);
  if (m_arrowL) m_arrowL->setDelegate(nullptr);
  // The sound manager is shared and outlives the page; playVoice handed it this object as the
  // listener for the end of the voice.
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->clearDelegate(this);
}

bool CCBPartsSelectLoginDetailMain::init() { return CCNode::init(); }

void CCBPartsSelectLoginDetailMain::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // Nested parts are created by class name through this library, so each custom class the layout
  // uses needs its loader registered before the reader meets such a node.
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsArrow", CCBPartsArrowBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsPagerCircle", CCBPartsPagerCircleBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsMessageText", CCBPartsMessageTextBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsSelectLoginCard", CCBPartsSelectLoginCardBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  // This makes the page receive completedAnimationSequenceNamed. Without it the "in" timeline
  // would end unnoticed, m_animating would stay true and the buttons would stay disabled.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsSelectLoginDetailMain::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                              const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSelectLoginDetailMain::onResolveCCBCCControlSelector(CCObject* target,
                                                                                  const char* name) {
  // Only selectors aimed at this object are resolved; null leaves the others to another resolver.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsSelectLoginDetailMain::pressedButton);
  return nullptr;
}

bool CCBPartsSelectLoginDetailMain::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // False tells the reader that the variable was not taken here. A new layout variable needs both
  // a member and a line in this chain.
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBg_")) return bindMember(m_spriteBg, node, kSource);
  if (isMemberName(name, "ccbSpriteCastName1_")) return bindMember(m_spriteCastName1, node, kSource);
  if (isMemberName(name, "ccbSpriteCastName2_")) return bindMember(m_spriteCastName2, node, kSource);
  if (isMemberName(name, "ccbSpriteCharaName_")) return bindMember(m_spriteCharaName, node, kSource);
  if (isMemberName(name, "ccbSpritePagerBg_")) return bindMember(m_spritePagerBg, node, kSource);
  if (isMemberName(name, "ccbNodePager_")) return bindMember(m_nodePager, node, kSource);
  if (isMemberName(name, "ccbNodeChara_")) return bindMember(m_nodeChara, node, kSource);
  if (isMemberName(name, "ccbNodeArrow_")) return bindMember(m_nodeArrow, node, kSource);
  if (isMemberName(name, "ccbNodeSwipe_")) return bindMember(m_nodeSwipe, node, kSource);
  if (isMemberName(name, "ccbNodeCard_")) return bindMember(m_nodeCard, node, kSource);
  if (isMemberName(name, "ccbNodeCast_")) return bindMember(m_nodeCast, node, kSource);
  if (isMemberName(name, "ccbPartsPagerCircle_")) return bindMember(m_pager, node, kSource);
  if (isMemberName(name, "ccbPartsMessageText_")) return bindMember(m_messageText, node, kSource);
  if (isMemberName(name, "ccbPartsSelectLoginCard_")) return bindMember(m_card, node, kSource);
  if (isMemberName(name, "ccbPartsArrowR_")) return bindMember(m_arrowR, node, kSource);
  if (isMemberName(name, "ccbPartsArrowL_")) return bindMember(m_arrowL, node, kSource);
  if (isMemberName(name, "ccbButton1_")) return bindMember(m_button1, node, kSource);
  if (isMemberName(name, "ccbButton2_")) return bindMember(m_button2, node, kSource);
  return false;
}

void CCBPartsSelectLoginDetailMain::onEnter() {
  CCNode::onEnter();
  if (m_messageText) {
    m_messageText->setMessageDimensions(kMessageSize);
    m_messageText->setFontSize(kMessageFontSize);
    m_messageText->setVerticalAlignment(kCCVerticalTextAlignmentTop);
  }
  if (m_arrowR) m_arrowR->setDelegate(this);
  if (m_arrowL) m_arrowL->setDelegate(this);
  // The buttons stay disabled until the "in" timeline ends and enableButtons(true) runs.
  if (m_button1) m_button1->setEnabled(false);
  if (m_button2) m_button2->setEnabled(false);
}

void CCBPartsSelectLoginDetailMain::onExit() {
  // Stops the end-of-voice callback from reaching a page that has left the scene; the destructor
  // repeats this for a page that goes away without another exit.
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->clearDelegate(this);
  CCNode::onExit();
}

int CCBPartsSelectLoginDetailMain::getCharacterId() const {
  // 0 stands for "no student": no list, an empty list or an index outside it.
  if (!m_list || m_currentIndex < 0 || m_currentIndex >= static_cast<int>(m_list->size())) return 0;
  return (*m_list)[m_currentIndex].characterId;
}

void CCBPartsSelectLoginDetailMain::setCharacterList(const SelectLoginChoiceList* list, int characterId) {
  m_list = list;
  const int count = list ? static_cast<int>(list->size()) : 0;
  // Index 0 is the fallback when the id is not in the list. With ids 4, 7, 9, asking for 7 gives
  // index 1 and asking for 5 gives index 0. With duplicates the first match wins.
  m_currentIndex = 0;
  for (int i = 0; i < count; ++i) {
    if ((*list)[i].characterId != characterId) continue;
    m_currentIndex = i;
    break;
  }
  m_lastIndex = count > 0 ? count - 1 : 0;
  // The last index is 0 for an empty list as well as for a single student; in both cases there is
  // nowhere to step, so the arrows are hidden.
  if (m_lastIndex == 0 && m_nodeArrow) m_nodeArrow->setVisible(false);
  if (m_pager) {
    m_pager->setMaxPage(count);
    m_pager->setCurrentPage(m_currentIndex, false, kPagerSeconds);
    if (m_spritePagerBg) {
      // Only the width follows the pager, and it is read after setMaxPage has been given the page
      // count; the height from the layout is kept.
      m_spritePagerBg->setContentSize(CCSize(m_pager->getContentSize().width, m_spritePagerBg->getContentSize().height));
    }
    m_pager->setPositionX(kPagerX);
  }
  createCharacter(true, true);
}

void CCBPartsSelectLoginDetailMain::showStudent(int characterId, bool visible) {
  if (!m_chara) return;
  m_chara->setCharacterFromMaster(characterId, kCostume, kPose, restFace(characterId), true, false);
  m_chara->setVisible(visible);
}

void CCBPartsSelectLoginDetailMain::createCharacter(bool fromRight, bool first) {
  if (m_chara) {
    // The delegate is cleared before removal so that the old figure cannot report an ended action
    // or download to the page while the new one is being built.
    m_chara->setDelegate(nullptr);
    m_chara->removeFromParentAndCleanup(true);
    m_chara.reset();
  }
  // Runs after the page has let go of the old figure and before the new one is loaded, so the old
  // figure's hold on its images does not stand in the way.
  SelectLoginCaches::purgeUnused();
  const int characterId = getCharacterId();
  auto* chara = dynamic_cast<CCBPartsCommonChara*>(
      Util::loadCustomParts("CCBPartsCommonChara", CCBPartsCommonCharaBuilderLoader::loader()));
  if (chara && m_nodeChara) {
    // The member retains the figure in addition to the parent node, so it stays valid for later
    // calls such as setFace even if it is taken off its parent.
    m_chara.reset(chara);
    m_nodeChara->addChild(chara);
    chara->setDelegate(this);
    if (Work::CharacterWork::isStandImageExist(characterId, kCostume, kPose)) {
      showStudent(characterId, true);
    } else {
      // The picture is not downloaded yet: a stand-in, hidden until it arrives.
      showStudent(1, false);
    }
    chara->startFade(0, 1, kFadeSeconds);
    chara->setRequestFace(kTalkFaceDelay, kTalkFace);
  }
  // Sets m_animating, so input is ignored until this timeline reports its end.
  setAnimation(fromRight ? kInRight : kInLeft);
  placeChara();
  // Clears the previous student's text; the new description is typed only after the "in" timeline.
  if (m_messageText) m_messageText->setMessage("");
  if (m_list && m_card && !m_list->empty()) {
    // The index is used unchecked here. That holds because setCharacterList and steppedIndex
    // derive it from the list's size, so the list must not shrink while the page uses it.
    const unsigned cardId = static_cast<unsigned>((*m_list)[m_currentIndex].reward.rewardId);
    // The first card is set directly; later ones go through changeCard because a card is already
    // on show.
    if (first) {
      m_card->initSetCard(cardId);
    } else {
      m_card->changeCard(cardId);
    }
  }
  Zorvik::CCB::Parts::showLookedUpImage(m_spriteCharaName.get(), SelectLoginRules::nameImage(characterId).c_str());
  Zorvik::CCB::Parts::showLookedUpImage(m_spriteCastName1.get(), SelectLoginRules::castNameImage(characterId).c_str());
  Zorvik::CCB::Parts::showLookedUpImage(m_spriteCastName2.get(), SelectLoginRules::castNameImage(characterId).c_str());
  std::vector<MVoice> voices;
  // Only the first voice of the category is used. The path is stored now and played by playVoice
  // when the timeline ends or the voice button is pressed.
  if (Data::VoiceDataWork().getMVoiceListAtCategory(&voices, characterId, kVoiceCategory) && !voices.empty()) {
    m_voicePath = voices.front().voicePath;
  }
}

// The body anchor scaled by the holder's parent, then moved down so that the lowest body point
// does not stand above the bottom of the world.
void CCBPartsSelectLoginDetailMain::placeChara() {
  // The parent is needed because its scale enters every step below.
  if (!m_chara || !m_nodeChara || !m_nodeChara->getParent()) return;
  const float scale = m_nodeChara->getParent()->getScale();
  const CCPoint anchor = m_chara->getBodyAnchorPoint();
  m_chara->setPosition(CCPoint(anchor.x * scale, anchor.y * scale));
  const float height = m_chara->getBodyImageSize().height;
  // Without a body height there is no bottom edge to compute, so the figure stays at its anchor;
  // endCharaDL calls this method again after a download.
  if (height == 0) return;
  const float charaY = m_nodeChara->convertToWorldSpace(m_chara->getPosition()).y;
  // Half the scaled height below the figure's centre is its bottom edge. With charaY 200, height
  // 500 and scale 0.5 the edge is at 200 - 125 = 75, so the figure moves down by 75. A negative
  // gap means it already reaches below the bottom, and nothing changes.
  const float gap = charaY - height * 0.5f * scale;
  if (gap > 0) m_chara->setPositionY(m_chara->getPositionY() - gap);
}

void CCBPartsSelectLoginDetailMain::setAnimation(int timeline) {
  // The value indexes kTimelines, so anything outside 0 to 4 is dropped before m_animating is
  // touched.
  if (timeline < kIdle || timeline > kOutLeft) return;
  m_animating = timeline != kIdle;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kTimelines[timeline]);
}

void CCBPartsSelectLoginDetailMain::enableButtons(bool enabled) {
  if (m_button1) m_button1->setEnabled(enabled);
  if (m_button2) m_button2->setEnabled(enabled);
  if (m_arrowR) m_arrowR->setButtonEnable(enabled);
  if (m_arrowL) m_arrowL->setButtonEnable(enabled);
}

void CCBPartsSelectLoginDetailMain::playVoice() {
  // The id marks the voice as playing until finishSoundAdx2WithFileName puts it back to -1;
  // passing this object as listener is what brings that call.
  m_voiceId = static_cast<int>(
      SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceAndStopFlagWithDurationAdx2(m_voicePath.c_str(), 0, this));
}

void CCBPartsSelectLoginDetailMain::completedAnimationSequenceNamed(const char* name) {
  // Both "in" timelines end the same way: the page becomes usable, whichever side the student came
  // from.
  if (named(name, kTimelines[kInRight]) || named(name, kTimelines[kInLeft])) {
    m_animating = false;
    const int characterId = getCharacterId();
    // Returns from the talking face requested in createCharacter to the student's own rest face.
    if (m_chara) m_chara->setRequestFace(kRestFaceDelay, restFace(characterId));
    if (m_messageText && m_list && !m_list->empty()) {
      m_messageText->setMessage((*m_list)[m_currentIndex].info.description);
      m_messageText->setUpdateTime(kTypeSeconds);
      m_messageText->playMessage();
    }
    playVoice();
    enableButtons(true);
    return;
  }
  const bool outRight = named(name, kTimelines[kOutRight]);
  // Other timelines, "idle" included, need no follow-up.
  if (!outRight && !named(name, kTimelines[kOutLeft])) return;
  // The index changes only now, so getCharacterId named the leaving student during the whole "out"
  // timeline. It must be set before createCharacter, which reads it.
  m_currentIndex = m_nextIndex;
  if (m_pager) m_pager->setCurrentPage(m_currentIndex, false, kPagerSeconds);
  // The new student enters from the side opposite the exit: after "outLeft" the flag is true and
  // "inRight" runs, after "outRight" it is "inLeft".
  createCharacter(!outRight, false);
}

void CCBPartsSelectLoginDetailMain::pressedArrowButton(int tag) { setSwipe(SelectLoginRules::swipeTypeOfArrowTag(tag)); }

void CCBPartsSelectLoginDetailMain::setSwipe(int type) {
  // A second swipe during a timeline would overwrite m_nextIndex and restart the movement, so it
  // is ignored, as is one after Back.
  if (m_animating || m_leaving) return;
  // Steps wrap at the ends: with three students, last index 2, a step forward from 2 stores 0. The
  // value waits in m_nextIndex until the "out" timeline ends.
  m_nextIndex = SelectLoginRules::steppedIndex(m_currentIndex, m_lastIndex, type);
  setAnimation(type == SelectLoginRules::kSwipeNext ? kOutLeft : kOutRight);
  if (m_chara) m_chara->startFade(1, 0, kFadeSeconds);
  if (m_messageText) m_messageText->setMessage("");
  enableButtons(false);
}

void CCBPartsSelectLoginDetailMain::setAction(int action) {
  // Without a figure, or with an action other than 0 and 1, m_actionType keeps its value.
  if (!m_chara || action < 0 || action > 1) return;
  static const char* const kActions[2] = { "idle", "JumpSmall" };
  m_chara->playActionAnime(kActions[action]);
  // Remembered so that endCharaAction can tell a finished jump from a finished idle.
  m_actionType = action;
}

void CCBPartsSelectLoginDetailMain::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  // The sender must be a node, since its tag selects the action.
  if (m_leaving || !node || m_animating) return;
  const int characterId = getCharacterId();
  switch (node->getTag()) {
    case kTagDecision:
      if (m_delegate) m_delegate->pressedDecision(characterId);
      return;
    case kTagBack:
      if (!m_delegate) return;
      // Set before the call so that further presses and swipes are ignored while the page is being
      // left. Without a delegate the flag stays false and the page remains usable.
      m_leaving = true;
      m_delegate->pressedBack(characterId);
      return;
    case kTagCard:
      // Ignores the press while the card reports a change in progress, so the sound is not played
      // either.
      if (!m_card || m_card->isChange()) return;
      m_card->changeLimitBreak();
      SoundManager::sharedSoundManager()->playSe(kCardSound, false);
      return;
    case kTagVoice:
      // One voice at a time: a press during playback does nothing, not even the jump.
      if (m_voiceId != -1) return;
      playVoice();
      if (!m_chara) return;
      m_chara->setFace(kTalkFace);
      setAction(1);
      // The face to return to is looked up with 1 as the third argument, where restFace passes 0.
      m_chara->setRequestFace(kRestFaceDelay, getCharaStandImageDefaultFace(0, characterId, 1, 1));
      return;
    default:
      return;
  }
}

void CCBPartsSelectLoginDetailMain::finishSoundAdx2WithFileName(int /*soundId*/, std::string /*fileName*/) {
  m_voiceId = -1;
}

void CCBPartsSelectLoginDetailMain::endCharaAction() {
  // An ended idle is ignored; only the jump has to be followed by a return to idle.
  if (m_actionType == 0 || !m_chara) return;
  m_actionType = 0;
  m_chara->playActionAnime("idle");
}

// The picture's size can differ once it has arrived, so the position is computed anew, whether or
// not the download succeeded.
void CCBPartsSelectLoginDetailMain::endCharaDL(bool /*success*/) { placeChara(); }

void CCBPartsSelectLoginDetailMain::updateCharacterResource(int characterId) {
  if (characterId != getCharacterId()) return;
  showStudent(characterId, true);
}
