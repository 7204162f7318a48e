# The two everyday commands: `make play` and `make test`. Both install missing Debian
# packages first (tools/install-deps).
JOBS ?= $(shell nproc)
CTEST = ctest --output-on-failure -j $(JOBS) --timeout 600

.PHONY: deps debug release sanitize play test test-sanitize bench assets clean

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

# With a display: the game in a window. Without one: a headless tour with screenshots.
play: release
	@tools/play build/release/app/frostwick

test: debug
	@cd build/debug && $(CTEST)

test-sanitize: sanitize
	@cd build/sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 $(CTEST)

bench: release
	@tools/run-bench build/release

assets:
	@tools/assets/generate

clean:
	rm -rf build
