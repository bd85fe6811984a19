// JSON reader: parse a text, then read the root object's members by name with defaults.
// A document is data only: nothing in it is ever run or used as a path.
#pragma once

#include <memory>
#include <string>

namespace engine {

class JsonDocument {
 public:
  JsonDocument();
  ~JsonDocument();
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  // The whole text, by its length, must be one JSON text; false (and hasParseError) when
  // it is not.
  bool parse(const std::string& text);
  bool hasParseError() const { return error_; }
  bool isObject() const;

  // The default when the root is not an object, the member is missing or of another
  // type, or an integer does not fit an int.
  int getInt(const std::string& name, int defaultValue = 0) const;
  std::string getString(const std::string& name, const std::string& defaultValue = "") const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool error_ = false;
};

}  // namespace engine
