// @file The content view of a feature screen: an inner header above a plain content node.
#include "Classes/ccb/common/BaseSceneContentView.h"

#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/core/ScreenConst.h"
#include "engine/layout/CCBReader.h"

namespace ContentView = Zorvik::CCB::ContentView;
using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Wires a layout-built view to its inner header and content node, then fits both to the screen.
// While the layout is read, onLoadCCB supplies the part loaders and onAssignCCBMemberVariable
// binds the two nodes by name; onEnter relies on those bindings and skips a node that is absent.
// It also makes the view the header's delegate, which brings back presses to backButtonClicked.
const char* const kSource = "jni/../../Classes/ccb/common/BaseSceneContentView";
}  // namespace

BaseSceneContentView* BaseSceneContentView::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<BaseSceneContentView>(parent, reader);
}

BaseSceneContentView::~BaseSceneContentView() {
  // The header is reference counted and may outlive this view, so it must not keep a pointer to
  // it. A delegate that someone else has set in the meantime stays.
  if (ccbPartsInnerHeader_ && ccbPartsInnerHeader_->getDelegate() == this) ccbPartsInnerHeader_->setDelegate(nullptr);
}

bool BaseSceneContentView::init() { return CCNode::init(); }

void BaseSceneContentView::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) ContentView::registerSceneLoaders(reader->getCCNodeLoaderLibrary());
}

bool BaseSceneContentView::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(ccbPartsInnerHeader_, node, kSource);
  if (isMemberName(name, "ccbNodeContent_")) return bindMember(ccbNodeContent_, node, kSource);
  return false;
}

void BaseSceneContentView::onEnter() {
  CCNode::onEnter();
  if (ScreenConst::isTallScreen()) {
    ContentView::raiseForTallScreen(ccbPartsInnerHeader_.get());
    if (ccbNodeContent_) {
      const CCSize size = ccbNodeContent_->getContentSize();
      // Growing by twice the shift while moving down by one lets the top rise as far as the header
      // does. With a shift of 50 and y as the lower edge, a node 800 high at y 100 goes from
      // 100-900 to 50-950.
      ccbNodeContent_->setContentSize(CCSize(size.width, size.height + 2 * ScreenConst::kTallScreenShift));
      ccbNodeContent_->setPositionY(ccbNodeContent_->getPositionY() - ScreenConst::kTallScreenShift);
    }
  }
  if (ccbPartsInnerHeader_) ccbPartsInnerHeader_->setDelegate(this);
}

void BaseSceneContentView::backButtonClicked(CCObject* /*sender*/) { ContentView::changeToPreviousScene(); }
