#pragma once
// The columns of one row already covered by opaque pixels: a few runs, sorted and apart.
// Drawing a row's quads from the last back to the first, what a quad would draw under the
// runs of the quads after it never shows, so only the columns between runs are drawn.
#include <algorithm>
#include <vector>

namespace fw {

class CoveredColumns {
public:
    void clear() { runs_.clear(); }
    bool empty() const { return runs_.empty(); }

    // Covers the columns [a, b).
    void add(int a, int b) {
        if (a >= b) return;
        // The runs that touch [a, b) merge with it.
        auto first = std::lower_bound(runs_.begin(), runs_.end(), a, [](const Run& r, int x) { return r.end < x; });
        auto last = first;
        while (last != runs_.end() && last->begin <= b) {
            a = std::min(a, last->begin);
            b = std::max(b, last->end);
            ++last;
        }
        if (first == last) {
            runs_.insert(first, {a, b});
            return;
        }
        *first = {a, b};
        runs_.erase(first + 1, last);
    }

    // Whether every column of [a, b) is covered.
    bool covers(int a, int b) const {
        auto it = std::lower_bound(runs_.begin(), runs_.end(), a, [](const Run& r, int x) { return r.end <= x; });
        return a >= b || (it != runs_.end() && it->begin <= a && it->end >= b);
    }

    // Calls f(a, b) for each part [a, b) of [begin, end) that nothing covers, left to right.
    template <typename F>
    void forEachUncovered(int begin, int end, F&& f) const {
        auto it = std::lower_bound(runs_.begin(), runs_.end(), begin, [](const Run& r, int x) { return r.end <= x; });
        int x = begin;
        for (; it != runs_.end() && it->begin < end; ++it) {
            if (it->begin > x) f(x, it->begin);
            x = std::max(x, it->end);
        }
        if (x < end) f(x, end);
    }

private:
    struct Run {
        int begin, end;
    };
    std::vector<Run> runs_;
};

}  // namespace fw
