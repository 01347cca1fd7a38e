# Short names for the CMake presets. Each target first installs the packages that it lacks.

JOBS ?= $(shell nproc)
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.h' '*.cpp')

# $(call build,<preset>[,<target>])
build = cmake --preset $(1) >/dev/null && cmake --build --preset $(1) -j $(JOBS) $(if $(2),--target $(2))

.PHONY: play build test test-sanitize test-arm64 soak fuzz bench lint format check-format clean

play: build
	build/release/corvane $(ARGS)

build:
	@scripts/install-packages play
	$(call build,release,corvane)

test:
	@scripts/install-packages play test
	$(call build,release)
	ctest --preset release -j $(JOBS)

test-sanitize:
	@scripts/install-packages play test
	$(call build,sanitize)
	ctest --preset sanitize -j $(JOBS)

# Cross-builds all that needs no backend for 64-bit Arm and runs its tests under qemu.
test-arm64:
	@scripts/install-packages play test arm64
	@scripts/make-arm64-sysroot
	$(call build,arm64)
	ctest --preset arm64 -j $(JOBS)

# Random play over every level under the sanitizers, for SOAK_MINUTES of game time; SOAK_SEED
# changes the touches. The tests run a short one.
SOAK_MINUTES ?= 120
SOAK_SEED ?= 1
soak:
	@scripts/install-packages play test
	$(call build,sanitize,soak_tests)
	LP_NUM_THREADS=0 CORVANE_SOAK_MINUTES=$(SOAK_MINUTES) CORVANE_SOAK_SEED=$(SOAK_SEED) \
	  build/sanitize/tests/soak_tests

# Runs each fuzz target on inputs grown from its seeds: the saved-data reader from the two sample
# files, the scene loader and the preferences file from the small files in tests/fuzz/seeds. Each
# stops after FUZZ_RUNS inputs or FUZZ_SECONDS seconds, whichever comes first.
FUZZ_RUNS ?= 1000000
FUZZ_SECONDS ?= 900
# $(call fuzz_run,<target>,<seed files>,<longest input>)
fuzz_run = corpus=$$(mktemp -d) && cp $(2) "$$corpus" && \
  build/fuzz/tests/fuzz/$(1) -runs=$(FUZZ_RUNS) -max_total_time=$(FUZZ_SECONDS) -max_len=$(3) \
  "$$corpus"; status=$$?; rm -rf "$$corpus"; exit $$status
fuzz:
	@scripts/install-packages play fuzz
	$(call build,fuzz,data_main_stream_fuzz scene_fuzz preferences_fuzz)
	@$(call fuzz_run,data_main_stream_fuzz,tests/services/fixtures/*.bin,4096)
	@$(call fuzz_run,scene_fuzz,tests/fuzz/seeds/scene/*.json,4096)
	@$(call fuzz_run,preferences_fuzz,tests/fuzz/seeds/preferences/*.json,1024)

# Builds the benchmark programs and runs each once; fails if any bound of docs/performance.md fails.
bench:
	@scripts/install-packages play test
	$(call build,release)
	@status=0; for program in build/release/bench/*_bench; do $$program || status=1; done; \
	  exit $$status

# clang-tidy over the project's own sources, with the checks of .clang-tidy; any finding fails.
lint:
	@scripts/install-packages play test lint
	@cmake --preset release >/dev/null
	run-clang-tidy-16 -p build/release -quiet -j $(JOBS) \
	  "^$(CURDIR)/(engine|framework|game|app|backends|samples|tests|bench)/"

format:
	@scripts/install-packages format
	@clang-format -i $(SOURCES)

check-format:
	@scripts/install-packages format
	@clang-format --dry-run --Werror $(SOURCES)
	@scripts/check-layers

clean:
	rm -rf build
