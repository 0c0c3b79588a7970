// @file The wish parts' fixture: the wish tables with a running event, fixture layouts with
// timelines, bingo sheets in the master data, sounds recorded, and the timelines a part ran.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Work/WishRecords.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCScene.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/SoundRecorder.h"
#include "tests/wish/WishTestSupport.h"

class CCBPartsPopupMaster;
class CCNode;
class CCSprite;

namespace wishtest {

constexpr int kEventId = 9;
constexpr float kTimelineSeconds = 0.2f;

// A node of the class bound to the document root's member.
testsupport::LayoutNode member(const std::string& className, const std::string& name, float x = 0, float y = 0);

// A 40 x 40 control button bound to the document root's member, calling `selector` on touch-up.
testsupport::LayoutNode button(const std::string& name, const std::string& selector, float x, float y, int tag = 0);

// One cell of a fixture sheet: its number, task kind, target and count, and whether it is free.
struct FixtureCell {
  int massNo;
  int kind;
  int targetValue;
  int value;
  bool free;
};

class WishPartsTest : public WishTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes "<name>.ccbi" with the timelines (each kTimelineSeconds long) and the root.
  void writeTimelineLayout(const std::string& name, const testsupport::LayoutNode& root,
                           const std::vector<std::string>& timelines) const;
  // The header's small sheet "CCBPartsWishHeaderBingo" with its nine cells and eight line
  // decorations ("CCBPartsWishHeaderBingoMass", "CCBPartsWishBingoLine").
  void writeHeaderBingoLayouts() const;
  // The roulette badge: its bar, stock label, badge, zero mark, how-to node and a 40 x 40 button
  // at (160, 300).
  void writeRouletteGaugeLayout() const;
  // The ticker with these hint properties (name, text) in layout order and one other property.
  void writeMessageAreaLayout(const std::vector<std::pair<std::string, std::string>>& hints) const;
  void writeFeverTimeLayout() const;
  // The task strip with these five formats (kinds 1 to 5); arrows at (20, 500) and (300, 500).
  void writeSheetProgressLayout(const std::vector<std::string>& formats) const;
  // The header with every sub-part's layout; buttons: menu (40, 40), bingo (120, 40), ticker (200, 40).
  void writeHeaderLayout(const std::vector<std::string>& formats) const;
  // The full sheet "CCBPartsWishBingo" with its nine cells "CCBPartsWishBingoMass".
  void writeBingoLayouts() const;
  // The bingo menu with both sheets: current-sheet buttons close (40, 40), change sheet (100, 40),
  // board (160, 40), ranking points (220, 40); next-sheet buttons change (100, 100), cancel
  // (160, 100); help (280, 40).
  void writeBingoMenuLayout() const;
  // The potion choice of the triple full attack: its two buttons (the left one's potion button at
  // (leftX, buttonY), the right one's at (rightX, buttonY)) and its fifteen pips.
  void writePotionChoiceLayouts(float leftX, float rightX, float buttonY) const;
  // Plain pictures among the packaged files, the resource manager's placeholder included.
  void writePictures(const std::vector<std::string>& names) const;
  // Whether the sprite shows the picture of that name (as the resource manager finds it).
  static bool showsPicture(CCSprite* sprite, const std::string& name);
  // Reads the layout with the part's loader and adds the part to the running scene.
  template <class Part, class Loader>
  Part* load(const char* name) {
    auto* part = dynamic_cast<Part*>(Util::loadCustomParts(name, Loader::loader()));
    EXPECT_NE(nullptr, part) << name;
    if (part) scene()->addChild(part);
    return part;
  }
  // A sheet of the master data: one cell row and one task row per cell (task id = sheet * 100 + massNo).
  static void addSheet(int sheetId, int displayNo, const std::vector<FixtureCell>& cells);
  // Nine plain cells of kind 1 (target 5) with cells listed as free.
  static std::vector<FixtureCell> plainCells(const std::vector<int>& freeCells = {});
  static void addChallenge(int challengeId, int rarity, int groupId, const std::string& name,
                           const std::string& groupImage);
  static void addConsumeItem(int itemId, const std::string& name);
  // A bingo record of the sheet with these cleared cells.
  static Work::BingoInfo bingo(int sheetId, const std::vector<int>& cleared, int sheetCount = 1);

  // For the screens' tests: the scene tables and every development layout with its pictures, and
  // their end (the scene, the hand-over records and the scene tables go).
  void writeScreenLayouts() const;
  static void closeScreens();
  // The popup of the running scene with that tag (the last added); null when none.
  CCBPartsPopupMaster* popupTagged(int tag) const;
  // Taps the centre of a button (anchored in its middle) through the dispatcher.
  static void tapAt(CCNode* button);

  // The timeline the node's layout runs now, else the one it completed last ("" when none).
  static std::string timelineOf(CCNode* node);
  // Sound effect file names played so far.
  std::vector<std::string> effects() const { return m_sound->effectFileNames(); }
  void clearEffects() { m_sound->clear(); }
  static size_t logLines(const std::string& text);
  static void step(float seconds);

  std::unique_ptr<testsupport::SoundRecorder> m_sound;
};

}  // namespace wishtest
