# Two commands set everything up on a fresh machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
# The real-time tests wait on the frame clock for much of their run: one test more than the cores keeps
# the cores busy while they wait.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) + 1 )))
GEN = -G Ninja

.PHONY: deps build run test bench fuzz tsan clean

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B build $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	@scripts/run-game build/emberfall

# The tests are built with clang: with the sanitizers it compiles the test code in half of GCC's time.
test: deps
	@cmake -S . -B build-test $(GEN) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DEMBER_TESTS=ON -DEMBER_SANITIZE=ON -DEMBER_WERROR=ON -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DEMBER_UNITY=ON -DEMBER_CTEST_PER_BINARY=ON >/dev/null
	@cmake --build build-test -j $(JOBS)
	@cd build-test && ctest --output-on-failure -j $(TEST_JOBS) --timeout 900

bench: deps
	@scripts/install-deps bench
	@cmake -S . -B build-bench $(GEN) -DCMAKE_BUILD_TYPE=Release -DEMBER_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS) --target bench_all
	@# Each group of bench/groups.txt in a process of its own (a scene owns the game's shared state); a
	@# scene that cannot be reached (or any benchmark's error) fails the whole command.
	@grep -v '^#' bench/groups.txt | while read -r where filter; do \
		[ -n "$$where" ] || continue; \
		if [ "$$where" = window ]; then run=scripts/with-display; else run="env SDL_VIDEODRIVER=offscreen"; fi; \
		SDL_AUDIODRIVER=dummy $$run build-bench/bench_all --benchmark_filter="$$filter" </dev/null 2>/dev/null || exit 1; \
	done

# Every fuzz target (fuzz/targets: one per reader of outside input) under libFuzzer for
# FUZZ_SECONDS each; what they find is left in build-fuzz/fuzz-crashes.
FUZZ_SECONDS ?= 120
fuzz: deps
	@scripts/install-deps fuzz
	@cmake -S . -B build-fuzz $(GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DEMBER_FUZZ=ON -DEMBER_UNITY=ON -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	@scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS)

# The game under ThreadSanitizer, played in real time (threads overlapping the frame loop as for
# a player) from the title through two level loads, with focus losses during them.
tsan: deps
	@cmake -S . -B build-tsan $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEMBER_TSAN=ON -DEMBER_UNITY=ON >/dev/null
	@cmake --build build-tsan -j $(JOBS) --target emberfall
	@scripts/run-tsan build-tsan/emberfall

clean:
	rm -rf build build-test build-bench build-fuzz build-tsan
