// @file The node the avatar's timelines show and hide.
#include "Classes/ccb/parts/quest/CCBPartsQuestAvatarActionCtrl.h"

CCBPartsQuestAvatarActionCtrl* CCBPartsQuestAvatarActionCtrl::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestAvatarActionCtrl>(parent, reader);
}
