# The two everyday commands: `make play` and `make test`. Both install missing Debian
# packages first (tools/install-deps), each only what it needs.
JOBS ?= $(shell nproc)
CTEST = ctest --output-on-failure -j $(JOBS) --timeout 600
# WERROR=ON turns compiler warnings into errors (.ci/run does).
WERROR ?= OFF
CONFIGURE = cmake -DFROSTWICK_WERROR=$(WERROR) --preset
PREFIX ?= /usr/local
PLAY_BUILD = build/play

.PHONY: deps debug release sanitize tsan fuzz-build play play-build install uninstall test test-sanitize test-tsan bench monkey fuzz soak kill-test assets web serve test-web screen-pictures clean

deps:
	@tools/install-deps test bench

debug:
	@tools/install-deps test
	@$(CONFIGURE) debug >/dev/null
	@cmake --build build/debug -j $(JOBS)

release:
	@tools/install-deps test bench
	@$(CONFIGURE) release >/dev/null
	@cmake --build build/release -j $(JOBS)

sanitize:
	@tools/install-deps test
	@$(CONFIGURE) sanitize >/dev/null
	@cmake --build build/sanitize -j $(JOBS)

tsan:
	@tools/install-deps test
	@$(CONFIGURE) tsan >/dev/null
	@cmake --build build/tsan -j $(JOBS)

# The game alone, optimised: no tests, benchmarks or Java.
play-build:
	@tools/install-deps play
	@cmake --preset play >/dev/null
	@cmake --build $(PLAY_BUILD) -j $(JOBS)

# The libFuzzer targets: clang, in their own build folder.
fuzz-build:
	@tools/install-deps test
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target fuzz_targets

# With a display: the game in a window. Without one: a headless tour with screenshots.
play: play-build
	@tools/play $(PLAY_BUILD)/app/frostwick

# make install PREFIX=/opt/frostwick (default /usr/local; DESTDIR is honoured for packaging).
# The binary is stripped; packagers who keep debug symbols run cmake --install themselves.
install: play-build
	@cmake --install $(PLAY_BUILD) --prefix "$(PREFIX)" --strip

# Removes what the last `make install` put in place; with DESTDIR or PREFIX given, the last
# install into those.
uninstall:
	@tools/uninstall $(if $(filter-out undefined,$(origin DESTDIR)),--destdir "$(DESTDIR)") \
	  $(if $(filter command line environment,$(origin PREFIX)),--prefix "$(PREFIX)") $(PLAY_BUILD)

test: debug
	@cd build/debug && $(CTEST)

test-sanitize: sanitize
	@cd build/sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 $(CTEST)

# A race, a lock-order inversion or a thread leak fails the test that ran into it.
test-tsan: tsan
	@cd build/tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tools/tsan.supp" $(CTEST)

bench: release
	@tools/run-bench build/release

# Seeded random play of every screen under the sanitizers (tools/monkey --help).
EVENTS ?= 200000
SEED ?= 1
monkey: sanitize
	@tools/monkey --binary build/sanitize/app/frostwick --events $(EVENTS) --seed $(SEED) --jobs $(JOBS)

# Every fuzz target for FUZZ_SECONDS on its seed corpus (tests/fuzz/corpus/), FUZZ_JOBS at once,
# each under a memory limit of FUZZ_RSS_MB.
FUZZ_SECONDS ?= 300
FUZZ_JOBS ?= 4
FUZZ_RSS_MB ?= 1024
fuzz: fuzz-build
	@tools/fuzz --seconds $(FUZZ_SECONDS) --jobs $(FUZZ_JOBS) --rss-limit $(FUZZ_RSS_MB)

# Kills the game KILLS times at random moments during photos and settings writes; every file
# must stay whole and no temporary file outlive the next start (tools/kill-test --help).
KILLS ?= 60
kill-test: debug
	@tools/kill-test --kills $(KILLS)

# Hours of game time in one process, peak memory by the hour (bench/soak --help).
HOURS ?= 10
soak: release
	@bench/soak --hours $(HOURS)

assets:
	@tools/assets/generate

# The game in a browser: a static folder (build/web/site) built by Debian's emscripten.
# Its scripts want Debian's own Python and Debian's node modules (acorn); its system
# libraries come built in Debian's frozen cache, so nothing is built or fetched for them.
WEB_SITE = build/web/site
WEB_ENV = env PATH=/usr/bin:$$PATH EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=/usr/share/nodejs
web:
	@tools/install-deps web
	@$(WEB_ENV) cmake --preset web >/dev/null
	@$(WEB_ENV) cmake --build build/web -j $(JOBS)
	@$(WEB_ENV) cmake --preset web-threads >/dev/null
	@$(WEB_ENV) cmake --build build/web-threads -j $(JOBS)
	@tools/web-site build/web $(WEB_SITE) build/web-threads

# Serves the browser build on localhost (PORT=8027); tools/web-serve says which headers.
PORT ?= 8027
serve: web
	@tools/web-serve $(WEB_SITE) --port $(PORT)

# The browser build in headless Chromium (Debian's) driven by playwright-core (npm, pinned
# by tests/web/package-lock.json): a phone-sized page played by touch, offline from the
# cache, and every level's script against the headless runner's trace (build/debug's).
test-web: web debug
	@tests/web/run $(WEB_SITE) build/debug/app/frostwick

# Rewrites game/ScreenPictureLists.h from the pictures each screen asks for in its first
# second (after a screen changes what it shows first; its test says when).
screen-pictures: debug
	@FROSTWICK_WRITE_SCREEN_PICTURES=1 build/debug/tests/frostwick_tests --gtest_filter='ScreenPictures.*'

clean:
	rm -rf build
