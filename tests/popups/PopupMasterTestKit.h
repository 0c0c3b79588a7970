// @file The popup-master test fixture: every popup layout written from one frame, with buttons,
// title, header, back button and content area; a delegate that records its answers.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "tests/popups/PopupsTestKit.h"

namespace popupstest {

// The frame is 300 × 300 at (10, 120) of the scene; the content area 270 × 180 at (15, 70) of
// the frame; the button row at y 30 of the frame.
namespace masterlayout {
constexpr float kFrameX = 10;
constexpr float kFrameY = 120;
constexpr float kViewWidth = 270;
constexpr float kViewHeight = 180;
constexpr float kBottomHeight = 60;
// The scene point of a point of the frame (the frame at full size).
CCPoint onFrame(float x, float y);
}  // namespace masterlayout

// One answer of the delegate, as "<operation>" or "<operation>:<value>".
class AnswerRecorder : public CCBPartsPopupMasterDelegate {
 public:
  void pressedPopupPositiveButton(CCBPartsPopupMaster*) override { answers.push_back("positive"); }
  void pressedPopupNeutralButton(CCBPartsPopupMaster*) override { answers.push_back("neutral"); }
  void pressedPopupNegativeButton(CCBPartsPopupMaster*) override { answers.push_back("negative"); }
  void endPopupAnimation(CCBPartsPopupMaster*) override { answers.push_back("opened"); }
  void endRemovePopupAnimation(CCBPartsPopupMaster*, PopupMasterTypes::PopupButtonType type) override {
    answers.push_back("removed:" + std::to_string(type));
  }
  void pressedBackButton(CCBPartsPopupMaster*, int tag) override { answers.push_back("back:" + std::to_string(tag)); }
  void pressedHeaderButton(CCBPartsPopupMaster*, int tag) override {
    answers.push_back("header:" + std::to_string(tag));
  }
  void pressedPopupPos0Button(CCBPartsPopupMaster*) override { answers.push_back("pos0"); }
  void pressedPopupPos3Button(CCBPartsPopupMaster*) override { answers.push_back("pos3"); }

  size_t count(const std::string& answer) const;
  std::vector<std::string> answers;
};

// The popup frame every popup layout uses: title, scroll area, the buttons asked for and the custom container.
testsupport::LayoutNode masterLayout(bool smallButtons, bool posButtons);
// Every popup layout (the ten sizes and the three named ones) with the given buttons, into the folder.
void writePopupLayoutsTo(const testsupport::TempDir& folder, bool smallButtons, bool posButtons);
// The frame and button images, the button and container layouts and every popup layout with
// all buttons, into the folder: what the fixture below writes before each test.
void writePopupFrames(const testsupport::TempDir& folder);

class PopupMasterTest : public PopupsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes every popup layout (the ten sizes and the three named ones) with the given buttons.
  void writePopupLayouts(bool smallButtons = true, bool posButtons = true);
  // The popup read from the small layout, not yet added.
  CCBPartsPopupMaster* readPopup();
  // Adds it to the scene and runs its opening zoom to its end.
  void open(CCBPartsPopupMaster* popup);
  // The scene point of the centre of a button of the popup.
  static CCPoint centreOf(CCNode* button);
  // The texture a button's normal image shows.
  static CCTexture2D* textureOf(CCBPartsPopupButton* button);
  static CCTexture2D* imageNamed(const char* name);
};

}  // namespace popupstest
