#include "engine/json.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonDocument::Impl {
  nlohmann::json root;
};

JsonDocument::JsonDocument() : impl_(std::make_unique<Impl>()) {}

JsonDocument::~JsonDocument() = default;

bool JsonDocument::parse(const std::string& text) {
  // The parser takes a NUL byte for the end of the input, so a text with one would be read
  // only up to it; no JSON text holds one (in a string it has to be escaped).
  if (text.find('\0') == std::string::npos)
    impl_->root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  else
    impl_->root = nlohmann::json::value_t::discarded;
  error_ = impl_->root.is_discarded();
  if (error_) impl_->root = nullptr;
  return !error_;
}

bool JsonDocument::isObject() const {
  return impl_->root.is_object();
}

int JsonDocument::getInt(const std::string& name, int defaultValue) const {
  if (!isObject()) return defaultValue;
  auto member = impl_->root.find(name);
  if (member == impl_->root.end()) return defaultValue;
  if (member->is_number_unsigned()) {
    const auto value = member->get<std::uint64_t>();
    return value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
               ? static_cast<int>(value)
               : defaultValue;
  }
  if (member->is_number_integer()) {
    const auto value = member->get<std::int64_t>();
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
               ? static_cast<int>(value)
               : defaultValue;
  }
  return defaultValue;
}

std::string JsonDocument::getString(const std::string& name,
                                    const std::string& defaultValue) const {
  if (!isObject()) return defaultValue;
  auto member = impl_->root.find(name);
  if (member == impl_->root.end() || !member->is_string()) return defaultValue;
  return member->get<std::string>();
}

}  // namespace engine
