// @file The debug menu's row in the popup list: its size, tag and text.
#if GAME_DEBUG_TOOLS

#include <string>
#include <vector>

#include "Classes/ccb/parts/debug/CCBPartsCellDebugMenu.h"
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCNumber.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/layoutscenes/LayoutScenesTestKit.h"
#include "tests/support/SceneTest.h"

namespace layoutscenestest {
namespace {

using Table = CCBPartsListPopupTableView;

// A null label leaves the "label" key out of the dictionary altogether rather than storing an
// empty string; the scene id goes in either way.
CCDictionary* entry(const char* label, int sceneId) {
  CCDictionary* data = CCDictionary::create();
  if (label) data->setObject(CCString::create(label), "label");
  data->setObject(CCInteger::create(sceneId), "sceneId");
  return data;
}

class DebugMenuRowTest : public LayoutScenesTest {
 protected:
  void SetUp() override {
    LayoutScenesTest::SetUp();
    // The row's layout has to be on disk before a list builds its rows, and the base set-up has to
    // come first because it resets the running scene.
    writeLayout("CCBPartsCellDebugMenu", layouts::debugMenuRow());
    m_scene = testsupport::startScene();
  }

  // A 270 × 300 list of the debug menu's kind on the running scene.
  Table* addList(CCArray* entries) {
    Table* list = Table::create();
    list->setContentSize(CCSize(270, 300));
    m_scene->addChild(list);
    list->setTableData(entries, Table::kTableCellDebugMenu);
    return list;
  }

  // The text of each row, in order, with each row's size and content tag checked.
  static std::vector<std::string> rowTexts(Table* list) {
    std::vector<std::string> texts;
    CCTableView* table = list->getTableView();
    for (unsigned int idx = 0; idx < list->numberOfCellsInTableView(table); ++idx) {
      EXPECT_EQ(CCSize(270, 50), list->tableCellSizeForIndex(table, idx));
      // A table hands out cells only for rows in view. Two rows of 50 fill 100 of the list's 300,
      // so the entries used here all have one.
      CCTableViewCell* row = table->cellAtIndex(idx);
      // A missing row, a child of another class under the tag and an unbound label all end as "(no
      // row part)", so the comparison fails with readable text instead of a null access. An empty
      // label stays distinct as "".
      auto* part = row ? dynamic_cast<CCBPartsCellDebugMenu*>(row->getChildByTag(Table::kContentTag)) : nullptr;
      texts.push_back(part && part->getMenuLabel() ? part->getMenuLabel()->getString() : "(no row part)");
    }
    return texts;
  }

  // Set anew in SetUp() and not deleted here; addList() needs it to be non-null.
  CCScene* m_scene { nullptr };
};

TEST_F(DebugMenuRowTest, EachEntryShowsItsLabelInARowOfItsOwn) {
  CCArray* entries = CCArray::create();
  entries->addObject(entry("シーン遷移先", 2));
  entries->addObject(entry("ノベル", 150));
  Table* list = addList(entries);
  EXPECT_EQ((std::vector<std::string> { "シーン遷移先", "ノベル" }), rowTexts(list));
}

// The row layout starts its label at "-", so getting "" shows that the row overwrote the text and
// did not merely leave it alone.
TEST_F(DebugMenuRowTest, AnEntryWithoutALabelShowsAnEmptyText) {
  CCArray* entries = CCArray::create();
  entries->addObject(entry(nullptr, 5000));
  Table* list = addList(entries);
  EXPECT_EQ(std::vector<std::string> { "" }, rowTexts(list));
}

}  // namespace
}  // namespace layoutscenestest

#endif
