// @file The base of the scenes that open on their layout alone.
#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

#include "Classes/ccb/common/ContentViewCommon.h"
#include "engine/layout/CCBReader.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Gives layout-only scenes their shared frame: it binds the header, footer and inner header and
// answers the back button. The reader calls in first, through onLoadCCB for the loaders and
// onAssignCCBMemberVariable for the nodes, and the scene becomes the inner header's delegate only
// on entering. Parts that a layout lacks stay null, and the code here allows for that.
const char* const kSource = "Classes/ccb/common/CCBSceneLayoutOnly";

// Scene layouts name the common header and the footer in one of these ways.
constexpr const char* kHeaderNames[] = { "ccbScenePartsHeader_", "ccbPartsHeader_", "ccbCommonHeader_" };
constexpr const char* kFooterNames[] = { "ccbScenePartsFooter_", "ccbPartsFooter_", "ccbCommonFooter_" };
constexpr const char* kInnerHeaderName = "ccbPartsInnerHeader_";

// The array length is deduced from the argument, so a further spelling can be added to either name
// list without touching a count.
template <size_t N>
bool isOneOf(const char* name, const char* const (&names)[N]) {
  for (const char* candidate : names) {
    if (isMemberName(name, candidate)) return true;
  }
  return false;
}

}  // namespace

CCBSceneLayoutOnly::~CCBSceneLayoutOnly() {
  // Clears the back-press link only if it still points here; the inner header can live on through
  // other references.
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
}

bool CCBSceneLayoutOnly::init() { return CCLayer::init(); }

void CCBSceneLayoutOnly::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) Zorvik::CCB::ContentView::registerSceneLoaders(reader->getCCNodeLoaderLibrary());
}

bool CCBSceneLayoutOnly::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Members meant for another owner are refused, so a like-named node of a different target cannot
  // replace this scene's own.
  if (target != this) return false;
  // The accepted spellings share one member: "ccbPartsHeader_" and "ccbCommonHeader_" both end up
  // in m_header, and callers of getHeader need not know which one the layout used.
  if (isOneOf(name, kHeaderNames)) return bindMember(m_header, node, kSource);
  if (isOneOf(name, kFooterNames)) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, kInnerHeaderName)) return bindMember(m_innerHeader, node, kSource);
  return false;
}

void CCBSceneLayoutOnly::onEnter() {
  CCLayer::onEnter();
  if (m_innerHeader) m_innerHeader->setDelegate(this);
}

void CCBSceneLayoutOnly::backButtonClicked(CCObject* /*sender*/) { Zorvik::CCB::ContentView::changeToPreviousScene(); }
