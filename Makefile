# The two everyday commands: `make play` and `make test`. Both install missing Debian
# packages first (tools/install-deps).
JOBS ?= $(shell nproc)
CTEST = ctest --output-on-failure -j $(JOBS) --timeout 600
# WERROR=ON turns compiler warnings into errors (.ci/run does).
WERROR ?= OFF
CONFIGURE = cmake -DFROSTWICK_WERROR=$(WERROR) --preset

.PHONY: deps debug release sanitize tsan play test test-sanitize test-tsan bench assets clean

deps:
	@tools/install-deps

debug: deps
	@$(CONFIGURE) debug >/dev/null
	@cmake --build build/debug -j $(JOBS)

release: deps
	@$(CONFIGURE) release >/dev/null
	@cmake --build build/release -j $(JOBS)

sanitize: deps
	@$(CONFIGURE) sanitize >/dev/null
	@cmake --build build/sanitize -j $(JOBS)

tsan: deps
	@$(CONFIGURE) tsan >/dev/null
	@cmake --build build/tsan -j $(JOBS)

# With a display: the game in a window. Without one: a headless tour with screenshots.
play: release
	@tools/play build/release/app/frostwick

test: debug
	@cd build/debug && $(CTEST)

test-sanitize: sanitize
	@cd build/sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 $(CTEST)

# A race, a lock-order inversion or a thread leak fails the test that ran into it.
test-tsan: tsan
	@cd build/tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" $(CTEST)

bench: release
	@tools/run-bench build/release

assets:
	@tools/assets/generate

clean:
	rm -rf build
