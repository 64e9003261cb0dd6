#pragma once
// How an operation of the menus, or one of its steps (a record loop, the
// load, the save), ended. By the time a failure is given its cause has been
// logged or told to the user; the caller adds only "Операция не выполнена".
// Unscoped over int: the values are the 0 and 1 an operation has always
// given, so a result still compares with them and goes into an int.
enum OpResult : int {
    OpSucceeded = 0,
    OpFailed = 1,
};
