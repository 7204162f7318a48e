#pragma once
// The event trace: one JSON object a line with the game time `t`, the frame `f` and `ev`.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/RunHandle.h"

namespace fw {

double shortestDecimal(float v);

struct TraceField {
    using Val = std::variant<std::nullptr_t, bool, long long, double, std::string>;
    std::string key;
    Val value;
    TraceField(std::string k, bool v) : key(std::move(k)), value(v) {}
    TraceField(std::string k, int v) : key(std::move(k)), value(static_cast<long long>(v)) {}
    TraceField(std::string k, unsigned v) : key(std::move(k)), value(static_cast<long long>(v)) {}
    TraceField(std::string k, long long v) : key(std::move(k)), value(v) {}
    TraceField(std::string k, double v) : key(std::move(k)), value(v) {}
    // A float shows as the shortest decimal that reads back as it (0.3, not 0.300000012).
    TraceField(std::string k, float v) : key(std::move(k)), value(shortestDecimal(v)) {}
    TraceField(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
    TraceField(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
};

struct TraceEvent {
    double t = 0;
    uint64_t f = 0;
    std::string ev;
    std::vector<TraceField> fields;
    // The field's value as text ("" when absent); numbers as printed in the trace.
    std::string get(const std::string& key) const;
    bool has(const std::string& key) const;
    std::string toJson() const;
};

class Trace {
public:
    // Where lines go (null: nowhere); events are also kept in memory for tests.
    void setStream(std::ostream* out) { out_ = out; }
    void setKeepInMemory(bool keep) { keep_ = keep; }
    void setClock(std::function<double()> time, std::function<uint64_t()> frame);
    void emit(const std::string& ev, std::initializer_list<TraceField> fields = {});
    void emit(const std::string& ev, std::vector<TraceField> fields);
    const std::vector<TraceEvent>& events() const { return events_; }
    // A line could not be written (a full disk): nothing more is written, the run must say so.
    bool writeFailed() const { return writeFailed_; }
    void clearMemory() { events_.clear(); }

private:
    std::ostream* out_ = nullptr;
    bool keep_ = true;
    bool writeFailed_ = false;
    std::function<double()> time_;
    std::function<uint64_t()> frame_;
    std::vector<TraceEvent> events_;
};

std::string jsonEscape(const std::string& s);

// The running game's trace (see RunHandle).
inline Trace* runTrace() { return RunHandle<Trace>::get(); }
inline void setRunTrace(Trace* trace) { RunHandle<Trace>::set(trace); }
// An event into the running game's trace; outside a run there is none, and nothing is kept.
inline void traceRun(const std::string& ev, std::initializer_list<TraceField> fields = {}) {
    if (Trace* trace = runTrace()) trace->emit(ev, fields);
}
inline void traceRun(const std::string& ev, std::vector<TraceField> fields) {
    if (Trace* trace = runTrace()) trace->emit(ev, std::move(fields));
}

}  // namespace fw
