// @file Makes the tutorial's guide parts by layout file name.
#include "Classes/ccb/parts/noveltutorial/TutorialCCBFactory.h"

#include <cstring>

#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialAppointSelectBase.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialItemWipe.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialSchoolMap.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialSchoolMapPlace.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialSchoolMapVuduzirWindow.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAppointmentListIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapNovelMedal.h"

namespace {

// Turns a layout file name into a new part. getCCBClass walks a fixed table and calls the maker of
// the row whose name matches, so nothing is built before it is asked for. Two of the makers are
// helpers that also prepare the part, the others only read it from its layout.
constexpr int kTutorialMedalChips = 100;

CCNode* appointmentListIcon() {
  // The tutorial's copy only shows the button.
  CCBPartsSchoolMapAppointmentListIcon* icon = CCBPartsSchoolMapAppointmentListIcon::createFromCCB("CCBPartsTutorialAppointmentListIcon");
  if (icon) icon->setTouchEnabled(false);
  return icon;
}

CCNode* novelMedal() {
  CCBPartsSchoolMapNovelMedal* medal = CCBPartsSchoolMapNovelMedal::createFromCCB();
  // The medal shows this fixed count, not one read from the player's data.
  if (medal) medal->setChip(kTutorialMedalChips);
  return medal;
}

// The common CCNode return type lets parts of unrelated classes share one table; lambdas without
// captures convert to this plain pointer.
struct Row {
  const char* layout;
  CCNode* (*make)();
};

// The names include ".ccbi", unlike the kLayout constants, and must match in full.
const Row kRows[] = {
  { "CCBPartsTutorialSchoolMap.ccbi", [] { return static_cast<CCNode*>(CCBPartsTutorialSchoolMap::createFromCCB()); } },
  { "CCBPartsTutorialSchoolMapPlace.ccbi",
    [] { return static_cast<CCNode*>(CCBPartsTutorialSchoolMapPlace::createFromCCB()); } },
  { "CCBPartsTutorialSchoolMapVuduzirWindow.ccbi",
    [] { return static_cast<CCNode*>(CCBPartsTutorialSchoolMapVuduzirWindow::createFromCCB()); } },
  { "CCBPartsTutorialAppointSelectBase.ccbi",
    [] { return static_cast<CCNode*>(CCBPartsTutorialAppointSelectBase::createFromCCB()); } },
  { "CCBPartsTutorialAppointmentListIcon.ccbi", &appointmentListIcon },
  { "CCBPartsSchoolMapNovelMedal.ccbi", &novelMedal },
  { "CCBPartsTutorialItemWipe.ccbi", [] { return static_cast<CCNode*>(CCBPartsTutorialItemWipe::createFromCCB()); } },
};

}  // namespace

CCNode* TutorialCCBFactory::getCCBClass(const char* layoutName) {
  if (!layoutName) return nullptr;
  for (const Row& row : kRows) {
    // A maker that fails gives null as well, so the caller cannot tell this from an unknown name.
    if (std::strcmp(row.layout, layoutName) == 0) return row.make();
  }
  return nullptr;
}
