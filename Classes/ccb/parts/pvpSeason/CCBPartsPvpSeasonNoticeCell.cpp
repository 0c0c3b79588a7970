// @file The notice row of the season opponent list.
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonNoticeCell.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonNoticeCellDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::isMemberName;

// Loads the notice row and forwards its button press to a delegate. While the layout loads,
// onLoadCCB registers the loader of the nested button and the resolver supplies the click handler.
CCBPartsPvpSeasonNoticeCell* CCBPartsPvpSeasonNoticeCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonNoticeCell>(parent, reader);
}

CCBPartsPvpSeasonNoticeCell* CCBPartsPvpSeasonNoticeCell::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonNoticeCell*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonNoticeCellBuilderLoader::loader()));
}

void CCBPartsPvpSeasonNoticeCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Without a reader or its library there is nowhere to register the loader, so the method leaves
  // quietly.
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // The string is the class name the layout uses for its button, so the two must match or the
  // loader is not found.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsPvpSeasonNoticeCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Any other target or name gets null, leaving that control without a handler from this row.
  if (target != this || !isMemberName(name, "btnClicked:")) return nullptr;
  return cccontrol_selector(&CCBPartsPvpSeasonNoticeCell::btnClicked);
}

void CCBPartsPvpSeasonNoticeCell::btnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // A press before a delegate is set does nothing.
  if (m_delegate) m_delegate->noticeBtnClickCallback();
}
