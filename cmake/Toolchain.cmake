set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Designated initialisers leave out the fields whose defaults will do.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# The build folder has the shape of an installation, so the programs find their assets the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(SOLITAIRE_ASSET_DIR ${PROJECT_BINARY_DIR}/share/solitaire)

# Both only shorten the build, so neither is required.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
