# Cross build for 64-bit ARM (`make package-arm64`): Debian's cross compiler, with the libraries and Qt of an
# arm64 Debian root (LUMENBOARD_ARM64_ROOT) and Qt's code generators (moc, rcc, lrelease) from this machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
if(NOT LUMENBOARD_ARM64_ROOT)
    set(LUMENBOARD_ARM64_ROOT "$ENV{LUMENBOARD_ARM64_ROOT}")
endif()
if(NOT IS_DIRECTORY "${LUMENBOARD_ARM64_ROOT}/usr/lib/aarch64-linux-gnu")
    message(FATAL_ERROR "LUMENBOARD_ARM64_ROOT must name an arm64 Debian root (scripts/package-arm64 makes one)")
endif()
# Passed on to the compiler checks' own projects.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LUMENBOARD_ARM64_ROOT)
set(CMAKE_SYSROOT "${LUMENBOARD_ARM64_ROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${LUMENBOARD_ARM64_ROOT}")
set(ENV{PKG_CONFIG_LIBDIR} "${LUMENBOARD_ARM64_ROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${LUMENBOARD_ARM64_ROOT}/usr/share/pkgconfig")
# The root's own lrelease is an arm64 program: this machine's is used, as for moc and rcc.
set(Qt6LinguistTools_DIR /usr/lib/x86_64-linux-gnu/cmake/Qt6LinguistTools CACHE PATH "")
# The package is packed inside the root (its dpkg knows the arm64 libraries' packages), where strip is arm64's own.
set(CMAKE_STRIP /usr/bin/strip CACHE FILEPATH "")
