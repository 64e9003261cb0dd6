# The program's version, read by the program's build and by the fuzzing build.
set(BDTOVAR_VERSION 1.3.0)
