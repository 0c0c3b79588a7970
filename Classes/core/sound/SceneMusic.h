// @file File names of the scene music and of the navigation voices.
#pragma once

// Names the sound files in two groups: looping scene music here and the spoken navigation lines in
// the struct below. SceneMusicManager picks from both by scene id, or by voice id for some of the
// voices. The names carry no folder: music goes to SoundManager, which puts "sound/" in front,
// while voices go by bare name to SoundManagerForAdx2. Some scenes have their music name written
// straight into SceneMusicManager's own table, so a search for a file has to cover both places.
struct SceneMusic {
  static constexpr const char* kMain = "bgm_main.mp3";
  static constexpr const char* kTheme = "bgm_theme_op.mp3";
  static constexpr const char* kPresentBgm = "bgm_novel_Hightempo_Ver2.mp3";
  static constexpr const char* kQuestChanceZone = "bgm_quest_magicalchance.mp3";
  static constexpr const char* kQuest = "bgm_quest_main.mp3";
  static constexpr const char* kQuestOpening = "bgm_quest_op.mp3";
  static constexpr const char* kQuestBoss = "bgm_questboss.mp3";
  static constexpr const char* kGachaSugorokuResult = "bgm_gacha_diceresult.mp3";
  static constexpr const char* kGacha = "bgm_gacha.mp3";
  static constexpr const char* kGachaSugoroku = "bgm_gacha_dice.mp3";
  static constexpr const char* kGachaOncemore = "bgm_gacha_oncemore_normal.mp3";
  static constexpr const char* kPvp = "bgm_pvp_page.mp3";
  // Easily mixed up with kPvp: this one is "bgm_pvp.mp3", while kPvp is "bgm_pvp_page.mp3".
  static constexpr const char* kGvgBgm = "bgm_pvp.mp3";
  static constexpr const char* kCasinoTopBgm = "bgm_casino_top.mp3";
  static constexpr const char* kCasinoPlayBgm = "bgm_casino_play.mp3";
  static constexpr const char* kDicegameTopBgm = "bgm_event_growth_top.mp3";
  static constexpr const char* kWishTopBgm = "bgm_event_wish_top.mp3";
  static constexpr const char* kVothAtBgm = "bgm_vothattell.mp3";
};

struct SceneVoice {
  static constexpr const char* kEnhance = "SYSV_N_ENHANCE_0000b.hca";
  static constexpr const char* kEnhanceResult = "SYSV_N_ENHANCE_0001b.hca";
  static constexpr const char* kEvolution = "SYSV_N_EVOLVE_0000b.hca";
  static constexpr const char* kEvolutionResult = "SYSV_N_EVOLVE_0001b.hca";
  static constexpr const char* kDeck = "SYSV_N_DECK_0000b.hca";
  static constexpr const char* kAlbum = "SYSV_N_ALBUM_0000b.hca";
  static constexpr const char* kGacha = "SYSV_N_GACHA_0000b.hca";
  static constexpr const char* kSchoolMap = "SYSV_N_GROUNDMAP_0000b.hca";
  static constexpr const char* kPvp = "SYSV_N_PVP_0000b.hca";
  static constexpr const char* kQuest = "SYSV_N_QUEST_0000b.hca";
  static constexpr const char* kChangeSetting = "SYSV_N_OPTION_0000b.hca";
  // This name and those after it are reached through SceneMusicManager::voiceForId rather than by
  // scene id.
  static constexpr const char* k4Coma = "SYSV_N_COMIC_0000b.hca";
  static constexpr const char* kNotice = "SYSV_N_NOTICE_0000b.hca";
  static constexpr const char* kShop = "SYSV_N_SHOP_0000b.hca";
  static constexpr const char* kExchangeShop = "SYSV_N_EXCHANGE_0000b.hca";
  static constexpr const char* kGift = "SYSV_N_PRESENT_0000b.hca";
  static constexpr const char* kHelp = "SYSV_N_HELP_0000b.hca";
  static constexpr const char* kMyData = "SYSV_N_MYDATA_0000b.hca";
};
