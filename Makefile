# The two entry points of the README, and a few for developers.
# Every target runs scripts/setup first, so a fresh Debian 12 machine needs nothing by hand.
BUILD ?= build
BUILD_ASAN ?= build-asan
BUILD_TSAN ?= build-tsan
BUILD_PORTABLE ?= build-portable
BUILD_RELEASE ?= build-release
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 20

.PHONY: run test test-sanitize test-thread fuzz bench bench-game setup configure build build-portable clean

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run $(BUILD)

test: build
	@scripts/test $(BUILD)

# Leak checking is off: the GL drivers and SDL keep allocations in modules
# they unload, which the leak checker reports without a way to tell them apart.
test-sanitize: setup
	@cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DLUKIRA_SANITIZE=ON -DLUKIRA_BENCH=OFF >/dev/null
	@cmake --build $(BUILD_ASAN) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 scripts/test $(BUILD_ASAN)

# The host's callbacks against a running frame loop, under ThreadSanitizer:
# only that test and what it links are built.
test-thread: setup
	@cmake -S . -B $(BUILD_TSAN) -DCMAKE_BUILD_TYPE=Debug -DLUKIRA_SANITIZE_THREAD=ON -DLUKIRA_BENCH=OFF \
	  -DLUKIRA_ASSETS=OFF >/dev/null
	@cmake --build $(BUILD_TSAN) -j $(JOBS) --target test_app_threads
	@TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" $(BUILD_TSAN)/tests/app/threads/test_app_threads

# What a port without the desktop compiles (an NDK build): the engine, the game
# libraries and the tests that need no desktop backend; no SDL, GTK or program.
build-portable: setup
	@cmake -S . -B $(BUILD_PORTABLE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUKIRA_DESKTOP=OFF -DLUKIRA_ASSETS=OFF \
		-DLUKIRA_BENCH=OFF >/dev/null
	@cmake --build $(BUILD_PORTABLE) -j $(JOBS)

# The libFuzzer targets, each run FUZZ_SECONDS (default 20) on its seeds.
fuzz: setup
	@JOBS=$(JOBS) FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz

bench: build
	@for b in $(BUILD)/bench/*/bench_*; do [ -x "$$b" ] && "$$b"; done

# The whole game's frames and memory on a Release build of its own (the
# program, its resources and bench_game); BENCH_ARGS go to the benchmark,
# e.g. BENCH_ARGS=--benchmark_repetitions=3 or --benchmark_filter=DemoVisit.
bench-game: setup
	@cmake -S . -B $(BUILD_RELEASE) -DCMAKE_BUILD_TYPE=Release -DLUKIRA_TESTS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_RELEASE) -j $(JOBS) --target bench_game
	@$(BUILD_RELEASE)/bench/game/bench_game $(BENCH_ARGS)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_PORTABLE) $(BUILD_TSAN) $(BUILD_RELEASE) build-fuzz
