#pragma once
// Property lists in their XML form, read into a tree of values.
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace fw {

class Value;
using ValueMap = std::map<std::string, Value>;
using ValueVector = std::vector<Value>;

class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Dict };
    Value() = default;
    explicit Value(bool b) : data_(b) {}
    explicit Value(long long i) : data_(i) {}
    explicit Value(double d) : data_(d) {}
    explicit Value(std::string s) : data_(std::move(s)) {}
    // Without this a string literal would pick the bool constructor.
    explicit Value(const char* s) : data_(std::string(s ? s : "")) {}
    explicit Value(ValueVector v) : data_(std::make_shared<ValueVector>(std::move(v))) {}
    explicit Value(ValueMap m) : data_(std::make_shared<ValueMap>(std::move(m))) {}

    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool isDict() const { return type() == Type::Dict; }
    // Conversions never fail: a value of another type reads as the fallback (numbers and
    // numeric strings convert to each other).
    bool asBool(bool fallback = false) const;
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    int asInt(int fallback = 0) const;
    std::string asString(const std::string& fallback = {}) const;
    const ValueMap& asDict() const;
    const ValueVector& asArray() const;
    // Dictionary lookup; a missing key (or a non-dictionary) gives a null value.
    const Value& operator[](const std::string& key) const;

private:
    std::variant<std::monostate, bool, long long, double, std::string,
                 std::shared_ptr<ValueVector>, std::shared_ptr<ValueMap>>
        data_;
};

namespace plist {
// Parses an XML plist; a broken document gives a null value and a log line.
Value parse(const std::string& xml, const std::string& nameForLog = "plist");
// Reads a file by game name or path; a missing file gives a null value.
Value readFile(const std::string& nameOrPath);
}  // namespace plist

}  // namespace fw
