#pragma once
// A small strict JSON reader for checking what the engine writes (trace lines, node dumps).
// It rejects anything a standard parser would reject: trailing commas, bare words, NaN.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fwtest {

struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;     // a string's value, or a number as written
    std::vector<Json> items;
    std::map<std::string, Json> fields;
    std::vector<std::string> fieldOrder;

    bool has(const std::string& key) const { return fields.count(key) != 0; }
    const Json& operator[](const std::string& key) const;
};

// The document, or nothing when `text` is not exactly one valid JSON value.
std::optional<Json> parseJson(const std::string& text);

}  // namespace fwtest
