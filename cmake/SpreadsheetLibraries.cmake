# The spreadsheet exchange's libraries: libxlsxwriter writes XLSX, libzip and
# expat read it, libcsv reads and quotes CSV (it has no pkg-config file).
# Included by the program's build and by the fuzzing build.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(EXPAT REQUIRED IMPORTED_TARGET expat)
find_path(LIBCSV_INCLUDE_DIR csv.h REQUIRED)
find_library(LIBCSV_LIBRARY csv REQUIRED)
