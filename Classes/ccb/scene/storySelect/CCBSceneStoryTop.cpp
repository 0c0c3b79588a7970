// @file The story top (scene 8501).
#include "Classes/ccb/scene/storySelect/CCBSceneStoryTop.h"

#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/menu/CCBPartsMenuContainerStory.h"
#include "Classes/core/ScreenConst.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

const char* const kSource = "Classes/ccb/scene/storySelect/CCBSceneStoryTop";

}  // namespace

CCBSceneStoryTop::~CCBSceneStoryTop() = default;

CCBSceneStoryTop* CCBSceneStoryTop::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneStoryTop>(parent, reader);
}

bool CCBSceneStoryTop::init() { return CCNode::init(); }

void CCBSceneStoryTop::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  // The layout reader makes nodes by class name, so this loader has to be in the library before a
  // node of that class is read.
  if (library) {
    library->registerCCNodeLoader("CCBPartsMenuContainerStory", CCBPartsMenuContainerStoryBuilderLoader::loader());
  }
}

void CCBSceneStoryTop::onEnter() {
  CCNode::onEnter();
  // m_innerHeader stays empty when the layout has no node bound under "ccbPartsInnerHeader_"; the
  // base class has been entered by then, so leaving here skips just the header's placing and
  // title.
  if (!m_innerHeader) return;
  // Y grows upward, so adding the shift raises the header on a tall screen; on other screens it
  // stays where the layout put it.
  if (ScreenConst::isTallScreen()) {
    m_innerHeader->setPositionY(m_innerHeader->getPositionY() + ScreenConst::kTallScreenShift);
  }
  m_innerHeader->setHeaderTitle(kTitle);
  m_innerHeader->setHiddenBackButton(true);
}

// Null for each name: the screen handles no menu item itself, and the story menu container answers
// for its own buttons.
SEL_MenuHandler CCBSceneStoryTop::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneStoryTop::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBSceneStoryTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names are matched for this object alone; false says that the member was not taken here.
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbPartsMenuContainerStory_")) return bindMember(m_menuContainer, node, kSource);
  return false;
}
