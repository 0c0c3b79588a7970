// @file The page dots of a card viewer.
#include "Classes/ccb/parts/pvp/CCBPartsPageControl.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows one dot for each page and lights the current one. The layout binds up to five dot sprites
// by name; page count and current page are stored separately, and a change to either redraws the
// dots from both.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPageControl";
// The position in this table is the page index: "ccbPage01_" is page 0.
const char* const kDotNames[CCBPartsPageControl::kMaxPages] = { "ccbPage01_", "ccbPage02_", "ccbPage03_", "ccbPage04_",
                                                                 "ccbPage05_" };
}  // namespace

CCBPartsPageControl* CCBPartsPageControl::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPageControl>(parent, reader);
}

CCBPartsPageControl* CCBPartsPageControl::createFromCCB() {
  // Gives null when the loaded root is not a page control.
  return dynamic_cast<CCBPartsPageControl*>(Util::loadCustomParts(kLayout, CCBPartsPageControlBuilderLoader::loader()));
}

bool CCBPartsPageControl::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (unsigned i = 0; i < kMaxPages; ++i) {
    if (isMemberName(name, kDotNames[i])) return bindMember(m_dots[i], node, kSource);
  }
  return false;
}

void CCBPartsPageControl::setPageSize(unsigned count) {
  if (count > kMaxPages) {
    CCLogAssert("setPageSize over %u", count);
    count = kMaxPages;
  }
  m_pageSize = count;
  updatePageControl();
}

void CCBPartsPageControl::changeCurrentPage(unsigned index) {
  // Stored unchecked: an index at or past the page count leaves the shown dots unlit until the
  // count grows to cover it.
  m_currentPage = index;
  updatePageControl();
}

void CCBPartsPageControl::updatePageControl() {
  for (unsigned i = 0; i < kMaxPages; ++i) {
    CCSprite* dot = m_dots[i].get();
    if (!dot) continue;
    // With 3 pages and current page 1, the dots are off, on, off, and the last two are hidden.
    dot->setVisible(i < m_pageSize);
    // A hidden dot keeps its last image and the name recorded for it.
    if (i >= m_pageSize) continue;
    m_dotImages[i] = i == m_currentPage ? kDotOn : kDotOff;
    Zorvik::CCB::Parts::showLookedUpImage(dot, m_dotImages[i]);
  }
}

CCBPartsPageControl::~CCBPartsPageControl() = default;
