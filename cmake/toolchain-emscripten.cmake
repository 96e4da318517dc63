# WebAssembly build with Debian's emscripten (the emscripten package, 3.1.6):
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-emscripten.cmake \
#         -DCMAKE_BUILD_TYPE=Release -DMONDEL_GUI=OFF -DMONDEL_BENCH=OFF
# The tests then run under node (ctest uses the emulator below); see scripts/wasm-tests.sh.

# Node (from 18 on) loads the .wasm beside the .js with its own fetch(), which refuses the plain
# path this emscripten's loader hands it; without fetch() the loader reads the file itself.
find_program(MONDEL_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${MONDEL_NODE} --no-experimental-fetch)

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Without exceptions this emscripten turns every throw into an abort that no catch sees. They are
# WebAssembly's own (node and Chromium have them): the JavaScript-emulated ones of -fexceptions
# send every call that may throw through a JavaScript trampoline, at start-up and in every frame.
# (The link gets the compile flags too.)
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sALLOW_MEMORY_GROWTH=1")
# -O2, as the native build (CMake's own release flags would add -O3).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of the release build")

# The linker's JavaScript optimiser loads acorn, which Debian installs as a node module
# (node-acorn) outside node's search path.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
