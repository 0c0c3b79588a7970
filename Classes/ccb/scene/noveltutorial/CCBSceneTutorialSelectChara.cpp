// @file Scene 101: the choice of the first partner.
#include "Classes/ccb/scene/noveltutorial/CCBSceneTutorialSelectChara.h"

#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/parts/common/CCBPartsArrow.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelWideUse.h"
#include "Classes/ccb/parts/novel/CCNovelChara.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsCharaSelect.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialPopupContents.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/noveltutorial/TutorialManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Lets the user pick a first partner from five characters standing in a row. Arrows, swipes and
// candidate buttons shift a camera node between five points; choosing the front character plays a
// white-out, whose end opens a card. The card leads to a confirmation popup, then to a server
// request, whose answer moves the tutorial on. Camera points and candidates are both numbered from
// 1 to 5 but in different orders, and kPoints links them. m_busy is the shared lock: it is held
// during a camera move, and from a choice until the card has closed or the request is complete.
const char* const kSource = "Classes/ccb/scene/noveltutorial/CCBSceneTutorialSelectChara";
constexpr float kFrontScale = 0.7f;
constexpr float kSideScale = 0.6f;
// The front character dips from 0.7 to this scale and back when chosen.
constexpr float kSquashScale = 0.65f;
constexpr float kScaleSeconds = 0.5f;
constexpr float kSquashSeconds = 0.1f;
constexpr float kEaseRate = 0.8f;
constexpr float kCardStep = 0.125f;
constexpr float kCardCloseSeconds = 0.5f;
constexpr float kCharaSpacing = 160;
// Half the width of the row, 4 gaps of 160 divided by 2, so that the middle candidate stands at x
// 0.
constexpr float kCharaOffset = 320;
constexpr float kTallLowering = 20;
constexpr float kLowering = 40;
// Shared by both sprites of a name plate, so that replaceNamePlate can find the old ones without
// keeping pointers.
constexpr int kPlateTag = 77;
const char* const kMotions[] = { "ShakeSmall", "ShakeMedium", "ShakeLarge", "JumpSmall", "JumpMedium",
                                 "JumpLarge",  "nodSmall",    "nodMedium",  "nodLarge" };

// Indexed by point minus one; the first number is the candidate in front. Its x plus the camera's
// x is 160 at every point: candidate 5 stands at 320 and its camera x is -160. From left to right
// the row is points 5, 4, 1, 2, 3. A neighbour of 0 marks an end of the row.
const CCBSceneTutorialSelectChara::CameraPoint kPoints[] = {
  { 3, 160, 0, 2, 4 }, { 4, 0, 50, 3, 1 }, { 5, -160, 100, 0, 2 }, { 2, 320, -50, 1, 5 }, { 1, 480, -100, 4, 0 },
};

void show(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

void showButton(CCControlButton* button, bool shown) {
  if (!button) return;
  button->setVisible(shown);
  button->setEnabled(shown);
}

}  // namespace

const CCBSceneTutorialSelectChara::CameraPoint& CCBSceneTutorialSelectChara::cameraPoint(int point) {
  // Falls back to point 1 for a number out of range, so callers can use the reference without a
  // check.
  if (point < 1 || point > kCandidates) return kPoints[0];
  return kPoints[point - 1];
}

// The reverse of cameraPoint's front: candidate 5 gives point 3. An unknown candidate gives 0,
// which moveCamera refuses.
int CCBSceneTutorialSelectChara::pointOfCandidate(int candidate) {
  for (int point = 1; point <= kCandidates; ++point) {
    if (kPoints[point - 1].front == candidate) return point;
  }
  return 0;
}

std::string CCBSceneTutorialSelectChara::confirmationText(const std::string& name) {
  return "「 " + name + "」でよろしいですか？";
}

CCBSceneTutorialSelectChara* CCBSceneTutorialSelectChara::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneTutorialSelectChara>(parent, reader);
}

CCBSceneTutorialSelectChara* CCBSceneTutorialSelectChara::createFromCCB() {
  return dynamic_cast<CCBSceneTutorialSelectChara*>(
      Util::loadCustomParts(kLayout, CCBSceneTutorialSelectCharaBuilderLoader::loader()));
}

CCBSceneTutorialSelectChara::CCBSceneTutorialSelectChara() : m_work(std::make_unique<Work::TutorialWork>()) {
  // Set once for the life of the scene; the destructor clears it, so a late answer does not reach
  // a destroyed object.
  m_work->delegate = this;
}

CCBSceneTutorialSelectChara::~CCBSceneTutorialSelectChara() {
  m_work->delegate = nullptr;
  // Effect and card can be held elsewhere and outlive this scene, so their pointers back to it are
  // cleared.
  if (m_effect) m_effect->setDelegate(nullptr);
  if (m_card) m_card->setDelegate(nullptr, nullptr);
}

void CCBSceneTutorialSelectChara::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsArrow", CCBPartsArrowBuilderLoader::loader());
}

SEL_MenuHandler CCBSceneTutorialSelectChara::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                            const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneTutorialSelectChara::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton")) return cccontrol_selector(&CCBSceneTutorialSelectChara::pressedButton);
  if (isMemberName(name, "moveLeft")) return cccontrol_selector(&CCBSceneTutorialSelectChara::moveLeft);
  if (isMemberName(name, "moveRight")) return cccontrol_selector(&CCBSceneTutorialSelectChara::moveRight);
  return nullptr;
}

bool CCBSceneTutorialSelectChara::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCamera")) return bindMember(m_camera, node, kSource);
  if (isMemberName(name, "ccbCameraBg")) return bindMember(m_cameraBg, node, kSource);
  if (isMemberName(name, "ccbCharaName")) return bindMember(m_charaName, node, kSource);
  if (isMemberName(name, "ccbSelectNode")) return bindMember(m_selectNode, node, kSource);
  for (int i = 0; i < kCandidates; ++i) {
    // Builds ccbChara01Btn to ccbChara05Btn, which go to slots 0 to 4. getCandidateButton takes
    // the numbers 1 to 5.
    const std::string member = "ccbChara0" + std::to_string(i + 1) + "Btn";
    if (isMemberName(name, member.c_str())) return bindMember(m_candidateButtons[i], node, kSource);
  }
  if (isMemberName(name, "ccbEffect")) return bindMember(m_effectHolder, node, kSource);
  if (isMemberName(name, "ccbFade")) return bindMember(m_fade, node, kSource);
  if (isMemberName(name, "ccbPopupPoint")) return bindMember(m_popupPoint, node, kSource);
  if (isMemberName(name, "ccbLeftBtn")) return bindMember(m_leftButton, node, kSource);
  if (isMemberName(name, "ccbRightBtn")) return bindMember(m_rightButton, node, kSource);
  if (isMemberName(name, "ccbRightArrow")) return bindMember(m_rightArrow, node, kSource);
  if (isMemberName(name, "ccbLeftArrow")) return bindMember(m_leftArrow, node, kSource);
  return false;
}

CCControlButton* CCBSceneTutorialSelectChara::getCandidateButton(int candidate) const {
  return candidate >= 1 && candidate <= kCandidates ? m_candidateButtons[candidate - 1].get() : nullptr;
}

CCNovelChara* CCBSceneTutorialSelectChara::getCharacter(int candidate) const {
  // The candidate number is the child's tag, set in createCharacters. Null if the camera node or
  // the character is missing.
  return m_camera ? dynamic_cast<CCNovelChara*>(m_camera->getChildByTag(candidate)) : nullptr;
}

CCDictionary* CCBSceneTutorialSelectChara::candidate(int number) const {
  // Numbers start at 1 while the array starts at 0. The data file may hold fewer than five
  // records, so the upper bound is the real count and callers have to expect null.
  if (!m_candidates || number < 1 || static_cast<unsigned>(number) > m_candidates->count()) return nullptr;
  return dynamic_cast<CCDictionary*>(m_candidates->objectAtIndex(static_cast<unsigned>(number - 1)));
}

// ---- entering ----

void CCBSceneTutorialSelectChara::registerWithTouchDispatcher() {
  // Buttons under the gestures still take their taps.
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

bool CCBSceneTutorialSelectChara::ccTouchBegan(CCTouch* touch, CCEvent* event) {
  // Taken when the finger goes down, because a popup that was open at that moment may have closed
  // by the time the gesture is recognised.
  m_touchUnderPopup = m_popupsOpen > 0;
  return XTLayer::ccTouchBegan(touch, event);
}

void CCBSceneTutorialSelectChara::addPopup(CCBPartsPopupMaster* popup, int tag) {
  // The popup must not be null; both callers check it first.
  popup->setTag(tag);
  CCNode* scene = CCDirector::sharedDirector()->getRunningScene();
  if (!scene) return;
  scene->addChild(popup);
  // Counts only popups that were really added, as the count falls again only when a popup has
  // finished closing.
  ++m_popupsOpen;
}

void CCBSceneTutorialSelectChara::endRemovePopupAnimation(CCBPartsPopupMaster* /*popup*/,
                                                          PopupMasterTypes::PopupButtonType /*type*/) {
  // Stops at zero, so an unmatched callback cannot make the count negative and hide a popup opened
  // later.
  if (m_popupsOpen > 0) --m_popupsOpen;
}

void CCBSceneTutorialSelectChara::onEnter() {
  XTLayer::onEnter();
  // Entering again must not build a second set of characters or open the introduction once more.
  if (m_entered) return;
  m_entered = true;
  setTouchEnabled(true);
  // Candidate 3 is the one in front at point 1, where the camera starts.
  highlightOnly(3);
  m_point = 1;
  // The records have to be read first: the characters and the name plate drawn by moveCamera both
  // look them up.
  readCandidates();
  createCharacters();
  // The point is already 1, so no character counts as having lost the front and none makes an
  // angry or sad face.
  moveCamera(1);
  m_effect.reset(CCBPartsNovelWideUse::createFromLayout(kEffectLayout));
  if (m_effect) {
    // Registered before the first timeline plays, since the end of each timeline is reported to
    // endWideUseAnimation.
    m_effect->setDelegate(this);
    (m_effectHolder ? m_effectHolder.get() : this)->addChild(m_effect.get());
    m_effect->playAnimation("SceneFadeIn");
  }
  if (ScreenConst::isTallScreen()) {
    const float shift = ScreenConst::kTallScreenShift;
    if (m_charaName) m_charaName->setPositionY(m_charaName->getPositionY() + shift);
    if (m_selectNode) m_selectNode->setPositionY(m_selectNode->getPositionY() - shift);
    if (m_fade) m_fade->setPositionY(m_fade->getPositionY() - shift);
  }
  openIntroduction();
}

void CCBSceneTutorialSelectChara::readCandidates() {
  const std::string path =
      CCFileUtils::sharedFileUtils()->fullPathForFilename(TutorialManager::kCharacterDataFile);
  CCArray* all = CCArray::createWithContentsOfFile(path.c_str());
  m_candidates.reset(CCArray::create());
  // Takes at most the first five records. A file that cannot be read leaves an empty array rather
  // than null, and candidate() then returns null for every number.
  for (unsigned i = 0; all && i < all->count() && i < static_cast<unsigned>(kCandidates); ++i) {
    m_candidates->addObject(all->objectAtIndex(i));
  }
}

void CCBSceneTutorialSelectChara::createCharacters() {
  if (!m_camera) return;
  const float lowering = ScreenConst::isTallScreen() ? kTallLowering : kLowering;
  for (int i = 0; i < kCandidates; ++i) {
    CCDictionary* data = candidate(i + 1);
    CCNovelChara* chara = CCNovelChara::create();
    if (!chara) continue;
    // Without a record the character is still created and tagged, but stays without its picture
    // data.
    if (data) chara->createChara(data->valueForKey("characterId")->intValue(), "school", "1");
    chara->setTag(i + 1);
    // The five stand at x -320, -160, 0, 160 and 320. All begin at the side scale; moveCamera then
    // enlarges the one in front.
    chara->setParam(i * kCharaSpacing - kCharaOffset, -lowering, kSideScale, 255, false);
    m_camera->addChild(chara);
    chara->fadeIn();
  }
}

void CCBSceneTutorialSelectChara::openIntroduction() {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  if (CCBPartsTutorialPopupContents* contents = CCBPartsTutorialPopupContents::createFromCCB(kIntroLayout)) {
    popup->setContainer(contents);
  }
  addPopup(popup, kPopupIntro);
}

// ---- the camera ----

void CCBSceneTutorialSelectChara::highlightOnly(int candidate) {
  for (int i = 1; i <= kCandidates; ++i) {
    // Makes the five buttons act as one group with a single lit member.
    if (CCControlButton* button = getCandidateButton(i)) button->setHighlighted(i == candidate);
  }
}

void CCBSceneTutorialSelectChara::moveRight(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // At the right end the neighbour is 0, and moveCamera ignores it.
  moveCamera(cameraPoint(m_point).right);
}

void CCBSceneTutorialSelectChara::moveLeft(CCObject* /*sender*/, CCControlEvent /*event*/) {
  moveCamera(cameraPoint(m_point).left);
}

void CCBSceneTutorialSelectChara::xtSwipeGesture(XTTouchDirection direction, float /*distance*/, float /*speed*/) {
  // No swiping while the card is open or a popup blocks gestures. A swipe during a running move is
  // dropped inside moveCamera.
  if (m_card || gesturesBlocked()) return;
  if (direction == XTTouchDirectionRight) moveRight();
  if (direction == XTTouchDirectionLeft) moveLeft();
}

void CCBSceneTutorialSelectChara::moveCamera(int point) {
  // Requests during a move are dropped, not queued. The range check also catches the 0 that stands
  // for no neighbour or an unknown candidate.
  if (point < 1 || point > kCandidates || m_busy) return;
  m_busy = true;
  // Has to be worked out before m_point changes. Going from point 1 to point 2 gives candidate 3;
  // zero means nobody lost the front.
  m_previousFront = m_entered && point != m_point ? cameraPoint(m_point).front : 0;
  m_point = point;
  const CameraPoint& target = cameraPoint(point);
  // Point 5 shows candidate 1, the left end of the row, and point 3 shows candidate 5, the right
  // end, so the matching arrow disappears there.
  showButton(m_leftButton.get(), point != 5);
  show(m_leftArrow.get(), point != 5);
  showButton(m_rightButton.get(), point != 3);
  show(m_rightArrow.get(), point != 3);
  // Only x moves; the current y is passed back in to keep any vertical placement.
  if (m_camera) m_camera->runAction(CCMoveTo::create(kCameraSeconds, CCPoint(target.cameraX, m_camera->getPositionY())));
  if (m_cameraBg) {
    m_cameraBg->runAction(CCMoveTo::create(kCameraSeconds, CCPoint(target.backgroundX, m_cameraBg->getPositionY())));
  }
  replaceNamePlate();
  for (int i = 1; i <= kCandidates; ++i) {
    CCNovelChara* chara = getCharacter(i);
    if (!chara) continue;
    // Scaling and colouring from an earlier move must not run on against the new ones.
    chara->stopAllActions();
    if (i == target.front) {
      chara->runAction(CCEaseIn::create(CCScaleTo::create(kScaleSeconds, kFrontScale), kEaseRate));
      // The front character is not recoloured during the move; settle turns it white afterwards.
      chara->setExpression("smile");
      continue;
    }
    // Only the character that has just lost the front reacts, with either face equally likely.
    if (i == m_previousFront) chara->setExpression(Util::createRand(0, 1) == 0 ? "angry" : "sad");
    chara->runAction(CCEaseOut::create(CCScaleTo::create(kScaleSeconds, kSideScale), kEaseRate));
    chara->actionColor(kScaleSeconds, ccc3(150, 150, 150));
  }
  // The lock taken above is released in settle, so without this call no later move or choice would
  // be accepted.
  scheduleOnce(schedule_selector(&CCBSceneTutorialSelectChara::settle), kSettleSeconds);
}

void CCBSceneTutorialSelectChara::settle(float /*dt*/) {
  const int front = cameraPoint(m_point).front;
  for (int i = 1; i <= kCandidates; ++i) {
    CCNovelChara* chara = getCharacter(i);
    if (!chara) continue;
    const bool inFront = i == front;
    chara->actionColor(kScaleSeconds, inFront ? ccc3(255, 255, 255) : ccc3(150, 150, 150));
    // Sets the final scale directly, so the row ends exact even if an action had not quite
    // finished.
    chara->setScale(inFront ? kFrontScale : kSideScale);
  }
  highlightOnly(front);
  // Released last, when the picture and the highlighted button agree with m_point again.
  m_busy = false;
}

void CCBSceneTutorialSelectChara::replaceNamePlate() {
  if (!m_charaName) return;
  while (CCNode* old = m_charaName->getChildByTag(kPlateTag)) {
    // The old sprite loses the plate tag before it fades. Otherwise getChildByTag would keep
    // returning it and the loop would never end.
    old->setTag(0);
    // A hidden sprite needs no fade and is removed at once.
    if (!old->isVisible()) {
      old->removeFromParent();
      continue;
    }
    old->runAction(CCSequence::create(CCEaseOut::create(CCFadeOut::create(kScaleSeconds), kEaseRate),
                                      CCRemoveSelf::create(), nullptr));
  }
  CCDictionary* data = candidate(cameraPoint(m_point).front);
  // Without a record the old plate fades out and no new one takes its place.
  if (!data) return;
  // Starts each sprite transparent and fades it in while the old plate fades out over the same
  // half second.
  auto add = [this](const char* image, float y, float scale) {
    CCSprite* sprite = CCSprite::create(image);
    if (!sprite) return;
    sprite->setTag(kPlateTag);
    sprite->setPosition(CCPoint(0, y));
    sprite->setScale(scale);
    sprite->setOpacity(0);
    sprite->runAction(CCEaseIn::create(CCFadeIn::create(kScaleSeconds), kEaseRate));
    m_charaName->addChild(sprite);
  };
  // The background goes in first; siblings of equal order are drawn as added, so the name lies on
  // top.
  add(data->valueForKey("nameBgSprite")->getCString(), 0, 1.0f);
  add(data->valueForKey("charaNameSprite")->getCString(), -4, 0.9f);
}

// ---- choosing ----

void CCBSceneTutorialSelectChara::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  // The tag of a candidate button is the candidate number, not a camera point.
  const int number = button ? button->getTag() : 0;
  if (number < 1 || number > kCandidates || m_card) return;
  // The first press on a side candidate only brings it to the front, a second one chooses it.
  // Pressing 5 moves to point 3.
  if (number != cameraPoint(m_point).front) {
    moveCamera(pointOfCandidate(number));
  } else if (!m_busy) {
    choose(number, true);
  }
  // Lights the pressed button right away instead of waiting for settle.
  highlightOnly(number);
}

void CCBSceneTutorialSelectChara::xtTapGesture(CCPoint /*position*/) {
  if (m_card || m_busy || m_decided || gesturesBlocked()) return;
  // The place of the tap does not matter: it always means the character in front. The false leaves
  // the character's expression alone.
  choose(cameraPoint(m_point).front, false);
}

void CCBSceneTutorialSelectChara::xtDoubleTapGesture(CCPoint /*position*/) {
  if (m_card || gesturesBlocked()) return;
  CCNovelChara* chara = getCharacter(cameraPoint(m_point).front);
  // Counted from the array, so a motion added to kMotions is drawn without further changes.
  const int count = static_cast<int>(sizeof kMotions / sizeof kMotions[0]);
  if (chara) chara->playAnimation(kMotions[Util::createRand(0, count - 1)]);
}

void CCBSceneTutorialSelectChara::choose(int number, bool byButton) {
  // Kept for later: openCard and the final decision both look up this number.
  m_chosen = number;
  CCNovelChara* chara = getCharacter(number);
  if (chara) {
    if (byButton) chara->setExpression("relax");
    chara->runAction(CCSequence::create(CCScaleTo::create(kSquashSeconds, kSquashScale),
                                        CCEaseOut::create(CCScaleTo::create(kSquashSeconds, kFrontScale), kEaseRate),
                                        nullptr));
  }
  // Stays set after this method, so the camera cannot move under the card; cardClosed releases it.
  m_busy = true;
  if (m_effect) {
    // The card opens when this timeline reports its end. Without an effect no report would come,
    // so it opens directly.
    m_effect->playAnimation("SceneWhiteOut");
  } else {
    openCard();
  }
}

void CCBSceneTutorialSelectChara::endWideUseAnimation(CCBPartsNovelWideUse* /*effect*/, const char* name) {
  const std::string timeline = name ? name : "";
  if (timeline == "SceneWhiteOut") {
    // The white-out plays at three moments: after a choice, while the card closes and after the
    // decision. Only the first may open a card. m_card and m_closing exclude a closing card,
    // m_busy one that has already closed, and m_decided the final white-out.
    if (m_busy && !m_card && !m_closing && !m_decided) openCard();
    return;
  }
  // Other timelines fall back to idle. The end of idle itself is left out, or it would restart
  // itself without end.
  if (timeline != "SceneIdle" && m_effect) m_effect->playAnimation("SceneIdle");
}

void CCBSceneTutorialSelectChara::openCard() {
  CCDictionary* data = candidate(m_chosen);
  m_card.reset(CCBPartsCharaSelect::createFromCCB());
  if (!m_card) {
    // Gives the lock back, as no cardClosed will follow to do it.
    m_busy = false;
    return;
  }
  m_card->setDelegate(this, data);
  // This is the candidate number from 1 to 5, not the characterId of the record.
  m_card->setCharacterId(static_cast<unsigned>(m_chosen));
  (m_popupPoint ? m_popupPoint.get() : this)->addChild(m_card.get());
  m_card->setScale(0.1f);
  m_card->runAction(CCSequence::create(CCEaseIn::create(CCScaleTo::create(kCardStep, 1.05f), kEaseRate),
                                       CCEaseOut::create(CCScaleTo::create(kCardStep, 1.0f), kEaseRate), nullptr));
  show(m_fade.get(), m_busy);
  if (m_effect) m_effect->playAnimation("SceneWhiteIn");
}

void CCBSceneTutorialSelectChara::closeWindow(int number) {
  // Zero closes the card without a choice. Other numbers are taken as candidates and confirmed
  // while the card stays open beneath the popup.
  if (number == 0) {
    closeCard();
    return;
  }
  confirm(number);
}

void CCBSceneTutorialSelectChara::closeCard() {
  // Closing takes 0.625 seconds, and a second request in that time would start the sequence again.
  if (m_closing || !m_card) return;
  m_closing = true;
  if (m_effect) m_effect->playAnimation("SceneWhiteOut");
  m_card->runAction(CCSequence::create(
      CCEaseIn::create(CCScaleTo::create(kCardStep, 1.05f), kEaseRate),
      CCEaseOut::create(CCScaleTo::create(kCardCloseSeconds, 0.8f), kEaseRate),
      CCCallFunc::create(this, callfunc_selector(&CCBSceneTutorialSelectChara::cardClosed)), nullptr));
}

void CCBSceneTutorialSelectChara::cardClosed() {
  if (m_card) {
    // The delegate and the record are withdrawn before the card is let go, so it cannot call back
    // if something else still holds it.
    m_card->setDelegate(nullptr, nullptr);
    m_card->removeFromParent();
    m_card.reset();
  }
  show(m_fade.get(), false);
  // From here the camera and a new choice are accepted again.
  m_busy = false;
  m_closing = false;
}

void CCBSceneTutorialSelectChara::confirm(int number) {
  CCDictionary* data = candidate(number);
  // A missing record leaves the name empty; the question is still asked, with nothing between the
  // quotation marks.
  const std::string name = data ? data->valueForKey("name")->getCString() : "";
  CCBPartsPopupMaster* popup =
      PopupUtil::doubleButtonPopup("決定", "閉じる", confirmationText(name).c_str(), PopupUtil::kSmallPopup, this);
  if (!popup) return;
  addPopup(popup, kPopupConfirm);
}

void CCBSceneTutorialSelectChara::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  // A second positive press is ignored, so the partner request is sent once.
  if (!popup || popup->getTag() != kPopupConfirm || m_decided) return;
  m_decided = true;
  if (m_effect) m_effect->playAnimation("SceneWhiteOut");
  if (m_card) {
    m_card->setDelegate(nullptr, nullptr);
    // The card goes at once, without cardClosed, so m_busy stays set until the request completes.
    m_card->removeFromParent();
    m_card.reset();
  }
  CCDictionary* data = candidate(m_chosen);
  // The server and the tutorial manager get the characterId from the record, not the candidate
  // number; it is 0 if there is no record.
  const int characterId = data ? data->valueForKey("characterId")->intValue() : 0;
  TutorialManager::sharedManager()->setCharacterId(characterId);
  m_work->ApiRequestSelectPartner(static_cast<unsigned>(characterId));
}

void CCBSceneTutorialSelectChara::tutorialRequestComplete() {
  TutorialManager::sharedManager()->updateProgressAndChangeScene();
  // m_decided stays true, so taps still choose nothing while the scene changes.
  m_busy = false;
}
