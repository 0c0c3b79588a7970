// @file Shared static utilities: part loading, popup touch priorities, the game's random numbers, text and numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/CCGeometry.h"

class CCBPartsThumbnailEnhance;
class CCBPartsThumbnailEnhanceDelegate;
class CCDictionary;
class CCNode;
class CCNodeLoader;
class CCSprite;
class CCString;

class Util {
 public:
  // ---- parts: every part lives in the layout file named after it (".ccbi" added) ----
  // Reads the layout with the default loader library; null when it cannot be read.
  static CCNode* loadParts(const char* name);
  // Registers `loader` under `name`, then reads that layout.
  static CCNode* loadCustomParts(const char* name, CCNodeLoader* loader);
  // Registers `loader` under `name`, then reads the layout `fileName` (a part shown with another layout).
  static CCNode* loadCustomParts(const char* name, const char* fileName, CCNodeLoader* loader);
  static CCNode* loadNode(const char* name, CCNodeLoader* loader);
  // The item icon "CCBPartsThumbnailEnhance", placed, not dark, showing the item (a dictionary
  // with "imagePath" and "count") when one is given; null when the layout cannot be read.
  static CCBPartsThumbnailEnhance* createItemThumbnail(CCDictionary* item, const CCPoint& position, int scaleMode,
                                                       CCBPartsThumbnailEnhanceDelegate* delegate);
  // A sprite of the image (the downloaded file first, as the resource manager finds it), added to
  // `parent` when one is given; null, with a log line, for an empty path.
  static CCSprite* createSpriteAddNode(CCNode* parent, const std::string& path);

  // ---- popup touch priorities: each popup layer lies eight steps in front of the one below ----
  static int getPopupToucnPriority();
  static int getPopupContainerButtonToucnPriority() { return getPopupToucnPriority() - 1; }
  static int getPopupContainerButton2ToucnPriority() { return getPopupToucnPriority() - 2; }
  static int getPopupScrollViewToucnPriority() { return getPopupToucnPriority() - 3; }
  static int getPopupFrameTouchPriority() { return getPopupToucnPriority() - 4; }
  static int getPopupContainerScrollTouchPriority() { return getPopupToucnPriority() - 5; }
  static int getPopupButtonToucnPriority() { return getPopupToucnPriority() - 6; }
  static int getPopupForegroundToucnPriority() { return getPopupToucnPriority() - 7; }
  // A popup opens / the front popup closes.
  static void addPopupTouchPriority();
  static void removeFrontPopupTouchPriority();
  static int getTouchPriorityScene() { return 0; }

  // ---- the popup count kept in the game-data manager ----
  static int getCurrentShowPopupCount();
  static void addCurrentShowPopupCount();
  static void minusCurrentShowPopupCount();
  static void resetCurrentShowPopupCount();

  // ---- the presentation lotteries' random numbers (one MT19937) ----
  static void resetRandomSeed(uint32_t seed);
  // min + (next output mod (max - min + 1)); min when max < min.
  static int createRand(int min, int max);

  // ---- UTF-8 text length (a leading byte-order mark is skipped) ----
  static int wlen(const char* text);
  // The byte offset (from the start of the text) just after its first `count` characters.
  static int wlentobyte(const char* text, int count);

  // ---- texts and numbers ----
  static bool isNumber(const char* /*text*/) { return false; }
  // n - 1 lower-case letters from the platform's 48-bit generator seeded with the time in seconds.
  static std::string createRandomString(int length);
  static int string2int(const CCString* text);
  // `length` characters from character `start`; -1 or a length past the end takes the rest; a
  // start of -1 or past the end gives the whole text.
  static std::string stringCut(const std::string& text, int start, int length);
  // Texts longer than `max` characters keep their first (max - suffix length) characters and get `suffix`.
  static std::string stringOmission(const std::string& text, int max, const std::string& suffix);
  // An autoreleased dictionary with "countShort" and / or "hasSpace" set to "1", or null.
  static CCDictionary* userNameCheck(const std::string& name);
  static std::string replace(const std::string& text, const std::string& from, const std::string& to);
  static std::string replaceEmpty(const std::string& text, const std::string& from);
  // Every "¥n" becomes a line break.
  static std::string replaceNewLine(const std::string& text);
  // replaceNewLine, then every "@@user_name@@" becomes the player's name.
  static std::string replaceMessage(const std::string& text);
  // "2026-01-05 12:00:00" (any separators) as "1/5"; empty (logged) when the text does not start
  // with a year, a month and a day.
  static std::string formatDate(const std::string& text);
  // The decimal digits of min(value, 10^power - 1), least significant first; at least one.
  static std::vector<int> checkDigit(int value, int power);
  // "-1,234,567"; the magnitude is capped at 99,999,999.
  static std::string convertStringToNumberWithComma(long value);
  // A random number from 0 to max - 1 (0 when max < 2); max is capped at eight digits.
  static int getRandomNumberOfDigit(int max);
  // The text cut into its UTF-8 characters.
  static std::vector<std::string> string2Vector(const std::string& text);
  // Pieces between separators, empty ones included; an empty text gives no piece.
  static std::vector<std::string> split(const std::string& text, const std::string& separator);
  static std::vector<std::string> split(const std::string& text, char separator);
  // Letters, digits and - . _ ~ stay; a space becomes "+" when `spaceAsPlus`; other bytes "%XX".
  static std::string urlEncode(const std::string& text, bool spaceAsPlus);
};
