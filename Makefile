# The two commands of the README: `make demo` and `make test`; `make package` builds the Debian package.
BUILD        ?= build
SAN_BUILD    ?= build-sanitize
TSAN_BUILD   ?= build-tsan
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
# The builds are CMakePresets.json's; CI turns warnings into errors in the main build.
PRESET       ?= $(if $(CI),ci,dev)
CTEST_FLAGS  ?= --output-on-failure -j4
SCENARIO     ?= tools/recsim/scenarios/individual.json

.PHONY: deps build test package package-arm64 sanitize tsan fuzz run demo screenshots clean format format-check

deps:
	@scripts/install-deps

$(BUILD)/build.ninja:
	cmake --preset $(PRESET) -B $(BUILD)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

test: build
	cd $(BUILD) && ctest $(CTEST_FLAGS)

# $(BUILD)/lumenboard_<version>_<arch>.deb, packed from the build folder as it is; lintian must find no error.
package: build
	cmake --build $(BUILD) --target package
	scripts/lint-package $(BUILD)

# The same for 64-bit ARM, cross-built in build-arm64 against an arm64 Debian root, its unit and integration tests
# run under qemu (scripts/package-arm64 says how). Slow: not part of CI.
package-arm64:
	scripts/package-arm64

# Without unity batches (the asan preset), so a header that forgets an include fails here.
sanitize: deps
	@[ -f $(SAN_BUILD)/build.ninja ] || cmake --preset asan -B $(SAN_BUILD)
	cmake --build $(SAN_BUILD)
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest $(CTEST_FLAGS)

# Qt starts a process with clone(CLONE_VM): ThreadSanitizer's clone hook then marks "after a multi-threaded
# fork" in memory the child shares with the parent, and the parent's next thread would be refused.
tsan: deps
	@[ -f $(TSAN_BUILD)/build.ninja ] || cmake --preset tsan -B $(TSAN_BUILD)
	cmake --build $(TSAN_BUILD)
	cd $(TSAN_BUILD) && TSAN_OPTIONS=halt_on_error=1:die_after_fork=0:suppressions=$(CURDIR)/tests/tsan.supp \
		ctest $(CTEST_FLAGS)

# Each libFuzzer target for FUZZ_SECONDS; what it finds is kept under $(FUZZ_BUILD), the seeds stay as checked in.
fuzz:
	@scripts/install-deps --fuzz
	@[ -f $(FUZZ_BUILD)/build.ninja ] || cmake --preset fuzz -B $(FUZZ_BUILD)
	cmake --build $(FUZZ_BUILD) --target fuzz_targets
	scripts/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

# With windows where there is a display; without one the program says so and runs headless.
run: build
	$(BUILD)/lumenboard

# PNGs of the main window (English, French), the hosts window and every board window, taken offscreen.
screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/lumenboard-screenshots $(BUILD)/screenshots tools/recsim/scenarios/all.json

# Only what the demo runs (the program and the two simulators, no tests), with the time the build took.
demo: deps
	@start=$$(date +%s) && \
	{ [ -f $(BUILD)/build.ninja ] || cmake --preset $(PRESET) -B $(BUILD) --log-level=WARNING; } && \
	cmake --build $(BUILD) --target lumenboard signsim recsim && \
	seconds=$$(($$(date +%s) - start)) && \
	echo "demo: built in $$((seconds / 60)) min $$((seconds % 60)) s"
	@BUILD=$(BUILD) scripts/demo $(SCENARIO)

SOURCES = find src tools tests bench fuzz -name '*.cpp' -o -name '*.h'

format:
	$(SOURCES) | xargs clang-format -i

# Fails on code that differs from .clang-format; hand-aligned tables sit between "clang-format off/on".
format-check: deps
	$(SOURCES) | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD) build-arm64
