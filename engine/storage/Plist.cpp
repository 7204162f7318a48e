/*
 * Reads XML property lists into a tree of Value objects and converts those values on request.
 * readFile resolves a name and loads the text, parse finds the top element, and parseNode builds
 * the tree from there by recursion. Failures along the way become null values, which the accessors
 * answer with a fallback or an empty container, so callers can chain lookups without checking each
 * step.
 */
#include "engine/storage/Plist.h"

#include <cstdlib>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/storage/FileUtils.h"

namespace fw {

Value::Type Value::type() const {
    // The numbers are positions in the variant declared in Plist.h; reordering its alternatives
    // means changing these cases too.
    switch (data_.index()) {
        case 1: return Type::Bool;
        case 2: return Type::Integer;
        case 3: return Type::Real;
        case 4: return Type::String;
        case 5: return Type::Array;
        case 6: return Type::Dict;
        default: return Type::Null;
    }
}

bool Value::asBool(bool fallback) const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(data_);
        case Type::Integer: return std::get<long long>(data_) != 0;
        case Type::Real: return std::get<double>(data_) != 0;
        case Type::String: {
            const auto& s = std::get<std::string>(data_);
            if (s == "true" || s == "1") return true;
            if (s == "false" || s == "0") return false;
            return fallback;
        }
        default: return fallback;
    }
}

double Value::asDouble(double fallback) const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(data_) ? 1 : 0;
        case Type::Integer: return static_cast<double>(std::get<long long>(data_));
        case Type::Real: return std::get<double>(data_);
        case Type::String: {
            const auto& s = std::get<std::string>(data_);
            char* end = nullptr;
            double v = std::strtod(s.c_str(), &end);
            // The number must fill the whole string: "12" reads as 12, while "12px" and an empty
            // string give the fallback.
            return (end && end != s.c_str() && *end == '\0') ? v : fallback;
        }
        default: return fallback;
    }
}

int Value::asInt(int fallback) const {
    double d = asDouble(static_cast<double>(fallback));
    // Checked before the cast, since converting a double outside int's range is undefined.
    // 3000000000 therefore gives the fallback rather than a clamped value; within range the
    // fraction is cut, so 2.9 becomes 2.
    if (d > 2147483647.0 || d < -2147483648.0) return fallback;
    return static_cast<int>(d);
}

std::string Value::asString(const std::string& fallback) const {
    switch (type()) {
        case Type::String: return std::get<std::string>(data_);
        case Type::Integer: return std::to_string(std::get<long long>(data_));
        case Type::Real: {
            char buf[32];
            // %g keeps six significant digits, so 1234567.0 reads as "1.23457e+06" and does not
            // convert back exactly.
            std::snprintf(buf, sizeof buf, "%g", std::get<double>(data_));
            return buf;
        }
        case Type::Bool: return std::get<bool>(data_) ? "true" : "false";
        default: return fallback;
    }
}

const ValueMap& Value::asDict() const {
    static const ValueMap empty;
    auto p = std::get_if<std::shared_ptr<ValueMap>>(&data_);
    // The reference points into a container that copies of this Value share, and it is valid only
    // while one of them lives. When called on a temporary, use or copy the result within the same
    // expression.
    return p && *p ? **p : empty;
}

const ValueVector& Value::asArray() const {
    static const ValueVector empty;
    auto p = std::get_if<std::shared_ptr<ValueVector>>(&data_);
    return p && *p ? **p : empty;
}

const Value& Value::operator[](const std::string& key) const {
    // Static so that a miss can return a reference that outlives the call, and a further [] on it
    // gives null again.
    static const Value null;
    const auto& d = asDict();
    auto it = d.find(key);
    return it == d.end() ? null : it->second;
}

namespace plist {

namespace {
constexpr int kDeepest = 64;

Value parseNode(const pugi::xml_node& n, int depth, const std::string& name) {
    // Deep nesting is a broken or hostile file, not a game file.
    if (depth > kDeepest) {
        warnOnce("%s nests deeper than %d levels; what is deeper is left out", name.c_str(), kDeepest);
        return Value();
    }
    std::string tag = n.name();
    if (tag == "dict") {
        ValueMap m;
        std::string key;
        bool haveKey = false;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            if (std::string(c.name()) == "key") {
                key = c.child_value();
                haveKey = true;
            } else if (haveKey) {
                // A key takes the next element that is not itself a key. Of two keys in a row the
                // later one counts, a value with no key before it is skipped, and a repeated key
                // keeps its last value.
                m[key] = parseNode(c, depth + 1, name);
                haveKey = false;
            }
        }
        return Value(std::move(m));
    }
    if (tag == "array") {
        ValueVector v;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) v.push_back(parseNode(c, depth + 1, name));
        return Value(std::move(v));
    }
    if (tag == "string") return Value(std::string(n.child_value()));
    if (tag == "integer") {
        char* end = nullptr;
        long long i = std::strtoll(n.child_value(), &end, 10);
        return Value(i);
    }
    if (tag == "real") return Value(std::strtod(n.child_value(), nullptr));
    if (tag == "true") return Value(true);
    if (tag == "false") return Value(false);
    // An unknown tag becomes null but keeps its place, so later array elements do not shift.
    return Value();
}
}  // namespace

Value parse(const std::string& xml, const std::string& nameForLog) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
    if (!r) {
        warnOnce("cannot read %s: %s", nameForLog.c_str(), r.description());
        return Value();
    }
    pugi::xml_node root = doc.child("plist");
    // The plist wrapper is optional: a document whose outermost element is a bare dict is read the
    // same way.
    pugi::xml_node top = root ? root.first_child() : doc.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top) {
        warnOnce("cannot read %s: empty property list", nameForLog.c_str());
        return Value();
    }
    // The tree holds its own copies of all strings, so it stays usable after doc is destroyed on
    // return.
    return parseNode(top, 0, nameForLog);
}

Value readFile(const std::string& nameOrPath) {
    std::string path = runFiles().fullPathForFilename(nameOrPath);
    // A name that does not resolve and a file that cannot be read both end up as an empty optional
    // and are reported alike below.
    auto text = path.empty() ? std::nullopt : FileUtils::readFile(path);
    if (!text) {
        warnOnce("missing file %s", nameOrPath.c_str());
        traceRun("missingAsset", {{"file", nameOrPath}});
        return Value();
    }
    return parse(*text, nameOrPath);
}

}  // namespace plist
}  // namespace fw
