// @file Invitation and share forms of the Java side.
#include "platform/FriendInviteLauncher.h"

#include "platform/JavaBridgeJNI.h"

void FriendInviteLauncher::inviteIdCopy(const char* text) { inviteIdCopyJNI(text); }
void FriendInviteLauncher::mailTo(const char* link) { mailToJNI(link); }
void FriendInviteLauncher::feedLine(const char* link) { feedLineJNI(link); }
void FriendInviteLauncher::openStoreUrl(const char* url) { openStoreUrlJNI(url); }
