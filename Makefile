# The two everyday commands: `make play` and `make test`. Both install missing Debian
# packages first (tools/install-deps).
JOBS ?= $(shell nproc)
CTEST = ctest --output-on-failure -j $(JOBS) --timeout 600

.PHONY: deps debug release sanitize fuzz-build play test test-sanitize bench monkey fuzz soak assets clean

deps:
	@tools/install-deps

debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build build/debug -j $(JOBS)

release: deps
	@cmake --preset release >/dev/null
	@cmake --build build/release -j $(JOBS)

sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build build/sanitize -j $(JOBS)

# The libFuzzer targets: clang, in their own build folder.
fuzz-build: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target fuzz_targets

# With a display: the game in a window. Without one: a headless tour with screenshots.
play: release
	@tools/play build/release/app/frostwick

test: debug
	@cd build/debug && $(CTEST)

test-sanitize: sanitize
	@cd build/sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 $(CTEST)

bench: release
	@tools/run-bench build/release

# Seeded random play of every screen under the sanitizers (tools/monkey --help).
EVENTS ?= 200000
SEED ?= 1
monkey: sanitize
	@tools/monkey --binary build/sanitize/app/frostwick --events $(EVENTS) --seed $(SEED) --jobs $(JOBS)

# Every fuzz target for FUZZ_SECONDS on its seed corpus (tests/fuzz/corpus/).
FUZZ_SECONDS ?= 300
fuzz: fuzz-build
	@tools/fuzz --seconds $(FUZZ_SECONDS)

# Hours of game time in one process, peak memory by the hour (bench/soak --help).
HOURS ?= 10
soak: release
	@bench/soak --hours $(HOURS)

assets:
	@tools/assets/generate

clean:
	rm -rf build
