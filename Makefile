# make run | make test | make test-quick | make test-whole | make journey-digests | make bench
# make sanitize | make clang | make fuzz | make file-by-file | make format-check
JOBS ?= $(shell nproc)
ARGS ?=
# UNITY=ON (the default) compiles the game folders and the tests in unity batches, the quickest
# from clean and after a header edit (cmake/BuildTimes.md); OFF compiles file by file.
UNITY ?= ON
CONFIGURE = -DSWORDSMAN_UNITY=$(UNITY)
# The house format tool; every tracked source must come out of it unchanged.
CLANG_FORMAT ?= clang-format-14
# Seconds each fuzz target runs.
FUZZ_SECONDS ?= 10

.PHONY: all deps build run test test-quick test-whole journey-digests bench bench-smoke sanitize clang file-by-file fuzz format-check clean

all: build

deps:
	@./scripts/install-deps

build: deps
	@cmake --preset default $(CONFIGURE) >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: build
	./build/bin/swordsman $(ARGS)

test: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

# The same tests without the thirteen that run on the wall clock (a game at a terminal, real
# sleeps, network time-outs): about half of the suite's summed time.
test-quick: build
	ctest --test-dir build --output-on-failure -j $(JOBS) -LE wallclock

# Each test program run whole, once, as one process, the programs side by side (CI): what one test
# leaves behind for another (a hook, a singleton, a file) fails here, where ctest runs each test
# in a process of its own.
test-whole: build
	@cd build && mkdir -p whole && ls bin/tests_* | xargs -P $(JOBS) -n 1 sh -c \
	  'log="whole/$${0#bin/}.log"; "$$0" --gtest_brief=1 >"$$log" 2>&1 && echo "$$0: passed, run whole" || \
	   { cat "$$log"; echo "$$0: FAILED, run whole (build/$$log)"; exit 1; }'

# Rewrites tests/journeys/*.digest and *.screens after a change meant to alter what journeys store
# or show (ARGS: names).
journey-digests: deps
	@cmake --preset default $(CONFIGURE) >/dev/null
	@JOBS=$(JOBS) ./scripts/update-journey-digests $(ARGS)

bench: deps
	@cmake --preset release $(CONFIGURE) >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@for b in build-release/bin/bench_*; do [ -x "$$b" ] && { echo "== $$b"; "$$b"; }; done

# Every benchmark built and run once, briefly: it still builds and does not crash (CI).
bench-smoke: deps
	@cmake --preset release $(CONFIGURE) >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@set -e; n=0; for b in build-release/bin/bench_*; do [ -x "$$b" ] || continue; \
	  echo "== $$b"; "$$b" --benchmark_min_time=0.001 >/dev/null; n=$$((n + 1)); done; \
	  want=$$(ls bench/*.cpp | wc -l); [ $$n -eq $$want ] || { echo "$$n of $$want benchmarks built"; exit 1; }; \
	  echo "$$n benchmarks ran"

sanitize: deps
	@cmake --preset sanitize $(CONFIGURE) >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

# The game and its libraries built with clang as well (the tests are built by GCC only).
clang: deps
	@cmake --preset clang $(CONFIGURE) >/dev/null
	@cmake --build --preset clang -j $(JOBS) --target swordsman

# The game, its libraries and every test program compiled file by file, without optimising and
# without the precompiled header (CI): a source that compiles only inside its unity batch, through
# an include or a name another file of the batch brings, or only through the precompiled header,
# fails here.
file-by-file: deps
	@cmake --preset files >/dev/null
	@cmake --build --preset files -j $(JOBS)

fuzz: deps
	@FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) ./fuzz/run

format-check: deps
	@git ls-files -z '*.cpp' '*.h' | xargs -0 $(CLANG_FORMAT) --dry-run --Werror
	@echo "format: clean"

clean:
	rm -rf build build-sanitize build-release build-clang build-fuzz build-files
