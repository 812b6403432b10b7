# Brastonwick: `make run` builds the program alone and starts it, `make test` builds everything and
# runs every test (what CI runs): warnings are errors, and the tests run a second time in a build
# with the address and undefined-behaviour sanitizers (SANITIZE=0 skips that second run), which
# builds no benchmarks and where each test program may take twice as long.
BUILD_DIR ?= build
SANITIZE_BUILD_DIR ?= build-sanitize
SANITIZE ?= 1
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
# The build's own make runs print no "Entering/Leaving directory" lines.
MAKEFLAGS += --no-print-directory
PACKAGES = g++ make cmake pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev \
           libsqlcipher-dev sqlcipher libssl3 fonts-dejavu-core

.PHONY: deps configure build build-sanitize run test test-sanitize bench clean

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -z "$$missing" ]; then exit 0; fi; \
	echo "Installing missing packages:$$missing"; \
	if [ "$$(id -u)" = 0 ]; then SUDO=""; \
	elif command -v sudo >/dev/null 2>&1; then SUDO="sudo"; \
	else echo "These Debian packages are missing:$$missing"; \
	     echo "Install them as root (apt-get install$$missing) or install sudo, then run make again."; exit 1; fi; \
	$$SUDO apt-get update && \
	DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y $$missing

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRASTONWICK_WERROR=ON >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

build-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRASTONWICK_WERROR=ON \
	  -DBRASTONWICK_SANITIZE=ON -DBRASTONWICK_BENCH=OFF -DBRASTONWICK_TEST_TIMEOUT=120 >/dev/null
	@cmake --build $(SANITIZE_BUILD_DIR) -j $(JOBS)

run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target brastonwick
	./$(BUILD_DIR)/brastonwick

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@if [ "$(SANITIZE)" != 0 ]; then $(MAKE) test-sanitize; fi

test-sanitize: build-sanitize
	cd $(SANITIZE_BUILD_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=abort_on_error=0:detect_stack_use_after_return=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --output-on-failure -j $(JOBS)

# Every benchmark program runs, whatever fails; make bench fails when any of them missed its target.
bench: build
	@failed=""; \
	for b in $(BUILD_DIR)/bench/bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  echo "== $$(basename $$b)"; \
	  QT_QPA_PLATFORM=offscreen "$$b" || failed="$$failed $$(basename $$b)"; \
	done; \
	if [ -n "$$failed" ]; then echo "Missed their targets:$$failed"; exit 1; fi

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_BUILD_DIR)
