// @file The event scenery of the raid quest screen.
#include "Classes/ccb/parts/raid/quest/CCBPartsRadeQuestBG.h"

#include <cstdio>
#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBossAction.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRadeQuestBGDelegate.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestAnim.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/Random.h"
#include "engine/scene/CCLabelProtocol.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs the scenery's idle, step and dash timelines in answer to playAnimation, and adds the fever
// parts and the boss's arrival to nodes of the layout. Loading binds those nodes and keeps the
// reader's animation manager; entering counts the bound decorations, and until then none can be
// picked. A finished timeline comes back through completedAnimationSequenceNamed, which repeats a
// dash or returns to idle, sharing the mode, dash count and limit with playAnimation. The fever
// and arrival parts are loaded only on demand.
const char* const kSource = "Classes/ccb/parts/raid/quest/CCBPartsRadeQuestBG";
// Indexed by eANIME_TYPE, so the order must follow that enum: type 2 runs "Dash".
const char* const kTimelines[] = { "idle", "onestep", "Dash" };
const char* const kDecorationNames[CCBPartsRadeQuestBG::kDecorations] = {
  "ccbPartsRaidQuestAnim1_", "ccbPartsRaidQuestAnim2_", "ccbPartsRaidQuestAnim3_",
  "ccbPartsRaidQuestAnim4_", "ccbPartsRaidQuestAnim5_", "ccbPartsRaidQuestAnim6_",
};
const int kFeverLabelTags[] = { 1, 2, 3 };

CCBPartsBasicAnim* loadBasicAnim(const char* layout) {
  return dynamic_cast<CCBPartsBasicAnim*>(
      Util::loadCustomParts("CCBPartsBasicAnim", layout, CCBPartsBasicAnimBuilderLoader::loader()));
}

}  // namespace

CCBPartsRadeQuestBG* CCBPartsRadeQuestBG::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRadeQuestBG>(parent, reader);
}

CCBPartsRadeQuestBG* CCBPartsRadeQuestBG::createFromCCB(int eventId) {
  char file[64];
  std::snprintf(file, sizeof file, "CCBPartsRadeQuestBG%d", eventId);
  auto* part = dynamic_cast<CCBPartsRadeQuestBG*>(
      Util::loadCustomParts("CCBPartsRadeQuestBG", file, CCBPartsRadeQuestBGBuilderLoader::loader()));
  if (!part) return nullptr;
  part->setEventId(eventId);
  part->takeAnimationManager();
  return part;
}

// One decimal is printed, so 2 reads "2.0"; the width of 2 never pads, as such a number already
// takes three characters.
std::string CCBPartsRadeQuestBG::feverText(float value) {
  char text[128];
  std::snprintf(text, sizeof text, "討伐貢献pt%2.1f倍!レイドボスを倒そう!", value);
  return text;
}

// The animation manager and the arrival part call back through a plain delegate pointer to this
// object, so both are detached before it goes.
CCBPartsRadeQuestBG::~CCBPartsRadeQuestBG() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
  if (m_bossIn) m_bossIn->setDelegate(nullptr);
}

bool CCBPartsRadeQuestBG::init() { return CCNode::init(); }

void CCBPartsRadeQuestBG::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
    // A subclass without decorations answers false here and in onAssignCCBMemberVariable, so their
    // loader is not registered and their names are not bound.
    if (hasDecorations()) {
      library->registerCCNodeLoader("CCBPartsRaidQuestAnim", CCBPartsRaidQuestAnimBuilderLoader::loader());
    }
  }
  m_animationManager = reader->getAnimationManager();
}

void CCBPartsRadeQuestBG::takeAnimationManager() {
  // Taken again once the layout is read: parts read inside it may have set themselves.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsRadeQuestBG::onEnter() {
  CCNode::onEnter();
  takeAnimationManager();
  if (m_ground) m_ground->playAnimation("idle");
  countDecorations();
}

bool CCBPartsRadeQuestBG::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbGround")) return bindMember(m_ground, node, kSource);
  if (isMemberName(name, "ccbNodeFeverEffect")) return bindMember(m_feverNode, node, kSource);
  if (isMemberName(name, "ccbNodeRaidIn")) return bindMember(m_raidInNode, node, kSource);
  if (!hasDecorations()) return false;
  for (int i = 0; i < kDecorations; ++i) {
    if (isMemberName(name, kDecorationNames[i])) return bindMember(m_decorations[i], node, kSource);
  }
  return false;
}

// Counts only the unbroken run from the first slot. With slots 1, 2 and 4 bound the count is 2 and
// the fourth is never picked; in return, every index below the count is bound, which
// showDecoration relies on.
void CCBPartsRadeQuestBG::countDecorations() {
  m_decorationCount = 0;
  while (m_decorationCount < kDecorations && m_decorations[m_decorationCount]) ++m_decorationCount;
}

CCBPartsRaidQuestAnim* CCBPartsRadeQuestBG::getDecoration(int index) const {
  if (index < 0 || index >= kDecorations) return nullptr;
  return m_decorations[index].get();
}

void CCBPartsRadeQuestBG::runTimeline(const char* name) {
  if (m_animationManager && m_animationManager->hasSequenceNamed(name)) {
    m_animationManager->runAnimationsForSequenceNamed(name);
  }
}

void CCBPartsRadeQuestBG::playAnimation(int type, int dashLimit) {
  // Also keeps the index into kTimelines in range.
  if (type < eANIME_TYPE_IDLE || type > eANIME_TYPE_DASH) return;
  // Asking again for idle or for a step already under way changes nothing. A repeated dash renews
  // its limit and starts the count over; the timeline is restarted only if the old limit was used
  // up, since otherwise the running one will carry on by itself.
  if (type == m_animeType) {
    if (type != eANIME_TYPE_DASH) return;
    m_running = true;
    if (m_dashCount >= m_dashLimit) {
      runTimeline(kTimelines[type]);
      playGoAnime();
    }
    m_dashLimit = dashLimit;
    m_dashCount = 0;
    return;
  }
  runTimeline(kTimelines[type]);
  // Cleared for idle and a step, so that a "Dash" ending afterwards leads to idle instead of
  // another repeat.
  m_running = type == eANIME_TYPE_DASH;
  if (type == eANIME_TYPE_IDLE) {
    cancelFootstep();
    if (m_ground) m_ground->playAnimation("idle");
  } else {
    playGoAnime();
  }
  if (type == eANIME_TYPE_DASH) {
    m_dashLimit = dashLimit;
    m_dashCount = 0;
  }
  m_animeType = type;
}

void CCBPartsRadeQuestBG::completedAnimationSequenceNamed(const char* name) {
  if (!name) return;
  if (std::strcmp(name, "Dash") == 0 && m_running) {
    // The limit counts repeats after the first run: with a limit of 3 the count goes 0, 1, 2, 3
    // and the timeline plays four times. The mode then stays at dash, so that a further dash
    // request can take it up again.
    if (m_dashCount >= m_dashLimit) return;
    runTimeline("Dash");
    playGoAnime();
    ++m_dashCount;
    return;
  }
  if (std::strcmp(name, "Dash") == 0 || std::strcmp(name, "onestep") == 0) playAnimation(eANIME_TYPE_IDLE, 0);
}

void CCBPartsRadeQuestBG::cancelFootstep() {
  unschedule(schedule_selector(&CCBPartsRadeQuestBG::playFootstep));
}

// Cancelling first leaves at most one footstep waiting: a step begun 0.1 s after another drops the
// earlier sound and waits its own full delay.
void CCBPartsRadeQuestBG::playGoAnime() {
  cancelFootstep();
  if (m_ground) m_ground->playAnimation("go");
  scheduleOnce(schedule_selector(&CCBPartsRadeQuestBG::playFootstep), kFootstepDelay);
  showDecoration();
}

void CCBPartsRadeQuestBG::playFootstep(float /*dt*/) {
  SoundManager* sound = SoundManager::sharedSoundManager();
  // An id of 0 means that no footstep has been played yet.
  if (m_footstepId != 0) sound->stopSeWithSoundId(m_footstepId);
  m_footstepId = sound->playSe(footstepSound(), false);
}

// The remainder picks the slot: a random 8 with 3 decorations gives index 2. No timeline is
// started here. A decoration whose timeline is running is made visible and hides itself at the
// end; one that has timelines but runs none is left as it is, and a layout without any raises the
// assertion.
void CCBPartsRadeQuestBG::showDecoration() {
  if (m_decorationCount <= 0) return;
  const int chosen = static_cast<int>(engine::arc4random() % static_cast<uint32_t>(m_decorationCount));
  CCBPartsRaidQuestAnim* decoration = m_decorations[chosen].get();
  if (decoration->isRunningTimeline()) {
    decoration->setVisible(true);
    return;
  }
  if (!decoration->hasTimeline()) {
    char message[128];
    std::snprintf(message, sizeof message, "該当パーツにタイムラインが設定されていません。showRand = %d", chosen);
    engine::assertFailed(message);
  }
}

// The effect and the banner are guarded separately, so one that failed to load is tried again on
// the next call. While a banner exists a new value is ignored; endFeverEffect must come first for
// the text to change.
void CCBPartsRadeQuestBG::startFeverEffect(float value) {
  if (!m_feverNode) return;
  if (!m_feverEffect) {
    m_feverEffect.reset(loadBasicAnim(feverEffectLayout()));
    if (m_feverEffect) m_feverNode->addChild(m_feverEffect.get());
  }
  if (m_feverBanner) return;
  m_feverBanner.reset(loadBasicAnim(feverBannerLayout()));
  if (!m_feverBanner) return;
  m_feverBanner->setPositionX(kFeverBannerX);
  m_feverNode->addChild(m_feverBanner.get());
  CCNode* labels = m_feverBanner->getChildByTag(kFeverLabelsTag);
  if (!labels) return;
  const std::string text = feverBannerText(value);
  // All three labels carry the same text, and a tag that is absent or no label is skipped.
  for (int tag : kFeverLabelTags) {
    if (auto* label = dynamic_cast<CCLabelProtocol*>(labels->getChildByTag(tag))) label->setString(text.c_str());
  }
}

void CCBPartsRadeQuestBG::endFeverEffect() {
  if (m_feverEffect) m_feverEffect->removeFromParentAndCleanup(true);
  if (m_feverBanner) m_feverBanner->removeFromParentAndCleanup(true);
  // Emptying both pointers is what lets startFeverEffect build them again.
  m_feverEffect.reset();
  m_feverBanner.reset();
}

void CCBPartsRadeQuestBG::startRaidInEffect(int bossId) {
  // Saves loading a silhouette that playRaidIn would turn away.
  if (m_bossIn) return;
  char file[64];
  std::snprintf(file, sizeof file, "CCBPartsRaidBossbrack%d", bossId);
  playRaidIn(dynamic_cast<CCBPartsRaidBossAction*>(
      Util::loadCustomParts("CCBPartsRaidBossAction", file, CCBPartsRaidBossActionBuilderLoader::loader())));
}

// Runs once per scenery, because m_bossIn is not emptied again. Without the layout node or the
// arrival part nothing plays, and the delegate gets no endRaidInEffect.
void CCBPartsRadeQuestBG::playRaidIn(CCBPartsRaidBossAction* silhouette) {
  if (m_bossIn || !m_raidInNode) return;
  m_bossIn.reset(loadBasicAnim(bossInLayout()));
  if (!m_bossIn) return;
  m_bossIn->setTag(kBossInTag);
  // Set before the timeline starts, so that its end is reported here.
  m_bossIn->setDelegate(this);
  m_raidInNode->addChild(m_bossIn.get());
  m_bossIn->playAnimation("in");
  CCNode* holder = m_bossIn->getChildByTag(kSilhouetteHolderTag);
  CCNode* slot = holder ? holder->getChildByTag(kSilhouetteTag) : nullptr;
  if (silhouette && slot) slot->addChild(silhouette);
}

void CCBPartsRadeQuestBG::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* /*name*/) {
  if (!anim || anim != m_bossIn.get() || anim->getTag() != kBossInTag || m_raidInReported) return;
  // Marked before the call, so the screen hears of the arrival at most once, even if the callback
  // leads back here. The name is not checked: the end of any timeline of the arrival part counts.
  m_raidInReported = true;
  if (m_delegate) m_delegate->endRaidInEffect();
}

const char* CCBPartsRadeQuestBG::footstepSound() const { return "se_raid_main_tap.mp3"; }
const char* CCBPartsRadeQuestBG::feverEffectLayout() const { return "CCBPartsRadeQuestKaishingekiEF"; }
const char* CCBPartsRadeQuestBG::feverBannerLayout() const { return "CCBPartsRaidQuestMojiKaishingekiUI"; }
std::string CCBPartsRadeQuestBG::feverBannerText(float value) const { return feverText(value); }
const char* CCBPartsRadeQuestBG::bossInLayout() const { return "CCBPartsRadeQuestBossIn"; }
