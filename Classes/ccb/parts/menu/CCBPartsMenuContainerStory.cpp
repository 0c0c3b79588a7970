// @file The menu of story catalogues.
#include "Classes/ccb/parts/menu/CCBPartsMenuContainerStory.h"

#include "Classes/core/GameDataManager.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Turns the tags of the story menu's entries into scene changes. The layout reader builds the node
// and binds two optional nodes to it, and onEnter hides them in review mode. A press arrives in
// pressedTag, where the two entries that share the story selection scene first store a record
// saying which catalogue to open.
const char* const kSource = "Classes/ccb/parts/menu/CCBPartsMenuContainerStory";
constexpr int kSceneStorySelect = 8500;
constexpr int kSceneEventStoryTop = 17000;
constexpr int kSceneAlbum = 3000;
constexpr int kSceneStoryChronology = 17002;
// The story selection's record: its mode word and its tab word.
constexpr size_t kWordMode = 0;
constexpr size_t kWordTab = 2;
constexpr int kModeMain = 0;
constexpr int kModeSpecial = 4;

// Fills every word with 0 before setting two of them, so nothing from an earlier selection
// remains. For tag 102 the record holds 4 at index 0, 1 at index 2 and 0 elsewhere.
void openStorySelection(int mode) {
  Data::StorySelectGameData selection;
  selection.values.fill(0);
  selection.values[kWordMode] = mode;
  selection.values[kWordTab] = 1;
  Data::GameDataManager::sharedManager()->setStorySelectGameData(&selection);
}

}  // namespace

CCBPartsMenuContainerStory* CCBPartsMenuContainerStory::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMenuContainerStory>(parent, reader);
}

CCBPartsMenuContainerStory* CCBPartsMenuContainerStory::createFromCCB() {
  return dynamic_cast<CCBPartsMenuContainerStory*>(
      readContainer(kLayout, kLayout, CCBPartsMenuContainerStoryBuilderLoader::loader(), kSource));
}

bool CCBPartsMenuContainerStory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbEventStoryButton_")) return bindMember(ccbEventStoryButton_, node, kSource);
  if (isMemberName(name, "ccbStudentStory_")) return bindMember(ccbStudentStory_, node, kSource);
  return false;
}

void CCBPartsMenuContainerStory::onEnter() {
  CCBPartsMenuContainer::onEnter();
  if (!isReviewMode()) return;
  // A layout may leave either node unbound, so each is tested on its own.
  if (ccbEventStoryButton_) ccbEventStoryButton_->setVisible(false);
  if (ccbStudentStory_) ccbStudentStory_->setVisible(false);
}

void CCBPartsMenuContainerStory::pressedTag(int tag) {
  switch (tag) {
    case 100:
      // The record is stored before the scene change is requested, so the selection is already in
      // place whenever the new scene starts.
      openStorySelection(kModeMain);
      changeScene(kSceneStorySelect);
      return;
    case 101: changeScene(kSceneEventStoryTop); return;
    case 102:
      openStorySelection(kModeSpecial);
      changeScene(kSceneStorySelect);
      return;
    case 103: changeScene(kSceneAlbum); return;
    case 104: changeScene(kSceneStoryChronology); return;
    default: return;
  }
}
