#include "engine/nodes/NodeServices.h"

namespace fw {

namespace {
NodeServices* g_runNodeServices = nullptr;
}  // namespace

NodeServices* runNodeServices() { return g_runNodeServices; }
void setRunNodeServices(NodeServices* services) { g_runNodeServices = services; }

}  // namespace fw
