#pragma once
// How the floors under the director reach one of the run's services without knowing the
// director: it sets the handle while it lives, and clears it when it goes (null before and
// after). One handle per service type; each service's header names its own, as runTrace().
namespace fw {

template <typename Service>
class RunHandle {
public:
    static Service* get() { return current_; }
    static void set(Service* service) { current_ = service; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace fw
