// @file The notice row at the end of the season opponent list: its button opens the notes.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Declares a row part that is loaded from its own layout and forwards its button to a delegate.
// CCBPartsPvpSeasonSelectTargerUser creates it through createFromCCB and sets itself as delegate
// each time the row is filled, and its noticeBtnClickCallback then opens the popup.
class CCBPartsPvpSeasonNoticeCellDelegate;

class CCBPartsPvpSeasonNoticeCell : public CCNode, public CCBSelectorResolver {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonNoticeCell";

  static CCBPartsPvpSeasonNoticeCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonNoticeCell* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The layout's button is a CCControl, so it is bound through onResolveCCBCCControlSelector below
  // and no menu selector is offered.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;

  void setDelegate(CCBPartsPvpSeasonNoticeCellDelegate* delegate) { m_delegate = delegate; }
  // "btnClicked:".
  void btnClicked(CCObject* sender, CCControlEvent event);

 private:
  CCBPartsPvpSeasonNoticeCellDelegate* m_delegate { nullptr };  // not owned
};

class CCBPartsPvpSeasonNoticeCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonNoticeCellBuilderLoader,
                                                   CCBPartsPvpSeasonNoticeCell, CCNodeLoader> {};
