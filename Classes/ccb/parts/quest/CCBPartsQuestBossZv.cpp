// @file The boss figure of quest and raid fights.
#include "Classes/ccb/parts/quest/CCBPartsQuestBossZv.h"

#include "Classes/ccb/parts/quest/CCBPartsQuestBossAction.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossActionCtrl.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossSmoke.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossZvDelegate.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBossAction.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Runs a boss figure as a small state machine over named timelines. Entering the scene plays "In";
// when a timeline finishes, its name is mapped back to an id, nextAnime() picks the follow-up and
// the delegate hears of the finished one. Playing a timeline goes through playAnimation(), which
// resets the pieces first. The same node also holds the background sprite and passes piece
// visibility on to raid actions.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestBossZv";
// Indexed by AnimeId, so the order must match the enum. A missing entry would leave a null pointer
// at the end, from which init() would build a std::string.
const char* const kAnimeNames[CCBPartsQuestBossZv::kAnimeCount] = {
  "Loop", "In", "Win", "Lose", "Attack", "EnemyAttack", "Loop2", "allVisibleOff",
};

}  // namespace

CCBPartsQuestBossZv* CCBPartsQuestBossZv::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsQuestBossZv>(parent, reader);
}

CCBPartsQuestBossZv* CCBPartsQuestBossZv::createFromCCB(const char* layoutName) {
  if (!layoutName) return nullptr;
  return dynamic_cast<CCBPartsQuestBossZv*>(
      Util::loadCustomParts("CCBPartsQuestBossZv", layoutName, CCBPartsQuestBossZvBuilderLoader::loader()));
}

const char* CCBPartsQuestBossZv::getAnimeName(AnimeId id) {
  return id >= 0 && id < kAnimeCount ? kAnimeNames[id] : "<none>";
}

CCBPartsQuestBossZv::AnimeId CCBPartsQuestBossZv::nextAnime(AnimeId finished) {
  switch (finished) {
    case kAnimeWin:
    case kAnimeAllVisibleOff:
      return kAnimeNone;
    // "Loop2" repeats itself, so the figure stays in it until another timeline is played; falling
    // through to the default would drop it back to "Loop".
    case kAnimeLoop2:
      return kAnimeLoop2;
    default:
      return kAnimeLoop;
  }
}

std::string CCBPartsQuestBossZv::backgroundPath(const std::string& path) {
  if (path.find(".jpg") != std::string::npos || path.find(".png") != std::string::npos) return path;
  return path + ".jpg";
}

bool CCBPartsQuestBossZv::init() {
  if (!CCNode::init()) return false;
  // Builds the reverse of getAnimeName(), which completedAnimationSequenceNamed() needs; with an
  // empty map, any finished timeline would count as unknown and lead to "Loop".
  for (int id = 0; id < kAnimeCount; ++id) m_animeIds[kAnimeNames[id]] = static_cast<AnimeId>(id);
  return true;
}

void CCBPartsQuestBossZv::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Adds the loaders for the custom classes a boss layout may contain to the library this reader
  // uses. The strings are the class names looked up there.
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader("CCBPartsQuestBossAction", CCBPartsQuestBossActionBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsRaidBossAction", CCBPartsRaidBossActionBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsQuestBossSmoke", CCBPartsQuestBossSmokeBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsQuestBossActionCtrl", CCBPartsQuestBossActionCtrlBuilderLoader::loader());
  }
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsQuestBossZv::onEnter() {
  CCNode::onEnter();
  // Runs on each entry, so a figure removed and added again starts over with "In" and then goes to
  // "Loop".
  playAnimation(kAnimeIn);
}

SEL_MenuHandler CCBPartsQuestBossZv::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsQuestBossZv::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

bool CCBPartsQuestBossZv::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBossBg")) return bindMember(m_bossBg, node, kSource);
  return false;
}

void CCBPartsQuestBossZv::completedAnimationSequenceNamed(const char* name) {
  const auto found = name ? m_animeIds.find(name) : m_animeIds.end();
  const AnimeId finished = found == m_animeIds.end() ? kAnimeNone : found->second;
  // The reset is run by playAnimation() itself, so its end is neither reported nor followed by
  // anything. Otherwise the owner would get a completion it never asked for.
  if (finished == kAnimeAllVisibleOff) return;
  const AnimeId next = nextAnime(finished);
  // The follow-up starts before the owner is told, so a timeline the owner plays from its callback
  // replaces the follow-up instead of being overwritten by it.
  if (next != kAnimeNone) playAnimation(next);
  if (m_delegate) m_delegate->onQuestBossAnimationCompleted(finished);
}

void CCBPartsQuestBossZv::playAnimation(AnimeId id, float tween) {
  if (!m_animationManager) return;
  const char* reset = kAnimeNames[kAnimeAllVisibleOff];
  // The reset must come before the requested timeline, or it would undo what that one shows. It
  // uses no tween, so the pieces change at once, and layouts without it are skipped.
  if (m_animationManager->hasSequenceNamed(reset)) m_animationManager->runAnimationsForSequenceNamedTweenDuration(reset, 0);
  if (id == kAnimeWin) SoundManager::sharedSoundManager()->playSe("se_5006.mp3", false);
  const char* name = getAnimeName(id);
  if (m_animationManager->hasSequenceNamed(name)) m_animationManager->runAnimationsForSequenceNamedTweenDuration(name, tween);
}

bool CCBPartsQuestBossZv::isStandby() const {
  const char* running = m_animationManager ? m_animationManager->getRunningSequenceName() : nullptr;
  // Only "Loop" counts as standby; a figure repeating "Loop2" does not.
  return isMemberName(running, kAnimeNames[kAnimeLoop]);
}

void CCBPartsQuestBossZv::setBackgroundImage(const char* path) {
  if (!path) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(backgroundPath(path), true);
  if (texture && m_bossBg) m_bossBg->setTexture(texture);
}

void CCBPartsQuestBossZv::setPartsVisible(int partIndex, bool visible) {
  CCArray* children = getChildren();
  if (!children) return;
  for (unsigned i = 0; i < children->count(); ++i) {
    auto* ctrl = dynamic_cast<CCBPartsQuestBossActionCtrl*>(children->objectAtIndex(i));
    // Only direct children are searched, and a controller whose action is not a raid action is
    // passed over. The loop does not stop at the first match, so several raid actions each receive
    // the call.
    auto* raid = ctrl ? dynamic_cast<CCBPartsRaidBossAction*>(ctrl->getAction()) : nullptr;
    if (raid) raid->setPartsVisible(partIndex, visible);
  }
}
