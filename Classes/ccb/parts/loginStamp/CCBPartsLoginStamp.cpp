// @file The dictionary-driven stamp sheet.
#include "Classes/ccb/parts/loginStamp/CCBPartsLoginStamp.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/loginStamp/CCBPartsLoginStampDelegate.h"
#include "Classes/ccb/parts/loginStamp/CCBPartsLoginStampItem.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCNumber.h"
#include "engine/base/CCSet.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "engine/input/CCTouch.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControl.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Mypage {

namespace {

// Turns one dictionary into a stamp sheet and leads the player through it step by step.
// setStampData copies the dictionary and lays out cells, reward pictures, period and first
// message; setTimeLineIntro then starts the first timeline. From there control alternates: a
// completed timeline leaves its name in m_lastCompleted and, where the player is to act, enables
// touches; the next touch inside the part disables them and picks the following step from that
// name. The sheet size and the way out are worked out from the stored dictionary whenever they are
// needed. The login-out timelines and the skip button remove the part.
const char* const kSource = "jni/../../Classes/ccb/parts/loginStamp/CCBPartsLoginStamp";
constexpr const char* kUntilLastDay = "UNTIL_LAST_DAY";
constexpr const char* kPeriodJoin = "〜";
constexpr float kLaterVoiceDelay = 1.5f;
constexpr float kStampInSoundDelay = 0.5f;
constexpr float kStampOutSoundDelay = 0.8f;
constexpr float kStampingSoundDelay = 0.9f;
constexpr const char* kCharaMembers[] = { "ccbCharaBodySprite", "ccbCharaJoySprite", "ccbCharaHappySprite",
                                          "ccbCharaN1Sprite",   "ccbCharaN2Sprite",  "ccbCharaN3Sprite" };
// Frame suffixes of the six character sprites, with and without the "_joy" frame in the sheet.
constexpr const char* kFullFaces[] = { "_stand", "_joy", "_happy", "_n_1", "_n_2", "_n_3" };
// Both tables need kCharaSprites entries in the order of kCharaMembers, because showCharacter uses
// one index for the sprite and for its suffix.
constexpr const char* kHappyFaces[] = { "_stand", "_happy", "_happy", "_happy", "_happy", "_happy" };

// A value of the dictionary as text: texts as they are, numbers in decimal; empty when missing.
std::string textOf(CCDictionary* data, const char* key) {
  // Null data gives a null value, which fails every cast below and ends as the empty string.
  CCObject* value = data ? data->objectForKey(key) : nullptr;
  if (auto* text = dynamic_cast<CCString*>(value)) return text->getCString();
  if (auto* number = dynamic_cast<CCNumber*>(value)) return std::to_string(number->getIntValue());
  if (auto* number = dynamic_cast<CCInteger*>(value)) return std::to_string(number->getValue());
  // The fraction is cut off, not rounded: 3.9 becomes "3".
  if (auto* number = dynamic_cast<CCDouble*>(value)) return std::to_string(static_cast<int>(number->getValue()));
  return std::string();
}

// Going through text makes the string "7" and the number 7 both give 7; a missing key or a text
// that does not start with a number gives 0.
int intOf(CCDictionary* data, const char* key) { return std::atoi(textOf(data, key).c_str()); }

// The dictionaries of a list value, in order; other entries are skipped.
std::vector<CCDictionary*> entriesOf(CCDictionary* data, const char* key) {
  // The pointers are borrowed from the list, so they are for use while the dictionary still holds
  // it.
  std::vector<CCDictionary*> entries;
  auto* list = data ? dynamic_cast<CCArray*>(data->objectForKey(key)) : nullptr;
  for (unsigned int i = 0; list && i < list->count(); ++i) {
    if (auto* entry = dynamic_cast<CCDictionary*>(list->objectAtIndex(i))) entries.push_back(entry);
  }
  return entries;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void setImage(CCSprite* sprite, const std::string& path) {
  // An empty path, like a texture that is not found, leaves the sprite's present picture in place.
  if (!sprite || path.empty()) return;
  if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(path, true)) {
    setWholeTexture(sprite, texture);
  }
}

}  // namespace

CCBPartsLoginStamp* CCBPartsLoginStamp::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsLoginStamp>(parent, reader);
}

CCBPartsLoginStamp* CCBPartsLoginStamp::createFromCCB() {
  return dynamic_cast<CCBPartsLoginStamp*>(Util::loadCustomParts(kLayout, CCBPartsLoginStampBuilderLoader::loader()));
}

bool CCBPartsLoginStamp::init() {
  if (!CCLayer::init()) return false;
  // The dictionary is made once and only refilled later; setStampData uses it without a null
  // check, so init has to succeed first.
  m_data.reset(CCDictionary::create());
  return true;
}

void CCBPartsLoginStamp::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The reader finds loaders by class name in this library, so both have to be registered before
  // it meets such nodes in the layout.
  library->registerCCNodeLoader("CCBPartsLoginStampItem", CCBPartsLoginStampItemBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  // Being the delegate is what brings completedAnimationSequenceNamed here; without it no step
  // would enable the touch for the next one.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsLoginStamp::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsLoginStamp::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsLoginStamp::pressedButton);
  if (isMemberName(name, "pressedSkipButton:")) return cccontrol_selector(&CCBPartsLoginStamp::pressedSkipButton);
  return nullptr;
}

bool CCBPartsLoginStamp::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !name) return false;
  for (int i = 0; i < kTenCells; ++i) {
    // Names count from 1 and the array from 0: "ccbGetItem1" goes to m_tenCells[0] and
    // "ccbGetItem10" to m_tenCells[9].
    if (isMemberName(name, ("ccbGetItem" + std::to_string(i + 1)).c_str())) return bindMember(m_tenCells[i], node, kSource);
  }
  for (int i = 0; i < kFiveCells; ++i) {
    if (isMemberName(name, ("ccbGet5Item" + std::to_string(i + 1)).c_str())) {
      return bindMember(m_fiveCells[i], node, kSource);
    }
  }
  for (int i = 0; i < kCharaSprites; ++i) {
    if (isMemberName(name, kCharaMembers[i])) return bindMember(m_chara[i], node, kSource);
  }
  if (isMemberName(name, "ccbBackGround")) return bindMember(m_backGround, node, kSource);
  if (isMemberName(name, "ccbTodayItem")) return bindMember(m_todayItem, node, kSource);
  if (isMemberName(name, "ccbNextItem")) return bindMember(m_nextItem, node, kSource);
  if (isMemberName(name, "ccbLabelName")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbLabelMessage")) return bindMember(m_labelMessage, node, kSource);
  if (isMemberName(name, "ccbDateLabel")) return bindMember(m_dateLabel, node, kSource);
  return false;
}

CCBPartsLoginStampItem* CCBPartsLoginStamp::getCell(int index) const {
  // The limit follows the data: index 5 gives null while maxCount is 5, but the sixth of the ten
  // cells once it is 6. A cell the layout did not bind is null as well, so callers have to check.
  const int cells = isTenSheet() ? kTenCells : kFiveCells;
  if (index < 0 || index >= cells) return nullptr;
  return isTenSheet() ? m_tenCells[index].get() : m_fiveCells[index].get();
}

CCSprite* CCBPartsLoginStamp::getCharaSprite(int index) const {
  return index >= 0 && index < kCharaSprites ? m_chara[index].get() : nullptr;
}

int CCBPartsLoginStamp::getMaxCount() const { return intOf(m_data.get(), "maxCount"); }

bool CCBPartsLoginStamp::hasNextReward() const {
  // Both conditions are needed: with maxCount 10, day 10 without a nextInternalNo has no next
  // reward, and day 11 has none even if a number is given.
  return getMaxCount() >= intOf(m_data.get(), "getInternalNo") && !textOf(m_data.get(), "nextInternalNo").empty();
}

std::string CCBPartsLoginStamp::timeline(const char* name) const {
  // "stamp_in" becomes "stamp_in 10" on the ten-cell sheet. Code that looks at completed names has
  // to accept both forms.
  return isTenSheet() ? std::string(name) + " 10" : std::string(name);
}

// ---- the data ----

void CCBPartsLoginStamp::setStampData(CCDictionary* data, bool /*flag*/) {
  // Emptying first keeps keys of an earlier sheet from surviving when the new data lacks them.
  // Null or integer-keyed data returns after this point, so the part is then left without data.
  m_data->removeAllObjects();
  m_messageIndex = 0;
  if (!data) return;
  if (data->keyType() == CCDictionary::KeyType::Int) {
    CCLogAssert("%s", kIntegerKeysAssert);
    return;
  }
  CCDictElement* element = nullptr;
  CCDICT_FOREACH(data, element) { m_data->setObject(element->getObject(), element->getStrKey()); }
  layOut();
}

void CCBPartsLoginStamp::layOut() {
  std::vector<CCDictionary*> details = entriesOf(m_data.get(), "loginStampDetailList");
  // An entry's place in this order, not its displayNo, picks its cell. The stable sort keeps
  // entries with equal numbers in list order.
  std::stable_sort(details.begin(), details.end(), [](CCDictionary* a, CCDictionary* b) {
    return intOf(a, "displayNo") < intOf(b, "displayNo");
  });
  const int today = intOf(m_data.get(), "getInternalNo");
  const std::string next = textOf(m_data.get(), "nextInternalNo");
  for (size_t i = 0; i < details.size(); ++i) {
    CCBPartsLoginStampItem* cell = getCell(static_cast<int>(i));
    // Earlier days appear as stamped already: with getInternalNo 4, indexes 0 to 2 are set here,
    // while index 3 is left for the end of stamp_in.
    if (cell && static_cast<int>(i) + 1 < today) cell->setTimeLine("item_is_stamped");
    const int displayNo = intOf(details[i], "displayNo");
    if (displayNo == today) setImage(m_todayItem.get(), textOf(details[i], "imagePath"));
    // The empty text is ruled out first because atoi would turn it into 0, which would match an
    // entry that has no displayNo.
    if (!next.empty() && displayNo == std::atoi(next.c_str())) setImage(m_nextItem.get(), textOf(details[i], "imagePath"));
  }
  if (m_dateLabel) {
    // For any other division the label is hidden and its text is not touched.
    const bool period = textOf(m_data.get(), "loginStampDivision") == kUntilLastDay;
    if (period) {
      const std::string text = Util::formatDate(textOf(m_data.get(), "startDate")) + kPeriodJoin +
                               Util::formatDate(textOf(m_data.get(), "endDate"));
      m_dateLabel->setString(text.c_str());
    }
    m_dateLabel->setVisible(period);
  }
  // The message index is still 0 here, so laying out shows the first line and starts its voice at
  // once.
  setMessage();
}

bool CCBPartsLoginStamp::setMessage() {
  const std::vector<CCDictionary*> messages = entriesOf(m_data.get(), "loginStampMessageList");
  // An empty list, or an index that has reached the end, changes nothing on screen; the false
  // result is what lets ccTouchesEnded go on to the way out.
  if (m_messageIndex < 0 || static_cast<size_t>(m_messageIndex) >= messages.size()) return false;
  CCDictionary* entry = messages[static_cast<size_t>(m_messageIndex)];
  showCharacter(textOf(entry, "characterImagePath"));
  if (m_labelName) m_labelName->setString(textOf(entry, "characterName").c_str());
  if (m_labelMessage) m_labelMessage->setString(Util::replaceMessage(textOf(entry, "message")).c_str());
  const std::string voice = textOf(entry, "voicePath");
  if (m_messageIndex == 0) {
    playVoice(voice);
  } else {
    // Later lines speak 1.5 seconds after their text appears. The timer callback receives only a
    // time, so the file name waits in a member.
    m_laterVoice = voice;
    scheduleOnce(schedule_selector(&CCBPartsLoginStamp::playLaterVoice), kLaterVoiceDelay);
  }
  ++m_messageIndex;
  return true;
}

// The sheet's name is the picture path without its extension; its frames are that name and a
// face suffix. A sheet without the joy face gives the happy face to every expression.
void CCBPartsLoginStamp::showCharacter(const std::string& imagePath) {
  if (imagePath.empty()) return;
  const size_t dot = imagePath.rfind('.');
  // The path "a/b.png" gives the sheet "a/b" and, for the first sprite, the frame "a/b_stand.png".
  // A path without a dot is taken whole.
  const std::string sheet = dot == std::string::npos ? imagePath : imagePath.substr(0, dot);
  Data::ResourceManager* resources = Data::ResourceManager::sharedResourceManager();
  const bool joy = resources->getTextureFromTexturePacker(sheet, sheet + "_joy.png", "png") != nullptr;
  const char* const* faces = joy ? kFullFaces : kHappyFaces;
  for (int i = 0; i < kCharaSprites; ++i) {
    if (!m_chara[i]) continue;
    // A frame that is not found leaves that sprite with the face it had.
    if (CCSpriteFrame* frame = resources->getTextureFromTexturePacker(sheet, sheet + faces[i] + ".png", "png")) {
      m_chara[i]->setDisplayFrame(frame);
    }
  }
}

// ---- sounds ----

void CCBPartsLoginStamp::playVoice(const std::string& file) {
  // A line without a voice returns before stopVoice, so the voice of the line before it may
  // finish.
  if (file.empty()) return;
  // One voice is tracked at a time: the old one has to be stopped before its id is overwritten, or
  // it could no longer be reached.
  stopVoice();
  m_voiceId = static_cast<int>(
      SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceWithDurationAdx2(file.c_str(), 0, nullptr));
  // Zero means "no voice" to stopVoice, so a negative id is folded into it and never passed on to
  // be stopped.
  if (m_voiceId < 0) m_voiceId = 0;
}

void CCBPartsLoginStamp::playLaterVoice(float /*dt*/) { playVoice(m_laterVoice); }
void CCBPartsLoginStamp::playStampInSound(float /*dt*/) { playEffect("se_9000.mp3"); }
void CCBPartsLoginStamp::playStampOutSound(float /*dt*/) { playEffect("se_9003.mp3"); }
void CCBPartsLoginStamp::playStampingSound(float /*dt*/) { playEffect("se_9001.mp3"); }

void CCBPartsLoginStamp::stopVoice() {
  if (m_voiceId == 0) return;
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->stopSoundWithIdAdx2(static_cast<CriAtomExPlaybackId>(m_voiceId));
  // Clearing the id makes a second call do nothing.
  m_voiceId = 0;
}

void CCBPartsLoginStamp::playEffect(const char* file) { SoundManager::sharedSoundManager()->playSe(file, false); }

// ---- timelines and touches ----

void CCBPartsLoginStamp::setTimeLineIntro() { runTimeline(timeline("intro_in")); }

void CCBPartsLoginStamp::runTimeline(const std::string& name) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(name.c_str());
}

void CCBPartsLoginStamp::startTimeline(const std::string& name) {
  // The delegate hears of the start after the timeline was asked to run. setTimeLineIntro calls
  // runTimeline directly, so the intro's start is not reported, though its end is.
  runTimeline(name);
  if (m_delegate) m_delegate->startLoginStampAnimation(this, name.c_str());
}

void CCBPartsLoginStamp::pressedButton(CCObject* sender, unsigned int /*event*/) {
  if (auto* control = dynamic_cast<CCControl*>(sender)) control->setEnabled(false);
  // Button and touches both go off, so that neither a second press nor a touch on the sheet starts
  // another timeline over the way out.
  setTouchEnabled(false);
  startTimeline(timeline(hasNextReward() ? "login-out" : "login-out-isCompleted"));
}

void CCBPartsLoginStamp::pressedSkipButton(CCObject* /*sender*/, unsigned int /*event*/) {
  // The pointer is copied before the removal, so the final call needs no member of the part. The
  // skip runs no timeline, and the delegate gets only the skip call.
  CCBPartsLoginStampDelegate* delegate = m_delegate;
  removeSelf();
  if (delegate) delegate->skipLoginStampAnimation();
}

void CCBPartsLoginStamp::ccTouchesEnded(CCSet* touches, CCEvent* /*event*/) {
  auto* touch = touches ? dynamic_cast<CCTouch*>(touches->anyObject()) : nullptr;
  if (!touch) return;
  // boundingBox is expressed in the parent's coordinates, so the touch has to be converted to that
  // space before the two are compared.
  const CCPoint point = getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
  if (!boundingBox().containsPoint(point)) return;
  // Touches stay off until a completed timeline or the message branch below turns them on, which
  // keeps one touch to one step.
  setTouchEnabled(false);
  std::string chosen;
  // Matching a part of the name covers both sheets, as "intro_in" and "intro_in 10" both contain
  // "intro_".
  if (contains(m_lastCompleted, "intro_")) {
    chosen = timeline("stamp_in");
    scheduleOnce(schedule_selector(&CCBPartsLoginStamp::playStampInSound), kStampInSoundDelay);
  } else if (contains(m_lastCompleted, "stamp_")) {
    chosen = timeline("stamp_out");
    playEffect("se_9002.mp3");
    scheduleOnce(schedule_selector(&CCBPartsLoginStamp::playStampOutSound), kStampOutSoundDelay);
  } else if (contains(m_lastCompleted, "get_item_")) {
    // A next reward is shown before any further lines. Without one, each touch shows one more line
    // and enables touches itself, because no timeline runs that would do so at its end; once the
    // lines are used up, the way out starts.
    if (hasNextReward()) {
      chosen = timeline("next_item_in");
    } else if (setMessage()) {
      setTouchEnabled(true);
    } else {
      chosen = timeline("login-out-isCompleted");
      playEffect("se_9002.mp3");
    }
  } else if (contains(m_lastCompleted, "next_item")) {
    chosen = timeline("login-out");
    playEffect("se_9002.mp3");
  }
  // The name is still empty after a touch that only showed a line, so no timeline starts and the
  // delegate is not called.
  if (!chosen.empty()) startTimeline(chosen);
}

void CCBPartsLoginStamp::completedAnimationSequenceNamed(const char* name) {
  const std::string completed = name ? name : "";
  // This name is the whole memory of the current step: the next touch chooses what follows from
  // it.
  m_lastCompleted = completed;
  // The part may be removed below while the delegate still hears of the end.
  engine::RetainPtr<CCBPartsLoginStamp> keep(this);
  if (completed == "intro_in" || completed == "intro_in 10") {
    setTouchEnabled(true);
  } else if (contains(completed, "stamp_in")) {
    // Days count from 1 and cells from 0, so getInternalNo 4 stamps cell 3. A missing number gives
    // index -1, for which getCell returns null; the touch and the message still follow.
    if (CCBPartsLoginStampItem* cell = getCell(intOf(m_data.get(), "getInternalNo") - 1)) {
      cell->setTimeLine("item_is_stamping");
      scheduleOnce(schedule_selector(&CCBPartsLoginStamp::playStampingSound), kStampingSoundDelay);
    }
    setTouchEnabled(true);
    setMessage();
  } else if (completed == "get_item_in" || completed == "get_item_in 10" || completed == "next_item_in" ||
             completed == "next_item_in 10") {
    setTouchEnabled(true);
    setMessage();
  } else if (completed == "login-out" || completed == "login-out-isCompleted" || completed == "login-out 10" ||
             completed == "login-out-isCompleted 10") {
    removeSelf();
  }
  // The delegate is told last, after the step's own work: at the end of a login-out timeline the
  // part has already left its parent when this call comes.
  if (m_delegate) m_delegate->endLoginStampAnimation(this, completed.c_str());
}

// The animation manager that may be calling lives with the part: the part stays until the frame
// ends instead of going with its parent's reference.
void CCBPartsLoginStamp::removeSelf() {
  // The extra reference has to be taken before the removal, which drops the parent's. The cleanup
  // also cancels the part's timers, so sounds still waiting do not play.
  retain();
  autorelease();
  removeFromParentAndCleanup(true);
}

}  // namespace Mypage
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
