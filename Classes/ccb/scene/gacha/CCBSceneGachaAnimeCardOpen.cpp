// @file Scene 4002, the draw's card opening.
#include "Classes/ccb/scene/gacha/CCBSceneGachaAnimeCardOpen.h"

#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/TutorialDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/scene/noveltutorial/CCBSceneTutorial.h"
#include "Classes/ccb/scene/noveltutorial/TutorialManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "engine/base/LogGuard.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Steps through the tutorial's cards by tap and hands over to the gacha story at the last one.
// onEnter reads the hand-over record and, for a tutorial draw, startTutorialDraw shows the first
// card; each accepted tap goes through showNext. Both end in startStoryAtLast, which does nothing
// until the last card is on show. The cards and the story's started flag live in the shared
// tutorial manager, while this scene keeps just the index of the card.
const char* const kSource = "Classes/ccb/scene/gacha/CCBSceneGachaAnimeCardOpen";
constexpr int kTouchPriority = 0;

// Returns the manager's own list by reference, so m_shown is an index into shared data and not
// into a copy.
std::vector<Work::TutorialGachaData>& tutorialCards() { return TutorialManager::sharedManager()->getTutorialGachaList(); }

void setText(CCLabelTTF* label, const char* text) {
  if (label) label->setString(text);
}

}  // namespace

CCBSceneGachaAnimeCardOpen::~CCBSceneGachaAnimeCardOpen() {
  // The story may outlive this scene by a frame; it must not call back into it.
  if (m_tutorial) m_tutorial->SetNovelDelegate(nullptr);
}

bool CCBSceneGachaAnimeCardOpen::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this) {
    if (isMemberName(name, "ccbCardSprite")) return bindMember(m_cardSprite, node, kSource);
    if (isMemberName(name, "ccbLabelName")) return bindMember(m_nameLabel, node, kSource);
    if (isMemberName(name, "ccbLabelComment")) return bindMember(m_commentLabel, node, kSource);
  }
  return CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node);
}

void CCBSceneGachaAnimeCardOpen::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  // Entering again must not go back to the first card or start the touch handling anew.
  if (m_entered) return;
  m_entered = true;
  Data::GachaGameDataStruct record;
  // With no record held the right side is not evaluated, and the scene stays without the draw.
  m_tutorialDraw = Data::GameDataManager::sharedManager()->getGachaGameData(&record) && record.tutorialDraw;
  if (m_tutorialDraw) startTutorialDraw();
}

void CCBSceneGachaAnimeCardOpen::startTutorialDraw() {
  setTouchMode(kCCTouchesOneByOne);
  setTouchPriority(kTouchPriority);
  setTouchEnabled(true);
  m_shown = 0;
  if (!tutorialCards().empty()) showEntry(tutorialCards().front());
  startStoryAtLast();
}

void CCBSceneGachaAnimeCardOpen::registerWithTouchDispatcher() {
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

// Refusing the touch here also keeps ccTouchEnded from being called for it, so no tap moves the
// cards once the tutorial scene exists.
bool CCBSceneGachaAnimeCardOpen::ccTouchBegan(CCTouch* /*touch*/, CCEvent* /*event*/) { return m_tutorialDraw && !m_tutorial; }

void CCBSceneGachaAnimeCardOpen::ccTouchEnded(CCTouch* /*touch*/, CCEvent* /*event*/) { showNext(); }

void CCBSceneGachaAnimeCardOpen::showEntry(const Work::TutorialGachaData& entry) {
  if (m_cardSprite) {
    // An entry without an image shows none rather than the previous card.
    m_cardSprite->setVisible(Zorvik::CCB::Parts::showLookedUpImage(m_cardSprite.get(), entry.cardImagePath));
  }
  setText(m_nameLabel.get(), entry.name);
  setText(m_commentLabel.get(), entry.comment);
  if (entry.voicePath[0] != '\0') {
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceAndStopFlagAdx2(entry.voicePath, true);
  }
}

void CCBSceneGachaAnimeCardOpen::showNext() {
  // The last test keeps the increased index within the list, which showEntry's argument relies on.
  if (!m_tutorialDraw || m_tutorial || isLastShown()) return;
  ++m_shown;
  showEntry(tutorialCards()[m_shown]);
  startStoryAtLast();
}

// The 1 is added to the index because size() is unsigned and size() - 1 would wrap round for an
// empty list. With three cards, index 1 gives 2 >= 3, false, and index 2 gives 3 >= 3, true; an
// empty list gives 1 >= 0, true, so the story starts at once.
bool CCBSceneGachaAnimeCardOpen::isLastShown() const { return m_shown + 1 >= tutorialCards().size(); }

void CCBSceneGachaAnimeCardOpen::startStoryAtLast() {
  TutorialManager* tutorial = TutorialManager::sharedManager();
  // The started flag belongs to the manager, so it also holds back a later instance of this scene.
  if (!isLastShown() || tutorial->isGachaStoryStarted()) return;
  tutorial->setGachaStoryStarted(true);
  // No tap of this scene follows the story's start: the story takes them.
  setTouchEnabled(false);
  m_tutorial.reset(CCBSceneTutorial::createFromCCB());
  if (!m_tutorial) {
    engine::errorLine("the tutorial scene's layout did not load: the gacha story cannot play");
    return;
  }
  addChild(m_tutorial.get(), kTutorialOrder);
  m_tutorial->SetNovelDelegate(this);
}

void CCBSceneGachaAnimeCardOpen::EndNovel() {
  if (m_ended) return;
  m_ended = true;
  SceneManager::getInstance()->changeScene(kSceneIdTutorialNext, true);
}
