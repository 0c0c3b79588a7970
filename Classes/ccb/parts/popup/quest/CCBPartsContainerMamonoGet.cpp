// @file The ranking points an item brought.
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerMamonoGet.h"

#include "Classes/ccb/parts/quest/QuestText.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills a small result panel with the points gained and either the number still needed or the
// all-clear label. createFromCCB loads the layout, which binds the labels by name, and setData
// then writes and arranges them. Calls to setData may be repeated, because each one sets the
// visibility of all three closing labels again.
const char* const kSource = "Classes/ccb/parts/popup/quest/CCBPartsContainerMamonoGet";
constexpr float kValueGap = 2;
constexpr float kNextGap = 1;

// Accepts null, so a layout without one of the labels can still be shown.
void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

CCBPartsContainerMamonoGet::~CCBPartsContainerMamonoGet() = default;

CCBPartsContainerMamonoGet* CCBPartsContainerMamonoGet::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsContainerMamonoGet>(parent, reader);
}

CCBPartsContainerMamonoGet* CCBPartsContainerMamonoGet::createFromCCB() {
  return dynamic_cast<CCBPartsContainerMamonoGet*>(
      Util::loadCustomParts("CCBPartsContainerMamonoGet", CCBPartsContainerMamonoGetBuilderLoader::loader()));
}

bool CCBPartsContainerMamonoGet::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelGetValue_")) return bindMember(m_labelGetValue, node, kSource);
  if (isMemberName(name, "ccbLabelGetType_")) return bindMember(m_labelGetType, node, kSource);
  if (isMemberName(name, "ccbLabelNextValue_")) return bindMember(m_labelNextValue, node, kSource);
  if (isMemberName(name, "ccbLabelNext_")) return bindMember(m_labelNext, node, kSource);
  if (isMemberName(name, "ccbLabelAllClear_")) return bindMember(m_labelAllClear, node, kSource);
  if (isMemberName(name, "ccbSpriteIcon_")) return bindMember(m_spriteIcon, node, kSource);
  return false;
}

void CCBPartsContainerMamonoGet::setData(int gained, int remaining) {
  QuestText::setText(m_labelGetValue.get(), QuestText::format("%d個獲得!", gained));
  // Runs after the text is set, so that the type label is placed against the new value and not the
  // old one.
  QuestText::placeAfter(m_labelGetValue.get(), m_labelGetType.get(), kValueGap);
  // A remaining of 1 still shows "あと1個"; 0 or a negative number counts as finished.
  const bool more = remaining >= 1;
  if (more) {
    QuestText::setText(m_labelNextValue.get(), QuestText::format("あと%d個", remaining));
    QuestText::placeAfter(m_labelNextValue.get(), m_labelNext.get(), kNextGap);
  }
  // The next labels and the all-clear label get opposite values, so the two states do not show
  // together. When finished, the next labels keep their old text but are hidden.
  show(m_labelNextValue.get(), more);
  show(m_labelNext.get(), more);
  show(m_labelAllClear.get(), !more);
}
