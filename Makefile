# A thin front for the CMake presets. `make` sets up and builds; see README.md for the rest.
JOBS ?= $(shell nproc)
BUILD = cmake --build --preset

.PHONY: all setup run test sanitize bench format format-check screenshots clean

all: setup
	cmake --preset release
	$(BUILD) release -j $(JOBS)

setup:
	@scripts/install-packages.sh

run: all
	build/release/lumo

# The test programs build in the same run as the game, so that the two share the cores to the end.
test: setup
	cmake --preset release
	$(BUILD) release -j $(JOBS) --target all test-programs
	ctest --preset release -j $(JOBS)

sanitize: setup
	cmake --preset sanitize
	$(BUILD) sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

bench: setup
	cmake --preset bench
	$(BUILD) bench -j $(JOBS)
	build/bench/lumo-bench

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

screenshots: all
	scripts/screenshots.sh

clean:
	rm -rf build
