// @file The story part of a chapter whose main missions are all cleared.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryAllClear.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the message of a finished chapter and leads to the story select scene. The owner sets the
// chapter number, and for the last chapter also the coming-soon text, before the button is used.
// The tap hands the chapter over through the shared game data and then changes the scene.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryAllClear";

}  // namespace

// Defaulted here, where the label's type is complete.
CCBPartsQuestRizerStoryAllClear::~CCBPartsQuestRizerStoryAllClear() = default;

CCBPartsQuestRizerStoryAllClear* CCBPartsQuestRizerStoryAllClear::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestRizerStoryAllClear>(parent, reader);
}

CCBPartsQuestRizerStoryAllClear* CCBPartsQuestRizerStoryAllClear::createFromCCB() {
  return dynamic_cast<CCBPartsQuestRizerStoryAllClear*>(
      Util::loadCustomParts("CCBPartsQuestRizerStoryAllClear", CCBPartsQuestRizerStoryAllClearBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsQuestRizerStoryAllClear::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "goStoryPageBtnClicked:")) {
    return cccontrol_selector(&CCBPartsQuestRizerStoryAllClear::goStoryPageBtnClicked);
  }
  return nullptr;
}

bool CCBPartsQuestRizerStoryAllClear::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelAllClearMessage_")) return bindMember(m_labelAllClearMessage, node, kSource);
  return false;
}

void CCBPartsQuestRizerStoryAllClear::setNextIsComingSoon(bool comingSoon) {
  // False does not bring back an earlier text, so a part that has shown the message keeps it.
  if (comingSoon) setLabel(m_labelAllClearMessage.get(), kComingSoonMessage);
}

void CCBPartsQuestRizerStoryAllClear::goStoryPageBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The number is 1-based here but is stored one lower, so chapter 3 is passed as 2. It is stored
  // before the scene change because changeScene does not carry it.
  Data::GameDataManager::sharedManager()->setMoveStoryChapterNo(m_chapterNo - 1);
  SceneManager::getInstance()->changeScene(kSceneStorySelect, false);
}
