// @file The one-screen tutorial overlay.
#include "Classes/ccb/parts/noveltutorial/CCBPartsSimpleTutorial.h"

#include "Classes/ccb/parts/noveltutorial/CCBPartsSimpleTutorialDelegate.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "platform/OSPluginManager.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Plays a tutorial as a queue of steps, driven by the ends of the layout's timelines.
// getSimpeTutrialData turns a plist entry into steps, and showPopupWithParam queues them and plays
// "show". A tap or a delay then reaches goOn, which plays "TextFadeOut"; its end loads the next
// step and plays "TextFadeIn", or "hide" runs when the queue is empty. m_busy bars taps and delays
// while these timelines run. showPopupWithParam has to come after onEnter, which hides the overlay
// and records the resting height of m_nodeButton.
const char* const kSource = "Classes/ccb/parts/noveltutorial/CCBPartsSimpleTutorial";

// Types 1 to 4 have keys of their own; from type 5 on both keys are one name.
const char* const kKeys[CCBPartsSimpleTutorial::kMaxType + 1][2] = {
  { "", "" },
  { "simpleTutorial_1", "converge" },
  { "simpleTutorial_2", "present" },
  { "simpleTutorial_3", "talk" },
  { "simpleTutorial_4", "talk2" },
  { "talk3", "talk3" },
  { "talkVoice", "talkVoice" },
  { "talkVoiceTalkList", "talkVoiceTalkList" },
  { "talkVoiceArrow", "talkVoiceArrow" },
  { "talkVoiceAfter", "talkVoiceAfter" },
  { "talkVoiceExtra", "talkVoiceExtra" },
  { "minivoth_school", "minivoth_school" },
  { "minivoth_enter", "minivoth_enter" },
  { "minivoth_commu_intro", "minivoth_commu_intro" },
  { "minivoth_commu_ing", "minivoth_commu_ing" },
  { "minivoth_commu_ing_2", "minivoth_commu_ing_2" },
  { "minivoth_commu_ing_api_end", "minivoth_commu_ing_api_end" },
  { "minivoth_commu_ing_end", "minivoth_commu_ing_end" },
  { "minivoth_skill_board", "minivoth_skill_board" },
  { "minivoth_skill_board_2", "minivoth_skill_board_2" },
  { "minivoth_item_intro", "minivoth_item_intro" },
  { "minivoth_item", "minivoth_item" },
  { "minivoth_item_2", "minivoth_item_2" },
  { "minivoth_item_3", "minivoth_item_3" },
  { "minivoth_item_4", "minivoth_item_4" },
  { "minivoth_item_end", "minivoth_item_end" },
  { "minivoth_gimmick_play", "minivoth_gimmick_play" },
  { "minivoth_invite", "minivoth_invite" },
  { "minivoth_end", "minivoth_end" },
  { "minivoth_absent", "minivoth_absent" },
  { "pvpSeasonDeck", "pvpSeasonDeck" },
};

// Both ends count: kKeys has kMaxType + 1 rows, so type 30 is its last valid index. A new type
// needs a new row and a higher kMaxType together.
bool inRange(int type) { return type >= 0 && type <= CCBPartsSimpleTutorial::kMaxType; }

// Tells a missing key from an empty value, which valueForKey cannot do: it answers a missing key
// with an empty string.
bool has(CCDictionary* step, const char* key) { return step->objectForKey(key) != nullptr; }

// A missing key reads as 0, because the empty string converts to 0.
int integer(CCDictionary* step, const char* key) { return step->valueForKey(key)->intValue(); }

// Parses the file anew on each call and may return null, which both callers test for.
CCDictionary* readPlist() {
  const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(CCBPartsSimpleTutorial::kPlistFile);
  return CCDictionary::createWithContentsOfFile(path.c_str());
}

// Types 1 and 3 get a pressable centre; 2 and 4 get a disabled one. Apart from that, 1 pairs with
// 2 (grey mask) and 3 with 4 (clear mask).
bool tapsThrough(int touchType) { return touchType == 1 || touchType == 3; }

}  // namespace

// ---- the step lists and the shown flags ----

std::string CCBPartsSimpleTutorial::userDefaultKey(int type) { return inRange(type) ? kKeys[type][0] : ""; }

std::string CCBPartsSimpleTutorial::plistKey(int type) { return inRange(type) ? kKeys[type][1] : ""; }

// Also false for type 0 and types out of range, so false alone does not mean that there is
// something to show.
bool CCBPartsSimpleTutorial::getUserDefaultFlg(eSimpleTutorialType type) {
  const std::string key = userDefaultKey(type);
  if (key.empty()) return false;
  return CCUserDefault::sharedUserDefault()->getBoolForKey(key.c_str(), false);
}

// Looks at the file alone; whether the type was already shown plays no part.
bool CCBPartsSimpleTutorial::isPlistKey(eSimpleTutorialType type) {
  const std::string key = plistKey(type);
  CCDictionary* plist = key.empty() ? nullptr : readPlist();
  return plist && plist->objectForKey(key);
}

void CCBPartsSimpleTutorial::clearAllFlg() {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // These are the flag keys of types 1 to 9, listed by hand. Flags from type 10 on keep their
  // value.
  for (const char* key : { "simpleTutorial_1", "simpleTutorial_2", "simpleTutorial_3", "simpleTutorial_4", "talk3",
                           "talkVoice", "talkVoiceTalkList", "talkVoiceAfter", "talkVoiceArrow" }) {
    defaults->setBoolForKey(key, false);
  }
  defaults->flush();
}

std::vector<SimpleTutorialData> CCBPartsSimpleTutorial::getSimpeTutrialData(eSimpleTutorialType type, bool force) {
  std::vector<SimpleTutorialData> steps;
  const std::string flag = userDefaultKey(type);
  if (flag.empty()) return steps;
  // force skips this test but not the marking below, so a forced showing counts as shown too.
  if (!force && getUserDefaultFlg(type)) return steps;
  CCUserDefault::sharedUserDefault()->setBoolForKey(flag.c_str(), true);
  CCUserDefault::sharedUserDefault()->flush();
  CCDictionary* plist = readPlist();
  // A missing file, a missing key and an entry that is not an array all end as null here and give
  // an empty list.
  auto* list = plist ? dynamic_cast<CCArray*>(plist->objectForKey(plistKey(type))) : nullptr;
  if (!list) return steps;
  for (unsigned int i = 0; i < list->count(); ++i) {
    // Entries that are not dictionaries are skipped, so there can be fewer steps than list
    // entries.
    if (auto* step = dynamic_cast<CCDictionary*>(list->objectAtIndex(i))) steps.push_back(readStep(step));
  }
  return steps;
}

SimpleTutorialData CCBPartsSimpleTutorial::readStep(CCDictionary* step) {
  SimpleTutorialData data;
  if (!step) return data;
  // The coordinates are read only along with a message, and each one separately: a step with just
  // message_x keeps the default y of SimpleTutorialData.
  if (has(step, "message")) {
    data.message = step->valueForKey("message")->getCString();
    if (has(step, "message_x")) data.messagePosition.x = static_cast<float>(integer(step, "message_x"));
    if (has(step, "message_y")) data.messagePosition.y = static_cast<float>(integer(step, "message_y"));
  }
  // The arrow is on by default: a missing arrowFlg, or any text other than exactly "false", shows
  // it. delay_touch_flg below works the other way round and needs exactly "true".
  data.arrowShown = std::string(step->valueForKey("arrowFlg")->getCString()) != "false";
  if (data.arrowShown) {
    data.arrowPosition = CCPoint(static_cast<float>(integer(step, "arrow_x")), static_cast<float>(integer(step, "arrow_y")));
  }
  data.arrowRotation = integer(step, "arrowRotation");
  data.touchType = integer(step, "touch_type");
  // Type 0 has no rectangle, so touchOrigin and touchSize keep their defaults.
  if (data.touchType != 0) {
    data.touchOrigin = CCPoint(static_cast<float>(integer(step, "touch_x")), static_cast<float>(integer(step, "touch_y")));
    data.touchSize =
        CCSize(static_cast<float>(integer(step, "touch_width")), static_cast<float>(integer(step, "touch_height")));
  }
  data.imageName = step->valueForKey("image_name")->getCString();
  data.positionType = integer(step, "position_type");
  data.delay = step->valueForKey("delay")->floatValue();
  data.delayTouch = std::string(step->valueForKey("delay_touch_flg")->getCString()) == "true";
  return data;
}

// ---- geometry ----

std::array<CCRect, 9> CCBPartsSimpleTutorial::maskPieces(const CCRect& r, const CCSize& s) {
  // Cuts the screen at the rectangle's edges. For a rectangle at (100, 200) of 50 x 40 on a 320 x
  // 480 screen, the columns start at 0, 100 and 150 with widths 100, 50 and 170, and the rows at
  // 0, 200 and 240 with heights 200, 40 and 240. The rectangle must lie within the screen: a right
  // edge at 340 would give the last column a width of -20.
  const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
  const float columnX[3] = { 0, x, x + w };
  const float columnW[3] = { x, w, s.width - (x + w) };
  const float rowY[3] = { 0, y, y + h };
  const float rowH[3] = { y, h, s.height - (y + h) };
  std::array<CCRect, 9> pieces;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      pieces[row * 3 + column] = CCRect(columnX[column], rowY[row], columnW[column], rowH[row]);
    }
  }
  return pieces;
}

// Only -45 and 135 have diagonals of their own, (10, -10) and (-10, 10). Any other rotation, 0
// included, bounces straight down by 10.
CCPoint CCBPartsSimpleTutorial::bounceOffset(int rotation) {
  if (rotation == -45) return CCPoint(kBounceDistance, -kBounceDistance);
  if (rotation == 135) return CCPoint(-kBounceDistance, kBounceDistance);
  return CCPoint(0, -kBounceDistance);
}

// Changes the step in place, so it may run only once per step; a second run would shift it again.
// A touch origin at y 300 becomes 276 on a tall screen, whatever the position type. On other
// screens it becomes 212 for position type 1 and stays 300 for type 2, which moves the arrow
// alone.
void CCBPartsSimpleTutorial::correctForScreen(SimpleTutorialData& step, bool tall) {
  if (tall) {
    step.touchOrigin.y -= kTallRectShift;
    return;
  }
  if (step.positionType == 1) {
    step.arrowPosition.y -= kArrowShift;
    step.touchOrigin.y -= kLowerRectShift;
  } else if (step.positionType == 2) {
    step.arrowPosition.y += kArrowShift;
  }
}

// ---- the part ----

CCBPartsSimpleTutorial::~CCBPartsSimpleTutorial() {
  delegate = nullptr;
  // Unhooks the overlay so that a timeline ending later does not call into a destroyed object.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

CCBPartsSimpleTutorial* CCBPartsSimpleTutorial::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSimpleTutorial>(parent, reader);
}

CCBPartsSimpleTutorial* CCBPartsSimpleTutorial::createFromCCB() {
  // The cast gives null when the loaded root is not of this class, so callers have to check the
  // result.
  return dynamic_cast<CCBPartsSimpleTutorial*>(
      Util::loadCustomParts("CCBPartsSimpleTutorial", CCBPartsSimpleTutorialBuilderLoader::loader()));
}

bool CCBPartsSimpleTutorial::init() { return CCLayer::init(); }

void CCBPartsSimpleTutorial::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // The steps depend on this: without the end-of-timeline calls m_busy would stay true after
  // "show" and no tap or delay would go on.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsSimpleTutorial::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSimpleTutorial::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The one handler that the layout can name. The mask's centre gets its handler in code, in
  // buildMask.
  if (isMemberName(name, "pressedOverBackButton:")) return cccontrol_selector(&CCBPartsSimpleTutorial::pressedOverBackButton);
  return nullptr;
}

bool CCBPartsSimpleTutorial::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // The names must match those in the layout. A node that is never bound stays null, which the
  // methods below check for before using it.
  if (isMemberName(name, "ccbBackColor_")) return bindMember(m_backColor, node, kSource);
  if (isMemberName(name, "ccbBackBtn_")) return bindMember(m_backButton, node, kSource);
  if (isMemberName(name, "ccbGuardBtn_")) return bindMember(m_guardButton, node, kSource);
  if (isMemberName(name, "ccbPopupNode_")) return bindMember(m_popupNode, node, kSource);
  if (isMemberName(name, "ccbMessageLabel_")) return bindMember(m_messageLabel, node, kSource);
  if (isMemberName(name, "ccbArrowSprite_")) return bindMember(m_arrow, node, kSource);
  if (isMemberName(name, "ccbNodeBtn_")) return bindMember(m_nodeButton, node, kSource);
  return false;
}

void CCBPartsSimpleTutorial::onEnter() {
  CCLayer::onEnter();
  setVisible(false);
  if (m_arrow) m_arrow->setVisible(false);
  // The dispatcher serves lower numbers first, so this strongly negative value puts the buttons
  // ahead of ordinary controls.
  if (m_backButton) m_backButton->setTouchPriority(kButtonTouchPriority);
  if (m_guardButton) {
    m_guardButton->setTouchPriority(kButtonTouchPriority);
    // The guard's enabled state doubles as the "taps are held" flag that pressedOverBackButton
    // reads, so it has to start disabled.
    m_guardButton->setEnabled(false);
  }
  // Each step starts again from this height. Shifting from the current height instead would lower
  // the node by another 32 with each masked step on a tall screen.
  if (m_nodeButton) m_nodeButtonY = m_nodeButton->getPositionY();
  setTouchEnabled(true);
}

void CCBPartsSimpleTutorial::registerWithTouchDispatcher() {
  // Just behind the overlay's own buttons, so that nothing under it gets a touch.
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kButtonTouchPriority + 1, true);
}

// Claims each touch it is offered; since the layer is registered as swallowing, the touch goes no
// further.
bool CCBPartsSimpleTutorial::ccTouchBegan(CCTouch* /*touch*/, CCEvent* /*event*/) { return true; }

void CCBPartsSimpleTutorial::play(const char* timeline) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(timeline);
}

void CCBPartsSimpleTutorial::showPopupWithParam(std::vector<SimpleTutorialData> steps, bool noBackColor) {
  if (m_backColor) m_backColor->setVisible(!noBackColor);
  // Replaces any steps still waiting. With an empty list "show" plays all the same, and the next
  // goOn plays "hide".
  m_steps = std::move(steps);
  m_busy = true;  // until "show" has ended
  // Runs before the timeline starts, so the first step's content is in place when the overlay
  // becomes visible.
  updateMessage();
  play("show");
  setVisible(true);
}

// Drops out of the remaining steps at once, but the owner hears of it only when the "hide"
// timeline has ended.
void CCBPartsSimpleTutorial::closePopup() { play("hide"); }

void CCBPartsSimpleTutorial::updateMessage() {
  if (m_steps.empty()) return;
  // The step leaves the queue as it is shown: with three steps, two remain during the first. That
  // is how goOn recognises the last step by an empty queue.
  m_current = m_steps.front();
  m_steps.erase(m_steps.begin());

  const bool hasMessage = !m_current.message.empty();
  if (hasMessage && m_messageLabel) m_messageLabel->setString(m_current.message.c_str());
  if (m_popupNode) {
    if (hasMessage) m_popupNode->setPosition(m_current.messagePosition);
    // A step without a message hides the whole balloon; the label keeps its old text unseen.
    m_popupNode->setVisible(hasMessage);
  }

  if (m_nodeButton) {
    // Clears the last step's picture and mask pieces together, since both are children of this
    // node. It must come before the new ones are added.
    m_nodeButton->removeAllChildrenWithCleanup(true);
    m_nodeButton->setPositionY(m_nodeButtonY);
    if (!m_current.imageName.empty()) {
      // A picture that cannot be loaded is left out and the step goes on without it.
      if (CCSprite* picture = CCSprite::create(m_current.imageName.c_str())) {
        picture->setAnchorPoint(CCPoint(0, 0));
        // Order -1 keeps the picture beneath the mask pieces, which are added with the default
        // order.
        m_nodeButton->addChild(picture, -1);
      }
      if (ScreenConst::isTallScreen()) OSPluginManager::setVisibleHeaderFooter(true);
    }
  }

  const bool masked = m_current.touchType >= 1 && m_current.touchType <= 4;
  if (masked) buildMask();
  // With a mask up, the full-screen button must be off, or a tap outside the rectangle would count
  // as going on.
  if (m_backButton) m_backButton->setEnabled(!masked);

  // A timer left from an earlier step would otherwise end this one too soon.
  unschedule(schedule_selector(&CCBPartsSimpleTutorial::delayEnded));
  // A delay of 0.1 seconds or less counts as none.
  if (m_current.delay > kMinDelay) {
    // With a delay of 2 and delayTouch false, the guard is on and taps on the back button are
    // refused for those 2 seconds. With delayTouch true, a tap or the timer goes on, whichever
    // comes first.
    if (m_guardButton) m_guardButton->setEnabled(!m_current.delayTouch);
    scheduleOnce(schedule_selector(&CCBPartsSimpleTutorial::delayEnded), m_current.delay);
  }
}

void CCBPartsSimpleTutorial::buildMask() {
  if (!m_nodeButton) return;
  const bool tall = ScreenConst::isTallScreen();
  if (tall) m_nodeButton->setPositionY(m_nodeButtonY - kTallNodeShift);
  // Must come before the rectangle is built. It also corrects the arrow position in m_current,
  // which showArrow later uses without shifting it again.
  correctForScreen(m_current, tall);
  const CCRect rect(m_current.touchOrigin.x, m_current.touchOrigin.y, m_current.touchSize.width,
                    m_current.touchSize.height);
  const bool grey = m_current.touchType == 1 || m_current.touchType == 2;
  const std::array<CCRect, 9> pieces = maskPieces(rect, CCDirector::sharedDirector()->getWinSize());
  for (size_t i = 0; i < pieces.size(); ++i) {
    const bool centre = i == 4;
    const char* image = !grey ? kClearMask : centre ? kMaskCentre : kGreyMask;
    CCScale9Sprite* sprite = CCScale9Sprite::create(image);
    // If the image is missing, an empty sprite stands in, so that the piece still exists.
    if (!sprite) sprite = CCScale9Sprite::create();
    if (centre) {
      // Insets of 1 keep the frame's border at its own thickness while the middle stretches to the
      // rectangle.
      sprite->setInsetLeft(1.0f);
      sprite->setInsetRight(1.0f);
      sprite->setInsetTop(1.0f);
      sprite->setInsetBottom(1.0f);
    }
    CCControlButton* piece = CCControlButton::create(sprite);
    if (!piece) continue;
    // A piece that grew under a finger would overlap its neighbours and break the mask's straight
    // edges.
    piece->setZoomOnTouchDown(false);
    piece->setAnchorPoint(CCPoint(0, 0));
    piece->setPosition(pieces[i].origin);
    piece->setPreferredSize(pieces[i].size);
    // Tags run from 1 to 9, one above the index, so the centre piece at index 4 has tag 5.
    piece->setTag(static_cast<int>(i) + 1);
    if (centre && tapsThrough(m_current.touchType)) {
      piece->setTouchPriority(kButtonTouchPriority);
      piece->addTargetWithActionForControlEvents(this, cccontrol_selector(&CCBPartsSimpleTutorial::pressedMaskCentre),
                                                 CCControlEventTouchUpInside);
    } else if (centre) {
      // Types 2 and 4: the centre is only a picture, and the step waits for its delay.
      piece->setEnabled(false);
    } else {
      // The outer pieces get no action, so a tap on them does not move the tutorial on.
      piece->setTouchPriority(Util::getPopupToucnPriority());
    }
    m_nodeButton->addChild(piece);
  }
}

void CCBPartsSimpleTutorial::pressedOverBackButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // A running delay without taps holds the step (the guard takes the touches).
  if (m_guardButton && m_guardButton->isEnabled()) return;
  goOn(false);
}

void CCBPartsSimpleTutorial::pressedMaskCentre(CCObject* /*sender*/, CCControlEvent /*event*/) { goOn(true); }

void CCBPartsSimpleTutorial::delayEnded(float /*dt*/) {
  if (m_busy) {  // a timeline still runs: the step goes on once it has ended
    // Tries again every 0.1 seconds. The delay counts from updateMessage, before the fade-in has
    // ended, so a short one can run out while m_busy is still set.
    scheduleOnce(schedule_selector(&CCBPartsSimpleTutorial::delayEnded), kMinDelay);
    return;
  }
  if (m_guardButton) m_guardButton->setEnabled(false);
  goOn(false);
}

void CCBPartsSimpleTutorial::goOn(bool fromCentre) {
  // The first tap or timer wins; a quick second tap is dropped instead of skipping a step.
  if (m_busy) return;
  m_busy = true;
  if (fromCentre) SoundManager::sharedSoundManager()->playSe(kTapSound, false);
  // After a tap the step's timer may still be pending and would otherwise fire during the next
  // step.
  unschedule(schedule_selector(&CCBPartsSimpleTutorial::delayEnded));
  if (m_guardButton) m_guardButton->setEnabled(false);
  if (m_arrow) {
    m_arrow->stopActionByTag(kArrowActionTag);
    m_arrow->setVisible(false);
  }
  // With steps left the text fades out and the next one is loaded at its end; with none left the
  // overlay hides.
  play(m_steps.empty() ? "hide" : "TextFadeOut");
}

void CCBPartsSimpleTutorial::showArrow() {
  if (!m_arrow) return;
  // Ends the earlier bounce first, since two running moves would pull the arrow to different
  // places.
  m_arrow->stopActionByTag(kArrowActionTag);
  m_arrow->setVisible(m_current.arrowShown);
  if (!m_current.arrowShown) return;
  CCPoint at = m_current.arrowPosition;
  // Steps of type 0 do not pass through buildMask, so their arrow is shifted here. Masked steps
  // come already corrected, and a second shift would put them 32 off.
  if (m_current.touchType == 0 && !ScreenConst::isTallScreen()) {
    if (m_current.positionType == 1) at.y -= kArrowShift;
    if (m_current.positionType == 2) at.y += kArrowShift;
  }
  m_arrow->setPosition(at);
  m_arrow->setRotation(static_cast<float>(m_current.arrowRotation));
  const CCPoint offset = bounceOffset(m_current.arrowRotation);
  // One round lasts 1.6 seconds: 0.3 out, 0.3 back, 1.0 at rest. Both moves go to fixed points, so
  // the arrow does not drift however long it runs.
  CCAction* bounce = CCRepeatForever::create(CCSequence::create(
      CCMoveTo::create(kBounceDuration, CCPoint(at.x + offset.x, at.y + offset.y)), CCMoveTo::create(kBounceDuration, at),
      CCDelayTime::create(kBounceRest), nullptr));
  // goOn and showArrow find the bounce again by this tag, so it must be set before the action is
  // handed over.
  bounce->setTag(kArrowActionTag);
  m_arrow->runAction(bounce);
}

void CCBPartsSimpleTutorial::completedAnimationSequenceNamed(const char* name) {
  // A null name becomes an empty string, which matches no timeline and is ignored.
  const std::string timeline = name ? name : "";
  if (timeline == "hide") {
    if (delegate) {
      // With a delegate the overlay stays in the tree and its removal is the owner's task; without
      // one it removes itself.
      delegate->closeSimpleTutorial();
    } else {
      removeFromParentAndCleanup(true);
    }
    // Either branch may have destroyed this object, so no member may be touched after this point.
    return;
  }
  if (timeline == "TextFadeOut") {
    // The content changes between the two fades, while the old text is out of sight.
    updateMessage();
    play("TextFadeIn");
    return;
  }
  if (timeline == "show" || timeline == "TextFadeIn") {
    // The arrow is placed before m_busy is released, so a tap cannot go on until the step is shown
    // in full.
    showArrow();
    m_busy = false;
  }
}
