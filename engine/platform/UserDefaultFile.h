// @file The text form of the user-defaults file: an XML document of key and value attributes.
#pragma once

#include <map>
#include <string>

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

// <?xml version="1.0" encoding="UTF-8"?>
// <userDefaultRoot>
// <entry key="..." value="..."/>
// </userDefaultRoot>
// Attribute text escapes '&', '<', '>', '"' and every control byte, so any bytes round-trip
// and every entry stays on one line; a file that is not such a document (a truncated one has no
// closing tag) is damaged.
class UserDefaultFile {
 public:
  static std::string write(const std::map<std::string, std::string>& values);
  // False with a short reason when the text is not a complete file of this form.
  static bool read(const std::string& text, std::map<std::string, std::string>& values, std::string& reason);

 private:
  static std::string escape(const std::string& text);
  static bool unescape(const std::string& text, std::string& out);
  static bool readEntry(const tinyxml2::XMLElement* entry, std::string& key, std::string& value);
};

}  // namespace engine
