# TALLYBOOK build entry points. CMake does the work; this file only names the jobs.
#   make run    install what is missing, build the program alone (not the tests), create a
#               demo office in office/ if there is none, and open the office menu on it
#   make test   install what is missing, build the normal and the sanitizer tree, run every test in both
#   make build  build the normal tree only
#   make bench  build optimised and run the benchmarks
BUILD      ?= build
SAN_BUILD  ?= build-asan
BENCH_BUILD ?= build-bench
JOBS       ?= $(shell nproc)
DEB_PACKAGES = cmake g++ make libsqlite3-dev libncurses-dev libgtest-dev libgmock-dev tmux libcli11-dev libcsv-dev postgresql libpq-dev

OFFICE     ?= office
OFFICE_DB   = $(OFFICE)/tallybook.db

.PHONY: build program test bench deps clean run

deps:
	@missing=""; for p in $(DEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "missing packages; run as root:"; echo "  apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# The program alone, for run: the tests take most of a first build.
program: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target tallybook

test: build
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTALLYBOOK_SANITIZE=ON >/dev/null
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

run: program
	@if [ ! -f $(OFFICE_DB) ]; then \
	  mkdir -p $(OFFICE) && \
	  $(BUILD)/tallybook --db $(OFFICE_DB) init --demo || \
	  { echo "make run: no demo office could be made in $(OFFICE)/"; exit 1; }; \
	fi
	$(BUILD)/tallybook --db $(OFFICE_DB)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	for bench in $(BENCH_BUILD)/tallybook_*_bench; do $$bench || exit 1; done

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(BENCH_BUILD)
