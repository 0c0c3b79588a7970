// @file The PvP top page's head.
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpTopView.h"

#include "Classes/ccb/parts/pvp/PvpWebPagePopup.h"
#include "Classes/ccb/parts/scroll/CCBScrollViewInterface.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Loads the page head from its layout and opens a web page popup for each of its two buttons.
// During loading, the resolver hands out the click handlers and the assigner binds the event node
// and its label by name. Later, setEventView fills the label and reveals the node. It shares
// m_eventSet with onEnter, so the event line ends up visible whichever of the two runs first.
const char* const kSource = "Classes/ccb/parts/pvp/top/CCBPartsPvpTopView";
}  // namespace

CCBPartsPvpTopView* CCBPartsPvpTopView::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpTopView>(parent, reader);
}

CCBPartsPvpTopView* CCBPartsPvpTopView::createFromCCB() {
  return dynamic_cast<CCBPartsPvpTopView*>(Util::loadCustomParts(kLayout, CCBPartsPvpTopViewBuilderLoader::loader()));
}

SEL_MenuHandler CCBPartsPvpTopView::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsPvpTopView::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "rankListClicked:")) return cccontrol_selector(&CCBPartsPvpTopView::rankListClicked);
  if (isMemberName(name, "top10Clicked:")) return cccontrol_selector(&CCBPartsPvpTopView::top10Clicked);
  return nullptr;
}

bool CCBPartsPvpTopView::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodePvpEventInfo_")) return bindMember(m_eventInfo, node, kSource);
  if (isMemberName(name, "ccbLabelPvpEventLimit_")) return bindMember(m_eventLimit, node, kSource);
  return false;
}

void CCBPartsPvpTopView::onEnter() {
  CCNode::onEnter();
  // Without the flag, entering the scene after setEventView would hide the line that call had just
  // shown.
  if (m_eventInfo && !m_eventSet) m_eventInfo->setVisible(false);
}

// The drag state comes from a static call, so it is not tied to this part or to one particular
// list.
bool CCBPartsPvpTopView::isScrolled() { return CCBScrollViewInterface::isRunningPageDragged(); }

void CCBPartsPvpTopView::setEventView(const char* eventName, const char* endTime) {
  // A null argument becomes empty text, because building a std::string from null is undefined.
  // Both spaces stay, so "A" with a null end gives "A", two spaces and "まで".
  const std::string text = std::string(eventName ? eventName : "") + " " + (endTime ? endTime : "") + " まで";
  if (m_eventLimit) m_eventLimit->setString(text.c_str());
  m_eventSet = true;
  if (m_eventInfo) m_eventInfo->setVisible(true);
}

void CCBPartsPvpTopView::rankListClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (isScrolled()) return;
  PvpWebPagePopup::open("階級一覧", PvpWebPagePopup::kRankList);
}

void CCBPartsPvpTopView::top10Clicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (isScrolled()) return;
  PvpWebPagePopup::open("百花繚乱", PvpWebPagePopup::kTopTen);
}

CCBPartsPvpTopView::~CCBPartsPvpTopView() = default;
