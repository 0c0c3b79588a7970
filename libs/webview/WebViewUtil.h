// @file Shared steps of the web pages' command URLs: the URL grammar, request parameters for
// pages, scene changes and popups that commands open.
#pragma once

#include <string>
#include <vector>

// Tag of the common web-view popup that pages open and close.
constexpr int kPopupCommonTag = 9988;

class CCNode;

class WebViewUtil {
 public:
  // Reads "scheme:command/p0/p1/...": false for an empty URL or one without ":". A scheme that
  // contains "http" ends the reading (command and parameters empty); empty parameters are kept.
  static bool getURLParams(const std::string& url, std::string& scheme, std::string& command,
                           std::vector<std::string>& params);

  // The script that hands the page its request parameters:
  // initRequestParamsCallback("<API host>", <parameters>, <request body>).
  static std::string initRequestParams();
  // initGachaRequestParamsCallback( "<API host>", <parameters>, "<page text>").
  static std::string initGachaRequestParams(const std::string& pageText);

  // A scene change asked for by a page; params[0] is the scene id itself. Scenes outside the
  // scene tables, and debug scenes outside development builds, are refused (logged).
  static void sceneChangeManager(int sceneId, const std::vector<std::string>& params);
  // The common popups by id, added to the running scene.
  static void popupViewManager(int id, const std::vector<std::string>& params);
  // A sized web-view popup on "https://" + p2 + "/" + p3 ..., titled urlDecode(p1), of size p0.
  static void popupWithUrl(const std::vector<std::string>& params);
  // Closes the running scene's common popup.
  static void closePopup();
  // The running scene's common popup, or null.
  static CCNode* commonPopup();

  // "+" is a space, "%" with two hexadecimal digits is that byte, anything else stays.
  static std::string urlDecode(const std::string& text);
  static unsigned char HexToChar(char high, char low);
  static bool isHexDigit(char c);

  // The parameter at `index`, or "" when there are fewer.
  static std::string param(const std::vector<std::string>& params, size_t index);
  // The parameter read as a decimal number (0 when absent or not a number).
  static int paramInt(const std::vector<std::string>& params, size_t index);
};
