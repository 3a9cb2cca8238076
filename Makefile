# Two commands set everything up on a fresh machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
GEN = -G Ninja

.PHONY: deps build run test bench clean

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B build $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	@scripts/run-game build/emberfall

test: deps
	@cmake -S . -B build-test $(GEN) -DCMAKE_BUILD_TYPE=Debug -DEMBER_TESTS=ON -DEMBER_SANITIZE=ON -DEMBER_WERROR=ON -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DEMBER_UNITY=ON -DEMBER_CTEST_PER_BINARY=ON >/dev/null
	@cmake --build build-test -j $(JOBS)
	@cd build-test && ctest --output-on-failure -j $(JOBS) --timeout 900

bench: deps
	@cmake -S . -B build-bench $(GEN) -DCMAKE_BUILD_TYPE=Release -DEMBER_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS) --target bench_all
	@# Each scene owns the game's shared state, so each group runs in a process of its own.
	@for f in 'GameplayFrame|ReadLargestLevel|DrawTileLayers' 'PlayerUpdate' 'SpriteBatch|SdlRenderer' 'ContentLoaded|TitleScreenFrame' 'ParticlePass|DebrisPass'; do \
		SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build-bench/bench_all --benchmark_filter="$$f" 2>/dev/null || exit 1; \
	done

clean:
	rm -rf build build-test build-bench
