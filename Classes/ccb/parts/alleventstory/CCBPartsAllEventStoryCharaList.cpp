// @file One student's story list of an event's archive view.
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryCharaList.h"

#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryCharaListDelegate.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Adds a name label and a different receiver to the common story list. Member binding tries the
// label first and leaves all other names to the base class, whose setData also builds the cells. A
// press on a cell reaches the base class's pressedNovel or pressedRelease, which call the
// overrides here and so end at m_charaDelegate.
const char* const kSource = "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryCharaList";

}  // namespace

CCBPartsAllEventStoryCharaList* CCBPartsAllEventStoryCharaList::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsAllEventStoryCharaList>(parent, reader);
}

CCBPartsAllEventStoryCharaList* CCBPartsAllEventStoryCharaList::createFromCCB() {
  return dynamic_cast<CCBPartsAllEventStoryCharaList*>(
      Util::loadCustomParts("CCBPartsAllEventStoryCharaList", CCBPartsAllEventStoryCharaListBuilderLoader::loader()));
}

bool CCBPartsAllEventStoryCharaList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  // Without this fallback the header, cell node, background and footer would stay unbound, and
  // setData returns early when it has no cell node.
  return bindListMember(name, node);
}

void CCBPartsAllEventStoryCharaList::setCharaName(const char* name) {
  if (m_labelName) m_labelName->setString(name ? name : "");
}

void CCBPartsAllEventStoryCharaList::tellNovel(int novelId) {
  if (m_charaDelegate) m_charaDelegate->pressedNovel(novelId);
}

void CCBPartsAllEventStoryCharaList::tellRelease(int novelId) {
  if (m_charaDelegate) m_charaDelegate->pressedRelease(novelId);
}
