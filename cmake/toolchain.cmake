set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The game floors products of doubles, so a fused multiply-add would change its figures.
add_compile_options(-ffp-contract=off)
# Option structs are filled with designated initialisers that leave most fields out.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

if(VARNHOLT_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    # Only clang counts this among "undefined".
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fsanitize=float-cast-overflow>)
    add_link_options(-fsanitize=address,undefined)
    add_library(leak_check OBJECT ${CMAKE_CURRENT_LIST_DIR}/leakcheck.cpp)
    link_libraries($<TARGET_OBJECTS:leak_check>)
endif()

if(VARNHOLT_FUZZ)
    # Tracing every comparison of a sweep over 40,000 tiles costs more than it finds.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp,stack-depth)
endif()
