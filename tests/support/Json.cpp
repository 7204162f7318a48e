/*
 * Parses JSON text by recursive descent into a tree of Json values. One position moves forward
 * through the text: value() looks at the next character and hands over to the reader for that
 * kind, and arrays and objects call value() again for their contents. Any failure returns false up
 * the whole chain, and the caller gets no partial tree.
 */
#include "tests/support/Json.h"

#include <cctype>
#include <cstdlib>

namespace fwtest {

const Json& Json::operator[](const std::string& key) const {
    // A missing key gives this shared null, whose own fields are empty, so chained lookups such as
    // j["a"]["b"] work without checks in between.
    static const Json null;
    auto it = fields.find(key);
    return it == fields.end() ? null : it->second;
}

namespace {

class Reader {
public:
    explicit Reader(const std::string& s) : s_(s) {}

    std::optional<Json> document() {
        Json v;
        if (!value(v, 0)) return std::nullopt;
        skipSpace();
        // Only white space may follow the value, so "1 2" is refused.
        if (pos_ != s_.size()) return std::nullopt;
        return v;
    }

private:
    void skipSpace() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) ++pos_;
    }
    // Moves the position only on a full match, which lets value() try one word after another from
    // the same place.
    bool literal(const char* word) {
        std::string w(word);
        if (s_.compare(pos_, w.size(), w) != 0) return false;
        pos_ += w.size();
        return true;
    }
    // Expects a fresh `out`: null and false set only what differs from the defaults.
    bool value(Json& out, int depth) {
        // Bounds the recursion so that deep nesting fails instead of exhausting the stack. The
        // outermost value has depth 0, and one at depth 201 is refused.
        if (depth > 200) return false;
        skipSpace();
        if (pos_ >= s_.size()) return false;
        char c = s_[pos_];
        if (c == '{') return object(out, depth);
        if (c == '[') return array(out, depth);
        if (c == '"') {
            out.kind = Json::Kind::String;
            return string(out.text);
        }
        if (literal("true")) { out.kind = Json::Kind::Bool; out.boolean = true; return true; }
        if (literal("false")) { out.kind = Json::Kind::Bool; return true; }
        if (literal("null")) return true;
        // Whatever is left must be a number; a bare word or a stray bracket fails there at its
        // first character.
        return number(out);
    }
    bool object(Json& out, int depth) {
        out.kind = Json::Kind::Object;
        return items('}', [&] {
            skipSpace();
            std::string key;
            // string() skips one character unseen, so the quote has to be checked first.
            if (pos_ >= s_.size() || s_[pos_] != '"' || !string(key)) return false;
            skipSpace();
            if (pos_ >= s_.size() || s_[pos_++] != ':') return false;
            Json v;
            if (!value(v, depth + 1)) return false;
            // Must run before the assignment, after which the key would always be present. For
            // {"a":1,"b":2,"a":3} the order is a, b and the last value, 3, wins.
            if (!out.has(key)) out.fieldOrder.push_back(key);
            out.fields[key] = std::move(v);
            return true;
        });
    }
    bool array(Json& out, int depth) {
        out.kind = Json::Kind::Array;
        return items(']', [&] {
            Json v;
            if (!value(v, depth + 1)) return false;
            out.items.push_back(std::move(v));
            return true;
        });
    }
    // From the opening bracket: the items, each read by `item`, separated by commas, up to
    // `close`.
    template <typename Item>
    bool items(char close, Item item) {
        ++pos_;
        skipSpace();
        // The empty case is accepted only here. After a comma the loop demands another item, so
        // "[1,]" fails when value() meets the bracket.
        if (pos_ < s_.size() && s_[pos_] == close) {
            ++pos_;
            return true;
        }
        for (;;) {
            if (!item()) return false;
            skipSpace();
            if (pos_ >= s_.size()) return false;
            char c = s_[pos_++];
            if (c == close) return true;
            if (c != ',') return false;
        }
    }
    bool string(std::string& out) {
        ++pos_;  // opening quote
        while (pos_ < s_.size()) {
            // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for negative numbers and
            // refused as control characters below; they are copied through unchanged.
            unsigned char c = static_cast<unsigned char>(s_[pos_++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c != '\\') { out += static_cast<char>(c); continue; }
            if (pos_ >= s_.size()) return false;
            char e = s_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    if (pos_ + 4 > s_.size()) return false;
                    unsigned code = 0;
                    for (int i = 0; i < 4; ++i) {
                        char h = s_[pos_++];
                        if (!std::isxdigit(static_cast<unsigned char>(h))) return false;
                        // Adds one hex digit at a time: 0041 runs through 0, 0, 4 to 65, which is
                        // 'A', while 00e9 gives 233 and is stored as '?'.
                        code = code * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (std::tolower(h) - 'a' + 10));
                    }
                    // Tests only meet control characters here; keep them as one byte.
                    out += code < 0x80 ? static_cast<char>(code) : '?';
                    break;
                }
                default: return false;
            }
        }
        return false;
    }
    bool number(Json& out) {
        size_t start = pos_;
        if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
        if (pos_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[pos_]))) return false;
        // A leading zero stands alone: "01" is read as 0, and the 1 left over makes the caller
        // fail.
        if (s_[pos_] == '0') ++pos_;
        else while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        if (pos_ < s_.size() && s_[pos_] == '.') {
            ++pos_;
            if (pos_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[pos_]))) return false;
            while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
            if (pos_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[pos_]))) return false;
            while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        }
        out.kind = Json::Kind::Number;
        // Keeps the spelling, so a test can tell 1.50 from 1.5 though both give the same double.
        out.text = s_.substr(start, pos_ - start);
        out.number = std::strtod(out.text.c_str(), nullptr);
        return true;
    }

    // A reference, not a copy: the text must outlive the reader, as it does in parseJson, where
    // the reader is a temporary.
    const std::string& s_;
    size_t pos_ = 0;
};

}  // namespace

std::optional<Json> parseJson(const std::string& text) { return Reader(text).document(); }

}  // namespace fwtest
