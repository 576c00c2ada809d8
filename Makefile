# make run   install what is missing, build, start the game
# make test  install what is missing, build, run every test
# make build configure and build into build/ (binaries in build/bin/)
# make web   the game for a browser, the static site build/web/ (docs/web.md)
# make run-web  that site served on 127.0.0.1
# Each installs only what it needs (scripts/install-deps.sh) and removes nothing.
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
# Extra cmake settings, e.g. CMAKE_FLAGS=-DKVARNUS_WERROR=ON (as CI builds).
CMAKE_FLAGS ?=

.PHONY: all deps test-deps package-deps web-deps build test run web run-web clean bench fuzz soak package package-check longplay

all: build

# What building and playing need; the test and packaging tools on their own.
deps:
	@bash scripts/install-deps.sh run
test-deps:
	@bash scripts/install-deps.sh test
package-deps:
	@bash scripts/install-deps.sh package
web-deps:
	@bash scripts/install-deps.sh web

define compile
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR) -j$(JOBS)
endef

build: deps
	$(compile)

# The browser's tests find the site in $(BUILD_DIR)/web.
test: test-deps
	$(compile)
	@bash scripts/web.sh $(BUILD_DIR)
	@cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)

run: build
	@if [ -x $(BUILD_DIR)/bin/kvarnus ]; then \
	  $(BUILD_DIR)/bin/kvarnus; \
	else \
	  echo "The game window is not built yet; the headless driver is build/bin/kvarnus-sim."; \
	fi

# The static site: the game compiled to WebAssembly with the web screen, its
# pictures, fonts and tune (scripts/web.sh).
web: web-deps
	@bash scripts/web.sh $(BUILD_DIR)

# The site on a free port of 127.0.0.1 until Ctrl+C.
run-web: web
	@port=$$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'); \
	  echo "The game in a browser: open http://127.0.0.1:$$port/ (Ctrl+C stops the server)"; \
	  exec python3 -m http.server --bind 127.0.0.1 --directory $(BUILD_DIR)/web $$port

# Performance beside a bare toolkit baseline (docs/performance.md); under Xvfb.
bench: test-deps
	$(compile)
	@bash scripts/bench.sh $(BUILD_DIR)

# The save-file loader under libFuzzer with sanitizers, FUZZ_SECONDS (60) long.
fuzz: deps
	@bash scripts/fuzz.sh

# SOAK_EVENTS (1000000) random events through the headless driver, sanitized.
soak: deps
	@bash scripts/soak.sh

# LONGPLAY_SECONDS (120) of random clicks on the real game under Xvfb; it must
# stay up and its resident set grow by less than 5%.
longplay: test-deps
	$(compile)
	@bash scripts/long_play.sh $(BUILD_DIR)

# The Debian package, build/kvarnus_VERSION_ARCH.deb.
package: package-deps
	$(compile)
	@cd $(BUILD_DIR) && cpack -G DEB

# That package installed, removed and purged by piuparts in a fresh bookworm
# chroot from this machine's Debian mirror (as root); the bare chroot is kept
# in build/piuparts/ for the next run.
package-check: package
	@bash scripts/package_check.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
