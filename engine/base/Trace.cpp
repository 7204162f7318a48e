/*
 * Turns events into JSON lines and writes them to a stream. Trace::emit stamps an event with time
 * and frame, writes and flushes the text from toJson, then keeps the event in memory if told to.
 * Field values are printed by fieldText for both toJson and TraceEvent::get, so a value read back
 * from memory matches the trace except for quotes and escapes.
 */
#include "engine/base/Trace.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace fw {

// Tries 6 to 9 significant digits and stops at the first text that reads back as the same float; 9
// are enough for every finite one. 16777216 needs 8, as 7 digits give 16777220. NaN equals
// nothing, so it runs through all four tries and still comes back as NaN.
double shortestDecimal(float v) {
    char buf[32];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return std::strtod(buf, nullptr);
}

namespace {
// The length of the well-formed UTF-8 sequence starting at s[i], or 0 when it is not one
// (a stray continuation byte, a cut-off sequence, an overlong form, a surrogate, or a code
// point beyond U+10FFFF).
size_t utf8SequenceLength(const std::string& s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    // The lead byte gives the length: 0xC3 starts two bytes, 0xE2 three, 0xF0 four. Below 0xC2 lie
    // the continuation bytes and two leads that could only start overlong forms.
    size_t n = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    // Must come before the later bytes are read, or a sequence cut off by the end of the string
    // would be read past it.
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    unsigned char second = byte(i + 1);
    if (lead == 0xE0 && second < 0xA0) return 0;   // overlong
    if (lead == 0xED && second >= 0xA0) return 0;  // surrogate
    if (lead == 0xF0 && second < 0x90) return 0;   // overlong
    if (lead == 0xF4 && second >= 0x90) return 0;  // beyond U+10FFFF
    return n;
}

constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD
}  // namespace

// Bad bytes are replaced one at a time and reading resumes at the next: 0xC3 followed by "A" gives
// U+FFFD and then "A".
std::string jsonEscape(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 2);
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else if (c < 0x80) {
                    out += static_cast<char>(c);
                } else if (size_t n = utf8SequenceLength(s, i); n > 0) {
                    out.append(s, i, n);
                    // The loop's own ++i steps over the last byte, so a three-byte sequence adds
                    // two here.
                    i += n - 1;
                } else {
                    // A reader of the line would refuse the whole line for one bad byte.
                    out += kReplacementCharacter;
                }
        }
    }
    return out;
}

namespace {
std::string formatNumber(double v) {
    // JSON has no way to write infinity or NaN as a number.
    if (!std::isfinite(v)) return "null";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

std::string fieldText(const TraceField::Val& v, bool quoted) {
    if (std::holds_alternative<std::nullptr_t>(v)) return "null";
    if (auto b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto i = std::get_if<long long>(&v)) return std::to_string(*i);
    if (auto d = std::get_if<double>(&v)) return formatNumber(*d);
    const auto& s = std::get<std::string>(v);
    if (!quoted) return s;
    // Appended piece by piece: GCC 12 warns (-Wrestrict, wrongly) about "\"" + s + "\"".
    std::string out(1, '"');
    out += jsonEscape(s);
    out += '"';
    return out;
}
}  // namespace

// The first field wins when a key occurs twice. An empty result may also be a field holding an
// empty string; has() tells the two apart.
std::string TraceEvent::get(const std::string& key) const {
    for (const auto& f : fields)
        if (f.key == key) return fieldText(f.value, false);
    return {};
}

bool TraceEvent::has(const std::string& key) const {
    for (const auto& f : fields)
        if (f.key == key) return true;
    return false;
}

std::string TraceEvent::toJson() const {
    char head[96];
    std::snprintf(head, sizeof head, "{\"t\":%.3f,\"f\":%llu,\"ev\":\"", t, static_cast<unsigned long long>(f));
    std::string out = head + jsonEscape(ev) + "\"";
    for (const auto& field : fields) out += ",\"" + jsonEscape(field.key) + "\":" + fieldText(field.value, true);
    out += "}";
    return out;
}

void Trace::setClock(std::function<double()> time, std::function<uint64_t()> frame) {
    time_ = std::move(time);
    frame_ = std::move(frame);
}

void Trace::emit(const std::string& ev, std::initializer_list<TraceField> fields) {
    emit(ev, std::vector<TraceField>(fields));
}

void Trace::emit(const std::string& ev, std::vector<TraceField> fields) {
    TraceEvent e;
    // Until a clock is set, time and frame are 0.
    e.t = time_ ? time_() : 0;
    e.f = frame_ ? frame_() : 0;
    e.ev = ev;
    e.fields = std::move(fields);
    if (out_) {
        *out_ << e.toJson() << '\n';
        // Flushed line by line, so a failed write shows up at this event and not at some later
        // one.
        out_->flush();
        if (!*out_) {
            writeFailed_ = true;
            // Later events skip the writing but are still kept in memory.
            out_ = nullptr;
        }
    }
    // Moves the event away, so it has to follow the writing above.
    if (keep_) events_.push_back(std::move(e));
}

}  // namespace fw
