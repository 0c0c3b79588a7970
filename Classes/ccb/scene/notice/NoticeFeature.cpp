// @file The announcements screen's registration.
#include "Classes/ccb/scene/notice/NoticeFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/parts/cell/CCBPartsCellNoticeInfo.h"
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/ccb/scene/notice/CCBSceneNoticeTop.h"

// Makes the announcements scene loadable by its class name and tells the shared list popup how to
// build its notice rows, each from a dictionary and the notice cell's layout. The list popup thus
// draws notice rows without naming the cell class itself, so this has to run before a notice list
// is opened.
void NoticeFeature::registerFeature() {
  using Zorvik::CCB::Parts::Cell::CCBPartsCellNoticeInfo;
  using Zorvik::CCB::Parts::Cell::CCBPartsCellNoticeInfoBuilderLoader;
  SceneLoaderRegistry::add<CCBSceneNoticeTopBuilderLoader>("CCBSceneNoticeTop");
  CCBPartsListPopupTableView::setRowContent(
      CCBPartsListPopupTableView::kTableCellNotice,
      CCBPartsListPopupTableView::dictionaryPartRow<CCBPartsCellNoticeInfo, CCBPartsCellNoticeInfoBuilderLoader>(
          "CCBPartsCellNoticeInfo"));
}
