// @file The room's full-screen letter animations: a completed communication and friendship gains.
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothRoomMoji.h"

#include <string>

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/RetainPtr.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Plays letter animations chosen by type from a table of layouts and sounds. playAnimation adds a
// new child for each call and marks it with its type; when the child's timeline completes, the
// callback removes it and reports that type to the delegate. Children are independent of each
// other, so several can run at once, while m_type holds just the latest type asked for.
struct Anime {
  int type;
  const char* layout;
  const char* sound;  // null: none
};

const Anime kAnimes[] = {
  { CCBPartsVothRoomMoji::kAnimeTypeCommunicationComp, CCBPartsVothRoomMoji::kCompleteLayout,
    CCBPartsVothRoomMoji::kCompleteSound },
  { CCBPartsVothRoomMoji::kAnimeTypeFriendUp, CCBPartsVothRoomMoji::kFriendUpLayout,
    CCBPartsVothRoomMoji::kFriendUpSound },
  { CCBPartsVothRoomMoji::kAnimeTypeFriendLv, CCBPartsVothRoomMoji::kFriendLvLayout, nullptr },
};

}  // namespace

CCBPartsVothRoomMoji* CCBPartsVothRoomMoji::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothRoomMoji>(parent, reader);
}

// Needs no layout of its own: the part is only a parent for the animations it loads later.
CCBPartsVothRoomMoji* CCBPartsVothRoomMoji::create() { return createPart<CCBPartsVothRoomMoji>(nullptr, nullptr); }

CCBPartsVothRoomMoji::~CCBPartsVothRoomMoji() {
  m_delegate = nullptr;
  // Children still playing must not call back into a part that has gone.
  if (!getChildren()) return;
  for (unsigned i = 0; i < getChildren()->count(); ++i) {
    if (auto* anim = dynamic_cast<CCBPartsBasicAnim*>(getChildren()->objectAtIndex(i))) anim->setDelegate(nullptr);
  }
}

SEL_MenuHandler CCBPartsVothRoomMoji::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothRoomMoji::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsVothRoomMoji::onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) {
  return false;
}

void CCBPartsVothRoomMoji::playAnimation(int type) {
  const Anime* anime = nullptr;
  for (const Anime& candidate : kAnimes) {
    if (candidate.type == type) anime = &candidate;
  }
  // An unknown type leaves m_type as it was and makes no sound.
  if (!anime) return;
  m_type = type;
  // Played before the layout is loaded, so the sound is heard even if the load fails.
  if (anime->sound) SoundManager::sharedSoundManager()->playSe(anime->sound, false);
  auto* anim = dynamic_cast<CCBPartsBasicAnim*>(
      Util::loadCustomParts("CCBPartsBasicAnim", anime->layout, CCBPartsBasicAnimBuilderLoader::loader()));
  // No child has been added at this point, so no endMojiAnimation follows for this call.
  if (!anim) return engine::errorLine(std::string("CCBPartsVothRoomMoji: no letter layout ") + anime->layout);
  anim->setDelegate(this);
  // The tag carries the type to the completion callback; m_type may have been overwritten by a
  // later call by then.
  anim->setTag(type);
  addChild(anim);
  anim->playAnimation(kTimeline);
}

void CCBPartsVothRoomMoji::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* /*name*/) {
  if (!anim) return;
  // Read first, because removing the child may destroy it.
  const int type = anim->getTag();
  // The delegate may release this part during the call below; the extra reference keeps it alive
  // until the method returns.
  engine::RetainPtr<CCBPartsVothRoomMoji> keep(this);
  anim->setDelegate(nullptr);
  anim->removeFromParentAndCleanup(true);
  // Told last, when the child is already out of the tree, so the listener can start another
  // animation from here.
  if (m_delegate) m_delegate->endMojiAnimation(type);
}
