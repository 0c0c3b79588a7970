// @file The drum of strings of the scroll picker.
#include "Classes/ccb/parts/list/CCBPartsListPicker.h"

#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelTTF.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace List {

namespace {
// Fills the drum with one label per string and reads the focused text back on request. createList
// has to run first, since the labels' tags are what setFocusValue searches by. The stored value
// and index do not follow the scrolling; they change only when setFocusValue is called.
const char* const kSource = "Classes/ccb/parts/list/CCBPartsListPicker";
}  // namespace

CCBPartsListPicker::~CCBPartsListPicker() = default;

CCBPartsListPicker* CCBPartsListPicker::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsListPicker>(parent, reader);
}

bool CCBPartsListPicker::init() { return CCLayer::init(); }

void CCBPartsListPicker::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsListPicker::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names meant for another object are refused, which leaves them unbound here.
  if (target != this) return false;
  if (isMemberName(name, "ccbScrollContent")) return bindMember(m_scrollContent, node, kSource);
  return false;
}

void CCBPartsListPicker::createList(CCArray* texts, float rowHeight, float fontSize) {
  const int count = texts ? static_cast<int>(texts->count()) : 0;
  // Has to come before the loop, because rowCentre uses the row height and content size set by it.
  layOutRows(count, rowHeight);
  for (int i = 0; i < count; ++i) {
    auto* text = dynamic_cast<CCString*>(texts->objectAtIndex(static_cast<unsigned>(i)));
    // An entry that is not a CCString becomes an empty label, so the rows below it keep their
    // indices.
    CCLabelTTF* label = CCLabelTTF::create(text ? text->getCString() : "", kFontName, fontSize);
    if (!label) continue;
    label->setPosition(rowCentre(i));
    addChild(label, 0, i);
  }
}

void CCBPartsListPicker::setFocusValue() {
  m_focusIndex = currentFocusIndex();
  auto* label = dynamic_cast<CCLabelTTF*>(getChildByTag(m_focusIndex));
  // With no label under the focused tag, as in an empty list, the value becomes an empty string.
  m_focusValue = label ? label->getString() : "";
}

}  // namespace List
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
