# make run | make test | make journey-digests | make bench | make sanitize | make clang | make fuzz
JOBS ?= $(shell nproc)
ARGS ?=
# Seconds each fuzz target runs.
FUZZ_SECONDS ?= 10

.PHONY: all deps build run test journey-digests bench sanitize clang fuzz clean

all: build

deps:
	@./scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: build
	./build/bin/swordsman $(ARGS)

test: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

# Rewrites tests/journeys/*.digest after a change meant to alter what journeys store (ARGS: names).
journey-digests: deps
	@cmake --preset default >/dev/null
	@JOBS=$(JOBS) ./scripts/update-journey-digests $(ARGS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@for b in build-release/bin/bench_*; do [ -x "$$b" ] && { echo "== $$b"; "$$b"; }; done

sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

# The game and its libraries built with clang as well (the tests are built by GCC only).
clang: deps
	@cmake --preset clang >/dev/null
	@cmake --build --preset clang -j $(JOBS) --target swordsman

fuzz: deps
	@FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) ./fuzz/run

clean:
	rm -rf build build-sanitize build-release build-clang build-fuzz
