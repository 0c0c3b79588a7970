// @file An effect node inside the avatar's layout.
#include "Classes/ccb/parts/quest/CCBPartsQuestAvatarAction.h"

CCBPartsQuestAvatarAction* CCBPartsQuestAvatarAction::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestAvatarAction>(parent, reader);
}
