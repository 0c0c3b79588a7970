// @file The story's backgrounds and images: created by name, faded, slid, and moved, scaled and faded by queued steps.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/layout/RetainPtr.h"

class CCNode;
class CCSprite;
class CCFiniteTimeAction;

// Images live on the stage layer given to init, keyed by the script's name; the background is
// the one image made with the background flag (a new one replaces it). GL thread only.
class NovelImageManager {
 public:
  static constexpr float kFadeOutSeconds = 2.0f;
  static constexpr float kShortFadeSeconds = 0.65f;
  static constexpr float kSlideSeconds = 3.0f;
  static constexpr const char* kAll = "all";
  static constexpr const char* kDaytimeMark = "_daytime";

  // One queued step of "imageSetAnimation".
  struct Step {
    enum Kind { kMove, kScale, kOpacity };
    Kind kind { kMove };
    float duration { 0 };
    float x { 0 };
    float y { 0 };
    float scale { 1 };
    int opacity { 255 };
  };

  // The name of the time of day that real-time backgrounds use ("daytime" by default).
  std::function<std::string()> timeOfDayName = [] { return std::string("daytime"); };

  void init(CCNode* layer);

  // How long an "imageAnimation" runs: "fadeOut" 2 s, "fadeIn" and "fadeOutShort" 0.65 s,
  // any other name (a slide) 3 s.
  static float durationOf(const std::string& animation);
  // The background file: with real-time backgrounds on, "_daytime" becomes "_" + the time of day.
  static std::string backgroundFile(const std::string& file, bool realTime, const std::string& timeOfDay);
  // "move", "scale" or "opacity"; false for another kind.
  static bool stepKindOf(const std::string& kind, Step::Kind* out);

  // Null when the file cannot be read (logged).
  CCSprite* createImage(const std::string& name, const std::string& file, float x, float y, float scale, bool visible,
                        bool background, bool realTime);
  void changeImage(const std::string& name, unsigned char opacity, int zOrder, bool visible);
  void runAnimation(const std::string& name, const std::string& animation);
  void addStep(const std::string& name, const Step& step);
  // Runs the queued steps of one image (or of every image for "all") in order, then forgets them.
  void runSteps(const std::string& name);
  // Removes one image, or every image and the background for "all".
  void removeImage(const std::string& name);

  CCSprite* getImage(const std::string& name) const;
  CCSprite* getBackground() const { return m_background.get(); }
  size_t count() const { return m_images.size(); }
  size_t queuedSteps(const std::string& name) const;

 private:
  static CCFiniteTimeAction* actionFor(const Step& step);
  void runStepsOf(const std::string& name);

  engine::RetainPtr<CCNode> m_layer;
  std::map<std::string, engine::RetainPtr<CCSprite>> m_images;
  std::map<std::string, std::vector<Step>> m_steps;
  engine::RetainPtr<CCSprite> m_background;
  std::string m_backgroundName;
};
