# @file The development layouts' sources, read by their library and by the tests when the tools
# are not built.
set(GAME_DEV_LAYOUT_SOURCES
  DevLayouts.cpp
  DevMasterDB.cpp
  DramaDevLayouts.cpp
  TalkDevLayouts.cpp
  GachaShopDevLayouts.cpp
  HomeMenuDevLayouts.cpp
  TutorialDevLayouts.cpp
  LoginStampDevLayouts.cpp
  StoryCatalogDevLayouts.cpp
  LongLoginStampDevLayouts.cpp
  SelectLoginDevLayouts.cpp
  GiftDevLayouts.cpp
  QuestDevLayouts.cpp
  MenuDevLayouts.cpp
  MypageDevLayouts.cpp
  CommunityDevLayouts.cpp
  CouponDevLayouts.cpp
  CardDevLayouts.cpp
  CardListDevLayouts.cpp
  RaidDevLayouts.cpp
  ElectionDevLayouts.cpp
  WishDevLayouts.cpp
  GvgDevLayouts.cpp
  GuildDevLayouts.cpp
)
