// @file The raid party form (14008).
#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckForm.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidCellDeckForm.h"
#include "Classes/ccb/parts/raid/deck/RaidDeckRules.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;

namespace {

// Runs the raid party screen: loading binds the layout's named nodes, and the end of the enter
// transition places them and fills the deck cell. From then on it acts on callbacks. A composition
// choice goes from openCompositionPicker to pickerClose, which re-sorts the party through a
// short-lived RaidWork and has createList fill the cell again. Besides the bound nodes, the scene
// keeps just the last composition type and whether the nodes were already shifted.
constexpr const char* kSource = "CCBSceneRaidDeckForm.cpp";

void changeScene(int id) {
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->changeScene(id, false);
}

void moveY(CCNode* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

}  // namespace

CCBSceneRaidDeckForm* CCBSceneRaidDeckForm::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRaidDeckForm>(parent, reader);
}

CCBSceneRaidDeckForm::~CCBSceneRaidDeckForm() {
  // createList made this scene the cell's delegate; clearing it keeps a cell that outlives the
  // scene from calling a destroyed object.
  if (m_deckCell) m_deckCell->setDelegate(nullptr);
}

void CCBSceneRaidDeckForm::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBSceneLayoutOnly::onLoadCCB(parent, reader);
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // Custom class names in a layout are resolved through this library, so a new custom part in the
  // layout needs its loader registered here as well.
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsRaidCellDeckForm::kLayout, CCBPartsRaidCellDeckFormBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsScrollPicker", Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerBuilderLoader::loader());
}

bool CCBSceneRaidDeckForm::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this) {
    if (isMemberName(name, "ccbScrollPickerNode_")) return bindMember(m_pickerNode, node, kSource);
    if (isMemberName(name, "ccbHelpBtn_")) return bindMember(m_helpButton, node, kSource);
    if (isMemberName(name, "ccbDeckCell_")) return bindMember(m_deckCell, node, kSource);
    if (isMemberName(name, "ccbNodeHint_")) return bindMember(m_hintNode, node, kSource);
  }
  return CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node);
}

SEL_CCControlHandler CCBSceneRaidDeckForm::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target == this && isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBSceneRaidDeckForm::pressedButton);
  return nullptr;
}

void CCBSceneRaidDeckForm::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  // The card picker reads this id when it closes, so a visit to it from here comes back to this
  // scene.
  Data::GameDataManager::sharedManager()->setRaidDeckReturnSceneId(kSceneId);
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->hideLoadingIndicator();
}

void CCBSceneRaidDeckForm::onEnterTransitionDidFinish() {
  CCBSceneLayoutOnly::onEnterTransitionDidFinish();
  if (CCBPartsInnerHeader* header = getInnerHeader()) {
    header->setDelegate(this);
    header->setHeaderTitle(kTitle);
  }
  // The shift is added to the current position, so running it on a second entry would move the
  // nodes twice: a hint at y 100 with a shift of 40 would go to 140, then 180. The flag is set on
  // other screens too.
  if (!m_placed && ScreenConst::isTallScreen()) {
    moveY(getInnerHeader(), ScreenConst::kTallScreenShift);
    moveY(m_pickerNode.get(), -ScreenConst::kTallScreenShift);
    moveY(m_hintNode.get(), ScreenConst::kTallScreenShift);
  }
  m_placed = true;
  createList();
}

// Serves both the first fill and the refresh after a composition; does nothing when the layout
// bound no cell.
void CCBSceneRaidDeckForm::createList() {
  if (!m_deckCell) return;
  m_deckCell->setDelegate(this);
  m_deckCell->setDeckData();
}

CCBPartsScrollPicker* CCBSceneRaidDeckForm::openCompositionPicker(
    CCNode* holder, const std::vector<std::string>& texts, int row,
    Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate* delegate) {
  // Null means nothing was added to the holder. On success the picker is already its child, so the
  // caller must not add it again.
  if (!holder) return nullptr;
  CCBPartsScrollPicker* picker = CCBPartsScrollPicker::createFromCCB();
  if (!picker) return nullptr;
  CCArray* list = CCArray::create();
  for (const std::string& text : texts) list->addObject(CCString::create(text));
  picker->createList(list, kPickerRowHeight, kPickerFontSize);
  picker->setContentIndexOffset(row);
  picker->delegate = delegate;
  holder->addChild(picker);
  return picker;
}

void CCBSceneRaidDeckForm::onDeckAutoFormPicker(CCControlButton* /*button*/) {
  openCompositionPicker(m_pickerNode.get(), RaidDeckRules::compositionTexts(0),
                        RaidDeckRules::compositionRowOfType(m_compositionType), this);
}

// `index` is the chosen row, not the composition type; the two are translated by RaidDeckRules.
// The type is remembered so that the next picker opens on the same row.
void CCBSceneRaidDeckForm::pickerClose(CCString* /*value*/, int index) {
  const int type = RaidDeckRules::compositionType(index);
  // Leaves before the loading indicator is shown, so a row without a type changes nothing and
  // leaves no indicator on screen.
  if (type < 0) return;
  SceneManager* scenes = SceneManager::getInstance();
  if (scenes) scenes->showLoadingIndicator(true, false);
  m_compositionType = type;
  // Type 0 composes nothing: the party stays as it is, and just the remembered type and the cell's
  // sort name change.
  if (type != 0) {
    Work::RaidWork work;
    work.sortRaidDeck(type, 0);
    createList();
  }
  if (m_deckCell) m_deckCell->setSortName(RaidDeckRules::compositionText(index));
  if (scenes) scenes->hideLoadingIndicator();
}

void CCBSceneRaidDeckForm::onSingleTap() { changeScene(kScenePicker); }

void CCBSceneRaidDeckForm::backButtonClicked(CCObject* /*sender*/) { changeScene(kSceneRaidTop); }

void CCBSceneRaidDeckForm::openHelp(int page, int sizeType, int tag, CCBPartsPopupMasterDelegate* delegate) {
  const char* url = Network::ApiInformation::sharedApiInformation()->getApiUrl(page);
  CCBPartsPopupMaster* popup = PopupUtil::webviewPopupWithSizeType(kHelpTitle, url, sizeType, nullptr, delegate);
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  // Without a popup or a running scene no help page appears, and the delegate is not told.
  if (!popup || !scene) return;
  popup->setTag(tag);
  scene->addChild(popup);
}

void CCBSceneRaidDeckForm::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  openHelp(kHelpPage, kHelpSizeType, kHelpTag, this);
}
