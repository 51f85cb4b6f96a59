# Cross build for 64-bit Windows with Debian's MinGW-w64 (the posix-thread
# compilers, so that std::thread and std::mutex work), with the C and C++
# runtimes linked in: the programs run without MinGW's DLLs beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PERMIT_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PERMIT_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PERMIT_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${PERMIT_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PERMIT_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
