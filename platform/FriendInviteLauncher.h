// @file Invitation and share forms of the Java side: clipboard, mail, messenger share, browser.
#pragma once

class FriendInviteLauncher {
 public:
  // Copies an invitation id to the clipboard.
  static void inviteIdCopy(const char* text);
  // Opens the mail form of a mailto link.
  static void mailTo(const char* link);
  // Opens a messenger share link.
  static void feedLine(const char* link);
  // Opens the store page, or any address, in the device's browser.
  static void openStoreUrl(const char* url);
};
