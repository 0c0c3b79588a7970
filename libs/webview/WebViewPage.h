// @file The page a web view shows, which decides whether its command URLs are taken.
#pragma once

#include <string>

// A web view's page as the game knows it. The game's own loads (an address or a page text it
// made) take effect at once. A navigation the page itself starts is only pending until a page of
// that address has finished loading: until then commands are judged by the page still shown, and
// also by the pending address, so neither an outside page asking for the game's host nor a game
// page on its way out to another host can run commands in between.
class WebViewPage {
 public:
  // The game loads an address into the view.
  void loadAddress(const std::string& url);
  // The game loads a page text it made itself (always trusted).
  void loadGameText();
  // The page asks to go to another address.
  void navigationRequested(const std::string& url);
  // The view reports that its page has finished loading: the pending address is now shown.
  void loadFinished();

  // The address shown, or "" for a text the game made.
  const std::string& shownUrl() const { return m_shownUrl; }
  bool hasPendingNavigation() const { return m_pending; }
  bool hasCommandRights() const;

 private:
  std::string m_shownUrl;
  bool m_gameContent{ false };
  std::string m_pendingUrl;
  bool m_pending{ false };
};
