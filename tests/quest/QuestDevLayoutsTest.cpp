// @file Every development layout of the quest figures, popup contents and area panels loads as its class with no binding error line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsKizunaFrameanime.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerMamonoGet.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerMamonoRewardGet.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestChanceConfirm.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestReward.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestAvatar.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestAvatarAction.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossAction.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossAura.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossDamage.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossPopupContents.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossSmoke.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossZv.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestCharaThumbnail.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestEnemyZv.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoBurst.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoNormal.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoNormalStory.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoOutbreake.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerRewardContainer.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryAdvance.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryAllClear.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryProgress.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryReleaseCondition.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryReleased.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidBossAction.h"
#include "Classes/core/Util.h"
#include "tests/popups/PopupsTestKit.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/QuestDevLayouts.h"

namespace {

// The aura registers no loader of its own: the layout that holds it names one.
class AuraLoader : public Zorvik::CCB::Parts::PartBuilderLoader<AuraLoader, Zorvik::CCB::Parts::Quest::CCBPartsQuestBossAura,
                                                                 CCNodeLoader> {};

// Pairs a layout with a check that loads it. Hiding the part and loader types behind a
// std::function lets one vector hold layouts of unrelated classes, and it delays the load until
// the loop calls it, after the files have been written.
struct Layout {
  // Used in failure messages only; the check carries its own copy of the name it loads.
  std::string file;
  // True when the load gives an object of the expected class, false when it gives null.
  std::function<bool()> loadsAsItsClass;
};

// Reads the layout file with the class's loader under the class name and checks the class of the root.
template <class Part, class Loader>
Layout layout(const char* className, const char* file = nullptr) {
  // Without a file name the class name serves for both. CCBPartsContainerMamonoRewardGet is listed
  // twice for this reason: once under its own name and once with kLayoutComplete as the file, both
  // read as the same class.
  const std::string name = file ? file : className;
  // The name is captured as a std::string, but className stays a bare pointer, so callers must
  // pass text that outlives the returned Layout, such as a string literal. The cast turns a failed
  // load and a root of another class into the same result, because dynamic_cast of null is null.
  return { name, [className, name] {
            return dynamic_cast<Part*>(Util::loadCustomParts(className, name.c_str(), Loader::loader())) != nullptr;
          } };
}

using QuestDevLayoutsTest = popupstest::PopupsTest;

// Writes the layouts once, then loads them one after another and asks two things of each: the
// right class, and no new binding error.
TEST_F(QuestDevLayoutsTest, EveryLayoutLoadsAsItsClassWithNoBindingError) {
  std::string failed;
  // Must come before the first load, since the checks read these files. It is an ASSERT because a
  // failed write would make the later loads fail too and hide the real cause; `failed` is printed
  // with it.
  ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
  // Most entries go through layout() with a part class and its builder loader. The avatar and the
  // boss use their own createFromCCB instead, so the factory is tested as well; the avatar's takes
  // "Avatar", while the message shows the full layout name. A layout missing from this list is not
  // loaded here, so a new one needs an entry with its class and loader.
  const std::vector<Layout> layouts = {
    { "CCBPartsQuestAvatar", [] { return CCBPartsQuestAvatar::createFromCCB("Avatar") != nullptr; } },
    layout<CCBPartsQuestAvatarAction, CCBPartsQuestAvatarActionBuilderLoader>("CCBPartsQuestAvatarAction"),
    { devlayouts::kDevBossLayout, [] { return CCBPartsQuestBossZv::createFromCCB(devlayouts::kDevBossLayout) != nullptr; } },
    layout<CCBPartsQuestBossAction, CCBPartsQuestBossActionBuilderLoader>("CCBPartsQuestBossAction"),
    layout<CCBPartsRaidBossAction, CCBPartsRaidBossActionBuilderLoader>("CCBPartsRaidBossAction"),
    layout<CCBPartsQuestBossSmoke, CCBPartsQuestBossSmokeBuilderLoader>("CCBPartsQuestBossSmoke"),
    layout<CCBPartsQuestBossPopupContents, CCBPartsQuestBossPopupContentsBuilderLoader>("CCBPartsQuestBossPopupContents"),
    layout<CCBPartsQuestBossDamage, CCBPartsQuestBossDamageBuilderLoader>("CCBPartsQuestBossDamage"),
    layout<CCBPartsQuestEnemyZv, CCBPartsQuestEnemyZvBuilderLoader>("CCBPartsQuestEnemyZv"),
    layout<CCBPartsQuestCharaThumbnail, CCBPartsQuestCharaThumbnailBuilderLoader>("CCBPartsQuestCharaThumbnail"),
    layout<CCBPartsKizunaFrameanime, CCBPartsKizunaFrameanimeBuilderLoader>("CCBPartsKizunaFrameanime"),
    layout<Zorvik::CCB::Parts::Quest::CCBPartsQuestBossAura, AuraLoader>("CCBPartsQuestBossAura"),
    layout<CCBPartsContainerMamonoGet, CCBPartsContainerMamonoGetBuilderLoader>("CCBPartsContainerMamonoGet"),
    layout<CCBPartsContainerMamonoRewardGet, CCBPartsContainerMamonoRewardGetBuilderLoader>(
        "CCBPartsContainerMamonoRewardGet"),
    layout<CCBPartsContainerMamonoRewardGet, CCBPartsContainerMamonoRewardGetBuilderLoader>(
        "CCBPartsContainerMamonoRewardGet", CCBPartsContainerMamonoRewardGet::kLayoutComplete),
    layout<CCBPartsContainerQuestChanceConfirm, CCBPartsContainerQuestChanceConfirmBuilderLoader>(
        "CCBPartsContainerQuestChanceConfirm"),
    layout<CCBPartsContainerQuestReward, CCBPartsContainerQuestRewardBuilderLoader>("CCBPartsContainerQuestReward"),
    layout<CCBPartsQuestRizerAreaInfoBurst, CCBPartsQuestRizerAreaInfoBurstBuilderLoader>(
        "CCBPartsQuestRizerAreaInfoBurst"),
    layout<CCBPartsQuestRizerAreaInfoOutbreake, CCBPartsQuestRizerAreaInfoOutbreakeBuilderLoader>(
        "CCBPartsQuestRizerAreaInfoOutbreake"),
    layout<CCBPartsQuestRizerAreaInfoNormal, CCBPartsQuestRizerAreaInfoNormalBuilderLoader>(
        "CCBPartsQuestRizerAreaInfoNormal"),
    layout<CCBPartsQuestRizerAreaInfoNormalStory, CCBPartsQuestRizerAreaInfoNormalStoryBuilderLoader>(
        "CCBPartsQuestRizerAreaInfoNormalStory"),
    layout<CCBPartsQuestRizerStoryAdvance, CCBPartsQuestRizerStoryAdvanceBuilderLoader>("CCBPartsQuestRizerStoryAdvance"),
    layout<CCBPartsQuestRizerStoryReleaseCondition, CCBPartsQuestRizerStoryReleaseConditionBuilderLoader>(
        "CCBPartsQuestRizerStoryReleaseCondition"),
    layout<CCBPartsQuestRizerStoryReleased, CCBPartsQuestRizerStoryReleasedBuilderLoader>(
        "CCBPartsQuestRizerStoryReleased"),
    layout<CCBPartsQuestRizerStoryProgress, CCBPartsQuestRizerStoryProgressBuilderLoader>(
        "CCBPartsQuestRizerStoryProgress"),
    layout<CCBPartsQuestRizerStoryAllClear, CCBPartsQuestRizerStoryAllClearBuilderLoader>(
        "CCBPartsQuestRizerStoryAllClear"),
    layout<CCBPartsQuestRizerRewardContainer, CCBPartsQuestRizerRewardContainerBuilderLoader>(
        "CCBPartsQuestRizerRewardContainer"),
  };
  // The checks inside are EXPECTs, so one broken layout does not stop the rest and a single run
  // names every failure.
  for (const Layout& each : layouts) {
    // The count is taken afresh before each load and compared as a difference. If one layout
    // raises it from 0 to 2, only that layout fails, and the next one starts from 2.
    const size_t before = bindingErrors();
    // Has to run before the comparison below, because calling the check is what performs the load.
    EXPECT_TRUE(each.loadsAsItsClass()) << each.file;
    // Needed beside the class check: a root of the right class can still come with a binding error
    // for one of its members.
    EXPECT_EQ(before, bindingErrors()) << each.file;
  }
}

}  // namespace
