# The two commands of the README. Both install what is missing first.
#   make run   builds tavo.exe, lays out build/win/dist/ and starts it under Wine
#              (on a private Xvfb with a screenshot when there is no display)
#   make test  builds the host (sanitized), fuzz and Windows trees and runs every suite with ctest
#   make package  the release archive build/tavo-<version>-win64.zip and its .sha256
SHELL := /bin/bash
JOBS ?= $(shell nproc)

.PHONY: run test deps host fuzz win dist package clean

deps:
	@scripts/install-deps.sh

host: deps
	@cmake --preset host-asan >/dev/null
	@cmake --build --preset host-asan -j $(JOBS)

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

win: deps
	@cmake --preset win >/dev/null
	@cmake --build --preset win -j $(JOBS)

dist: win
	@cmake --build --preset win --target dist

# The Windows build makes the archive (build/win/package/); it is copied out beside the trees.
package: win
	@cmake --build --preset win --target tavo-package
	@cp build/win/package/tavo-*-win64.zip build/win/package/tavo-*-win64.zip.sha256 build/
	@cat build/tavo-*-win64.zip.sha256

run: dist
	@scripts/run-tavo.sh build/win/dist/tavo.exe

# One ctest run over every tree, so the run closes with the count of all suites.
test: host fuzz win
	@scripts/wine-prefix.sh
	@printf 'subdirs("host-asan" "fuzz" "win")\n' > build/CTestTestfile.cmake
	@cd build && ../scripts/with-display.sh ctest --output-on-failure -j 2 --timeout 1500

clean:
	rm -rf build/host build/host-asan build/fuzz build/win
