// @file The popup-master test fixture: every popup layout written from one frame.
#include "tests/popups/PopupMasterTestKit.h"

#include <algorithm>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneKeepData.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/popup/PopupPanels.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/support/FrameStepper.h"

namespace popupstest {

using testsupport::LayoutNode;

namespace masterlayout {

// Builds the layouts, images and shared state the popup-master tests run on, and offers helpers to
// read, open and aim at a popup. One description of the frame is written under every popup layout
// name, so positions and sizes are the same whichever layout is loaded. Before each test the base
// fixture is set up, the scene singletons are created, the popup counters are cleared and the
// files are written; teardown takes the singletons down in reverse order. Frame points become
// scene points by adding the frame's corner: (150, 30) gives (160, 150).
CCPoint onFrame(float x, float y) { return CCPoint(kFrameX + x, kFrameY + y); }

}  // namespace masterlayout

namespace {

const char* const kPopupLayouts[] = {
  "CCBPartsSmallPopup",       "CCBPartsMediumHeaderPopup",     "CCBPartsLargeHeaderPopup",
  "CCBPartsLargePopup",       "CCBPartsExLargeHeaderPopup",    "CCBPartsExLargeHeaderPopupMenu",
  "CCBPartsFullSizePopup",    "CCBPartsFullSizePopupNoHeader", "CCBPartsSmallPopup2",
  "CCBPartsLargePopup2",      "CCBPartsExLargeHeaderPopup2",   "CCBPartsEventInfoPopup",
};

// Three sizes, l, m and s, for each of three looks. The images are looked up by these exact names,
// so the spelling matters.
const char* const kButtonImages[] = {
  "ui_popup_btn_l_red.png",  "ui_popup_btn_m_red.png",  "ui_popup_btn_s_red.png",
  "ui_popup_btn_l_blue.png", "ui_popup_btn_m_blue.png", "ui_popup_btn_s_blue.png",
  "ui_popup_btn_l_desable.png", "ui_popup_btn_m_desable.png", "ui_popup_btn_s_desable.png",
};

// Embeds the shared button layout and binds it to a member of the popup. It resolves only if
// CCBPartsPopupButton has been written to the same folder.
LayoutNode button(const char* member, float x, float y) {
  LayoutNode node("CCBFile");
  node.member(member, kCCBTargetTypeDocumentRoot).position(x, y).anchorPoint(0.5f, 0.5f).propCCBFile(
      "ccbFile", "CCBPartsPopupButton.ccb");
  return node;
}

// Unlike the embedded popup buttons, these controls call a selector on the document root, here the
// popup, when a touch ends inside them.
LayoutNode control(const char* className, const char* member, const char* selector, float x, float y) {
  LayoutNode node(className);
  node.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, y)
      .propSize("preferedSize", 40, 24, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

}  // namespace

// The scroll area, title and buttons are children of the frame, so their positions count from its
// corner and they scale with it during the zoom. The custom container hangs on the root beside the
// frame instead.
LayoutNode masterLayout(bool smallButtons, bool posButtons) {
  using namespace masterlayout;
  LayoutNode scroll("CCScrollView");
  scroll.member("ccbScrollView", kCCBTargetTypeDocumentRoot)
      .position(15, 70)
      .contentSize(kViewWidth, kViewHeight)
      .propCCBFile("container", "CCBPartsPopupContainer.ccb")
      .propIntegerLabeled("direction", 1);
  LayoutNode title("CCLabelTTF");
  title.member("ccbTitleLabel", kCCBTargetTypeDocumentRoot).position(150, 275).propText("string", "").propFloatScale(
      "fontSize", 12, kCCBScaleTypeAbsolute);
  LayoutNode frame("CCBPartsPopupFrameSprite");
  frame.member("ccbFrameImage", kCCBTargetTypeDocumentRoot)
      .position(kFrameX, kFrameY)
      .anchorPoint(0, 0)
      .propSpriteFrame("displayFrame", "", "popup_frame.png")
      .child(LayoutNode("CCSprite")
                 .member("ccbSpriteBottomBG_", kCCBTargetTypeDocumentRoot)
                 .position(150, 30)
                 .propSpriteFrame("displayFrame", "", "popup_bottom.png"))
      .child(scroll)
      .child(title)
      .child(button("ccbPositiveButton", 80, 30))
      .child(button("ccbNegativeButton", 220, 30))
      .child(button("ccbNeutralButton", 150, 30))
      .child(control("CCControlButton", "ccbBackButton", "pressedBackButton:", 30, 275).visible(false))
      .child(control("CCBPartsButtonSoundTap", "ccbHeaderButton", "pressedHeaderButton:", 260, 275));
  // The large, small and Pos rows share y 30 and overlap; the large neutral and the small negative
  // even share x 150. The popup must therefore hide the rows it does not use. With a flag off,
  // those nodes are missing altogether.
  if (smallButtons) {
    frame.child(button("ccbPositiveSmallButton", 60, 30))
        .child(button("ccbNegativeSmallButton", 150, 30))
        .child(button("ccbNeutralSmallButton", 240, 30));
  }
  if (posButtons) {
    frame.child(button("ccbPos0Button", 40, 30))
        .child(button("ccbPos1Button", 110, 30))
        .child(button("ccbPos2Button", 180, 30))
        .child(button("ccbPos3Button", 250, 30));
  }
  LayoutNode root("CCBPartsPopupMaster");
  root.child(frame).child(LayoutNode("CCNode").member("ccbCustomContainer", kCCBTargetTypeDocumentRoot));
  return root;
}

// Matches whole answers, so removed:1 is not found in a longer one. The cast is there because
// std::count returns a signed number.
size_t AnswerRecorder::count(const std::string& answer) const {
  return static_cast<size_t>(std::count(answers.begin(), answers.end(), answer));
}

// The depth and the shown count outlive a single test, so they are set to 0 before any popup is
// made; the priorities expected in the tests start from that depth. The log is cleared last, which
// leaves it without messages from the setup itself.
void PopupMasterTest::SetUp() {
  PopupsTest::SetUp();
  SceneConst::createInstance()->create();
  SceneManager::createInstance()->create();
  SceneKeepData::GetInstance()->m_popupDepth = 0;
  Util::resetCurrentShowPopupCount();
  PopupPanels::clear();
  writePopupFrames(m_files.bundle());
  engine::LogRecorder::getInstance()->clear();
}

// Some tests end with a popup still open, so the depth is reset here as well and does not reach
// whatever runs next in the same process.
void PopupMasterTest::TearDown() {
  PopupPanels::clear();
  PopupsTest::TearDown();
  SceneManager::destroyInstance();
  SceneConst::destroyInstance();
  SceneKeepData::GetInstance()->m_popupDepth = 0;
}

void writePopupFrames(const testsupport::TempDir& folder) {
  writeImageTo(folder, "popup_frame.png", 300, 300);
  // The image height comes from the same constant the tests add to the view height when the button
  // row is gone, so the two can't drift apart.
  writeImageTo(folder, "popup_bottom.png", 300, static_cast<int>(masterlayout::kBottomHeight));
  writeImageTo(folder, "btn_normal.png", 120, 42);
  writeImageTo(folder, "btn_selected.png", 120, 42);
  for (const char* image : kButtonImages) writeImageTo(folder, image, 120, 42);
  writeLayoutTo(folder, "CCBPartsPopupButton", layouts::popupButton(true));
  writeLayoutTo(folder, "CCBPartsPopupContainer", layouts::popupContainer(240));
  writePopupLayoutsTo(folder, true, true);
}

void writePopupLayoutsTo(const testsupport::TempDir& folder, bool smallButtons, bool posButtons) {
  for (const char* layout : kPopupLayouts) writeLayoutTo(folder, layout, masterLayout(smallButtons, posButtons));
}

// Writes over the layouts made in SetUp, so it has to be called before readPopup to have an effect
// on the popup.
void PopupMasterTest::writePopupLayouts(bool smallButtons, bool posButtons) {
  writePopupLayoutsTo(m_files.bundle(), smallButtons, posButtons);
}

// Making the popup already takes a depth step. A test that never adds it to the scene has to deal
// with that step itself.
CCBPartsPopupMaster* PopupMasterTest::readPopup() { return PopupUtil::loadPopup("CCBPartsSmallPopup"); }

// The opening takes 0.05 + 0.1 = 0.15 s, so 0.2 s leaves the popup at scale 1 with its buttons at
// their final places.
void PopupMasterTest::open(CCBPartsPopupMaster* popup) {
  scene()->addChild(popup);
  testsupport::advanceSeconds(0.2f);
}

// A popup button is measured by its image, any other node by itself. For a 120 by 42 image the
// local centre is (60, 21), which is then carried through the current scale and position of its
// parents. Asked during the zoom, it gives a point that is soon out of date.
CCPoint PopupMasterTest::centreOf(CCNode* button) {
  auto* popupButton = dynamic_cast<CCBPartsPopupButton*>(button);
  CCNode* image = popupButton ? static_cast<CCNode*>(popupButton->getButtonImage()) : button;
  const CCSize& size = image->getContentSize();
  return image->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
}

// Gives null when the normal image is not a sprite, so a comparison with a loaded texture fails
// instead of crashing.
CCTexture2D* PopupMasterTest::textureOf(CCBPartsPopupButton* button) {
  auto* normal = dynamic_cast<CCSprite*>(button->getButtonImage()->getNormalImage());
  return normal ? normal->getTexture() : nullptr;
}

// Meant for pointer comparison with textureOf, which works because the resource manager hands back
// the same texture object for the same name.
CCTexture2D* PopupMasterTest::imageNamed(const char* name) {
  return Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
}

}  // namespace popupstest
