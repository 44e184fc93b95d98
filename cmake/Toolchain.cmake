option(QUONDEL_WARNINGS_AS_ERRORS "Fail the build on a warning" OFF)
option(QUONDEL_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Damage and draw weights must come out the same on every machine, so a multiply and an add are never fused.
add_compile_options(-ffp-contract=off -fno-math-errno)
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these falsely inside std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds -Wno-maybe-uninitialized -fpch-preprocess)
endif()
if(QUONDEL_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(QUONDEL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

# The release carries the hardening of the system's own packages: checked buffer functions, guarded stacks, a
# position-independent executable, and relocations that are bound at start and then read-only. The sanitizers check
# more than these, and fortified functions would hide calls from them.
if(NOT QUONDEL_SANITIZE)
    add_compile_options("$<$<CONFIG:Release>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong;-fPIE>")
    add_link_options("$<$<CONFIG:Release>:-pie;LINKER:-z,relro,-z,now>")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these, checkouts in different folders share one cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# An executable keeps only what it can reach, however many layers it is linked with.
add_link_options(LINKER:--gc-sections)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
