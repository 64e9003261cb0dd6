# The program's logic as one static library per layer, each linked only to the
# layers below it (the README's "For developers" draws them). Included by the
# program's build and by the fuzzing build; BDTOVAR_ROOT is the source root.
#
# The logic's texts are Windows-1251: GCC compiles its UTF-8 sources with
# -fexec-charset=CP1251; clang knows no other execution character set, so it
# compiles copies of the sources recoded to Windows-1251, whose literals are
# then the same bytes.
include(${BDTOVAR_ROOT}/cmake/SpreadsheetLibraries.cmake)
find_package(Qt6 REQUIRED COMPONENTS Core SerialPort)
find_package(nlohmann_json 3 REQUIRED)
# SHA-256 of the versions in a file's history (nettle-dev).
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)

set(BDTOVAR_LOGIC_FOLDERS toolkit operation textio productdb scanner records checks convert editor table app)

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  find_program(ICONV iconv REQUIRED)
  set(BDTOVAR_RECODED ${CMAKE_BINARY_DIR}/windows-1251)
  # bdtovar_windows1251_copies(OUT file...): the Windows-1251 copies of the
  # given UTF-8 files of the source tree, at the same relative paths under
  # BDTOVAR_RECODED, made by the build whenever a file changes.
  function(bdtovar_windows1251_copies out)
    set(copies)
    foreach(file ${ARGN})
      file(RELATIVE_PATH relative ${BDTOVAR_ROOT} ${file})
      get_filename_component(folder ${BDTOVAR_RECODED}/${relative} DIRECTORY)
      add_custom_command(OUTPUT ${BDTOVAR_RECODED}/${relative}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${ICONV} -f UTF-8 -t CP1251 ${file} -o ${BDTOVAR_RECODED}/${relative}
        DEPENDS ${file} VERBATIM)
      list(APPEND copies ${BDTOVAR_RECODED}/${relative})
    endforeach()
    set(${out} ${copies} PARENT_SCOPE)
  endfunction()
  set(recoded_headers)
  foreach(folder ${BDTOVAR_LOGIC_FOLDERS})
    file(GLOB headers CONFIGURE_DEPENDS ${BDTOVAR_ROOT}/${folder}/*.h)
    bdtovar_windows1251_copies(copies ${headers})
    list(APPEND recoded_headers ${copies})
  endforeach()
  add_custom_target(bd_recoded_headers DEPENDS ${recoded_headers})
endif()

# bdtovar_layer(NAME FOLDER [USES target...]): the library bd_NAME of the
# sources in FOLDER.
function(bdtovar_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 LAYER "" "" "USES")
  file(GLOB sources CONFIGURE_DEPENDS ${BDTOVAR_ROOT}/${folder}/*.cpp)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    bdtovar_windows1251_copies(sources ${sources})
  endif()
  add_library(bd_${name} STATIC ${sources})
  target_include_directories(bd_${name} PUBLIC ${BDTOVAR_ROOT})
  target_link_libraries(bd_${name} PUBLIC ${LAYER_USES})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_dependencies(bd_${name} bd_recoded_headers)
    target_include_directories(bd_${name} BEFORE PRIVATE ${BDTOVAR_RECODED})
    target_compile_options(bd_${name} PRIVATE -Wno-invalid-source-encoding)
  else()
    target_compile_options(bd_${name} PRIVATE -fexec-charset=CP1251)
  endif()
endfunction()

bdtovar_layer(toolkit toolkit)
bdtovar_layer(operation operation USES bd_toolkit)
bdtovar_layer(textio textio USES bd_operation)
bdtovar_layer(productdb productdb USES bd_textio PkgConfig::NETTLE)
# The serial port (scanner/scanner_port.cpp) is the one part on Qt SerialPort.
bdtovar_layer(scanner scanner USES bd_textio Qt6::Core Qt6::SerialPort)
bdtovar_layer(records records USES bd_productdb)
bdtovar_layer(checks checks USES bd_records bd_scanner)
bdtovar_layer(convert convert USES bd_checks
  PkgConfig::XLSXWRITER PkgConfig::LIBZIP PkgConfig::EXPAT ${LIBCSV_LIBRARY})
target_include_directories(bd_convert PRIVATE ${LIBCSV_INCLUDE_DIR})
bdtovar_layer(editor editor USES bd_convert)
bdtovar_layer(table table USES bd_editor)
bdtovar_layer(app app USES bd_table)
target_link_libraries(bd_app PRIVATE nlohmann_json::nlohmann_json)
target_compile_definitions(bd_app PUBLIC BDTOVAR_VERSION="${BDTOVAR_VERSION}")

# Each layer linked on its own with the layers below it into a shared object
# that may leave nothing undefined: a layer that calls up into a layer above
# it fails to build here, however the program's own link order hides it.
set_target_properties(bd_toolkit bd_operation bd_textio bd_productdb bd_scanner bd_records bd_checks
  bd_convert bd_editor bd_table bd_app PROPERTIES POSITION_INDEPENDENT_CODE ON)
function(bdtovar_layer_link_checks)
  file(WRITE ${CMAKE_BINARY_DIR}/layer_link_check.cpp "// Nothing: the layer's archive is linked whole.\n")
  foreach(name toolkit operation textio productdb scanner records checks convert editor table app)
    add_library(bd_${name}_link_check SHARED ${CMAKE_BINARY_DIR}/layer_link_check.cpp)
    target_link_libraries(bd_${name}_link_check PRIVATE
      -Wl,--whole-archive bd_${name} -Wl,--no-whole-archive bd_${name})
    target_link_options(bd_${name}_link_check PRIVATE -Wl,--no-undefined)
  endforeach()
endfunction()
