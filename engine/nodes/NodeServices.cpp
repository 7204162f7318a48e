#include "engine/nodes/NodeServices.h"

namespace fw {

namespace {

class OutsideARun final : public NodeServices {
public:
    Action* runAction(Node*, ActionPtr&&) override { return nullptr; }
    void stopAction(Action*) override {}
    void stopAllActions(Node*) override {}
    int runningActionCount(const Node*) const override { return 0; }
    void scheduleOnce(Node*, const std::string&, std::function<void()>, double) override {}
    void unschedule(Node*, const std::string&) override {}
    bool isScheduled(const Node*, const std::string&) const override { return false; }
    void scheduleUpdate(Node*) override {}
    void unscheduleUpdate(Node*) override {}
    void unscheduleAll(Node*) override {}
    void forget(Node*) override {}
};

// Built before any code runs and never torn down, so a node made or freed at any time finds it.
constinit OutsideARun g_outsideARun;
constinit NodeServices* g_runNodeServices = &g_outsideARun;

}  // namespace

NodeServices& runNodeServices() { return *g_runNodeServices; }
void setRunNodeServices(NodeServices* services) { g_runNodeServices = services ? services : &g_outsideARun; }

}  // namespace fw
