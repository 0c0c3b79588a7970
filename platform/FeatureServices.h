// @file Operations of the game's feature subsystems that the platform bridge, the web-view commands,
// the sound managers and the notifications call, held as replaceable functions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CCDictionary;
class CCNode;
class CCNodeLoaderLibrary;

// What the bridge asks of the features (the server client, the common popups, the paid-currency
// store, raids, guild battles, guilds, the player's data), which are built above it. Each feature
// fills its operations here from its registration function (AppFeatures lists them); until one
// does, an operation answers the neutral value noted beside it. Tests put their own functions in.
// This file names no feature.
class FeatureServices {
 public:
  // Fills some of the operations; a feature's registration adds one.
  using Provider = std::function<void(FeatureServices& services)>;

  static FeatureServices& get();
  // Every function back to its neutral value, then every provider run again.
  void reset();
  // Runs the provider now and again on every reset.
  void addProvider(Provider provider);

  // ---- Server client ---------------------------------------------------------------------
  // The API host text and the full URL of a request kind (the server client's; "").
  std::function<std::string()> apiDomain;
  std::function<std::string(int apiType)> apiUrl;
  // The game's own web host (the server client's setting), and the base address of the
  // server's product pages that the server client accepted (on that host) ("").
  std::function<std::string()> gameHost;
  std::function<std::string()> webViewBaseUrl;
  // Fills the dictionary with the common request parameters (the server client's; nothing).
  std::function<void(CCDictionary* params)> setDefaultParams;
  // Request body texts (JSON) of the download web page and of the other pages (the server
  // client's request generator; "{}").
  std::function<std::string(bool randomFlag)> requestBodyForDownloadWebView;
  std::function<std::string()> requestBodyForDefault;
  // The app version text (the server client's; "").
  std::function<std::string()> appVersionName;
  // Starts saving a downloaded file; true when accepted (the server client's; unset until it
  // registers).
  std::function<bool(int number, const std::string& file)> saveZipFileForAsync;
  // Looks at the running download list again after a finished file (the server client's).
  std::function<void()> downloadCheck;
  // Stores a resource kind's version with the current game time (the server client's).
  std::function<void(int kind, uint32_t version)> saveDownloadVersion;
  // The writable resource folder, ending in "/" (the engine's writable path).
  std::function<std::string()> resourceDefaultPath;


  // ---- Raids, guild battles, guilds ------------------------------------------------------
  std::function<int()> gvgEventId;                                   // -1
  std::function<void(const std::string& text)> changeSceneGuildTop;  // nothing
  std::function<void(int area, int entry)> setGuildAreaEntryInfo;    // nothing

  // ---- The player's data -----------------------------------------------------------------
  // A sound switch of the user settings ("bgm_flag", "se_flag", "voice_flag"): on unless 0 (on).
  std::function<bool(const std::string& key)> soundSettingEnabled;
  std::function<bool()> naviVoiceEnabled;  // true
  // Volumes of the player's sound settings, 0 to 1 (0.2, 0.2, 0.45).
  std::function<float()> bgmVolume;
  std::function<float()> seVolume;
  std::function<float()> voiceVolume;
  // The quest-point full-recovery time of the cached user status, server format ("").
  std::function<std::string()> questPointRecoveryTime;
  // The BP full-recovery time (game time, seconds) from the server's answers (0).
  std::function<long()> bpFullRecoveryTime;
  // Resumes the tutorial at its stored step after the start-up downloads (nothing).
  std::function<void()> resumeTutorial;

  // ---- Common popups: each answers a node for the caller to add to the running scene ----
  // The popups' own factories fill these four (unset until they register).
  std::function<CCNode*(const std::string& button, const std::string& message, const std::string& title)>
      singleButtonPopup;
  std::function<CCNode*(const std::string& title, const std::string& url)> webviewPopup;
  std::function<CCNode*(const std::string& title, const std::string& url, int sizeType)>
      webviewPopupWithSizeType;
  // The card-detail popup of a card at an evolution stage (unset until the card parts register).
  std::function<CCNode*(int cardId, int value)> cardDetailPopup;
  // Closes a popup made above (through the popup master's closing).
  std::function<void(CCNode* popup)> closePopup;
  // Hides the back button of an inner header part (nothing for another node).
  std::function<void(CCNode* innerHeader, bool hidden)> setHiddenBackButton;
  // Whether a node is an inner header part (false).
  std::function<bool(CCNode* node)> isInnerHeader;
  // Registers the loaders of "CCBScenePartsFooter", "CCBScenePartsHeader" and
  // "CCBPartsInnerHeader" that web-view scene layouts hold (nothing).
  std::function<void(CCNodeLoaderLibrary* library)> registerWebViewSceneLoaders;

  // ---- Quest chapter panels shown over the story scene ----
  // The opening and the next-installment panel of caption `number`, playing; `finished` runs
  // when the presentation ends or is skipped (null: no panel, until the quests register).
  std::function<CCNode*(int number, std::function<void()> finished)> questOpeningPanel;
  std::function<CCNode*(int number, std::function<void()> finished)> questNextInstallmentPanel;

  // ---- Parts of other features on the home menu ----
  // Whether the mini room is under maintenance (false: not in maintenance, until the mini room registers).
  std::function<bool()> isMiniVothMaintenance;

  // ---- Story stage ----
  // The image file of the tutorial's chosen character (the tutorial's; "": no image).
  std::function<std::string()> tutorialCharacterImage;
  // The weather layout of the game clock's current weather (the school map's; "": no weather).
  std::function<std::string()> currentWeatherLayout;

  // ---- Produce event ----
  // Clears the two flags of the produce event's hand-over record that the event menu's way home
  // resets (unset until the produce event registers).
  std::function<void()> clearProduceEventMenuFlags;

 private:
  FeatureServices();
  void setNeutralDefaults();

  std::vector<Provider> m_providers;
};
