// @file What the raid party screens' tests share: the development layouts, a marked card tile, a fixture card box with skills, saved parties and the screens opened on the running scene.
#pragma once

#include <string>
#include <vector>

#include "Classes/core/Util.h"
#include "data/user/IUserCard.h"
#include "engine/scene/CCScene.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

class CCBPartsPopupMaster;
class CCBPartsThumb;

namespace raidtest {

class RaidDeckScreensTest : public RaidPartsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A card of the box: "uc<id>" of card id 1000 + id, with its master rows; `skillId` 0 gives
  // it no battle skill. A card of a higher id is newer.
  static IUserCard addCard(int id, int offense, int defense, int cost, int skillId = 0, int attribute = 0);
  // A battle skill with its effects (0: none), and an effect of a filter type.
  static void addSkill(int skillId, const char* name, int effect1, int effect2);
  static void addEffect(int effectId, const char* name, int effectType);
  static void setDeckPoint(int points);
  static void setPartner(const std::string& userCardId);
  // The attribute's party file holding the ids ("" for an empty slot), padded to ten.
  static void saveParty(const std::vector<std::string>& ids, int attribute = 0);
  // The ids the attribute's party file holds.
  static std::vector<std::string> savedIds(int attribute = 0);
  static std::string id(int n) { return "uc" + std::to_string(n); }

  template <class Screen, class Loader>
  Screen* open(const char* layout) {
    closeScreen();
    auto* screen = dynamic_cast<Screen*>(Util::loadCustomParts(layout, Loader::loader()));
    if (!screen) return nullptr;
    m_screen = screen;
    scene()->addChild(screen);
    testsupport::advanceFrames(2);
    return screen;
  }
  void closeScreen();
  // Turns the last picker on `holder` to the row and presses its decide button; false without
  // a picker.
  bool choosePickerRow(CCNode* holder, int row);

  testsupport::TouchSimulator m_finger;

 private:
  CCNode* m_screen { nullptr };
};

// The rows of the last picker on `holder`, top first.
std::vector<std::string> pickerTexts(CCNode* holder);
// The page a web-view popup shows ("" without one), after its opening has run.
std::string popupPageUrl(CCBPartsPopupMaster* popup);
// The shown thumbnail of the card under `node` (a list's table); null when none shows it.
CCBPartsThumb* shownThumb(CCNode* node, const std::string& userCardId);
// Whether the thumbnail's leader mark shows.
bool leaderShown(CCBPartsThumb* thumb);

}  // namespace raidtest
