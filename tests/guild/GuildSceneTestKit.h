// @file What the guild screens' tests share: the loopback guild fixture with the development layouts, fixture layouts of their own, opening a screen through the scene manager, and the topmost popup.
#pragma once

#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "tests/guild/GuildTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TouchSimulator.h"

class CCBPartsPopupMaster;
namespace Zorvik::CCB::Parts::Scroll {
class CCBPartsScrollPicker;
}

namespace guildtest {

class GuildSceneTest : public GuildTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes "<name>.ccbi" into the packaged files.
  void writeLayout(const std::string& name, const testsupport::LayoutNode& root) const;
  // Opens the scene from `from` through the scene manager and answers its layout root.
  CCNode* openScene(int sceneId, int from);
  template <typename Screen>
  Screen* open(int sceneId, int from) {
    return dynamic_cast<Screen*>(openScene(sceneId, from));
  }
  // The topmost popup on the running scene; null without one.
  static CCBPartsPopupMaster* topPopup();
  // The popup's text; "(none)" without a text label.
  static std::string popupText(CCBPartsPopupMaster* popup);
  // Taps the popup's button of the type and lets it close.
  void answerPopup(CCBPartsPopupMaster* popup, int type);
  // The open scroll picker anywhere in the running scene; null without one.
  static Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker* openPicker();
  // Turns the open picker's drum of rows that high to the row, taps its decide button and lets it close.
  void choosePickerRow(int row, float rowHeight = 48);

  // Scene ids the scene manager was asked for since the screen opened.
  std::vector<int> m_asked;
  testsupport::TouchSimulator m_finger;
};

}  // namespace guildtest
