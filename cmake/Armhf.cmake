# 32-bit ARM, the processor of the phones the game is for, with Debian's armhf libraries. Its programs run here under
# qemu-arm, which finds their loader and libraries where Debian puts them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET arm-linux-gnueabihf)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm)

# The system's linker knows only x86; mold links for ARM too.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=mold)
# Libraries found through pkg-config must be ARM's too.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig)
