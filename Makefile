# The two everyday commands: `make play` and `make test`. Both install missing Debian
# packages first (tools/install-deps), each only what it needs.
JOBS ?= $(shell nproc)
CTEST = ctest --output-on-failure -j $(JOBS) --timeout 600
PREFIX ?= /usr/local
PLAY_BUILD = build/play

.PHONY: deps debug release sanitize play play-build install uninstall test test-sanitize bench assets clean

deps:
	@tools/install-deps test bench

debug:
	@tools/install-deps test
	@cmake --preset debug >/dev/null
	@cmake --build build/debug -j $(JOBS)

release:
	@tools/install-deps test bench
	@cmake --preset release >/dev/null
	@cmake --build build/release -j $(JOBS)

sanitize:
	@tools/install-deps test
	@cmake --preset sanitize >/dev/null
	@cmake --build build/sanitize -j $(JOBS)

# The game alone, optimised: no tests, benchmarks or Java.
play-build:
	@tools/install-deps play
	@cmake --preset play >/dev/null
	@cmake --build $(PLAY_BUILD) -j $(JOBS)

# With a display: the game in a window. Without one: a headless tour with screenshots.
play: play-build
	@tools/play $(PLAY_BUILD)/app/frostwick

# make install PREFIX=/opt/frostwick (default /usr/local; DESTDIR is honoured for packaging).
install: play-build
	@cmake --install $(PLAY_BUILD) --prefix "$(PREFIX)"

# Removes what the last `make install` put in place, as listed in its install manifest.
uninstall:
	@tools/uninstall $(PLAY_BUILD)/install_manifest.txt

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
