package com.tinselworks.Frostwick;

import java.util.ArrayList;
import java.util.List;

// The calls a stand-in of the host app was given, in order, for the test to read back.
final class CallLog {
    private final List<String> calls = new ArrayList<>();

    void add(String call) { calls.add(call); }

    void clear() { calls.clear(); }

    // Every call since the last look, as "method(arg);method()", forgetting them.
    String take() {
        String all = String.join(";", calls);
        calls.clear();
        return all;
    }
}
