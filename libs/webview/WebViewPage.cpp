// @file The page a web view shows, which decides whether its command URLs are taken.
#include "libs/webview/WebViewPage.h"

#include "libs/webview/WebViewSecurity.h"

void WebViewPage::loadAddress(const std::string& url) {
  m_shownUrl = url;
  m_gameContent = false;
  m_pendingUrl.clear();
  m_pending = false;
}

void WebViewPage::loadGameText() {
  m_shownUrl.clear();
  m_gameContent = true;
  m_pendingUrl.clear();
  m_pending = false;
}

// A second request before loadFinished() replaces the first, so only the latest address is
// weighed.
void WebViewPage::navigationRequested(const std::string& url) {
  m_pendingUrl = url;
  m_pending = true;
}

void WebViewPage::loadFinished() {
  // Without this return, the end of a load the game started would overwrite m_shownUrl with the
  // empty pending text and clear m_gameContent, and a page text of the game would lose its command
  // rights.
  if (!m_pending) return;
  m_shownUrl = m_pendingUrl;
  m_gameContent = false;
  m_pendingUrl.clear();
  m_pending = false;
}

bool WebViewPage::hasCommandRights() const {
  const bool shownTrusted = m_gameContent || WebViewSecurity::isTrustedPage(m_shownUrl);
  if (!m_pending) return shownTrusted;
  return shownTrusted && WebViewSecurity::isTrustedPage(m_pendingUrl);
}
