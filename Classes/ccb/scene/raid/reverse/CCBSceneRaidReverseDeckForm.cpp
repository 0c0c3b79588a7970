// @file The rescue raid's class party form (14508).
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseDeckForm.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/raid/deck/RaidDeckRules.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseDeck.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckForm.h"
#include "Classes/core/GameDataManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Connects the class party panel inside the scroll view with the auto-form picker and the saved
// party. The panel reports a button press through its delegate, the picker opens over
// m_pickerNode, and its choice returns to pickerClose, which sorts the party of the class on show
// and redraws it. The class is not kept here but asked from the panel each time.
constexpr const char* kSource = "CCBSceneRaidReverseDeckForm.cpp";
}  // namespace

CCBSceneRaidReverseDeckForm* CCBSceneRaidReverseDeckForm::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRaidReverseDeckForm>(parent, reader);
}

CCBSceneRaidReverseDeckForm::~CCBSceneRaidReverseDeckForm() {
  // The panel holds this scene as its delegate from onEnter on, so the link is cleared before the
  // scene goes away.
  if (CCBPartsRaidReverseDeck* content = getContent()) content->setDelegate(nullptr);
}

void CCBSceneRaidReverseDeckForm::onLoadCCB(CCNode* parent, CCBReader* reader) {
  BaseSceneScrollView::onLoadCCB(parent, reader);
  if (reader) {
    // The panel's layout name needs its loader in the reader's library before a layout that refers
    // to it can be built as this class.
    reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(CCBPartsRaidReverseDeck::kLayout,
                                                           CCBPartsRaidReverseDeckBuilderLoader::loader());
  }
}

bool CCBSceneRaidReverseDeckForm::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this && isMemberName(name, "ccbScrollPickerNode_")) return bindMember(m_pickerNode, node, kSource);
  return BaseSceneScrollView::onAssignCCBMemberVariable(target, name, node);
}

CCBPartsRaidReverseDeck* CCBSceneRaidReverseDeckForm::getContent() const {
  CCScrollView* view = getScrollView();
  // Gives null when there is no scroll view, or when its container is of another type; callers
  // have to check.
  return view ? dynamic_cast<CCBPartsRaidReverseDeck*>(view->getContainer()) : nullptr;
}

void CCBSceneRaidReverseDeckForm::onEnter() {
  BaseSceneScrollView::onEnter();
  if (CCBPartsInnerHeader* header = getInnerHeader()) header->setHeaderTitle(kTitle);
  // Scenes opened from here, such as a skill list, read this id to find their way back.
  Data::GameDataManager::sharedManager()->setRaidDeckReturnSceneId(kSceneId);
  if (CCBPartsRaidReverseDeck* content = getContent()) content->setDelegate(this);
}

void CCBSceneRaidReverseDeckForm::createList() {
  CCBPartsRaidReverseDeck* content = getContent();
  if (!content) return;
  // Read once, so that the cell and the class totals are refreshed for the same class.
  const int shown = content->getCurrentClass();
  if (CCBPartsRaidReverseCellDeckForm* cell = content->getCellDeckForm()) cell->setDeckData(shown);
  content->updateClassDeck(shown);
}

void CCBSceneRaidReverseDeckForm::onDeckAutoFormPicker(CCControlButton* button, int classAttribute) {
  // The button's tag carries the row handed to the picker, and a missing button counts as row 0.
  // The tag is put back to 0 once the picker has been opened, so a row is used for one opening
  // only.
  const int row = button ? button->getTag() : 0;
  CCBSceneRaidDeckForm::openCompositionPicker(m_pickerNode.get(), RaidDeckRules::compositionTexts(classAttribute),
                                              row, this);
  if (button) button->setTag(0);
}

void CCBSceneRaidReverseDeckForm::pickerClose(CCString* /*value*/, int index) {
  const int type = RaidDeckRules::compositionType(index);
  // Leaves before the loading indicator is shown, so an index without a type changes nothing and
  // needs no matching hide.
  if (type < 0) return;
  SceneManager* scenes = SceneManager::getInstance();
  if (scenes) scenes->showLoadingIndicator(true, false);
  CCBPartsRaidReverseDeck* content = getContent();
  // Type 0 sorts nothing and leaves the party as it is, but its name is still written to the cell
  // below. For other types the sort must precede createList(), which would otherwise redraw the
  // old order.
  if (type != 0 && content) {
    Work::RaidWork work;
    work.sortRaidDeck(type, content->getCurrentClass());
    createList();
  }
  if (content && content->getCellDeckForm()) content->getCellDeckForm()->setSortName(RaidDeckRules::compositionText(index));
  if (scenes) scenes->hideLoadingIndicator();
}

void CCBSceneRaidReverseDeckForm::backButtonClicked(CCObject* /*sender*/) {
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->changeScene(kSceneRescueTop, false);
}
