// @file The app entry's one list of feature registrations.
#include "Classes/core/AppFeatures.h"

#include "Classes/ccb/parts/accountShift/AccountShiftFeature.h"
#include "Classes/ccb/parts/common/CommonPartsFeature.h"
#include "Classes/ccb/scene/title/TitleFeature.h"
#include "Classes/network/ServerClientFeature.h"
#include "Classes/popup/PopupFeature.h"
#include "data/local/SoundSettingsFeature.h"
#include "data/user/PlayerDataFeature.h"
#include "platform/ClientPlatformFeature.h"
#include "Classes/ccb/scene/gacha/GachaFeature.h"
#include "Classes/ccb/scene/dressBox/DressBoxFeature.h"
#include "Classes/ccb/scene/community/CommunityFeature.h"
#include "Classes/ccb/scene/talk/TalkFeature.h"
#include "Classes/ccb/scene/greeting/GreetingFeature.h"
#include "Classes/ccb/scene/miniVoth/MiniVothFeature.h"
#include "Classes/ccb/scene/album/AlbumFeature.h"
#include "Classes/ccb/scene/noveltutorial/NovelTutorialFeature.h"
#include "Classes/ccb/parts/downloading/DownloadingPartsFeature.h"
#include "Classes/ccb/scene/drama/DramaFeature.h"
#include "Classes/ccb/scene/downloading/DownloadingFeature.h"
#include "Classes/ccb/scene/quest/QuestFeature.h"
#include "Classes/ccb/scene/novelScript/NovelScriptFeature.h"
#include "Classes/ccb/scene/shop/ShopFeature.h"
#include "Classes/ccb/scene/notice/NoticeFeature.h"
#include "Classes/ccb/scene/loginStamp/LoginStampFeature.h"
#include "Classes/ccb/scene/longLoginStamp/LongLoginStampFeature.h"
#include "Classes/ccb/scene/mypage/MypageFeature.h"
#include "Classes/ccb/scene/serialCode/SerialCodeFeature.h"
#include "Classes/ccb/scene/storySelect/StorySelectFeature.h"
#include "Classes/ccb/scene/storyChronological/StoryChronologicalFeature.h"
#include "Classes/ccb/scene/alleventstory/AllEventStoryFeature.h"
#include "Classes/ccb/scene/pvp/PvpFeature.h"
#include "Classes/ccb/scene/pvpdeck/PvpDeckFeature.h"
#include "Classes/ccb/scene/tutorial/TutorialExplainImageFeature.h"
#include "Classes/ccb/scene/selectLogin/SelectLoginFeature.h"
#include "Classes/ccb/scene/item/ItemFeature.h"
#include "Classes/ccb/parts/card/CardPartsFeature.h"
#include "Classes/ccb/scene/election/ElectionFeature.h"
#include "Classes/ccb/scene/friendInvite/FriendInviteFeature.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothCommonFeature.h"
#include "Classes/ccb/scene/guild/GuildFeature.h"
#include "Classes/ccb/scene/raid/RaidFeature.h"
#include "Classes/ccb/scene/wish/WishFeature.h"
#include "Classes/ccb/scene/gvg/GvgFeature.h"
#include "Classes/ccb/scene/schoolMap/SchoolMapFeature.h"
#include "Classes/ccb/scene/pvpSeason/PvpSeasonFeature.h"
#include "Classes/ccb/scene/casino/CasinoFeature.h"
#include "Classes/ccb/scene/dice/DiceFeature.h"
#include "Classes/ccb/scene/produceEvent/ProduceEventFeature.h"
// The debug tools come with development builds only (the build option GAME_DEBUG_TOOLS).
#if GAME_DEBUG_TOOLS
#include "Classes/ccb/scene/debug/DebugToolsFeature.h"
#endif

namespace {

using Registration = void (*)();

// Bottom floor first; a new feature folder adds its registration at the end.
constexpr Registration kRegistrations[] = {
  &Data::PlayerDataFeature::registerFeature,
  &Data::SoundSettingsFeature::registerFeature,
  &Network::ServerClientFeature::registerFeature,
  &ClientPlatformFeature::registerFeature,
  &CommonPartsFeature::registerFeature,
  &PopupFeature::registerFeature,
  &TitleFeature::registerFeature,
  &AccountShiftFeature::registerFeature,
  &GachaFeature::registerFeature,
  &DressBoxFeature::registerFeature,
  &CommunityFeature::registerFeature,
  &TalkFeature::registerFeature,
  &GreetingFeature::registerFeature,
  &AlbumFeature::registerFeature,
  &DownloadingPartsFeature::registerFeature,
  &DramaFeature::registerFeature,
  &NovelTutorialFeature::registerFeature,
  &DownloadingFeature::registerFeature,
  &QuestFeature::registerFeature,
  &NovelScriptFeature::registerFeature,
  &ShopFeature::registerFeature,
  &NoticeFeature::registerFeature,
  &StorySelectFeature::registerFeature,
  &StoryChronologicalFeature::registerFeature,
  &AllEventStoryFeature::registerFeature,
#if GAME_DEBUG_TOOLS
  &DebugToolsFeature::registerFeature,
#endif
  &LoginStampFeature::registerFeature,
  &LongLoginStampFeature::registerFeature,
  &PvpFeature::registerFeature,
  &TutorialExplainImageFeature::registerFeature,
  &SelectLoginFeature::registerFeature,
  &ItemFeature::registerFeature,
  &FriendInviteFeature::registerFeature,
  &MypageFeature::registerFeature,
  &CardPartsFeature::registerFeature,
  &SerialCodeFeature::registerFeature,
  &ElectionFeature::registerFeature,
  &PvpDeckFeature::registerFeature,
  &GuildFeature::registerFeature,
  &MiniVothCommonFeature::registerFeature,
  &RaidFeature::registerFeature,
  &WishFeature::registerFeature,
  &GvgFeature::registerFeature,
  &SchoolMapFeature::registerFeature,
  &PvpSeasonFeature::registerFeature,
  &DiceFeature::registerFeature,
  &ProduceEventFeature::registerFeature,
  &CasinoFeature::registerFeature,
  &MiniVothFeature::registerFeature,
};

// Initialising this constant is what triggers the registrations: the lambda runs during the
// dynamic initialisation of globals, ahead of AppDelegate::applicationDidFinishLaunching(). The
// table above is constexpr and therefore complete by then. The language fixes no order between the
// globals of different source files, so a registration function must not count on another file's
// dynamically initialised global; objects built on first use inside a function do not have this
// problem.
[[maybe_unused]] const bool kRegisteredAtLoad = [] {
  AppFeatures::registerAll();
  // The value only gives the constant something to hold. Nothing reads it, hence the maybe_unused
  // mark.
  return true;
}();

}  // namespace

// Walks the table from top to bottom and calls each function directly, so all registrations have
// finished when the first call returns. For the wish event, for example, this reaches
// WishFeature::registerFeature(), which adds its scene loaders and the two collectors for the
// battle replay.
void AppFeatures::registerAll() {
  // Starts as a compile-time constant, so it is already valid when the call comes from a global's
  // initialiser during loading.
  static bool registered = false;
  if (registered) return;
  // Set before the loop, not after it. A registration that itself led back here would otherwise
  // start the whole table again and recurse without end; this way the inner call returns at once.
  registered = true;
  // Table order is call order: the player data comes first and MiniVothFeature last. With
  // GAME_DEBUG_TOOLS on, the debug tools run between AllEventStoryFeature and LoginStampFeature. A
  // registration may rely on the rows above its own having run, but not on those below, so moving
  // a row can change what it finds. Entries are called without a null check, so each row must name
  // a real function.
  for (Registration registration : kRegistrations) registration();
}
