// @file The long-login info screen's panel of the next day's reward.
#include "Classes/ccb/parts/longloginStamp/CCBPartsLongLoginStampNext.h"

#include "Classes/Work/StampWork.h"
#include "Classes/ccb/parts/loginStamp/CCBPartsLoginStampItem.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills a panel with one reward's picture and up to three text lines. The layout read first
// registers the loader of the nested picture item and binds the nodes; setContent() then works
// from the bottom line up, hiding empty lines and lowering those above them.
constexpr const char* kSource = "jni/../../Classes/ccb/parts/longloginStamp/CCBPartsLongLoginStampNext";

// y runs upwards, so moving down subtracts.
void moveDown(CCNode* node, float by) {
  if (node) node->setPositionY(node->getPosition().y - by);
}

// Shows the text, or hides the line when the text is empty; true when shown.
bool showLine(CCLabelTTF* line, const char* text) {
  // A label the layout lacks still reports whether there was text, so the lines above move only
  // for an empty text. The text itself must not be null, as its first byte is read.
  if (!line) return text[0] != '\0';
  if (text[0] == '\0') {
    line->setVisible(false);
    return false;
  }
  line->setString(text);
  return true;
}

}  // namespace

CCBPartsLongLoginStampNext* CCBPartsLongLoginStampNext::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsLongLoginStampNext>(parent, reader);
}

CCBPartsLongLoginStampNext* CCBPartsLongLoginStampNext::createFromCCB() {
  return dynamic_cast<CCBPartsLongLoginStampNext*>(
      Util::loadCustomParts(kLayout, CCBPartsLongLoginStampNextBuilderLoader::loader()));
}

void CCBPartsLongLoginStampNext::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The name must be the class name used in the layout, so that the nested node is built as the
  // type m_itemImage holds.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsLoginStampItem",
                                                         CCBPartsLoginStampItemBuilderLoader::loader());
}

bool CCBPartsLongLoginStampNext::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbTitleImage")) return bindMember(m_titleImage, node, kSource);
  if (isMemberName(name, "ccbTitleString")) return bindMember(m_titleString, node, kSource);
  if (isMemberName(name, "ccbItemText1")) return bindMember(m_itemText1, node, kSource);
  if (isMemberName(name, "ccbItemText2")) return bindMember(m_itemText2, node, kSource);
  if (isMemberName(name, "ccbItemText3")) return bindMember(m_itemText3, node, kSource);
  if (isMemberName(name, "ccbItemImage")) return bindMember(m_itemImage, node, kSource);
  return false;
}

CCLabelTTF* CCBPartsLongLoginStampNext::getItemText(int line) const {
  switch (line) {
    case 1: return m_itemText1.get();
    case 2: return m_itemText2.get();
    case 3: return m_itemText3.get();
    default: return nullptr;
  }
}

void CCBPartsLongLoginStampNext::setContent(const MStampcardReward& row) {
  if (m_itemImage) m_itemImage->setItemImage(Work::StampWork::getStampImagePathWithMStampcardReward(row));
  if (!showLine(m_itemText3.get(), row.featureMessageSecond)) {
    moveDown(m_itemText1.get(), kLineShift);
    moveDown(m_itemText2.get(), kLineShift);
  }
  if (!showLine(m_itemText2.get(), row.featureMessage)) moveDown(m_itemText1.get(), kLineShift);
  // Nothing stands above the first line, so its result is not needed.
  showLine(m_itemText1.get(), row.description);
}
