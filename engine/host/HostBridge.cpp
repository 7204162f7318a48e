/*
 * Forwards a static call to the host, if one is set, and traces it afterwards, because the trace
 * records whether the method was found; without a host, found is false.
 */
#include "engine/base/Trace.h"
#include "engine/host/Host.h"

namespace fw {

void HostBridge::callStaticVoid(const std::string& className, const std::string& method,
                                const std::string& signature, std::optional<bool> arg) {
    bool found = host_ && host_->callStaticVoid(className, method, signature, arg);
    std::vector<TraceField> fields{{"method", method}, {"signature", signature}};
    if (arg) fields.emplace_back("arg", *arg);
    fields.emplace_back("found", found);
    traceRun("host", std::move(fields));
}

}  // namespace fw
