// @file What the raid and rescue tops share: the current raid event handed to the raid quests.
#pragma once

namespace RaidTopSupport {

// The raid quest hand-over record names the current raid event.
void storeQuestEvent();

}  // namespace RaidTopSupport
