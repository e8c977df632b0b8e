# Build helpers shared by every folder.

set(TAVO_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
set(TAVO_PORTABLE_ONLY ON)
if(WIN32)
  set(TAVO_PORTABLE_ONLY OFF)
endif()

# Options every target of ours gets: texts in the sources are GB18030 bytes at run time.
# Clang (the fuzz build) knows no execution character set but UTF-8; its literals stay UTF-8,
# which the fuzzers, checking safety rather than texts, can live with.
function(tavo_options target)
  set(gcc_cxx $<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<CXX_COMPILER_ID:Clang>>>)
  target_compile_options(${target} PRIVATE
    $<${gcc_cxx}:-fexec-charset=GB18030> $<${gcc_cxx}:-finput-charset=UTF-8>
    -Wall -Wextra -Wno-missing-field-initializers)
  target_include_directories(${target} PUBLIC ${TAVO_ROOT}/src ${CMAKE_BINARY_DIR}/generated)
  if(TAVO_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                           -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  if(TAVO_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                           -fno-sanitize-recover=all)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# A static library of ours.
function(tavo_library name)
  add_library(${name} STATIC ${ARGN})
  tavo_options(${name})
endfunction()

# A GoogleTest program registered with ctest as one suite. Under the Windows build ctest runs
# it through Wine (the toolchain's emulator).
#   tavo_test(NAME SOURCES a.cpp b.cpp LIBS tavo_text)
function(tavo_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(TAVO_FUZZ)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  tavo_options(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TAVO_SOURCE_DIR="${TAVO_ROOT}"
                             TAVO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(WIN32)
    # Programs under Wine share one display and may open windows: run them one at a time.
    add_test(NAME ${name}.wine COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}.wine PROPERTIES TIMEOUT 600 RESOURCE_LOCK display)
  else()
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  endif()
endfunction()

# Embeds files as byte arrays: for each NAME=FILE pair the generated header
# <generated/HEADER> declares `extern const std::span<const std::uint8_t> NAME;`.
#   tavo_embed(TARGET tavo_assets HEADER builtin_pictures.h FILES ButtonFace=a.png ...)
function(tavo_embed)
  cmake_parse_arguments(E "" "TARGET;HEADER;NAMESPACE" "FILES" ${ARGN})
  set(out_dir ${CMAKE_BINARY_DIR}/generated/generated)
  set(header ${out_dir}/${E_HEADER})
  string(REGEX REPLACE "\\.h$" ".cpp" source_name ${E_HEADER})
  set(source ${out_dir}/${source_name})
  set(deps)
  foreach(pair ${E_FILES})
    string(REGEX REPLACE "^[^=]*=" "" file ${pair})
    list(APPEND deps ${file})
  endforeach()
  add_custom_command(
    OUTPUT ${header} ${source}
    COMMAND python3 ${TAVO_ROOT}/cmake/embed.py --namespace ${E_NAMESPACE}
            --header ${header} --source ${source} ${E_FILES}
    DEPENDS ${deps} ${TAVO_ROOT}/cmake/embed.py
    COMMENT "Embedding ${E_HEADER}")
  add_library(${E_TARGET} STATIC ${source} ${header})
  tavo_options(${E_TARGET})
endfunction()

# Makes the Windows program TARGET load the DLLs of the named import libraries at the first call
# into each instead of before its start. For every NAME=DLL pair, cmake/delay_import_lib.py makes
# libNAME.a of every function the platform's libNAME.a imports, with a stub that loads DLL at the
# first call, and the plain objects the platform's library holds, into a folder only TARGET
# searches first, so -lNAME finds it wherever the link line asks for it (also
# where the compiler driver adds the library itself). The program defines what a failed load does
# (src/app/win32/delay_load_failure.cpp).
#   tavo_delay_load(tavo gdiplus=gdiplus.dll ole32=ole32.dll)
function(tavo_delay_load target)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-delay-load)
  set(outputs)
  foreach(pair ${ARGN})
    string(REGEX REPLACE "=.*$" "" name ${pair})
    string(REGEX REPLACE "^[^=]*=" "" dll ${pair})
    find_file(TAVO_IMPORT_LIB_${name} lib${name}.a PATHS ${CMAKE_FIND_ROOT_PATH}/lib NO_DEFAULT_PATH)
    if(NOT TAVO_IMPORT_LIB_${name})
      message(FATAL_ERROR "tavo_delay_load: no lib${name}.a")
    endif()
    set(lib ${out_dir}/lib${name}.a)
    add_custom_command(
      OUTPUT ${lib}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND python3 ${TAVO_ROOT}/cmake/delay_import_lib.py ${CMAKE_NM} ${CMAKE_AR}
              ${CMAKE_DLLTOOL} ${TAVO_IMPORT_LIB_${name}} ${dll} ${lib}
      DEPENDS ${TAVO_IMPORT_LIB_${name}} ${TAVO_ROOT}/cmake/delay_import_lib.py
      COMMENT "Import library of ${dll} loaded at the first call")
    list(APPEND outputs ${lib})
  endforeach()
  add_custom_target(${target}_delay_load DEPENDS ${outputs})
  add_dependencies(${target} ${target}_delay_load)
  target_link_options(${target} PRIVATE -L${out_dir})
  # A change of the list must relink the program.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${outputs})
endfunction()
