// @file The web-page popups that the PvP and season top parts open.
#pragma once

namespace PvpWebPagePopup {

constexpr int kTag = 9988;
constexpr int kSizeType = 2;
constexpr int kRankList = 348;
constexpr int kTopTen = 347;
constexpr int kSeasonHelp = 353;
constexpr int kAdvantage = 361;

// The server's page of that web-page kind in a full-size popup with the title, added to the
// running scene under kTag; nothing without a running scene.
void open(const char* title, int webPageKind);

}  // namespace PvpWebPagePopup
