# make run   installs what is missing, builds the product into dist/, and plays a full-screen run
# make test  installs what is missing, builds everything, and runs every test
# make dist  builds the product and its packages: the installer and the zip in dist/
# make fuzz  runs the archive reader's fuzzer for longer
# make format applies the code style (.clang-format), which make test checks

ROOT      := $(abspath .)
BUILD     ?= $(ROOT)/build
NATIVE    := $(BUILD)/native
WIN       := $(BUILD)/win
JPEGWIN   ?= $(BUILD)/libjpeg-mingw
JOBS      := $(shell nproc)
# Windows tests at once: most of their time they wait on timers and windows.
TEST_JOBS ?= 10
export KESTRUNE_WINEPREFIX := $(BUILD)/wineprefix
FUZZ_SECONDS ?= 600
# Ninja for a new build tree: its check that nothing changed takes a fraction
# of make's. A tree keeps the generator it was made with.
generator = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)

.PHONY: all deps native-config native packer win-config win product dist test format format-check run fuzz bench clean

all: win

deps:
	@scripts/install-deps.sh

$(JPEGWIN)/.built: scripts/build-libjpeg.sh | deps
	@scripts/build-libjpeg.sh $(JPEGWIN)

# A build tree is configured when it is new or this Makefile changed since;
# the build configures it again by itself when a CMakeLists.txt changes.
native-config: $(NATIVE)/configured

$(NATIVE)/configured: Makefile | deps
	@cmake -S . -B $(NATIVE) $(call generator,$(NATIVE)) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DKESTRUNE_SANITIZE=ON -DKESTRUNE_FUZZ=ON >/dev/null
	@touch $@

# Everything of the native build: the packer, the tests, the fuzz target.
native: native-config
	@cmake --build $(NATIVE) -j$(JOBS)

# Just the archive packer, which the cross build runs.
packer: native-config
	@cmake --build $(NATIVE) -j$(JOBS) --target kestrune-pack

# The signing settings follow the environment of the same names (README:
# Signing a release): the cross tree is configured again when they change.
signing := $(KESTRUNE_SIGN_PFX)|$(KESTRUNE_SIGN_PASSWORD_FILE)|$(KESTRUNE_TIMESTAMP_URL)
ifneq ($(file <$(WIN)/signing-settings),$(signing))
  $(shell mkdir -p $(WIN))
  $(file >$(WIN)/signing-settings,$(signing))
endif

win-config: $(WIN)/configured

$(WIN)/configured: Makefile $(WIN)/signing-settings $(JPEGWIN)/.built
	@cmake -S . -B $(WIN) $(call generator,$(WIN)) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(ROOT)/cmake/mingw-w64-x86_64.cmake \
	  -DJPEG_INCLUDE_DIR=$(JPEGWIN)/include -DJPEG_LIBRARY=$(JPEGWIN)/lib/libjpeg.a \
	  -DKESTRUNE_PACKER=$(NATIVE)/tools/kestrune-pack \
	  -DKESTRUNE_SIGN_PFX:FILEPATH="$${KESTRUNE_SIGN_PFX:-}" \
	  -DKESTRUNE_SIGN_PASSWORD_FILE:FILEPATH="$${KESTRUNE_SIGN_PASSWORD_FILE:-}" \
	  -DKESTRUNE_TIMESTAMP_URL:STRING="$${KESTRUNE_TIMESTAMP_URL:-}" >/dev/null
	@touch $@

# Everything of the cross build: the product, its packages, the tests.
win: native win-config
	@cmake --build $(WIN) -j$(JOBS)

# Just what a run needs: dist/kestrune.scr and its module folder.
product: packer win-config
	@cmake --build $(WIN) -j$(JOBS) --target dist_product

dist: packer win-config
	@cmake --build $(WIN) -j$(JOBS) --target packages

# Everything built and the code style checked, while the Wine prefix and
# the test lanes come up; then the native suite beside the Windows suite.
test: deps
	@scripts/run-tests.sh $(NATIVE) $(WIN) $(TEST_JOBS) $(MAKE) --no-print-directory win format-check

format-check: deps
	@scripts/format.sh --check

format: deps
	@scripts/format.sh

run: product
	@scripts/run-saver.sh

fuzz: native
	@mkdir -p $(BUILD)/fuzz-corpus
	@$(NATIVE)/tests/content/datfile_fuzz -max_total_time=$(FUZZ_SECONDS) \
	  -artifact_prefix=$(BUILD)/ $(BUILD)/fuzz-corpus $(ROOT)/tests/content/fuzz-seeds

bench: win
	@cd $(NATIVE) && ctest -L bench -V
	@KESTRUNE_PRIVATE_DISPLAY=1 scripts/with-display.sh \
	  sh -c 'cd $(WIN) && ctest -L bench -V'

clean:
	rm -rf $(NATIVE) $(WIN)
