// @file The layout names of the room's decorations and weather, built from master texts and checked before they name a file.
#pragma once

#include <string>

class VothRoomLayoutNames {
 public:
  static constexpr const char* kWeatherSuffix = "_minivoth";

  // A name with no "/", "\", ".." or NUL in it, fit to become part of a file name.
  static bool isPlainName(const std::string& name);

  // The decoration layout of a position type (1 landscape, 4 inner wall, 5 inner floor, 6 outer
  // wall, 7 tree): landscape, outer wall and tree take the time zone's variant
  // "<base><id>_<zone>" when its file exists; a zone name that is not plain gives the plain
  // "<base><id>" with one logged line. Empty for other types.
  static std::string decorationLayoutName(int positionType, int minivothInteriorId, const std::string& timeZoneName);

  // "<animationPath>_minivoth", or empty (no weather) for an empty path or one the resource
  // manager refuses as a file name, the latter with one logged line.
  static std::string weatherLayoutName(const std::string& animationPath);
};
