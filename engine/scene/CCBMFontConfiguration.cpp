// @file A bitmap font's description read from its ".fnt" text file, cached per file.
#include "engine/scene/CCBMFontConfiguration.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCDirector.h"

namespace {

// The key=value fields of one line; values may be quoted ("file=\"a b.png\"").
std::map<std::string, std::string> splitFields(const std::string& line, std::string& kind) {
  std::map<std::string, std::string> fields;
  size_t i = 0;
  // Treating '\r' as a space lets the carriage return of a CRLF line end go by instead of starting
  // a key.
  auto skipSpaces = [&] {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
  };
  skipSpaces();
  size_t kindStart = i;
  while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
  kind = line.substr(kindStart, i - kindStart);
  while (i < line.size()) {
    skipSpaces();
    size_t keyStart = i;
    while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
    std::string key = line.substr(keyStart, i - keyStart);
    // A word with no '=' after it is dropped, and the scan goes on with the next word.
    if (i >= line.size() || line[i] != '=') {
      if (key.empty()) ++i;
      continue;
    }
    ++i;
    std::string value;
    if (i < line.size() && line[i] == '"') {
      // A quoted value runs to the next quote and may hold spaces. In file="a b.png" the opening
      // quote is at 5 and the closing one at 13, so 7 characters are taken from 6 and the scan
      // resumes at 14.
      size_t close = line.find('"', i + 1);
      // With no closing quote the rest of the line is the value. i then ends one past line.size(),
      // which the i < line.size() tests allow for.
      if (close == std::string::npos) close = line.size();
      value = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      size_t valueStart = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      value = line.substr(valueStart, i - valueStart);
    }
    fields[key] = value;
  }
  return fields;
}

// The fallback stands in only for an absent key. A value that is present goes through strtol, so
// "12px" gives 12 and text without leading digits gives 0.
long intField(const std::map<std::string, std::string>& fields, const char* key, long fallback = 0) {
  auto found = fields.find(key);
  if (found == fields.end()) return fallback;
  return std::strtol(found->second.c_str(), nullptr, 10);
}

// Packs the ordered pair into one map key: first in the high 32 bits, second in the low. (65, 86)
// and (86, 65) are therefore different entries. The cast must come before the shift, since a
// 32-bit value can't be shifted by 32.
uint64_t kerningKey(unsigned int first, unsigned int second) {
  return (static_cast<uint64_t>(first) << 32) | second;
}

// Configurations by the full path of their file; each is retained.
class ConfigurationCache {
 public:
  static ConfigurationCache& instance() {
    static ConfigurationCache cache;
    return cache;
  }
  // The director's purge of cached data empties the cache.
  ConfigurationCache() {
    // Runs once, when instance() is first called, so a single hook is registered however many
    // fonts are loaded.
    CCDirector::sharedDirector()->addPurgeHook([] { FNTConfigRemoveCache(); });
  }
  ~ConfigurationCache() { clear(); }

  CCBMFontConfiguration* find(const std::string& path) const {
    auto found = m_configurations.find(path);
    return found == m_configurations.end() ? nullptr : found->second;
  }
  // Call it only after find() has missed for this path: the assignment would replace an older
  // entry without releasing it.
  void add(const std::string& path, CCBMFontConfiguration* configuration) {
    configuration->retain();
    m_configurations[path] = configuration;
  }
  // Gives up the cache's references only. A configuration that someone else has retained lives on,
  // while the next load of its path reads the file again.
  void clear() {
    for (auto& entry : m_configurations) entry.second->release();
    m_configurations.clear();
  }

 private:
  std::map<std::string, CCBMFontConfiguration*> m_configurations;
};

}  // namespace

CCBMFontConfiguration* CCBMFontConfiguration::create(const char* fntFile) {
  auto* configuration = new CCBMFontConfiguration();
  if (!configuration->initWithFNTfile(fntFile)) {
    configuration->release();
    return nullptr;
  }
  configuration->autorelease();
  return configuration;
}

bool CCBMFontConfiguration::initWithFNTfile(const char* fntFile) {
  std::string name = fntFile ? fntFile : "";
  CCFileUtils* files = CCFileUtils::sharedFileUtils();
  std::string path = files->fullPathForFilename(name);
  std::string text;
  // The empty name is tested first, so a null or empty argument fails here without a read being
  // tried.
  if (name.empty() || !CCFileUtils::readFile(path, text)) {
    CCLogError("Bitmap font file could not be read: %s", name.c_str());
    return false;
  }
  if (!initWithText(text, path)) {
    CCLogError("Bitmap font file names no page image: %s", name.c_str());
    return false;
  }
  return true;
}

bool CCBMFontConfiguration::initWithText(const std::string& text, const std::string& fntPath) {
  // Must be set before the lines are parsed, because parsePage resolves the image name against it.
  m_sFntFile = fntPath;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) parseLine(line);
  // The page image is the only thing required; a text without characters or metrics still
  // succeeds.
  return !m_sAtlasName.empty();
}

// The pointer leads into the map's own storage. It stays good while this configuration lives, so a
// caller that keeps it must keep the configuration retained.
const ccBMFontDef* CCBMFontConfiguration::fontDefForCharacter(unsigned int character) const {
  auto found = m_fontDefs.find(character);
  return found == m_fontDefs.end() ? nullptr : &found->second;
}

int CCBMFontConfiguration::kerningAmountForFirst(unsigned int first, unsigned int second) const {
  auto found = m_kernings.find(kerningKey(first, second));
  return found == m_kernings.end() ? 0 : found->second;
}

void CCBMFontConfiguration::parseLine(const std::string& line) {
  std::string kind;
  std::map<std::string, std::string> fields = splitFields(line, kind);
  // The kind is compared as a whole word, so the count lines "chars" and "kernings" match no
  // branch and are skipped.
  if (kind == "char") {
    parseCharacter(fields);
  } else if (kind == "kerning") {
    parseKerning(fields);
  } else if (kind == "page") {
    parsePage(fields);
  } else if (kind == "common") {
    m_nCommonHeight = static_cast<int>(intField(fields, "lineHeight"));
    m_nBase = static_cast<int>(intField(fields, "base"));
  } else if (kind == "info") {
    auto padding = fields.find("padding");
    if (padding != fields.end()) {
      std::sscanf(padding->second.c_str(), "%d,%d,%d,%d", &m_tPadding.left, &m_tPadding.top,
                  &m_tPadding.right, &m_tPadding.bottom);
    }
  }
}

void CCBMFontConfiguration::parseCharacter(const std::map<std::string, std::string>& fields) {
  // Without this test a line lacking an id would be stored as character 0.
  if (fields.find("id") == fields.end()) return;
  ccBMFontDef def;
  def.charID = static_cast<unsigned int>(intField(fields, "id"));
  def.rect = CCRect(static_cast<float>(intField(fields, "x")), static_cast<float>(intField(fields, "y")),
                    static_cast<float>(intField(fields, "width")), static_cast<float>(intField(fields, "height")));
  def.xOffset = static_cast<short>(intField(fields, "xoffset"));
  def.yOffset = static_cast<short>(intField(fields, "yoffset"));
  def.xAdvance = static_cast<short>(intField(fields, "xadvance"));
  // A repeated id overwrites the earlier definition, and the set keeps one entry, so the map and
  // the set hold the same ids.
  m_fontDefs[def.charID] = def;
  m_characterSet.insert(def.charID);
}

void CCBMFontConfiguration::parseKerning(const std::map<std::string, std::string>& fields) {
  auto first = static_cast<unsigned int>(intField(fields, "first"));
  auto second = static_cast<unsigned int>(intField(fields, "second"));
  m_kernings[kerningKey(first, second)] = static_cast<int>(intField(fields, "amount"));
}

void CCBMFontConfiguration::parsePage(const std::map<std::string, std::string>& fields) {
  // The fallback of -1 makes a page line without an id count as not page 0, so it is skipped
  // instead of being taken for the first page.
  if (intField(fields, "id", -1) != 0) return;
  auto file = fields.find("file");
  if (file == fields.end() || file->second.empty()) return;
  m_sAtlasName = CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(file->second.c_str(), m_sFntFile.c_str());
}

// The cache key is the resolved path, so two names that resolve to one file share one
// configuration. The caller gets no reference of its own and must retain the result to keep it
// past a purge.
CCBMFontConfiguration* FNTConfigLoadFile(const char* fntFile) {
  std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(fntFile ? fntFile : "");
  ConfigurationCache& cache = ConfigurationCache::instance();
  if (CCBMFontConfiguration* cached = cache.find(path)) return cached;
  CCBMFontConfiguration* configuration = CCBMFontConfiguration::create(fntFile);
  // The cache's retain is what keeps the new object alive once the autorelease pool is drained.
  if (configuration) cache.add(path, configuration);
  return configuration;
}

void FNTConfigRemoveCache() {
  ConfigurationCache::instance().clear();
}
