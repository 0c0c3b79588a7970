// @file The development layouts of the start-up road: the members, selectors and timelines the screens bind, with placeholder art.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Design size of the layouts (the phone's normal screen).
constexpr float kDesignWidth = 320;
constexpr float kDesignHeight = 480;

// An empty text label of 12 points bound to the member, at (x, y).
testsupport::LayoutNode label(const std::string& member, float x, float y, float fontSize = 12);
// The inner header "CCBPartsInnerHeader.ccb" bound to "ccbPartsInnerHeader_" at (0, y).
testsupport::LayoutNode innerHeaderAt(float y);
// A story button of an event's story list: tag 10 (opening) or 20 (ending), 140 x 40, centred at
// (x, y), calling "pressedButton:" of the document root; bound to `member` unless it is null.
testsupport::LayoutNode storyButton(const char* member, int tag, float x, float y);
// A sub-file node bound to the member, reading the layout file ("Name.ccb") at (x, y).
testsupport::LayoutNode subFile(const std::string& member, const std::string& file, float x, float y);
// The layout of the root with one timeline per name, each `length` seconds long.
testsupport::LayoutBuilder withTimelines(const testsupport::LayoutNode& root, std::initializer_list<const char*> names,
                                         float length = 0.2f);
// An opaque colour layer of the whole design size, behind a screen's parts.
testsupport::LayoutNode backdrop(unsigned char r, unsigned char g, unsigned char b);
// The empty node (tag 777) beside a screen's footer that holds the menu popup its buttons open.
testsupport::LayoutNode footerMenuHolder();
// The tags by which the base scene finds a screen's header and footer, to move them apart on a
// tall screen.
constexpr int kCommonHeaderTag = 900;
constexpr int kCommonFooterTag = 901;
// The root with the common header bound to `header` at the top, the footer's menu holder and
// the footer bound to `footer`; with `tagged` the two carry the tags above.
testsupport::LayoutNode withHeaderAndFooter(testsupport::LayoutNode root, const char* header, const char* footer,
                                            bool tagged = false);

// The title screen "CCBSceneTitle": the background holder, the start area (a menu item over
// most of the screen calling "pressedStart:"), the version label, the repair, contact and
// data-transfer buttons, and the "SceneOut" timeline.
testsupport::LayoutBuilder titleScene();
// "CCBPartsTitleBackImageParent": three coloured placeholder pictures "child1" to "child3".
testsupport::LayoutBuilder titleBackImageParent();

// The data-transfer navigator and its three pages (270 x 300 design points each).
testsupport::LayoutBuilder accountShiftNavigator();
testsupport::LayoutBuilder accountShiftTop();
testsupport::LayoutBuilder accountShiftGetCode();
testsupport::LayoutBuilder accountShiftSendCode();

// Where the transfer pages' buttons sit inside a page.
struct AccountShiftPoints {
  static constexpr float kWidth = 270, kHeight = 300;
  static constexpr float kLeftX = 70, kRightX = 200, kButtonsY = 40;
  static constexpr float kFieldX = 135, kFieldY = 170;
};

// The popup master's layouts (every size, one frame of 300 x 300 at (10, 120)), its button and
// text container, and the light popups: the data-transfer host "CCBPartsPopup" and the warning
// "CCBPartsPopupCheck".
testsupport::LayoutBuilder popupMaster();
testsupport::LayoutBuilder popupButton();
testsupport::LayoutBuilder popupContainer();
testsupport::LayoutBuilder lightPopup(const char* className, bool check);

// Where the popup master's buttons sit on the screen once the popup has opened.
struct PopupPoints {
  static constexpr float kFrameX = 10, kFrameY = 120;
  static constexpr float kPositiveX = kFrameX + 80, kNegativeX = kFrameX + 220, kNeutralX = kFrameX + 150;
  static constexpr float kButtonsY = kFrameY + 30;
  static constexpr float kCloseX = 280, kCloseY = 400;
  static constexpr float kCheckX = 60, kCheckY = 150;
};

// Placeholder art: plain coloured pictures the layouts' parts ask for by name.
struct PlaceholderImage {
  const char* name;
  int width;
  int height;
  unsigned char r, g, b;
};
const std::vector<PlaceholderImage>& images();
// Writes the picture as a PNG file into the folder (ending in "/"); false when it cannot.
bool writeImage(const PlaceholderImage& image, const std::string& folder);

// Every development layout by its file name ("CCBSceneTitle.ccbi").
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> all();
// Writes every layout and picture, and the development master database, into the folder (ending
// in "/", made when missing); false, with the file's name in `failed`, when one cannot be written.
bool writeAll(const std::string& folder, std::string& failed);

// Where the title's start area and buttons sit, in design points.
struct TitlePoints {
  static constexpr float kStartX = 160, kStartY = 260;
  static constexpr float kCacheX = 50, kContactX = 160, kTransferX = 270, kButtonsY = 40;
};

}  // namespace devlayouts
